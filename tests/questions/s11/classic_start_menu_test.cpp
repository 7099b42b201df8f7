// The classic Start menu questions: the Start button's menu opens only over the button, the classic option
// only inside its box, the dialogs' presses beside the buttons go back where their tables say, and the
// properties dialog's Apply ends the question as OK does.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

enum class Do { Press, RightMenu, HotSpot };
struct ActionCase {
    int id;
    int step;
    Do action;
    POINT at; // the press, or the hot-spot's top-left corner
    UINT command; // the menu's answer for Do::RightMenu
    int stepAfter;
    const char* methods;
};
constexpr int kStepsOf(int id) { return id == 1391 ? 15 : id == 1392 ? 14 : 13; }

const ActionCase kActions[] = {
    { 1391, 1, Do::RightMenu, { 96, 580 }, 32788, 2, "1.1" },
    { 1392, 1, Do::RightMenu, { 96, 580 }, 32788, 1, "" },
    { 1393, 1, Do::RightMenu, { 96, 580 }, 32788, 1, "" },
    { 1393, 1, Do::RightMenu, { 95, 580 }, 32788, 2, "1.1" },
    { 1391, 1, Do::RightMenu, { 0, 580 }, 32788, 1, "" },
    { 1392, 1, Do::RightMenu, { 50, 569 }, 32788, 1, "" },
    { 1393, 1, Do::RightMenu, { 50, 570 }, 32794 /* 打开(&O) */, 1, "" },
    { 1393, 1, Do::Press, { 50, 580 }, 0, 1, "" },
    { 1391, 2, Do::Press, { 19, 460 }, 0, 2, "" },
    { 1392, 2, Do::Press, { 155, 460 }, 0, 2, "" },
    { 1393, 2, Do::Press, { 20, 455 }, 0, 3, "2.1" },
    { 1391, 2, Do::Press, { 154, 471 }, 0, 3, "2.1" },
    { 1391, 2, Do::HotSpot, { 302, 388 }, 0, 1, "" }, // the other style's Customize
    { 1392, 2, Do::Press, { 399, 141 }, 0, 1, "" },
    // Beside the buttons of the properties dialog: back to the option, but not in the removal question.
    { 1391, 3, Do::Press, { 200, 300 }, 0, 2, "" },
    { 1392, 3, Do::Press, { 200, 300 }, 0, 2, "" },
    { 1393, 3, Do::Press, { 200, 300 }, 0, 3, "" },
    { 1393, 3, Do::Press, { 377, 121 }, 0, 1, "" },
    { 1391, 3, Do::HotSpot, { 322, 537 }, 0, 1, "" }, // Apply before customising
    { 1393, 5, Do::Press, { 77, 325 }, 0, 5, "" },
    { 1393, 5, Do::Press, { 94, 325 }, 0, 5, "" },
    { 1393, 5, Do::Press, { 78, 321 }, 0, 6, "5.1" },
    { 1393, 5, Do::Press, { 93, 333 }, 0, 6, "5.1" },
    { 1393, 6, Do::HotSpot, { 186, 519 }, 0, 4, "" }, // Remove before the item is chosen
    { 1393, 9, Do::HotSpot, { 517, 306 }, 0, 8, "" }, // No
    { 1393, 11, Do::HotSpot, { 250, 228 }, 0, 3, "" }, // Remove after the removal
    { 1392, 7, Do::Press, { 546, 140 }, 0, 5, "" }, // every press on the browse dialog
    { 1392, 7, Do::Press, { 300, 300 }, 0, 5, "" },
    { 1391, 8, Do::Press, { 300, 300 }, 0, 8, "" },
    { 1391, 10, Do::HotSpot, { 294, 434 }, 0, 4, "" }, // Next before the folder is picked
    { 1392, 9, Do::HotSpot, { 219, 435 }, 0, 8, "" }, // Back
    { 1391, 11, Do::Press, { 300, 300 }, 0, 10, "" }, // beside the picked folder
    { 1392, 8, Do::HotSpot, { 379, 434 }, 0, 5, "" }, // its wizard's Cancel with the program chosen
    { 1391, 9, Do::HotSpot, { 380, 434 }, 0, 4, "" },
    // The last step: Apply as OK, Cancel to the desktop, Customize to the customise dialog.
    { 1391, 14, Do::HotSpot, { 322, 537 }, 0, 15, "14.1" },
    { 1392, 13, Do::HotSpot, { 321, 537 }, 0, 14, "13.1" },
    { 1393, 12, Do::HotSpot, { 159, 537 }, 0, 13, "12.1" },
    { 1393, 12, Do::HotSpot, { 240, 537 }, 0, 1, "" },
    { 1391, 14, Do::HotSpot, { 302, 454 }, 0, 4, "" },
    { 1392, 13, Do::Press, { 398, 141 }, 0, 1, "" },
};

TEST_F(DesktopStepsTest, TheClassicStartMenuStepsTakeTheirBoxesAndButtonsOnOrBackAsTheirDialogsDo)
{
    for (const ActionCase& c : kActions) {
        OpenQuestion(c.id, kStepsOf(c.id), c.step);
        switch (c.action) {
        case Do::Press:
            Click(c.at.x, c.at.y);
            break;
        case Do::RightMenu:
            ChooseCommand(c.command);
            RightClick(c.at.x, c.at.y);
            DropMenuAnswers();
            break;
        case Do::HotSpot:
            ClickHotSpot(c.at.x, c.at.y);
            break;
        }
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), c.methods) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(DesktopStepsTest, TheConfirmationsCloseBoxGoesBackToTheChosenItemWhoseRemovalIsAskedAgain)
{
    OpenQuestion(1393, 13, 8);
    ClickHotSpot(187, 520); // Remove
    ASSERT_EQ(Step(), 9);
    Click(603, 225); // the confirmation's close box
    EXPECT_EQ(Step(), 8);
    ClickHotSpot(187, 520);
    ClickHotSpot(430, 306); // Yes
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(MethodsDone(), "8.1 9.1");
}

} // namespace
