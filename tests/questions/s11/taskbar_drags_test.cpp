// The taskbar questions of the second desktop series: drags that start only inside their start boxes and
// count only when let go over a drop area (one of them with the right button), the taskbar's menus whose
// other entries leave the step, and the properties dialog whose OK and Apply read one option.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

// One drag to play: the question is opened at step, and done says whether the drag should reach
// step + 1 and record method "step.1". A row that is not done expects the same step and an empty
// record.
struct DragCase {
    int id;
    int steps;
    int step;
    POINT from;
    POINT to;
    // Part of the case because question 1397 answers to the right button: the same drag from
    // 340,410 to 1,1 fails with the left one.
    MouseButton button;
    bool done;
};
// Rows are mostly near misses paired with hits, so a bound that shifts by a pixel breaks one of
// them. For 1470 a start at y 479 fails and 480 counts, and a drop at x 741 fails where 742
// counts. When a box changes, move both sides of its pair.
const DragCase kDrags[] = {
    { 1389, 4, 3, { 400, 562 }, { 400, 450 }, MouseButton::Left, false }, // a pixel above the taskbar's edge
    { 1389, 4, 3, { 400, 573 }, { 400, 450 }, MouseButton::Left, false }, // a pixel below it
    { 1389, 4, 3, { 400, 572 }, { 400, 562 }, MouseButton::Left, false }, // let go on the edge itself
    { 1389, 4, 3, { 2, 563 }, { 796, 561 }, MouseButton::Left, true },
    { 1389, 4, 3, { 798, 572 }, { 2, 383 }, MouseButton::Left, true },
    { 1390, 3, 2, { 287, 140 }, { 128, 585 }, MouseButton::Left, true }, // wider than step 1's press box
    { 1390, 3, 2, { 360, 140 }, { 128, 585 }, MouseButton::Left, false },
    { 1390, 3, 2, { 300, 140 }, { 151, 585 }, MouseButton::Left, false },
    { 1397, 4, 2, { 340, 410 }, { 1, 1 }, MouseButton::Left, false }, // the left button moves nothing
    { 1397, 4, 2, { 340, 410 }, { 400, 300 }, MouseButton::Right, false },
    { 1397, 4, 2, { 340, 410 }, { 1, 1 }, MouseButton::Right, true },
    { 1397, 4, 2, { 368, 420 }, { 798, 300 }, MouseButton::Right, true },
    { 1397, 4, 2, { 369, 410 }, { 798, 300 }, MouseButton::Right, false },
    { 1397, 4, 2, { 320, 400 }, { 400, 567 }, MouseButton::Right, true },
    { 1470, 2, 1, { 2, 480 }, { 742, 544 }, MouseButton::Left, true },
    { 1470, 2, 1, { 652, 500 }, { 795, 569 }, MouseButton::Left, true },
    { 1470, 2, 1, { 300, 479 }, { 760, 560 }, MouseButton::Left, false },
    { 1470, 2, 1, { 300, 490 }, { 741, 560 }, MouseButton::Left, false },
    { 1470, 2, 1, { 300, 490 }, { 760, 570 }, MouseButton::Left, false },
};

// Each row gets a freshly opened question, so a drag that counted cannot lend its step or its
// record to the next row.
TEST_F(DesktopStepsTest, ATaskbarDragStartsOnlyInItsStartBoxAndCountsOnlyOverItsDropAreas)
{
    for (const DragCase& c : kDrags) {
        OpenQuestion(c.id, c.steps, c.step);
        DragFromTo(c.from, c.to, c.button);
        const std::string where = std::to_string(c.id) + " from " + std::to_string(c.from.x) + ","
            + std::to_string(c.from.y) + " to " + std::to_string(c.to.x) + "," + std::to_string(c.to.y);
        EXPECT_EQ(Step(), c.done ? c.step + 1 : c.step) << where;
        // For 1389 at step 3 a good drag gives step 4 and "3.1"; checking the record too catches a
        // failed drag that was still noted as done.
        EXPECT_EQ(MethodsDone(), c.done ? std::to_string(c.step) + ".1" : "") << where;
        Close();
    }
}

// Plays one question through without reopening it, so the misses come before the hit in the same
// session and must leave the step able to take a new drag.
TEST_F(DesktopStepsTest, AFailedTaskbarDragCanBeMadeAgainAndAPressOnTheDragStepAloneDoesNothing)
{
    OpenQuestion(1390, 3);
    // The same point is a valid drag start on step 2 in kDrags, so this fails if step 1 borrows
    // the wider box.
    Click(287, 140); // narrower press box on step 1
    EXPECT_EQ(Step(), 1);
    Click(289, 114);
    ASSERT_EQ(Step(), 2);
    // Presses and releases inside the drag's start box without moving; the step must wait for a
    // real drop.
    Click(300, 140);
    DragFromTo({ 300, 140 }, { 200, 585 });
    EXPECT_EQ(Step(), 2);
    DragFromTo({ 300, 140 }, { 106, 598 });
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.1");
}

