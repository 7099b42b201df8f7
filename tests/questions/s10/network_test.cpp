// The firewall and network-connection questions: boxes and double-clicks taken only inside their bounds,
// the File button's menu opened only over the title's box and always at one place, menu entries other
// than the step's doing nothing, and the dialogs' ways back.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

TEST_F(DesktopStepsTest, TheFirewallOpensOnlyByADoubleClickOnItsIcon)
{
    struct Case {
        POINT at;
        bool twice;
        int stepAfter;
    };
    for (const Case& c : { Case { { 290, 140 }, true, 1 }, Case { { 354, 140 }, true, 1 },
             Case { { 320, 140 }, false, 1 }, Case { { 291, 116 }, true, 2 }, Case { { 353, 177 }, true, 2 } }) {
        OpenQuestion(1434, 6);
        c.twice ? DoubleClick(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.at.x << "," << c.at.y << (c.twice ? " double" : " single");
        Close();
    }
}

struct WayCase {
    int id;
    int steps;
    int step;
    bool hotSpot; // a hot-spot's top-left corner, or a press
    POINT at;
    int stepAfter;
};
const WayCase kWays[] = {
    { 1434, 6, 2, true, { 292, 479 }, 1 }, // OK before the exceptions page
    { 1434, 6, 3, true, { 373, 479 }, 1 },
    { 1434, 6, 3, false, { 450, 54 }, 1 },
    { 1434, 6, 4, true, { 331, 400 }, 3 }, // the add dialog's Cancel: back to the exceptions page
    { 1434, 6, 4, false, { 392, 63 }, 3 },
    { 1434, 6, 5, true, { 373, 479 }, 1 },
    { 1434, 6, 3, false, { 200, 200 }, 3 },
    { 1438, 10, 5, true, { 250, 420 }, 4 }, // OK before an item is chosen
    { 1438, 10, 5, false, { 67, 221 }, 6 },
    { 1438, 10, 5, false, { 224, 237 }, 5 },
    { 1438, 10, 6, false, { 408, 54 }, 4 },
    { 1438, 10, 7, true, { 313, 537 }, 6 }, // the item dialog's OK before the choice
    { 1438, 10, 8, false, { 253, 280 }, 7 }, // the other choice again
    { 1438, 10, 8, true, { 394, 537 }, 6 },
    { 1438, 10, 9, false, { 388, 34 }, 4 },
    { 1440, 6, 2, false, { 30, 180 }, 2 }, // a left click on the icon does nothing
    { 1441, 4, 3, true, { 500, 480 }, 2 },
    { 1441, 4, 3, false, { 577, 115 }, 2 },
};

TEST_F(DesktopStepsTest, TheConnectionDialogsGoBackWithoutAMethodWhereTheirTablesSay)
{
    for (const WayCase& c : kWays) {
        OpenQuestion(c.id, c.steps, c.step);
        c.hotSpot ? ClickHotSpot(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        const std::string where = std::to_string(c.id) + " step " + std::to_string(c.step) + " at "
            + std::to_string(c.at.x) + "," + std::to_string(c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << where;
        EXPECT_EQ(MethodsDone(), c.stepAfter > c.step ? std::to_string(c.step) + ".1" : "") << where;
        Close();
    }
}

TEST_F(DesktopStepsTest, TheItemDialogsTwoChoicesSwapItsStatesAndEachPassRecordsTheChoice)
{
    OpenQuestion(1438, 10, 7);
    Click(104, 242);
    ASSERT_EQ(Step(), 8);
    Click(104, 265);
    ASSERT_EQ(Step(), 7);
    Click(237, 260);
    ASSERT_EQ(Step(), 8);
    ClickHotSpot(313, 537);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "7.1 8.1");
}

TEST_F(DesktopStepsTest, TheFileButtonsMenuOpensOnlyOverItsTitleAndTheConnectionsEntriesOtherThanTheStepsDoNothing)
{
    struct Case {
        int id;
        int steps;
        int step;
        UINT command;
    };
    for (const Case& c : { Case { 1440, 6, 4, 32913 }, Case { 1441, 4, 2, 32912 } }) {
        OpenQuestion(c.id, c.steps, c.step);
        EXPECT_EQ(MenuItemState(141, 110, c.command, true), -1) << c.id;
        EXPECT_EQ(MenuItemState(100, 123, c.command, true), -1) << c.id;
        for (POINT at : { POINT { 86, 102 }, POINT { 140, 122 } }) {
            ChooseCommand(32911); // 停用(&B)
            Click(at.x, at.y);
            EXPECT_EQ(Step(), c.step) << c.id;
        }
        ChooseCommand(32911);
        RightClick(340, 240);
        EXPECT_EQ(Step(), c.step) << c.id;
        ChooseCommand(c.command);
        Click(140, 122);
        EXPECT_EQ(Step(), c.step + 1) << c.id;
        Close();
        OpenQuestion(c.id, c.steps, c.step);
        ChooseCommand(c.command);
        RightClick(371, 271);
        EXPECT_EQ(MethodsDone(), std::to_string(c.step) + ".2") << c.id;
        Close();
    }
    OpenQuestion(1438, 10, 4);
    EXPECT_EQ(MenuItemState(228, 150, 32918), -1);
    ChooseCommand(32911);
    RightClick(229, 150);
    EXPECT_EQ(Step(), 4);
    ChooseCommand(32918); // 属性(&R)
    RightClick(290, 198);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.2");
}

} // namespace
