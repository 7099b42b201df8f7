// The Movie Maker questions beyond their ways on: the Import dialog's ways back and its Shift-click, the
// clip that is not the step's, the check box read at Import, the effects dialog's ways back, a drop a pixel
// beside the storyboard's cell, the titles' exact texts, and the project question's pop-up menu, scroll
// bars, font list, shortcut and project name.

#include "tests/questions/s09/accessory_fixture.h"

#include "tests/questions/built_course.h"

#include <string>
#include <tuple>

namespace {

using namespace accessorytest;

TEST_F(AccessoryQuestionTest, MovieMakerDialogsGoBackByCancelAndTheirCloseBoxes)
{
    const BackCase backs[] = {
        { 1373, 2, { 479, 384 }, true, 1 }, // Import before the files are chosen
        { 1373, 3, { 556, 52 }, false, 1 },
        { 1373, 4, { 479, 411 }, true, 1 },
        { 1373, 8, { 479, 450 }, true, 7 },
        { 1373, 8, { 536, 32 }, false, 7 },
        { 1374, 2, { 479, 384 }, true, 1 },
        { 1374, 3, { 479, 411 }, true, 1 },
        { 1374, 4, { 536, 32 }, false, 1 },
        { 1374, 5, { 556, 52 }, false, 1 },
        { 1374, 11, { 570, 362 }, true, 10 },
        { 1374, 12, { 627, 179 }, false, 10 },
        { 1374, 13, { 647, 199 }, false, 10 },
        { 1375, 5, { 570, 362 }, true, 4 },
        { 1375, 6, { 647, 199 }, false, 4 },
        { 1376, 6, { 570, 362 }, true, 5 },
        { 1376, 8, { 627, 199 }, false, 5 },
        { 1377, 2, { 479, 384 }, true, 1 },
        { 1377, 3, { 479, 411 }, true, 1 },
        { 1399, 2, { 479, 384 }, true, 1 }, // Open before the project is chosen
        { 1399, 3, { 536, 32 }, false, 1 },
        { 1399, 10, { 13, 305 }, true, 9 }, // OK before a colour is chosen
        { 1399, 11, { 81, 305 }, true, 9 },
        { 1399, 11, { 219, 51 }, false, 9 },
        { 1399, 17, { 479, 411 }, true, 16 },
    };
    ExpectBacks(backs);
}

TEST_F(AccessoryQuestionTest, MovieMakerPressesLeadOnOnlyInTheirBoxesAndWithTheirButtons)
{
    const PressCase presses[] = {
        { 1373, 1, { 24, 181 }, Press::Left, true },
        { 1373, 1, { 71, 195 }, Press::Left, true },
        { 1373, 1, { 23, 181 }, Press::Left, false },
        { 1373, 1, { 72, 195 }, Press::Left, false },
        { 1373, 3, { 106, 145 }, Press::Left, false }, // the last file without Shift
        { 1373, 5, { 312, 214 }, Press::Left, true },
        { 1374, 1, { 24, 181 }, Press::Left, true },
        { 1374, 1, { 74, 195 }, Press::Left, false },
        { 1374, 2, { 122, 100 }, Press::Double, true }, // the folder opens by a double-click only
        { 1374, 2, { 122, 100 }, Press::Left, false },
        { 1374, 4, { 150, 300 }, Press::Left, false }, // the last file without Shift
        { 1374, 6, { 250, 300 }, Press::Left, false }, // the second clip before the first is placed
        { 1374, 7, { 215, 274 }, Press::Left, true },
        { 1374, 9, { 157, 505 }, Press::Left, true },
        { 1374, 9, { 158, 505 }, Press::Left, false },
        { 1374, 11, { 157, 296 }, Press::Left, true },
        { 1374, 11, { 157, 295 }, Press::Left, false },
        { 1375, 1, { 23, 294 }, Press::Left, true }, // the task pane's entry, method 2
        { 1375, 2, { 139, 161 }, Press::Left, true },
        { 1375, 2, { 140, 161 }, Press::Left, false },
        { 1376, 1, { 444, 397 }, Press::Left, true },
        { 1376, 1, { 443, 397 }, Press::Left, false },
        { 1376, 2, { 22, 294 }, Press::Left, true }, // the task pane's entry, method 2
        { 1376, 6, { 289, 298 }, Press::Left, true },
        { 1377, 2, { 372, 101 }, Press::Left, true },
        { 1377, 2, { 371, 101 }, Press::Left, false },
        { 1378, 1, { 96, 290 }, Press::Left, true },
        { 1378, 1, { 97, 290 }, Press::Left, false },
        { 1378, 2, { 213, 221 }, Press::Left, true },
        { 1399, 4, { 8, 393 }, Press::Left, true },
        { 1399, 5, { 50, 450 }, Press::Left, false }, // only its pop-up menu leads on
        { 1399, 9, { 78, 247 }, Press::Left, true },
        { 1399, 10, { 113, 97 }, Press::Left, true },
        { 1399, 14, { 358, 274 }, Press::Left, true },
        { 1399, 15, { 67, 330 }, Press::Left, false },
    };
    ExpectPresses(presses);
    for (const auto& [mods, after, done] : { std::tuple { kShift, 5, "4.1" }, std::tuple { 0u, 4, "" } }) {
        OpenAt(1374, 4);
        ClickWithMods(mods, 150, 300);
        EXPECT_EQ(Step(), after) << mods;
        EXPECT_EQ(MethodsDone(), done) << mods;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, MovieMakerShortcutsCountOnlyOnTheirStep)
{
    const KeyCase keys[] = {
        { 1373, 3, kCtrl, 'A', 4, "3.2" },
        { 1373, 3, kCtrl, 'S', 3, "" },
        { 1373, 3, kCtrl, 'D', 3, "" },
        { 1373, 6, kCtrl, 'D', 7, "6.2" },
        { 1373, 6, kCtrl, 'S', 6, "" },
        { 1373, 7, kCtrl, 'S', 8, "7.2" },
        { 1374, 4, kCtrl, 'A', 5, "4.2" },
        { 1374, 3, kCtrl, 'A', 3, "" },
        { 1374, 6, kCtrl, 'D', 7, "6.2" },
        { 1374, 8, kCtrl, 'D', 9, "8.2" },
        { 1374, 8, 0, 'D', 8, "" },
        { 1399, 1, kCtrl, 'O', 2, "1.3" },
        { 1399, 1, 0, 'O', 1, "" },
        { 1399, 4, kCtrl, 'O', 4, "" },
    };
    ExpectKeys(keys);
}

TEST_F(AccessoryQuestionTest, TheImportCheckBoxIsReadAtImportAndKeepsItsStateAfterTheWayBack)
{
    OpenAt(1377, 3);
    ClickHotSpot(479, 384); // Import with the box clear
    EXPECT_EQ(Step(), 1);
    question->GotoStep(3);
    CWnd* box = ReadControl();
    ASSERT_TRUE(box);
    EXPECT_FALSE(IsChecked(static_cast<CButtonEx*>(box)));
    ClickWindow(box);
    question->GotoStep(1);
    question->GotoStep(3);
    EXPECT_TRUE(IsChecked(static_cast<CButtonEx*>(box))) << "the box keeps its tick after the way back";
    ClickHotSpot(479, 384);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(AccessoryQuestionTest, AClipOrEffectDroppedAPixelBesideItsCellLeavesTheStepForAnotherDrag)
{
    const DragCase drags[] = {
        { 1374, 6, 0, 0, { 260, 150 }, { 160, 508 }, true }, { 1374, 6, 0, 0, { 260, 150 }, { 161, 450 }, false },
        { 1374, 8, 0, 0, { 260, 300 }, { 230, 397 }, true }, { 1374, 8, 0, 0, { 260, 300 }, { 229, 450 }, false },
        { 1378, 3, 0, 0, { 260, 250 }, { 223, 472 }, true }, { 1378, 3, 0, 0, { 260, 250 }, { 224, 450 }, false },
        { 1378, 3, 0, 0, { 213, 250 }, { 190, 450 }, false }, // from beside the effect
    };
    ExpectDrags(drags);
    OpenAt(1378, 3);
    DragFromTo({ 260, 250 }, { 190, 473 });
    EXPECT_EQ(Step(), 3);
    DragFromTo({ 260, 250 }, { 190, 450 });
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(AccessoryQuestionTest, TitlesAndProjectNamesAreTakenExactly)
{
    const TypedCase typed[] = {
        { 1376, 4, { 38, 156, 457, 222 }, "乐山大佛世界之最", { 35, 323 }, true },
        { 1376, 4, { 38, 156, 457, 222 }, "乐山大佛世界之最 ", { 35, 323 }, false },
        { 1376, 4, { 38, 156, 457, 222 }, "乐山大佛", { 35, 323 }, false },
        { 1375, 3, { 38, 156, 456, 221 }, "乐山大佛", { 35, 323 }, true },
        { 1375, 3, { 38, 156, 456, 221 }, " 乐山大佛", { 35, 323 }, false },
        { 1373, 8, { 201, 424, 426, 440 }, "电影", { 479, 423 }, true },
        { 1373, 8, { 201, 424, 426, 440 }, "电影.mswmm", { 479, 423 }, true },
    };
    ExpectTyped(typed);
    // Save with another name than the project's goes back to the menu step.
    for (const char* name : { "电影 ", "影片" }) {
        OpenAt(1373, 8);
        Retype({ 201, 424, 426, 440 }, name);
        ClickHotSpot(479, 423);
        EXPECT_EQ(Step(), 7) << name;
        EXPECT_EQ(MethodsDone(), "") << name;
        Close();
    }
    OpenAt(1373, 8);
    ClickHotSpot(479, 423); // the name left as it comes
    EXPECT_EQ(Step(), 7);
    Close();
    // The project's name, on its seventeenth step, with the screens the course has: the exact name saves;
    // any other goes back to the menu and stays in the field for the next try.
    const questiontest::CourseContainer& made = questiontest::CourseContainerOf(1399);
    ASSERT_EQ(made.error, "");
    InstallContainer(1399, made.bytes);
    for (const char* name : { "葫芦娃.MSWMM", "葫芦娃 ", "葫芦娃" }) {
        ASSERT_TRUE(Open(1399));
        question->GotoStep(17);
        Retype({ 201, 385, 424, 401 }, name);
        ClickHotSpot(479, 384);
        const bool right = std::string(name) == "葫芦娃";
        EXPECT_EQ(Step(), right ? 18 : 16) << name;
        EXPECT_EQ(MethodsDone(), right ? "17.1" : "") << name;
        question->GotoStep(17);
        CString kept;
        ReadControl()->GetWindowText(kept);
        EXPECT_EQ(kept.str(), name);
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheTitleClipsMenuScrollBarsAndFontListLeadOnByTheirOwnChoice)
{
    struct MenuCase {
        POINT at;
        UINT command; // 0: the menu dismissed
        int after;
    };
    for (const MenuCase& c : { MenuCase { { 50, 450 }, 33152, 6 }, MenuCase { { 50, 450 }, 33756, 5 },
             MenuCase { { 50, 450 }, 0, 5 }, MenuCase { { 162, 450 }, 33152, 5 } }) {
        OpenAt(1399, 5);
        c.command ? ChooseCommand(c.command) : DismissMenu();
        RightClick(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.after) << c.at.x << " " << c.command;
        Close();
    }
    // The title pane's bar leads on at its end, which only its scroll box reaches: its arrows stop one short.
    struct ScrollCase {
        int step;
        const char* how;
        int after;
    };
    for (const ScrollCase& c : { ScrollCase { 6, "box", 7 }, ScrollCase { 6, "down", 6 }, ScrollCase { 6, "up", 6 },
             ScrollCase { 12, "box", 13 } }) {
        OpenAt(1399, c.step);
        auto* bar = static_cast<CScrollBar*>(ReadControl());
        RECT rc {};
        bar->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        if (std::string(c.how) == "box")
            DragScrollBoxToEnd(bar);
        else
            Click(rc.left + 6, std::string(c.how) == "down" ? rc.bottom - 6 : rc.top + 6);
        EXPECT_EQ(Step(), c.after) << c.step << " " << c.how;
        EXPECT_EQ(MethodsDone(), c.after > c.step ? std::to_string(c.step) + ".1" : "");
        Close();
    }
    for (const auto& [index, after] : { std::pair { 3, 9 }, std::pair { 2, 8 }, std::pair { 4, 8 } }) {
        OpenAt(1399, 8);
        ChooseListItem(static_cast<CComboBox_Ex*>(ReadControl()), index);
        EXPECT_EQ(Step(), after) << index;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, MovieMakerFieldsScrollOnlyWhereTheyAreMadeTo)
{
    // A field of these questions stops taking letters when it is full; only the project name's scrolls.
    const StyleCase cases[] = {
        { 1373, 8, { 300, 432 }, 0x50010000 }, // the project's name
        { 1375, 3, { 200, 190 }, 0x50010000 }, // the titles
        { 1376, 4, { 200, 190 }, 0x50010000 },
        { 1377, 3, { 146, 460 }, 0x50000003 }, // the Import dialog's check box
        { 1399, 17, { 300, 393 }, 0x50010080 },
    };
    ExpectStyles(cases);
}

} // namespace
