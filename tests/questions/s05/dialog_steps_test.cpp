// The dialogs of the desktop questions: option boxes brought to their target state, typed texts and
// counts checked when the learner confirms, the ways back (Cancel, the close boxes, a click on the option
// again) and the keys and hovers some steps take.

#include "tests/questions/s05/desktop_fixture.h"

#include <functional>

namespace {

using namespace desktopsteps;

// Each question is led to step 2 and its option is switched on, back and on again, to show that
// the state of the box decides and not the number of clicks.
TEST_F(DesktopStepsTest, TheTaskbarOptionMovesOnOnlyInItsTargetStateAndTheOptionOnTheNextScreenGoesBack)
{
    struct Case {
        int id;
        Box taskbar;
        POINT target; // the box on step 2
        POINT back; // the option on step 3's screenshot
        int buttonsY;
    };
    const Case cases[] = {
        { 1006, { 168, 572, 624, 597 }, { 38, 428 }, { 116, 436 }, 537 },
        { 1008, { 100, 569, 620, 598 }, { 38, 338 }, { 33, 332 }, 537 },
        { 1009, { 170, 572, 710, 598 }, { 38, 325 }, { 236, 433 }, 567 },
        { 1010, { 170, 570, 710, 598 }, { 38, 275 }, { 151, 282 }, 537 },
        { 1011, { 171, 570, 711, 599 }, { 39, 490 }, { 45, 496 }, 537 },
    };
    for (const Case& c : cases) {
        OpenQuestion(c.id, 5);
        // The command is set even though no menu is expected: if one did open, it would be chosen
        // and the step would leave 1. The two presses lie one pixel outside the taskbar's box.
        ChooseCommand(32788);
        RightClick(c.taskbar.left - 1, c.taskbar.top); // opens no menu
        RightClick(c.taskbar.right, c.taskbar.bottom + 1);
        EXPECT_EQ(Step(), 1) << c.id;
        ChooseCommand(32788);
        // The right and bottom edges belong to the box: for 1006 a press at (624, 597) opens the
        // menu, while one at (624, 598) doesn't.
        RightClick(c.taskbar.right, c.taskbar.bottom);
        ASSERT_EQ(Step(), 2) << c.id;
        Click(c.target.x, c.target.y);
        EXPECT_EQ(Step(), 3) << c.id;
        Click(c.back.x, c.back.y);
        EXPECT_EQ(Step(), 2) << c.id;
        // The way back left the option in its target state, so this click takes it out and the
        // step stays 2; the next one restores it and leads to 3.
        Click(c.target.x, c.target.y); // away from the target state
        EXPECT_EQ(Step(), 2) << c.id;
        Click(c.target.x, c.target.y);
        EXPECT_EQ(Step(), 3) << c.id;
        ClickHotSpot(159, c.buttonsY);
        EXPECT_EQ(Step(), 4) << c.id;
        // Step 2 was passed twice, yet 2.1 is listed once.
        EXPECT_EQ(MethodsDone(), "1.1 2.1 3.1") << c.id;
        Close();
    }
}

TEST_F(DesktopStepsTest, TheAddressIsTakenWithOrWithoutItsSchemeInAnyCaseButNothingAroundIt)
{
    struct Case {
        const char* typed;
        bool goButton;
        int step;
        const char* done;
    };
    const Case cases[] = {
        { "HTTP://WWW.EXAMPLE.COM", false, 3, "2.1" },
        { "Www.Example.Com", true, 3, "2.2" },
        { "www.example.com/", false, 2, "" },
        { " www.example.com", true, 2, "" },
        { "www.example.com ", false, 2, "" },
        { "example.com", true, 2, "" },
    };
    for (const Case& c : cases) {
        OpenQuestion(1017, 4, 2);
        Click(560, 584);
        Type(c.typed);
        if (c.goButton)
            ClickHotSpot(637, 574);
        else
            Key(VK_RETURN);
        EXPECT_EQ(Step(), c.step) << c.typed;
        EXPECT_EQ(MethodsDone(), c.done) << c.typed;
        Close();
    }
    OpenQuestion(1017, 4);
    // Enter belongs to step 2, so on step 1 it does nothing.
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 1);
    Show(2);
    CString tip;
    // The tip is read from the button's own tool-tip control, under tool 1, after Show(2) has
    // brought up the step that holds the button.
    HotSpotOf("btn_turn")->m_toolTip.GetText(tip, HotSpotOf("btn_turn"), 1);
    EXPECT_EQ(std::string(tip), "转到“http://www.example.com”");
}

