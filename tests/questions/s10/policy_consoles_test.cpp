// The policy consoles' questions (Local Security Policy, Group Policy, Computer Management and the Run
// dialog) beyond playing to their end: the value read from the field when OK is clicked, typed names in
// any letter case, where their boxes end, the option that alone is taken, and the ways back.

#include "tests/questions/s10/system_tools_fixture.h"

namespace {

using namespace systemtools;

// Each case opens a fresh question on step 8, the value dialog. Step 9 with method 8.1 means the
// value was taken; step 7 with no method means OK closed the dialog and sent the learner back.
TEST_F(SystemToolsTest, APolicysValueIsTheNumberItsFieldShowsWhenOkIsClicked)
{
    struct Case {
        int id;
        const char* typed; // nullptr: the preset 42 left
        int stepAfter;
    };
    // The field is compared as a number, so "04" passes for 4, but the whole text must be that
    // number: "300" and "3o" fail although they begin like 30. An empty field is refused too.
    const Case cases[] = {
        { 1337, "30", 9 },
        { 1337, nullptr, 7 },
        { 1337, "300", 7 },
        { 1337, "1000", 7 },
        { 1337, "3o", 7 },
        { 1338, "4", 9 },
        { 1338, "04", 9 },
        { 1338, "42", 7 },
        { 1338, "", 7 },
        { 1380, "6", 9 },
        { 1380, "7", 7 },
        { 1380, "x", 7 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, 8);
        // A null entry skips the retyping and leaves 42 in place, while "" still goes through
        // Retype and empties the field, so the two cases differ.
        if (c.typed)
            Retype({ 260, 314 }, c.typed);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " '" << (c.typed ? c.typed : "42") << "'";
        EXPECT_EQ(MethodsDone(), c.stepAfter == 9 ? "8.1" : "") << c.id;
        Close();
    }
}

TEST_F(SystemToolsTest, APolicyValueSteppedWithTheArrowsStartsFromThePresentValue)
{
    // Question 1380 takes 6, and 42 - 36 = 6. The neighbours, 35 clicks leaving 7 and 37 leaving
    // 5, show that each click counts for exactly one.
    for (auto [downs, taken] : { std::pair { 36, true }, std::pair { 35, false }, std::pair { 37, false } }) {
        OpenAt(1380, 8);
        for (int i = 0; i < downs; ++i)
            Click(299, 321); // the lower arrow: 42 less one
        Press("btn_ok");
        EXPECT_EQ(Step(), taken ? 9 : 7) << downs << " steps down from 42";
        Close();
    }
}

TEST_F(SystemToolsTest, APolicyValueLeftWrongIsShownAgainAsTheLearnerLeftIt)
{
    OpenAt(1380, 8);
    Retype({ 260, 314 }, "5");
    Press("btn_ok");
    ASSERT_EQ(Step(), 7);
    // The menu's answer is set before the right click that opens the menu, here and in the tests
    // below.
    ChooseCommand(32788);
    RightClick(200, 125);
    ASSERT_EQ(Step(), 8);
    // There is no click into the field first: one Backspace and a 6 suffice if the dialog came
    // back with the 5 and the caret behind it. A field reset to 42 would end as 46 and be refused.
    Key(VK_BACK);
    Type("6");
    Press("btn_ok");
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "7.2 8.1");
}

TEST_F(SystemToolsTest, ThePolicyRowsDoubleClickAndMenuBoxesBeginWhereEachClassSays)
{
    struct Case {
        int id;
        POINT at;
        bool menuOpens;
        bool doubleClickTaken;
    };
    // The menu and the double click have separate boxes. In 1337 the menu already opens at x 182
    // but the double click starts at 183; in 1338 the double click works at x 181 and at y 151,
    // where the menu does not open.
    const Case cases[] = {
        { 1337, { 182, 140 }, true, false },
        { 1337, { 183, 140 }, true, true },
        { 1337, { 286, 140 }, false, false },
        { 1338, { 181, 140 }, false, true },
        { 1338, { 182, 150 }, true, true },
        { 1338, { 182, 151 }, false, true },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, 7);
        // A state of -1 means no menu with this entry came up at the point. Reading the state must
        // leave the question on step 7, because the double click below is tried on the same
        // opening.
        const int state = MenuItemState(c.at.x, c.at.y, 32788);
        EXPECT_EQ(state != -1, c.menuOpens) << c.id << " at " << c.at.x << "," << c.at.y;
        if (c.menuOpens) {
            EXPECT_EQ(state, int(MF_DEFAULT)) << "属性 is the bold default";
        }
        EXPECT_EQ(Step(), 7);
        DoubleClick(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.doubleClickTaken ? 8 : 7) << c.id << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(SystemToolsTest, OnlyThePropertiesEntryOfThePolicysMenuOpensItsDialog)
{
    // Another entry and a dismissed menu are tried at the very point that later succeeds, so the
    // position cannot explain their failure. The final "7.2" also shows that neither attempt
    // recorded a method.
    OpenAt(1381, 7);
    ChooseCommand(57670); // 帮助(&H)
    RightClick(250, 108);
    EXPECT_EQ(Step(), 7);
    DismissMenu();
    RightClick(250, 108);
    EXPECT_EQ(Step(), 7);
    ChooseCommand(32788);
    RightClick(250, 108);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "7.2");
}

