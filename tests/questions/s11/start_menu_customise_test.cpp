// The Start menu customisation questions: the folder's press box and its larger context-menu box, the
// icon dialog whose buttons only go back, Apply that ends as OK does, the e-mail program read only when
// its OK is clicked, and the typed path compared whole in any letter case.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

TEST_F(DesktopStepsTest, TheFoldersPressBoxIsNarrowerThanItsContextMenusBoxWhoseDefaultEntryDoesNothing)
{
    struct Case {
        POINT at;
        int stepAfter;
    };
    for (const Case& c :
        { Case { { 294, 195 }, 1 }, Case { { 348, 239 }, 1 }, Case { { 295, 195 }, 2 }, Case { { 347, 239 }, 2 } }) {
        OpenQuestion(1387, 9);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.at.x << "," << c.at.y;
        Close();
    }
    OpenQuestion(1387, 9, 2);
    EXPECT_EQ(MenuItemState(350, 242, 32794), int(MF_DEFAULT));
    ChooseCommand(32794); // 打开(&O)
    RightClick(350, 242);
    EXPECT_EQ(Step(), 2);
    ChooseCommand(32876); // 属性(&R)
    RightClick(351, 242);
    DropMenuAnswers();
    EXPECT_EQ(Step(), 2);
    ChooseCommand(32876);
    RightClick(295, 193);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.2");
}

struct ButtonCase {
    int id;
    int steps;
    int step;
    POINT at; // a hot-spot's top-left corner
    int stepAfter;
};
const ButtonCase kButtons[] = {
    { 1387, 9, 5, { 300, 526 }, 4 }, // OK before an icon is chosen
    { 1387, 9, 5, { 381, 526 }, 4 },
    { 1387, 9, 6, { 381, 526 }, 4 },
    { 1387, 9, 7, { 395, 537 }, 8 }, // Apply as OK
    { 1387, 9, 7, { 314, 537 }, 2 },
    { 1388, 7, 4, { 11, 153 }, 3 }, // the Taskbar tab
    { 1388, 7, 6, { 321, 537 }, 7 },
    { 1388, 7, 6, { 302, 388 }, 5 },
    { 1388, 7, 6, { 240, 537 }, 2 },
    { 1469, 9, 5, { 294, 434 }, 5 }, // Next asks for the page already shown
    { 1469, 9, 5, { 219, 434 }, 4 },
    { 1469, 9, 7, { 219, 434 }, 6 },
    { 1469, 9, 8, { 250, 203 }, 4 }, // Add again
    { 1469, 9, 8, { 0, 572 }, 9 },
};

TEST_F(DesktopStepsTest, TheCustomisingDialogsButtonsLeadOnOrBackAsTheirTablesSay)
{
    for (const ButtonCase& c : kButtons) {
        OpenQuestion(c.id, c.steps, c.step);
        ClickHotSpot(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), c.stepAfter > c.step ? std::to_string(c.step) + ".1" : "") << c.id << " " << c.step;
        Close();
    }
    OpenQuestion(1387, 9, 5);
    Click(370, 483); // the icon
    EXPECT_EQ(Step(), 6);
}

TEST_F(DesktopStepsTest, TheEmailProgramCountsOnlyWhenItsOkIsClickedWithTheSecondItemChosen)
{
    OpenQuestion(1388, 7, 5);
    ClickHotSpot(268, 537);
    EXPECT_EQ(Step(), 4);
    Show(5);
    Click(250, 465);
    Key(VK_DOWN); // Outlook Express
    EXPECT_EQ(Step(), 5);
    ClickHotSpot(349, 537); // Cancel keeps the choice
    ASSERT_EQ(Step(), 4);
    Show(5);
    ClickHotSpot(268, 537);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
}

TEST_F(DesktopStepsTest, TheProgramsPathIsComparedWholeInAnyLetterCase)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    const Case cases[] = {
        { "C:\\Program Files\\Movie Maker\\moviemk.exe", true },
        { "C:\\PROGRAM FILES\\MOVIE MAKER\\MOVIEMK.EXE", true },
        { "c:\\program files\\movie maker\\moviemk.exe", true },
        { " c:\\program files\\movie maker\\moviemk.exe", false },
        { "c:\\program files\\movie maker\\moviemk.exe ", false },
        { "c:/program files/movie maker/moviemk.exe", false },
        { "\"c:\\program files\\movie maker\\moviemk.exe\"", false },
        { "", false },
    };
    for (const Case& c : cases) {
        OpenQuestion(1469, 9, 4);
        Click(250, 270);
        Type(c.typed);
        ClickHotSpot(294, 435);
        EXPECT_EQ(Step(), c.taken ? 5 : 4) << c.typed;
        Close();
    }
}

} // namespace