// A right click at a point with one menu command chosen. An unchanged step is written as stepAfter
// equal to step, whether the point or the command is what is wrong.
struct MenuCase {
    int id;
    int steps;
    int step;
    POINT at;
    UINT command;
    int stepAfter;
};
// A failing row has one thing wrong where possible: 1389 step 1 stays at x 96 with the right
// command, and stays at x 97 with another command. Question 1562 has two separate boxes on step 1,
// so points in the gap at x 182 and 592 are tried as well.
const MenuCase kTaskbarMenus[] = {
    { 1389, 4, 1, { 96, 580 }, 32787, 1 }, // left of the taskbar's box
    { 1389, 4, 1, { 97, 580 }, 32788, 1 }, // 属性(R)
    { 1389, 4, 1, { 722, 597 }, 32787, 2 },
    { 1389, 4, 2, { 158, 580 }, 33746, 2 },
    { 1389, 4, 2, { 103, 570 }, 33748, 2 }, // 显示文字 (&X)
    { 1389, 4, 2, { 157, 597 }, 33746, 3 },
    { 1562, 5, 1, { 182, 580 }, 32788, 1 }, // between the two boxes
    { 1562, 5, 1, { 592, 580 }, 32788, 1 },
    { 1562, 5, 1, { 605, 599 }, 32788, 2 },
    { 1562, 5, 1, { 97, 571 }, 32788, 2 },
    { 1562, 5, 4, { 400, 580 }, 32782, 4 }, // 层叠窗口(S)
    { 1562, 5, 4, { 341, 580 }, 32785, 4 },
    { 1588, 6, 1, { 192, 580 }, 32781, 1 },
    { 1588, 6, 1, { 506, 598 }, 32781, 2 },
    { 1588, 6, 4, { 400, 580 }, 32776, 4 }, // 地址(A)
    { 1588, 6, 4, { 400, 580 }, 32778, 4 }, // 桌面(D)
    { 1588, 6, 4, { 716, 571 }, 32777, 5 },
    { 1588, 6, 5, { 600, 580 }, 33748, 5 }, // 显示文字 (&X)
    { 1588, 6, 5, { 635, 580 }, 33746, 5 },
    { 1588, 6, 5, { 519, 571 }, 33746, 6 },
};

TEST_F(DesktopStepsTest, TheTaskbarsMenusMoveOnOnlyWithTheirEntryInsideTheirBoxes)
{
    for (const MenuCase& c : kTaskbarMenus) {
        OpenQuestion(c.id, c.steps, c.step);
        // The answer has to be waiting before the right click, since the menu is answered while
        // that click is handled.
        ChooseCommand(c.command);
        RightClick(c.at.x, c.at.y);
        // A click outside the box opens no menu and leaves its answer unused; dropping it keeps it
        // from answering a later row's menu.
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " command " << c.command << " at " << c.at.x
                                       << "," << c.at.y;
        Close();
    }
}

// Runs the same sequence for both confirming buttons. Show(2) returns to the dialog within the
// same opening, so the option's state carries from one visit to the next.
TEST_F(DesktopStepsTest, TheTaskbarPropertiesOkAndApplyMoveOnOnlyWithTheOptionTickedWhichCancelKeeps)
{
    constexpr POINT kOption { 38, 316 };
    for (POINT confirm : { POINT { 159, 537 }, POINT { 321, 537 } }) {
        OpenQuestion(1562, 5, 2);
        ClickHotSpot(confirm.x, confirm.y);
        EXPECT_EQ(Step(), 1);
        Show(2);
        Click(38, 275); // another option changes nothing
        Click(38, 338);
        ClickHotSpot(confirm.x, confirm.y);
        EXPECT_EQ(Step(), 1);
        Show(2);
        Click(kOption.x, kOption.y);
        // The option was ticked just before; the next confirm goes on to step 3 without another
        // click on it, which proves that Cancel kept the tick.
        ClickHotSpot(240, 537); // Cancel
        EXPECT_EQ(Step(), 1);
        Show(2);
        ClickHotSpot(confirm.x, confirm.y);
        EXPECT_EQ(Step(), 3);
        // The earlier confirms and the Cancel led back to step 1 and must have left no method
        // behind.
        EXPECT_EQ(MethodsDone(), "2.1");
        Close();
    }
    OpenQuestion(1562, 5, 2);
    Click(399, 141); // the dialog's close box
    EXPECT_EQ(Step(), 1);
}

// Both ways end on step 5, so only the record tells them apart: 4.1 for the button, 4.2 for the
// menu. The question is reopened between them to start with an empty record.
TEST_F(DesktopStepsTest, TheDesktopShownByTheButtonOrByTheMenuRecordsItsOwnMethod)
{
    OpenQuestion(1562, 5, 4);
    Click(176, 580);
    EXPECT_EQ(Step(), 4);
    Click(151, 571);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();
    OpenQuestion(1562, 5, 4);
    ChooseCommand(32785); // 显示桌面(S)
    RightClick(600, 599);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.2");
}

// The entry click is what turns OK from a way back into a way on.
TEST_F(DesktopStepsTest, TheNewToolbarsOkBeforeAnEntryIsChosenGoesBackAndAfterItCompletesTheDialog)
{
    OpenQuestion(1588, 6, 2);
    ClickHotSpot(389, 407);
    EXPECT_EQ(Step(), 1);
    Show(2);
    Click(556, 148); // close box
    EXPECT_EQ(Step(), 1);
    Show(2);
    Click(282, 250);
    EXPECT_EQ(Step(), 2);
    Click(354, 264);
    ASSERT_EQ(Step(), 3);
    ClickHotSpot(470, 407); // Cancel
    EXPECT_EQ(Step(), 1);
    // Returns straight to step 3, where the entry is already chosen, so OK can be tried without
    // choosing it again.
    Show(3);
    ClickHotSpot(389, 407);
    EXPECT_EQ(Step(), 4);
    // The 2.1 earned by the entry click survives the Cancel that came after it.
    EXPECT_EQ(MethodsDone(), "2.1 3.1");
}

} // namespace
