// The Paint questions of the second series (CTM1555, 1560, 1564, 1570, 1628-1631) beyond playing to their end: the
// figures' start and end regions under the Strict setting and Shift, the pictures dragged between their
// bounds, Print Screen seen once, the attributes' units and sizes, the names saved with their case, the
// alignment read by OK, the dropped location lists, and each step's own shortcut.

#include "tests/questions/s14/accessories_two_fixture.h"

#include "platform/wnd/host.h"

namespace {

using acctwo::AccessoriesTwoTest;
using acctwo::DragCase;
using acctwo::TypedCase;
using cptwo::ChoiceCase;
using cptwo::ClickCase;
using cptwo::KeyCase;

// Strict decides which ends of a figure's drag are tested: 0 tests both, 1 tests the start only, 2
// tests neither. Shift is a separate condition and is not relaxed by it.
TEST_F(AccessoriesTwoTest, PaintFiguresFollowTheirRegionsShiftAndTheStrictSetting)
{
    // Columns are question, step, Strict, modifier keys, press point, release point and whether
    // the drag counts. The circle's regions reach 50 pixels from their points: a start at x 118 -
    // 50 = 68 counts and 67 does not, an end at 224 + 50 = 274 counts and 275 does not. In 1560
    // the start region around (102, 144) runs from x 86 and down to y 167, so its margins differ
    // by side.
    const DragCase cases[] = {
        // 1555 step 7: the circle from (118, 131) with Shift, whatever Strict says.
        { 1555, 7, 1, kShift, { 118, 131 }, { 224, 253 }, true },
        { 1555, 7, 1, kShift, { 68, 81 }, { 600, 500 }, true }, // the start region's corner; any end with Strict 1
        { 1555, 7, 1, kShift, { 67, 131 }, { 224, 253 }, false },
        { 1555, 7, 1, 0, { 118, 131 }, { 224, 253 }, false },
        { 1555, 7, 2, 0, { 118, 131 }, { 224, 253 }, false },
        { 1555, 7, 2, kShift, { 10, 400 }, { 224, 253 }, true },
        { 1555, 7, 0, kShift, { 118, 131 }, { 274, 303 }, true },
        { 1555, 7, 0, kShift, { 118, 131 }, { 275, 253 }, false },
        // 1555 step 9: the rectangle, no Shift needed.
        { 1555, 9, 0, 0, { 234, 94 }, { 353, 205 }, true },
        { 1555, 9, 0, 0, { 284, 144 }, { 352, 205 }, false },
        { 1555, 9, 1, 0, { 335, 144 }, { 403, 255 }, false },
        // 1560 step 5: regions that are not squares around the points.
        { 1560, 5, 0, 0, { 86, 134 }, { 239, 329 }, true },
        { 1560, 5, 0, 0, { 123, 167 }, { 279, 367 }, true },
        { 1560, 5, 0, 0, { 85, 134 }, { 259, 348 }, false },
        { 1560, 5, 0, 0, { 102, 168 }, { 259, 348 }, false },
        { 1560, 5, 0, 0, { 102, 144 }, { 280, 348 }, false },
        { 1560, 5, 1, 0, { 102, 144 }, { 10, 10 }, true },
        { 1560, 5, 2, 0, { 600, 500 }, { 259, 348 }, true },
    };
    PlayDrags(cases);
}

// The key is caught by a hook that should live just as long as step 1, so the test counts hooks as
// well as steps.
TEST_F(AccessoriesTwoTest, PrintScreenIntoPaintCountsOnceOnTheFirstStep)
{
    // Print Screen counts with and without Alt. Both values are unsigned so that the braced list
    // has a single element type.
    for (unsigned mods : { 0u, unsigned(kAlt) }) {
        // Taken before the question opens, so the checks compare against whatever was installed
        // already instead of assuming zero.
        const size_t hooks = wnd::InstalledHookCount();
        OpenAt(1560);
        EXPECT_EQ(wnd::InstalledHookCount(), hooks + 1);
        KeyWithMods(mods, VK_SNAPSHOT);
        EXPECT_EQ(Step(), 2) << mods;
        EXPECT_EQ(MethodsDone(), "1.1") << mods;
        EXPECT_EQ(wnd::InstalledHookCount(), hooks); // gone with step 1
        // With the hook gone a second press must not move the question on from step 2.
        KeyWithMods(mods, VK_SNAPSHOT);
        EXPECT_EQ(Step(), 2);
        Close();
    }
    // The other way for the hook to end: the question is closed without the key having been
    // pressed.
    const size_t hooks = wnd::InstalledHookCount();
    OpenAt(1560);
    Close(); // left on step 1: the hook ends with the question
    EXPECT_EQ(wnd::InstalledHookCount(), hooks);
}

// Fields are compared as text at the moment of confirming, so the rows vary blanks, leading zeros,
// order and letter case.
TEST_F(AccessoriesTwoTest, PaintAndWordpadDialogsReadTheirFieldsWhenConfirmed)
{
    // "0400" equals 400 as a number and still fails, and so does the swapped pair "300", "400". A
    // wrong size goes back from 4 to 2, a wrong name from 11 to 10 or from 12 to 11. In 1555 the
    // name must be typed without ".bmp", but in 1560 the ".doc" belongs to it.
    const TypedCase cases[] = {
        { 1555, 4, { "400", "300" }, "btn_ok", 5, "4.1" },
        { 1555, 4, { "400 ", "300" }, "btn_ok", 2, "" },
        { 1555, 4, { "0400", "300" }, "btn_ok", 2, "" },
        { 1555, 4, { "300", "400" }, "btn_ok", 2, "" },
        { 1555, 4, { "400", "300" }, "btn_qx", 2, "" },
        { 1555, 11, { "画图" }, "btn_keep", 12, "11.1" },
        { 1555, 11, { "画图.bmp" }, "btn_keep", 10, "" },
        { 1555, 11, { "画图" }, "btn_qx1", 10, "" },
        { 1560, 12, { "图片的剪截.doc" }, "btn_keep", 13, "12.1" },
        { 1560, 12, { "图片的剪截.DOC" }, "btn_keep", 11, "" },
        { 1560, 12, {}, "btn_keep", 11, "" },
    };
    PlayTyped(cases);

    // 1560 step 10: the alignment "中" read by OK; another closes the dialog.
    for (int index : { 0, 1, 2 }) {
        // A wrong alignment leaves step 10, so each index needs its own opening.
        OpenAt(1560, 10);
        Choose(ReadControl(0), index);
        Press("btn_ok");
        // Index 2 leads on to 11; 0 and 1 both fall back to 9.
        EXPECT_EQ(Step(), index == 2 ? 11 : 9) << index;
        EXPECT_EQ(MethodsDone(), index == 2 ? "10.1" : "") << index;
        Close();
    }
}

// Clicks cover the unit buttons and the edges of the press areas, keys cover the shortcuts on and
// off their own step.
TEST_F(AccessoriesTwoTest, PaintUnitsCountAtPixelsAndEachStepKeepsItsOwnShortcut)
{
    // Choosing pixels at (396, 319) finishes step 3, and pressing another unit on step 4 takes the
    // learner back to 3. For step 5 the band covers x 2 and x 27 but ends before 28.
    const ClickCase clicks[] = {
        { 1555, 3, { 251, 319 }, false, 3, "" }, // 英寸
        { 1555, 3, { 326, 319 }, false, 3, "" }, // 厘米, chosen already
        { 1555, 3, { 396, 319 }, false, 4, "3.1" },
        { 1555, 4, { 340, 320 }, false, 3, "" },
        { 1555, 3, { 563, 193 }, false, 2, "" },
        { 1555, 5, { 2, 240 }, false, 6, "5.1" },
        { 1555, 5, { 27, 240 }, false, 6, "5.1" },
        { 1555, 5, { 28, 240 }, false, 5, "" },
        { 1555, 12, { 787, 12 }, false, 13, "12.3" },
        { 1555, 12, { 776, 12 }, false, 12, "" },
        { 1560, 10, { 516, 200 }, false, 9, "" },
        { 1560, 12, { 665, 84 }, false, 11, "" },
    };
    PlayClicks(clicks);
    // Every key that counts here is credited as its step's second way. In 1560 Ctrl+V serves steps
    // 3 and 8 but not 6 or 9, where the same key must leave the step alone.
    const KeyCase keys[] = {
        { 1555, 2, kCtrl, 'E', 3, "2.2" },
        { 1555, 2, kCtrl, 'S', 2, "" },
        { 1555, 10, kCtrl, 'S', 11, "10.2" },
        { 1555, 10, kCtrl, 'E', 10, "" },
        { 1555, 12, kAlt, VK_F4, 13, "12.2" },
        { 1555, 12, 0, VK_F4, 12, "" },
        { 1560, 3, kCtrl, 'V', 4, "3.2" },
        { 1560, 3, kCtrl, 'C', 3, "" },
        { 1560, 6, kCtrl, 'C', 7, "6.2" },
        { 1560, 6, kCtrl, 'V', 6, "" },
        { 1560, 8, kCtrl, 'V', 9, "8.2" },
        { 1560, 9, kCtrl, 'V', 9, "" },
    };
    PlayKeys(keys);
}

// Unlike the drawn figures, a pasted picture has its drop tested even with Strict 1, since the
// place it lands on is the answer.
TEST_F(AccessoriesTwoTest, PastedPicturesDragBetweenTheirBoundsAndTheSelectionFromItsPoint)
{
    // For 1564 a drop at x 345 counts, 344 is short and 561 is too far. A start at x 346 fails
    // although its drop at 400 is good, so both ends are needed. In 1570 step 9 Strict 2 accepts a
    // start at (300, 300), while Strict 1 already refuses x 45, one pixel left of 46.
    const DragCase cases[] = {
        { 1564, 13, 1, 0, { 200, 200 }, { 345, 200 }, true },
        { 1564, 13, 1, 0, { 200, 200 }, { 344, 200 }, false },
        { 1564, 13, 1, 0, { 345, 200 }, { 400, 200 }, true }, // the drag may start on the drop's edge
        { 1564, 13, 1, 0, { 346, 200 }, { 400, 200 }, false },
        { 1564, 13, 1, 0, { 200, 200 }, { 561, 200 }, false },
        { 1570, 12, 1, 0, { 100, 100 }, { 200, 100 }, true },
        { 1570, 12, 1, 0, { 100, 100 }, { 199, 100 }, false },
        { 1570, 12, 1, 0, { 100, 100 }, { 300, 224 }, false },
        { 1570, 9, 0, 0, { 46, 36 }, { 184, 208 }, true },
        { 1570, 9, 0, 0, { 46, 36 }, { 215, 223 }, false },
        { 1570, 9, 1, 0, { 45, 36 }, { 199, 223 }, false },
        { 1570, 9, 2, 0, { 300, 300 }, { 199, 223 }, true },
    };
    PlayDrags(cases);
    // A drop outside ends the drag: the learner drags again.
    OpenAt(1564, 13);
    // Released at x 300, short of the 345 where the drop begins to count.
    DragFromTo({ 200, 200 }, { 300, 200 });
    ASSERT_EQ(Step(), 13);
    // The second drag runs in the same opened question, which shows that a failed one leaves
    // nothing behind to block it.
    DragFromTo({ 200, 200 }, { 450, 200 });
    EXPECT_EQ(Step(), 14);
    EXPECT_EQ(MethodsDone(), "13.1");
    Close();
}

// The two questions differ in what a wrong name does, so a change made for one must not be carried
// over to the other.
TEST_F(AccessoriesTwoTest, CombinedPicturesReadTheirWidthAndNameAndKeepTheirShortcuts)
{
    // "30" fails where "300" is wanted and "500 " where "500" is, so the width must match as a
    // whole. A wrong name in 1564 goes back from 16 to 15.
    const TypedCase cases[] = {
        { 1564, 11, { "500" }, "btn_ok", 12, "11.1" }, // any height
        { 1564, 11, { "500 " }, "btn_ok", 10, "" },
        { 1564, 11, {}, "btn_ok", 10, "" },
        { 1564, 16, { "美丽的风景" }, "btn_keep", 17, "16.1" },
        { 1564, 16, {}, "btn_keep", 15, "" },
        { 1570, 8, { "300" }, "btn_ok", 9, "8.1" },
        { 1570, 8, { "30" }, "btn_ok", 7, "" },
        { 1570, 19, { "两只小猫" }, "btn_keep", 20, "19.1" },
        { 1570, 19, { "小猫们" }, "btn_keep", 19, "" }, // a wrong name leaves the dialog open
        { 1570, 19, { "两只小猫" }, "btn_qx1", 16, "" },
    };
    PlayTyped(cases);
    // On step 4 of 1570 a press 20 pixels below the entry goes back one step to 3, while the one
    // at (546, 62) goes back two, to 2.
    const ClickCase clicks[] = {
        { 1564, 1, { 650, 300 }, true, 2, "1.1" },
        { 1564, 1, { 650, 300 }, false, 1, "" },
        { 1570, 4, { 150, 240 }, false, 5, "4.1" },
        { 1570, 4, { 150, 260 }, false, 3, "" },
        { 1570, 4, { 546, 62 }, false, 2, "" },
        { 1570, 18, { 300, 240 }, false, 19, "18.1" },
        { 1570, 18, { 665, 91 }, false, 16, "" },
        { 1570, 14, { 337, 85 }, false, 13, "" },
        { 1570, 20, { 787, 12 }, false, 21, "20.3" },
    };
    PlayClicks(clicks);
    // Ctrl+A finishes step 5 of 1564 and does nothing on step 6, where Ctrl+C is wanted. Ctrl+S
    // likewise counts on step 15 there but not on step 16 of 1570.
    const KeyCase keys[] = {
        { 1564, 5, kCtrl, 'A', 6, "5.2" },
        { 1564, 6, kCtrl, 'A', 6, "" },
        { 1564, 6, kCtrl, 'C', 7, "6.2" },
        { 1564, 12, kCtrl, 'V', 13, "12.2" },
        { 1564, 15, kCtrl, 'S', 16, "15.2" },
        { 1570, 13, kCtrl, 'R', 14, "13.2" },
        { 1570, 16, kCtrl, 'S', 16, "" },
        { 1570, 20, kAlt, VK_F4, 21, "20.2" },
    };
    PlayKeys(keys);
}

// The same Strict rule as for the earlier figures, with two exceptions in the rows: the dragged
// picture of 1628 step 7 and the steps that need Shift.
TEST_F(AccessoriesTwoTest, DrawingToolsFollowTheirRegionsShiftAndStrict)
{
    // In 1628 step 2 an end at (10, 10) counts with Strict 1, but a start at (120, 80) does not.
    // Step 7 still tests the end with Strict 1: a drop at y 400 counts and one at 269 is refused.
    // Without Shift, step 3 of 1629 fails even with Strict 2.
    const DragCase cases[] = {
        { 1628, 2, 1, 0, { 100, 80 }, { 10, 10 }, true },
        { 1628, 2, 1, 0, { 120, 80 }, { 638, 247 }, false },
        { 1628, 2, 0, 0, { 100, 80 }, { 600, 240 }, false },
        { 1628, 2, 2, 0, { 700, 500 }, { 10, 10 }, true },
        { 1628, 7, 1, 0, { 300, 150 }, { 300, 400 }, true },
        { 1628, 7, 1, 0, { 300, 150 }, { 300, 269 }, false },
        { 1629, 3, 1, kShift, { 107, 280 }, { 210, 180 }, true },
        { 1629, 3, 1, 0, { 107, 280 }, { 210, 180 }, false },
        { 1629, 3, 2, 0, { 107, 280 }, { 210, 180 }, false }, // Shift whatever Strict says
        { 1629, 7, 0, 0, { 184, 239 }, { 251, 275 }, true },
        { 1629, 7, 0, 0, { 184, 239 }, { 221, 275 }, false },
        { 1629, 11, 1, kShift, { 306, 226 }, { 380, 278 }, true },
        { 1629, 11, 1, 0, { 306, 226 }, { 380, 278 }, false },
        { 1629, 15, 0, 0, { 380, 202 }, { 553, 313 }, true },
        { 1631, 7, 0, 0, { 127, 376 }, { 407, 420 }, true },
        { 1631, 7, 0, 0, { 127, 376 }, { 458, 420 }, false },
    };
    PlayDrags(cases);
}

TEST_F(AccessoriesTwoTest, PaintDialogsOfTheLaterQuestionsReadTheirValues)
{
    // Two fields must be changed to "30", and a third is read as well: "100 " with a blank spoils
    // an otherwise right set. In 1629 the name counts with or without ".bmp", but ".BMP" stays on
    // step 18.
    const TypedCase cases[] = {
        { 1630, 4, { "30", "30" }, "btn_ok", 5, "4.1" },
        { 1630, 4, { " 30", "30" }, "btn_ok", 3, "" },
        { 1630, 4, { "30" }, "btn_ok", 3, "" },
        { 1630, 4, { "30", "30", "100 " }, "btn_ok", 3, "" },
        { 1630, 4, { "30", "30" }, "btn_qx", 3, "" },
        { 1629, 18, { "绘图工具的使用" }, "btn_keep", 19, "18.1" },
        { 1629, 18, { "绘图工具的使用.bmp" }, "btn_keep", 19, "18.1" },
        { 1629, 18, { "绘图工具的使用.BMP" }, "btn_keep", 18, "" },
        { 1631, 13, { "欢欢欢迎您" }, "btn_keep", 14, "13.1" },
        { 1631, 13, {}, "btn_keep", 13, "" },
    };
    PlayTyped(cases);
    // The points are pressed before the button. With none pressed the dialog goes back to 5, so
    // the choice it opens with is not the answer.
    const ChoiceCase radios[] = {
        { 1628, 6, {}, "btn_ok", 5, "" },
        { 1628, 6, { { 77, 156 } }, "btn_ok", 7, "6.1" },
        { 1628, 6, { { 77, 177 } }, "btn_ok", 5, "" },
    };
    PlayChoices(radios);
    // Here the choice alone leads on, with no button to confirm it: 7 moves to step 9 and its
    // neighbour 6 stays on 8.
    for (int index : { 6, 7 }) {
        OpenAt(1631, 8);
        Choose(ReadControl(0), index);
        EXPECT_EQ(Step(), index == 7 ? 9 : 8) << index;
        Close();
    }
}

TEST_F(AccessoriesTwoTest, TheTypedTextIsReadByAPressOutsideItsFrame)
{
    struct Case {
        const char* typed;
        POINT at;
        int reached;
    };
    // The half-width and the full-width exclamation mark both count, yet lower-case letters do
    // not. On the row y 400 a press at x 300 is still in the frame and one at x 439 is out of it.
    const Case cases[] = {
        { "Welcome To Beijing!", { 600, 300 }, 12 },
        { "Welcome To Beijing！", { 600, 300 }, 12 },
        { "Welcome To Beijing!", { 300, 400 }, 11 }, // inside the frame
        { "Welcome To Beijing!", { 439, 400 }, 12 },
        { "welcome to beijing!", { 600, 300 }, 11 },
    };
    for (const Case& c : cases) {
        OpenAt(1631, 11);
        // The text goes in first, because the press that follows is what reads it.
        Retype(ReadControl(0), c.typed);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.reached) << c.typed << " at " << c.at.x;
        Close();
    }
    // On step 4 a single click leads to 5 and a double-click to 6, skipping a step. On step 3 the
    // same double-click leads only to 4, so its second press must not be taken as an answer to
    // step 4.
    const ClickCase clicks[] = {
        { 1631, 4, { 150, 155 }, false, 5, "4.1" },
        { 1631, 4, { 150, 155 }, true, 6, "4.2" },
        { 1631, 3, { 150, 155 }, true, 4, "3.1" },
        { 1631, 9, { 78, 537 }, false, 10, "9.1" },
        { 1631, 10, { 115, 530 }, false, 10, "" }, // the left button
        { 1630, 1, { 300, 585 }, false, 2, "1.1" },
        { 1628, 6, { 337, 85 }, false, 5, "" },
        { 1629, 17, { 546, 62 }, false, 16, "" },
    };
    PlayClicks(clicks);
    // Played by hand because the click table has no column for the right button. The point is the
    // one where the left button left step 10 unchanged.
    OpenAt(1631, 10);
    RightClick(115, 530);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(MethodsDone(), "10.1");
    Close();
    // Ctrl+W counts on step 3 of 1630 and not on step 2.
    const KeyCase keys[] = {
        { 1628, 3, kCtrl, 'V', 3, "" },
        { 1628, 3, kCtrl, 'C', 4, "3.2" },
        { 1628, 5, kCtrl, 'R', 6, "5.2" },
        { 1630, 3, kCtrl, 'W', 4, "3.2" },
        { 1630, 2, kCtrl, 'W', 2, "" },
        { 1631, 2, kCtrl, 'O', 3, "2.2" },
    };
    PlayKeys(keys);
}