// The count is judged when OK is pressed. Anything but 8 leads from step 3 back to 2 with nothing
// recorded, be it too small, too large, empty or not a number; "60" isn't cut down to a value that
// fits.
TEST_F(DesktopStepsTest, TheProgramCountIsTakenAtEightOnlyAndAnyOtherCountGoesBackToTheDialog)
{
    struct Case {
        const char* typed; // nullptr: two clicks on the upper arrow from 6
        int step;
        const char* done;
    };
    const Case cases[] = {
        { nullptr, 4, "3.1" },
        { "8", 4, "3.1" },
        { "7", 2, "" },
        { "9", 2, "" },
        { "60", 2, "" },
        { "", 2, "" },
        { "ab", 2, "" },
    };
    for (const Case& c : cases) {
        OpenQuestion(1022, 6, 3);
        if (c.typed) {
            Click(253, 349);
            // End and two Backspaces empty the box: the starting 6 needs one, and the second finds
            // nothing to delete.
            Key(VK_END);
            Key(VK_BACK);
            Key(VK_BACK);
            Type(c.typed);
        } else {
            // Two presses on the arrow take 6 to 7 and then 8, so the count is right without any
            // typing.
            Click(273, 344);
            Click(273, 344);
        }
        ClickHotSpot(268, 537);
        // A null pointer must not be streamed as text, so the case with the arrows gets a name of
        // its own.
        EXPECT_EQ(Step(), c.step) << (c.typed ? c.typed : "arrows");
        EXPECT_EQ(MethodsDone(), c.done) << (c.typed ? c.typed : "arrows");
        Close();
    }
}

// Each case opens its question directly at the step under test, so done lists just what act itself
// adds; an empty text means that the step was left or kept without a method.
TEST_F(DesktopStepsTest, EachStepTakesItsWaysOnAndItsWaysBackAsItsDialogDoes)
{
    struct Case {
        const char* what;
        int id;
        int step;
        std::function<void()> act;
        int after;
        const char* done;
    };
    const Case cases[] = {
        { "close box of the customise dialog after the entry", 1026, 5, [this] { Click(416, 160); }, 2, "" },
        { "press beside the entry's dialog", 1026, 5, [this] { Click(600, 100); }, 4, "" },
        { "C-OK after the entry", 1026, 5, [this] { ClickHotSpot(267, 537); }, 6, "5.1" },
        { "OK with the option still ticked", 1030, 4, [this] { ClickHotSpot(268, 537); }, 2, "" },
        { "OK with the option cleared skips step 5", 1030, 4,
            [this] {
                // The press clears the option, and OK then leads from 4 to 6. In the case above OK
                // comes with the option still ticked and leads back to 2.
                Click(65, 330);
                ClickHotSpot(268, 537);
            },
            6, "4.1" },
        { "OK with only the second option ticked", 1024, 6,
            [this] {
                Click(68, 245);
                ClickHotSpot(268, 537);
            },
            4, "" },
        { "OK with the first option ticked", 1024, 6,
            [this] {
                Click(68, 268);
                ClickHotSpot(268, 537);
            },
            7, "6.1" },
        { "close box of the properties dialog at its corner", 1024, 7, [this] { Click(377, 120); }, 2, "" },
        { "C-OK with the option ticked skips step 5", 1025, 4,
            [this] {
                // The reverse of 1030: here the press ticks the option, and the ticked state is
                // what OK takes.
                Click(64, 346);
                ClickHotSpot(268, 537);
            },
            6, "4.1" },
        { "the second radio, then the first again", 1027, 1,
            [this] {
                // Choosing the second radio isn't held against the learner, but neither it nor the
                // return to the first leads on; the third does, in the next case.
                Click(83, 378);
                Click(83, 362);
            },
            1, "" },
        { "the third radio", 1027, 1, [this] { Click(83, 395); }, 2, "1.1" },
        { "the style option, then the first style", 1021, 2,
            [this] {
                // The first press records 2.1; the second brings the question back to step 2, and
                // the record stays.
                Click(24, 457);
                Click(130, 407);
            },
            2, "2.1" },
        { "a press beside the option", 1023, 3, [this] { Click(61, 466); }, 3, "" },
        { "a press below the option", 1023, 3, [this] { Click(100, 476); }, 3, "" },
        { "the close box of the properties dialog", 1023, 5, [this] { Click(388, 142); }, 2, "" },
        { "Apply skips the method", 1022, 4, [this] { ClickHotSpot(321, 537); }, 5, "" },
        { "the pointer resting on My Recent Documents", 1028, 7, [this] { RestAt(229, 122); }, 8, "7.1" },
        { "the pointer resting on My Recent Documents", 1029, 8, [this] { RestAt(230, 124); }, 9, "8.1" },
        { "the pointer resting on All Programs", 1033, 7, [this] { RestAt(39, 511); }, 8, "7.1" },
        { "Ctrl+V or C before the copy", 1033, 2,
            [this] {
                // At this step just Ctrl+C counts: neither Ctrl+V nor C without Ctrl is taken for
                // it.
                KeyWith(VK_CONTROL, 'V');
                Key('C');
            },
            2, "" },
        { "Ctrl+C", 1033, 2, [this] { KeyWith(VK_CONTROL, 'C'); }, 3, "2.2" },
        { "Ctrl+C before the paste", 1033, 5, [this] { KeyWith(VK_CONTROL, 'C'); }, 5, "" },
        { "Ctrl+V", 1033, 5, [this] { KeyWith(VK_CONTROL, 'V'); }, 6, "5.2" },
        { "a double click on the programs folder", 1033, 4, [this] { DoubleClick(240, 140); }, 5, "4.2" },
        { "Enter on the My Computer icon", 1043, 2, [this] { Key(VK_RETURN); }, 3, "2.3" },
        { "Enter before the icon is selected", 1043, 1, [this] { Key(VK_RETURN); }, 1, "" },
        { "Enter on the drive", 1044, 3, [this] { Key(VK_RETURN); }, 3, "" },
        { "a double click on the My Computer icon", 1044, 2, [this] { DoubleClick(40, 100); }, 3, "2.2" },
        { "the close box of Folder Options", 1043, 5, [this] { Click(380, 25); }, 3, "" },
        { "the question-mark button", 1045, 2, [this] { Click(374, 141); }, 3, "2.1" },
        { "the close box beside an option", 1046, 2, [this] { Click(399, 142); }, 1, "" },
        { "the scroll bar paged past 3, then back to it", 1031, 4,
            [this] {
                Click(399, 380); // the track below the thumb: a page down
                EXPECT_EQ(Step(), 4);
                // The number of presses needed isn't fixed, so the loop stops as soon as the step
                // changes, before another press could land on the next screen, and gives up after
                // three.
                for (int i = 0; i < 3 && Step() == 4; ++i)
                    Click(399, 312); // the upper arrow
            },
            5, "4.1" },
        { "the option cleared", 1031, 5, [this] { Click(65, 362); }, 6, "5.1" },
        { "Show Desktop", 1040, 1, [this] { ClickHotSpot(128, 574); }, 2, "1.1" },
        { "the folder's OK, a picture of the shared packs", 1019, 3, [this] { ClickHotSpot(388, 408); }, 4, "3.1" },
        { "the Start button of a pictured taskbar", 1032, 3, [this] { Click(20, 585); }, 4, "3.1" },
    };
    for (const Case& c : cases) {
        // Ten steps leave room for the furthest case, which ends at step 9.
        OpenQuestion(c.id, 10, c.step);
        c.act();
        EXPECT_EQ(Step(), c.after) << c.id << ": " << c.what;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << ": " << c.what;
        Close();
    }
}