TEST_F(SystemToolsTest, TheGuestAccountsNameIsTakenInAnyCaseAndNothingAroundIt)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    for (const Case& c : { Case { "guest", true }, Case { "GUEST", true }, Case { "Guest", true },
             Case { " guest", false }, Case { "guest.", false }, Case { "guests", false }, Case { "", false } }) {
        OpenAt(1379, 9);
        Retype({ 300, 280 }, c.typed);
        // Enter is pressed with the text already typed, so even a right name must wait for OK. OK
        // then reads that same text: step 10 if it matches, otherwise back to step 8.
        Key(VK_RETURN);
        EXPECT_EQ(Step(), 9) << "Enter does nothing";
        Press("btn_ok1");
        EXPECT_EQ(Step(), c.taken ? 10 : 8) << "'" << c.typed << "'";
        Close();
    }
}

TEST_F(SystemToolsTest, ATwoOptionOrThreeOptionPolicyTakesOnlyTheOptionToChoose)
{
    struct Case {
        int id;
        POINT option; // {0, 0}: the options as built
        int stepAfter;
    };
    // An accepted option leads one step past the dialog and anything else one step before it: 9 or
    // 7 around step 8 for 1381, 6 or 4 around step 5 for the others. Leaving the options as built
    // is refused as well.
    const Case cases[] = {
        { 1381, { 0, 0 }, 7 },
        { 1381, { 246, 278 }, 9 },
        { 1381, { 246, 301 }, 7 },
        { 1339, { 0, 0 }, 4 },
        { 1339, { 221, 198 }, 6 },
        { 1339, { 221, 218 }, 4 },
        { 1344, { 221, 179 }, 4 },
        { 1342, { 221, 198 }, 6 },
    };
    for (const Case& c : cases) {
        const int dialogStep = c.id == 1381 ? 8 : 5;
        OpenAt(c.id, dialogStep);
        // An x of 0 marks a case without a click, so no real option may be listed with x 0.
        if (c.option.x)
            Click(c.option.x, c.option.y);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " option at " << c.option.y;
        Close();
    }
}

TEST_F(SystemToolsTest, TheGroupPolicyDialogsCloseBoxReachesFurtherInOneClassOnly)
{
    for (int id : { 1339, 1341, 1342, 1343, 1344 }) {
        OpenAt(id, 5);
        Click(640, 70);
        EXPECT_EQ(Step(), id == 1343 ? 4 : 5) << id;
        // This point closes the dialog in the four questions that ignored the first click. In 1343
        // the dialog is already closed, and the click must leave step 4 as it is.
        Click(594, 74);
        EXPECT_EQ(Step(), 4) << id;
        EXPECT_EQ(MethodsDone(), "") << id;
        Close();
    }
}

