// The Paint questions beyond their ways on: boxes with both bounds in, keys that count only on their own
// step and with Ctrl, the dialogs' ways back, the exact sizes typed, the units and options chosen, the drawn
// figures under the Strict setting, the canvas menus and the Print Screen hooks.

#include "tests/questions/s09/accessory_fixture.h"

#include "platform/wnd/host.h"

namespace {

using namespace accessorytest;

// A box is pinned by points on its edge and one pixel outside it. On step 2 of 1318 both (69, 169)
// and (190, 186) lead on, while x 68 and y 187 do not, so an exclusive comparison on these edges
// would fail here.
TEST_F(AccessoryQuestionTest, PaintBoxesTakeBothOfTheirBounds)
{
    // Each row gives the question, the step, the point, the kind of press and whether the press
    // leads on. The canvas of 1462 starts at y 1, not 0: (0, 0) is refused and (0, 1) is taken,
    // and x ends at 797.
    const PressCase cases[] = {
        { 1318, 2, { 69, 169 }, Press::Left, true }, { 1318, 2, { 190, 186 }, Press::Left, true },
        { 1318, 2, { 68, 169 }, Press::Left, false }, { 1318, 2, { 69, 187 }, Press::Left, false },
        { 1462, 5, { 0, 0 }, Press::Left, false }, { 1462, 5, { 0, 1 }, Press::Left, true },
        { 1462, 5, { 797, 597 }, Press::Left, true }, { 1462, 5, { 798, 300 }, Press::Left, false },
        { 1464, 1, { 470, 359 }, Press::Left, true }, { 1464, 1, { 607, 400 }, Press::Left, false },
        { 1464, 2, { 88, 176 }, Press::Left, true }, { 1464, 2, { 22, 160 }, Press::Left, false },
        { 1464, 3, { 99, 279 }, Press::Left, true }, { 1464, 3, { 50, 280 }, Press::Left, false },
        { 1445, 1, { 19, 403 }, Press::Double, true }, { 1445, 1, { 57, 430 }, Press::Double, false },
        // The rounded-rectangle tool beside the ellipse, not the rectangle tool above the ellipse.
        { 1445, 4, { 39, 237 }, Press::Left, true }, { 1445, 4, { 14, 213 }, Press::Left, false },
        { 1445, 7, { 125, 518 }, Press::Right, true }, { 1445, 7, { 143, 530 }, Press::Right, false },
        { 1445, 7, { 130, 530 }, Press::Left, false }, // the left button
        { 1445, 10, { 377, 271 }, Press::Right, true }, { 1445, 10, { 287, 200 }, Press::Right, false },
        { 1450, 2, { 103, 145 }, Press::Double, true },
        { 1450, 2, { 150, 155 }, Press::Left, false }, // a single click on the folder
    };
    ExpectPresses(cases);
}

TEST_F(AccessoryQuestionTest, PaintKeysCountOnlyOnTheirStepAndWithCtrl)
{
    // A row ends with the step expected after the key and the methods recorded, where "3.3" is
    // step 3 done by its third method. Refused keys keep their step and expect an empty record.
    // Neighbouring steps are crossed on purpose: in 1320 Ctrl+Page Down counts on step 5 and
    // Ctrl+G on step 6, and each is refused on the other's step.
    const KeyCase cases[] = {
        { 1317, 2, kCtrl, 'L', 3, "2.2" },
        { 1317, 2, 0, 'L', 2, "" },
        { 1318, 1, kCtrl, 'R', 2, "1.2" },
        { 1318, 2, kCtrl, 'R', 2, "" },
        { 1320, 1, 0, 'O', 1, "" },
        { 1320, 1, kCtrl, 'O', 2, "1.2" },
        { 1320, 2, kCtrl, 'O', 2, "" },
        { 1320, 5, 0, VK_NEXT, 5, "" },
        { 1320, 5, kCtrl, VK_NEXT, 6, "5.2" },
        { 1320, 6, kCtrl, VK_NEXT, 6, "" },
        { 1320, 6, kCtrl, 'G', 7, "6.2" },
        { 1320, 5, kCtrl, 'G', 5, "" },
        { 1450, 1, kCtrl, 'O', 2, "1.2" },
        { 1450, 5, kCtrl, 'O', 5, "" },
        { 1462, 4, kCtrl, 'F', 5, "4.2" },
        { 1462, 1, kCtrl, 'F', 1, "" },
        { 1463, 1, kCtrl, 'E', 2, "1.2" },
        { 1463, 1, 0, 'E', 1, "" },
        { 1448, 3, kCtrl, 'X', 4, "3.3" },
        { 1448, 4, kCtrl, 'A', 5, "4.2" },
        { 1448, 3, kCtrl, 'A', 3, "" },
        { 1448, 5, 0, VK_DELETE, 6, "5.2" },
        { 1448, 4, 0, VK_DELETE, 4, "" },
        { 1448, 6, kCtrl, 'V', 7, "6.3" },
        { 1446, 3, kCtrl, 'V', 4, "3.3" },
        { 1446, 5, kCtrl, 'C', 6, "5.3" },
        { 1446, 7, kCtrl, 'V', 8, "7.2" },
        { 1446, 5, kCtrl, 'V', 5, "" },
        { 1458, 3, kCtrl, 'V', 4, "3.2" },
        { 1447, 1, kCtrl, 'O', 1, "" },
    };
    ExpectKeys(cases);
}

TEST_F(AccessoryQuestionTest, PaintDialogsGoBackWithoutAMethod)
{
    // The last number is the step the question falls back to, which is the one that opened the
    // dialog and not always the first: the dialog on step 6 of 1450 returns to step 5. Choosing
    // another option on step 3 of 1318 goes back only to step 2, because the dialog stays in use,
    // while its button at (266, 141) goes back to step 1.
    const BackCase cases[] = {
        { 1318, 2, { 265, 115 }, true, 1 }, // OK before the option is chosen
        { 1318, 2, { 265, 141 }, true, 1 },
        { 1318, 2, { 347, 95 }, false, 1 },
        { 1318, 3, { 100, 135 }, false, 2 }, // another option
        { 1318, 3, { 266, 141 }, true, 1 },
        { 1320, 2, { 481, 406 }, true, 1 },
        { 1320, 3, { 481, 406 }, true, 1 }, // Open opens nothing: the double-click does
        { 1320, 4, { 481, 433 }, true, 1 },
        { 1320, 4, { 538, 54 }, false, 1 },
        { 1450, 2, { 479, 404 }, true, 1 },
        { 1450, 3, { 556, 72 }, false, 1 },
        { 1450, 4, { 479, 431 }, true, 1 },
        { 1450, 6, { 265, 141 }, true, 5 },
        { 1450, 6, { 327, 75 }, false, 5 },
        { 1462, 2, { 479, 404 }, true, 1 },
        { 1462, 3, { 479, 431 }, true, 1 },
        { 1463, 2, { 490, 219 }, true, 1 },
        { 1463, 2, { 573, 203 }, false, 1 },
        { 1463, 3, { 490, 244 }, true, 1 },
    };
    ExpectBacks(cases);
}

TEST_F(AccessoryQuestionTest, TheAttributesTakeTheSecondUnitAtOnceAndOnlyTheExactSizes)
{
    struct Unit {
        POINT at;
        int after;
    };
    // The three points share y 319 and differ only in x. The click at x 325 must reach step 3 by
    // itself, with no OK after it; the other two leave the question on step 2.
    for (const Unit& unit : { Unit { { 250, 319 }, 2 }, Unit { { 395, 319 }, 2 }, Unit { { 325, 319 }, 3 } }) {
        OpenAt(1463, 2);
        Click(unit.at.x, unit.at.y);
        EXPECT_EQ(Step(), unit.after) << unit.at.x;
        Close();
    }
    struct Sizes {
        const char* width;
        const char* height;
        int after;
    };
    // The sizes are compared as text, not as numbers: "020" and " 20" are refused although both
    // would read as 20. The swapped pair 16 and 20 shows that each field is held to its own value.
    // A refused pair ends on step 1, not on step 3.
    const Sizes cases[] = {
        { "20", "16", 4 }, { " 20", "16", 1 }, { "20", "16 ", 1 }, { "020", "16", 1 }, { "16", "20", 1 },
        { nullptr, nullptr, 1 }, // left at 16 and 12
    };
    for (const Sizes& c : cases) {
        OpenAt(1463, 3);
        // A null width stands for the row that types nothing, so OK is pressed on the values the
        // fields come with. The height is null in that same row, so this one check covers both
        // calls.
        if (c.width) {
            Retype({ 299, 272, 342, 285 }, c.width);
            Retype({ 412, 272, 456, 285 }, c.height);
        }
        ClickHotSpot(490, 219);
        EXPECT_EQ(Step(), c.after) << (c.width ? c.width : "as they come");
        EXPECT_EQ(MethodsDone(), c.after == 4 ? "3.1" : "");
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheFlipTakesOnlyTheSecondOptionAndGoesBackToTheMenuOtherwise)
{
    struct Case {
        POINT choose; // (0, 0): left as it comes, the first option
        int after;
    };
    // An empty POINT is zeroed, so its x of 0 marks the row that presses OK without choosing.
    for (const Case& c : { Case { { 76, 156 }, 7 }, Case { {}, 5 }, Case { { 76, 176 }, 5 } }) {
        OpenAt(1450, 6);
        if (c.choose.x)
            Click(c.choose.x, c.choose.y);
        ClickHotSpot(265, 115);
        // Two of the rows share x 76, so the message prints y, which differs in each: 156, 0 and
        // 176.
        EXPECT_EQ(Step(), c.after) << c.choose.y;
        if (c.after == 5) { // the menu step shows as it was left and takes its item again
            TakeMenuItem();
            EXPECT_EQ(Step(), 6);
        }
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheDrawnFiguresFollowShiftAndTheStrictSetting)
{
    // After the question and step come the Strict setting, the modifiers, the start, the end and
    // whether the drag is taken. In 1445 step 3 the start may lie 50 pixels from (99, 164) with
    // Strict 1, so (149, 214) passes and x 150 fails, yet x 150 passes with Strict 2. With Strict
    // 0 the end counts too: x 156 and 256 pass, x 155 and y 321 fail. Shift is needed even with
    // Strict 2.
    const DragCase cases[] = {
        { 1445, 3, 1, kShift, { 149, 214 }, { 600, 500 }, true }, // the press at the reach's corner
        { 1445, 3, 1, kShift, { 150, 164 }, { 206, 270 }, false },
        { 1445, 3, 2, kShift, { 150, 164 }, { 206, 270 }, true },
        { 1445, 3, 2, 0, { 99, 164 }, { 206, 270 }, false },
        { 1445, 3, 1, 0, { 99, 164 }, { 206, 270 }, false },
        { 1445, 3, 0, kShift, { 99, 164 }, { 256, 320 }, true },
        { 1445, 3, 0, kShift, { 99, 164 }, { 156, 220 }, true },
        { 1445, 3, 0, kShift, { 99, 164 }, { 155, 270 }, false },
        { 1445, 3, 0, kShift, { 99, 164 }, { 206, 321 }, false },
        { 1445, 5, 1, kShift, { 273, 181 }, { 10, 10 }, true },
        { 1445, 5, 1, 0, { 273, 181 }, { 382, 278 }, false },
        { 1446, 4, 1, 0, { 458, 159 }, { 100, 100 }, true },
        { 1446, 4, 1, 0, { 474, 159 }, { 609, 459 }, false },
        { 1446, 4, 0, 0, { 458, 159 }, { 624, 474 }, true },
        { 1446, 4, 0, 0, { 458, 159 }, { 625, 459 }, false },
        { 1448, 2, 1, 0, { 400, 300 }, { 500, 400 }, true }, // the start is tested only with Strict 0
        { 1448, 2, 0, 0, { 400, 300 }, { 129, 185 }, false },
        { 1448, 2, 0, 0, { 57, 119 }, { 144, 200 }, true },
        { 1448, 2, 0, 0, { 72, 134 }, { 145, 185 }, false },
    };
    ExpectDrags(cases);
}

TEST_F(AccessoryQuestionTest, TheCanvasMenusTakeTheirCommandInTheirBoxOnly)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT command;
        int after;
        const char* methods;
    };
    // The same label has different command numbers in different menus: the canvas pastes with
    // 33092, the desktop with 32822. Some rows send the right command from a point outside the
    // box, as 33092 at x 461, and others a wrong command from a point inside it, so that both
    // conditions are tested.
    const Case cases[] = {
        { 1446, 3, { 200, 200 }, 33092, 4, "3.2" }, // 粘贴 (&P)
        { 1446, 3, { 200, 200 }, 32808, 3, "" }, { 1446, 3, { 461, 200 }, 33092, 3, "" },
        { 1446, 5, { 472, 468 }, 32808, 6, "5.2" }, // 复制 (&C)
        { 1446, 5, { 500, 300 }, 32807, 5, "" }, { 1446, 7, { 400, 300 }, 32822, 8, "7.1" }, // the desktop's 粘贴(&P)
        { 1446, 7, { 65, 300 }, 32822, 7, "" }, { 1448, 3, { 100, 150 }, 32807, 4, "3.2" }, // 剪切 (&T)
        { 1448, 3, { 100, 189 }, 32807, 3, "" }, { 1448, 6, { 400, 300 }, 33092, 7, "6.2" },
        { 1448, 6, { 400, 300 }, 33792, 6, "" }, // 全选 (&A)
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // The answer is set before the right click, because the menu asks for it while the click
        // is being handled. Any answer left unused, as when the press opens no menu, is dropped
        // afterwards so that it cannot reach a later menu.
        ChooseCommand(c.command);
        RightClick(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " command " << c.command;
        EXPECT_EQ(MethodsDone(), c.methods) << c.id << " step " << c.step << " command " << c.command;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, PrintScreenIsSeenOnceByTheHookAndOnlyWithItsModifier)
{
    struct Case {
        int id;
        unsigned mods;
        int after;
    };
    // 1446 takes the key with any of the modifiers tried here, while 1458 takes it with Alt alone:
    // plain and Ctrl presses leave it on step 1.
    const Case cases[] = {
        { 1446, 0, 2 },
        { 1446, kAlt, 2 },
        { 1446, kCtrl | kShift, 2 },
        { 1458, 0, 1 },
        { 1458, kAlt, 2 },
        { 1458, kCtrl, 1 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id);
        KeyWithMods(c.mods, VK_SNAPSHOT);
        EXPECT_EQ(Step(), c.after) << c.id << " mods " << c.mods;
        EXPECT_EQ(MethodsDone(), c.after == 2 ? "1.1" : "") << c.id << " mods " << c.mods;
        // The hook is gone with step 1: the key counts no more.
        const size_t hooks = wnd::InstalledHookCount();
        // Where the first press led on, this one must not move the question past step 2. Where it
        // was refused, the same press is refused again, so the expected step is the same in both
        // cases.
        KeyWithMods(c.mods, VK_SNAPSHOT);
        EXPECT_EQ(Step(), c.after);
        Close();
        // The comparison is not an equality because the rows differ: a question already on step 2
        // has let go of its hook before the count, while one still on step 1 gives it up only at
        // Close.
        EXPECT_LE(wnd::InstalledHookCount(), hooks);
    }
}

TEST_F(AccessoryQuestionTest, APrintScreenHookEndsWithItsQuestion)
{
    // The count is taken before opening, so the checks measure only the hook this question adds
    // and do not depend on others already installed.
    const size_t before = wnd::InstalledHookCount();
    OpenAt(1458);
    EXPECT_EQ(wnd::InstalledHookCount(), before + 1);
    Close(); // left on step 1
    EXPECT_EQ(wnd::InstalledHookCount(), before);
    OpenAt(1446, 1); // another question on its step 1: Alt+Print Screen is its own, once
    // A hook left behind by 1458 would also see this Alt+Print Screen; the single "1.1" shows the
    // key was counted once, for 1446.
    KeyWithMods(kAlt, VK_SNAPSHOT);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

} // namespace
