// The Network Setup Wizard, computer name, Automatic Updates and firewall switch questions beyond playing
// to their end: where their boxes end, the preset options a page keeps, the typed names in any case, the
// pages Back skips to, and the options that alone are taken on OK.

#include "tests/questions/s10/system_tools_fixture.h"

namespace {

using namespace systemtools;

// Opens a wizard page or dialog at its step, sets options or types names, presses a button or
// link, and takes the step reached as the verdict. Where a table holds only a taken flag, success
// is the next step and refusal is the same one; where a refusal or Back leads elsewhere, the table
// names the step. Each table row opens and closes its own question, so presets are back in place
// for the next row. Methods are compared only where a step can be solved in several ways or must
// not be solved at all.
TEST_F(SystemToolsTest, TheWizardsLinkBoxIncludesItsEdgesAndNoMore)
{
    struct Case {
        int x;
        bool taken;
    };
    // 53 and 186 touch the accepted 54 and 185, which fixes both side edges to the pixel; y stays
    // at 220 throughout, so the top and bottom are not probed.
    for (const Case& c : { Case { 53, false }, Case { 54, true }, Case { 185, true }, Case { 186, false } }) {
        OpenAt(1350);
        Click(c.x, 220);
        EXPECT_EQ(Step(), c.taken ? 2 : 1) << c.x;
        Close();
    }
}

TEST_F(SystemToolsTest, TheWizardsRadioPagesTakeTheirPresetOptionAndItsLastPageOnlyTheFourth)
{
    struct Case {
        int step;
        std::vector<POINT> clicks;
        bool taken;
    };
    // Pages 4 and 7 pass untouched and fail once another option is clicked; on page 4 a further
    // click at y 307 makes it pass again. Page 9 is the reverse: its preset is refused, and only
    // the click at y 318 lets Next through.
    const Case cases[] = {
        { 4, {}, true },
        { 4, { { 119, 252 } }, false },
        { 4, { { 119, 252 }, { 119, 307 } }, true },
        { 7, {}, true },
        { 7, { { 119, 316 } }, false },
        { 9, {}, false },
        { 9, { { 75, 270 } }, false },
        { 9, { { 75, 318 } }, true },
    };
    for (const Case& c : cases) {
        OpenAt(1350, c.step);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        // The options are read when Next is pressed, so only the last one clicked matters.
        Press("btn_next");
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.step << " after " << c.clicks.size() << " clicks";
        Close();
    }
}

TEST_F(SystemToolsTest, TheWizardsNamesAreTakenInAnyCaseButNotTrimmed)
{
    struct Case {
        int step;
        POINT field;
        const char* typed; // nullptr: the preset left
        bool taken;
    };
    // The fourth row types the accepted name into the lower field and leaves the upper one at its
    // preset, so it also shows that the preset there is refused. The trailing space in the third
    // row is enough to fail a name that passes in any case.
    const Case cases[] = {
        { 5, { 380, 235 }, "svnserver", true },
        { 5, { 380, 235 }, "SvnServer", true },
        { 5, { 380, 235 }, "svnserver ", false },
        { 5, { 380, 278 }, "svnserver", false }, // the computer's name is never read
        { 6, { 380, 271 }, "SOHO", true },
        { 6, { 380, 271 }, nullptr, false },
    };
    for (const Case& c : cases) {
        OpenAt(1350, c.step);
        if (c.typed)
            Retype(c.field, c.typed);
        Press("btn_next");
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.step << " '" << (c.typed ? c.typed : "preset") << "'";
        Close();
    }
}

TEST_F(SystemToolsTest, TheWizardsBackSkipsToThePagesItNamesAndCancelLeavesIt)
{
    struct Case {
        int step;
        const char* stem;
        int stepAfter;
    };
    // Back is not always one step: 6 leads to 4 and 8 to 6, while 3 and 10 go back by one. Cancel
    // leads to step 1 from wherever it is tried, and Yes on step 11 moves nothing.
    const Case cases[] = {
        { 3, "btn_up", 2 },
        { 6, "btn_up", 4 },
        { 8, "btn_up", 6 },
        { 10, "btn_up", 9 },
        { 2, "btn_qx", 1 },
        { 7, "btn_qx", 1 },
        { 11, "btn_yes", 11 },
    };
    for (const Case& c : cases) {
        OpenAt(1350, c.step);
        Press(c.stem);
        EXPECT_EQ(Step(), c.stepAfter) << c.step << " " << c.stem;
        // Going back or cancelling must not be recorded as a way of solving the step.
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(SystemToolsTest, TheComputersNewNameAndWorkgroupAreTakenInAnyCaseAndThePresetsRefused)
{
    struct Case {
        const char* name;
        const char* workgroup;
        bool taken;
    };
    // Each refused row differs from an accepted pair in one field only, so a check that read just
    // the name or just the workgroup would let one of them through. Case is ignored, but the
    // hyphen counts: "salespc" is refused.
    for (const Case& c :
        { Case { "sales-pc", "R&D", true }, Case { "SALES-PC", "r&d", true }, Case { "manager", "R&D", false },
            Case { "sales-pc", "MSHOME", false }, Case { "salespc", "R&D", false } }) {
        OpenAt(1400, 3);
        Retype({ 250, 217 }, c.name);
        Retype({ 250, 395 }, c.workgroup);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.taken ? 4 : 3) << c.name << " / " << c.workgroup;
        Close();
    }
    OpenAt(1400, 3);
    Press("btn_cancel");
    EXPECT_EQ(Step(), 2) << "Cancel closes the name dialog";
}

TEST_F(SystemToolsTest, TheComputerNameTabIsReachedThreeWaysWithTheirMethods)
{
    OpenAt(1400);
    Press("btn_internet");
    EXPECT_EQ(MethodsDone(), "1.1");
    Close();
    OpenAt(1400);
    Click(60, 164);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.2");
    Close();
    OpenAt(1400);
    // The wrong command comes first and must leave step 1 open, so that the right one can still be
    // taken in the same question.
    ChooseCommand(33761); // 管理 (&G)
    RightClick(10, 10);
    EXPECT_EQ(Step(), 1);
    // 0 means the entry is there with no flag set, unlike -1, which means it was not found.
    EXPECT_EQ(MenuItemState(10, 10, 33766), 0) << "the menu has no bold default";
    ChooseCommand(33766);
    RightClick(10, 10);
    EXPECT_EQ(Step(), 2);
    // The menu's command is recorded under the same method as the button at the start of this
    // test; only the link has its own, 1.2.
    EXPECT_EQ(MethodsDone(), "1.1");
}

TEST_F(SystemToolsTest, AutomaticUpdatesTakesOnlyItsOptionAndKeepsTheChoiceWhenShownAgain)
{
    struct Case {
        int id;
        int option; // 0-3; -1: as preset
        int stepAfter;
    };
    // Indexed by the option number, so option 3 is clicked at y 352.
    const int ys[] = { 225, 301, 327, 352 };
    // The two questions want different options: 1351 takes option 1 and 1352 option 3. A refused
    // OK closes the dialog and falls back one step, to 1 or to 3.
    const Case cases[] = {
        { 1351, -1, 1 },
        { 1351, 1, 3 },
        { 1351, 3, 1 },
        { 1352, -1, 3 },
        { 1352, 3, 5 },
        { 1352, 0, 3 },
    };
    for (const Case& c : cases) {
        // Step of the dialog itself; an accepted OK leads to the step after it, so 3 for question
        // 1351 and 5 for 1352.
        const int dialog = c.id == 1351 ? 2 : 4;
        OpenAt(c.id, dialog);
        if (c.option >= 0)
            Click(75, ys[c.option]);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " option " << c.option;
        // Only refused rows with a click come here. For 1351 with option 3, step 1 is not 3, so
        // the dialog is shown again and OK pressed without a new click; an untouched preset has no
        // choice to keep.
        if (c.stepAfter != dialog + 1 && c.option >= 0) { // back: the choice is still there
            Show(dialog);
            Press("btn_ok");
            EXPECT_EQ(Step(), c.stepAfter) << c.id << " option " << c.option << " again";
        }
        Close();
    }
}

TEST_F(SystemToolsTest, TheSecurityCentersAutomaticUpdatesLinkStartsWhereEachClassSays)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool taken;
    };
    // The link's box is not shared: x 594 is refused in 1351, whose box starts at 595, yet 592 is
    // already taken in 1352. The rows at y 212 and 213 fix the top edge in the same way.
    const Case cases[] = {
        { 1351, 1, { 594, 220 }, false },
        { 1351, 1, { 595, 220 }, true },
        { 1351, 1, { 689, 220 }, true },
        { 1351, 1, { 620, 212 }, false },
        { 1351, 1, { 620, 213 }, true },
        { 1351, 1, { 620, 243 }, true },
        { 1352, 3, { 592, 220 }, true },
        { 1352, 3, { 690, 220 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(SystemToolsTest, TheFirewallSwitchTakesTheWantedOptionAndTheOtherTakesItBack)
{
    struct Case {
        int id;
        int step;
        POINT at;
        int stepAfter;
    };
    // The click itself changes the step, without OK. Pressing the wanted option again is no toggle
    // and stays, as 1353 does at step 4, while the other option goes back one step.
    const Case cases[] = {
        { 1353, 3, { 150, 226 }, 4 },
        { 1353, 4, { 150, 226 }, 4 },
        { 1353, 4, { 150, 385 }, 3 },
        { 1354, 4, { 200, 414 }, 5 },
        { 1354, 5, { 200, 414 }, 5 },
        { 1354, 5, { 200, 255 }, 4 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " at " << c.at.y;
        Close();
    }
    OpenAt(1353, 3);
    Press("btn_ok");
    EXPECT_EQ(Step(), 2) << "OK before the change";
}

TEST_F(SystemToolsTest, TheConnectionsPropertiesComeFromItsMenuOrItsLinkAndNotFromItsDefault)
{
    OpenAt(1354);
    EXPECT_EQ(MenuItemState(300, 220, 32912), int(MF_DEFAULT));
    // Being the bold default gives the entry no special standing: choosing it leaves step 1, and
    // the same press with 32918 then leads on.
    ChooseCommand(32912); // 状态(&U)
    RightClick(300, 220);
    EXPECT_EQ(Step(), 1);
    ChooseCommand(32918);
    RightClick(300, 220);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
    Close();
    // A fresh opening clears the record, so the link's 1.2 is compared without the menu's 1.1
    // before it.
    OpenAt(1354);
    Click(120, 384);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.2");
}

} // namespace