TEST_F(SystemToolsTest, TheSuggestedChangesRowMovesOnWithoutAMethodAndItsEdgeDoesNotSendBack)
{
    struct Case {
        int step;
        POINT at;
        int stepAfter;
    };
    const Case cases[] = {
        { 10, { 300, 310 }, 11 }, // the rest of the row
        { 10, { 200, 310 }, 10 }, // the entry's own name
        { 10, { 625, 310 }, 11 }, // the row where the right edge's band overlaps it: the row decides
        { 10, { 630, 330 }, 7 }, // the band below the row
        { 9, { 200, 310 }, 10 },
        { 9, { 630, 195 }, 7 },
    };
    for (const Case& c : cases) {
        OpenAt(1338, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.step << " at " << c.at.x << "," << c.at.y;
        // Pressing the name on step 9 records 9.1, but the row's move from 10 to 11 records
        // nothing. The condition therefore asks for both the starting step and the step reached.
        EXPECT_EQ(MethodsDone(), c.step == 9 && c.stepAfter == 10 ? "9.1" : "");
        Close();
    }
    OpenAt(1338, 9);
    Press("btn_ok");
    EXPECT_EQ(Step(), 7);
}

TEST_F(SystemToolsTest, AUserRightsEntryIsRemovedOnlyOnceChosenAndAPressBesideItDropsTheChoice)
{
    // On step 7 no entry is chosen yet, so OK goes back to step 6 without a method.
    OpenAt(1345, 7);
    Press("btn_ok");
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "");
    Close();
    struct Case {
        POINT at;
        int stepAfter;
    };
    // Step 8 has the entry chosen. A press at y 240 keeps it and one at y 230, just above, drops
    // back to step 7; (560, 352) drops it too while (300, 354) does not. The last point leaves the
    // dialog for step 6.
    for (const Case& c : { Case { { 300, 240 }, 8 }, Case { { 300, 230 }, 7 }, Case { { 560, 352 }, 7 },
             Case { { 300, 354 }, 8 }, Case { { 579, 74 }, 6 } }) {
        OpenAt(1345, 8);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(SystemToolsTest, TheRunDialogTakesTheConsolesCommandInAnyCaseByOkOrEnter)
{
    struct Case {
        const char* typed; // nullptr: the preset "cmd" left
        bool enter;
        int stepAfter;
        const char* methods;
    };
    // Letter case is ignored but the text must be whole: a trailing space or a missing ".msc"
    // returns to step 1. OK and Enter are told apart by the method recorded, 2.1 against 2.2.
    const Case cases[] = {
        { nullptr, false, 1, "" },
        { "gpedit.msc", false, 3, "2.1" },
        { "GPEDIT.MSC", true, 3, "2.2" },
        { "gpedit.msc ", false, 1, "" },
        { "gpedit", true, 1, "" },
    };
    for (const Case& c : cases) {
        OpenAt(1340, 2);
        if (c.typed)
            Retype({ 200, 489 }, c.typed);
        c.enter ? Key(VK_RETURN) : Press("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter) << (c.typed ? c.typed : "cmd");
        EXPECT_EQ(MethodsDone(), c.methods) << (c.typed ? c.typed : "cmd");
        Close();
    }
}

TEST_F(SystemToolsTest, TheNewUsersFirstOptionMovesOnOnlyWhenAClickLeavesItClear)
{
    OpenAt(1427, 6);
    Click(222, 334);
    EXPECT_EQ(Step(), 7);
    // Showing step 6 again does not reset the option, which is still clear from the first click.
    // The next click therefore ticks it and stays, and the third clears it and moves on. Method
    // 6.1 is listed once although the step was passed twice.
    Show(6);
    Click(222, 334); // ticks it again
    EXPECT_EQ(Step(), 6);
    Click(222, 334);
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(MethodsDone(), "6.1");
}

TEST_F(SystemToolsTest, TheNewUserDialogMasksEveryFieldButTheNameUntilItsFirstOptionIsCleared)
{
    struct Case {
        int step;
        POINT field;
        bool masked;
    };
    const Case cases[] = {
        { 6, { 400, 175 }, false }, // the user name
        { 6, { 400, 272 }, true }, // the password
        { 6, { 400, 299 }, true }, // its confirmation
        { 6, { 400, 200 }, true }, // the full name
        { 6, { 400, 227 }, true }, // the description
        { 7, { 400, 175 }, false },
        { 7, { 400, 272 }, true },
        { 7, { 400, 299 }, true },
        { 7, { 400, 200 }, false },
        { 7, { 400, 227 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(1427, c.step);
        Click(c.field.x, c.field.y);
        // The field is found through the focus the click gave it, so the table needs only points.
        // Its password character is zero for plain text, which makes a non-zero answer mean
        // masked.
        HWND field = ::GetFocus();
        ASSERT_TRUE(field) << c.step << " at " << c.field.y;
        EXPECT_EQ(::SendMessage(field, EM_GETPASSWORDCHAR, 0, 0) != 0, c.masked) << c.step << " at " << c.field.y;
        Close();
    }
}

TEST_F(SystemToolsTest, TheNewUserIsCreatedOnlyWithItsExactEntriesAndOptions)
{
    struct Case {
        const char* name;
        const char* password;
        const char* confirmation;
        const char* fullName;
        bool options; // the second and third ticked
        int stepAfter;
    };
    // Each refused row differs from the first in one respect: the name's letter case, the
    // confirmation, a single space as full name, or the unticked options. All of them go back to
    // step 5.
    const Case cases[] = {
        { "Quendra", "tovem", "tovem", "", true, 8 },
        { "quendra", "tovem", "tovem", "", true, 5 },
        { "Quendra", "tovem", "tovam", "", true, 5 },
        { "Quendra", "tovem", "tovem", " ", true, 5 },
        { "Quendra", "tovem", "tovem", "", false, 5 },
    };
    for (const Case& c : cases) {
        OpenAt(1427, 7);
        Retype({ 400, 175 }, c.name);
        Retype({ 400, 272 }, c.password);
        Retype({ 400, 299 }, c.confirmation);
        // An empty full name still runs Retype, which clears the field and types nothing.
        Retype({ 400, 200 }, c.fullName);
        if (c.options) {
            // These clicks toggle the boxes, so they count as ticking because both start clear on
            // step 7.
            Click(222, 353);
            Click(222, 373);
        }
        Press("btn_create");
        EXPECT_EQ(Step(), c.stepAfter) << c.name << "/" << c.confirmation << "/'" << c.fullName << "'";
        Close();
    }
    // The question is opened directly on step 8, so the method list starts empty and would show
    // anything the close box recorded.
    OpenAt(1427, 8);
    Click(570, 140);
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "") << "the close box finishes without Close's method";
}

} // namespace