// The entry one below the first is the right one: OK and Apply both take it as 2.1 and lead from
// step 2 to 4. With no arrow press, or with five, the step stays 2 and nothing is recorded.
TEST_F(DesktopStepsTest, TheDefaultLanguageIsTakenAtItsEntryByOkOrApplyAndKeptWhenTheLearnerComesBack)
{
    struct Case {
        int downs; // arrow presses from the first entry
        POINT button;
        int step;
        const char* done;
    };
    const Case cases[] = {
        { 1, { 193, 480 }, 4, "2.1" }, // OK
        { 1, { 355, 480 }, 4, "2.1" }, // Apply
        { 5, { 193, 480 }, 2, "" },
        { 0, { 355, 480 }, 2, "" },
    };
    for (const Case& c : cases) {
        OpenQuestion(1038, 5, 2);
        Click(60, 156);
        for (int i = 0; i < c.downs; ++i)
            Key(VK_DOWN);
        ClickHotSpot(c.button.x, c.button.y);
        EXPECT_EQ(Step(), c.step) << c.downs;
        EXPECT_EQ(MethodsDone(), c.done) << c.downs;
        Close();
    }
    OpenQuestion(1038, 5, 2);
    Click(60, 156);
    Key(VK_DOWN);
    ClickHotSpot(274, 480); // Cancel
    EXPECT_EQ(Step(), 1);
    // Cancel has led back to step 1, so the dialog is opened again through its menu, whose answer
    // is set before the right click.
    ChooseCommand(32836);
    RightClick(700, 580);
    ASSERT_EQ(Step(), 2);
    // OK without touching the list: in the table no arrow press left the step at 2, so reaching 4
    // shows that the entry chosen before Cancel was kept.
    ClickHotSpot(193, 480);
    EXPECT_EQ(Step(), 4);
}

} // namespace