// Before the picture is dragged the pointer turns into the cross over the band above it and keeps the
// cross wherever it goes, until a press starts the drag and shows the arrow.
TEST_F(AccessoriesTwoTest, ThePicturesPointerTurnsIntoTheCrossOverItsBandAndKeepsIt)
{
    // These are the system's shared cursors, so their handles can be compared directly and must
    // not be destroyed.
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    // Opened once for all the moves, since the pointer's state carries over from one to the next.
    OpenAt(1628, 7);
    struct Move {
        POINT at;
        HCURSOR cursor;
    };
    // The order matters. (300, 300) expects the arrow first and the cross later, after (114, 19)
    // has touched the band; x 113 does not touch it.
    for (const Move& m : { Move { { 300, 300 }, arrow }, Move { { 113, 30 }, arrow }, Move { { 114, 19 }, cross },
             Move { { 300, 300 }, cross }, Move { { 700, 500 }, cross } }) {
        MoveTo(m.at.x, m.at.y);
        EXPECT_EQ(::GetCursor(), m.cursor) << m.at.x << "," << m.at.y;
    }
    DragFromTo({ 300, 150 }, { 300, 269 }); // dropped short of its place
    MoveTo(300, 300);
    // The same point showed the cross before the drag, so the press has reset it even though the
    // drop failed.
    EXPECT_EQ(::GetCursor(), arrow);
    EXPECT_EQ(Step(), 7);
    Close();
}

} // namespace
