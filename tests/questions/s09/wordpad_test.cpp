// The WordPad questions beyond their ways on: keys that count only on their own step and with their
// modifier, typed names with their letter case and blanks, the dialogs' ways back and what they keep, the
// pop-up menu's greyed entries, the list's first choice, the scroll box, the drags and the Strict setting.

#include "tests/questions/s09/accessory_fixture.h"

namespace {

using namespace accessorytest;

// Most rows come in pairs on the same step, one with the modifier missing or the key wrong and one
// with the right combination, so a failure shows whether the modifier, the key or the step was
// misjudged. Enter is tried on steps 5 and 6 of 1443 and counts on 6 alone.
TEST_F(AccessoryQuestionTest, WordpadKeysCountOnlyOnTheirStepAndWithTheirModifier)
{
    // A row gives question, starting step, modifier, key, step expected afterwards and methods
    // recorded. 1310, 5, Ctrl, H, 6, "5.2" means that Ctrl+H on step 5 leads to step 6 and records
    // the second method of step 5. A refused key keeps its step and leaves the methods empty.
    const KeyCase cases[] = {
        { 1310, 1, 0, 'O', 1, "" },
        { 1310, 1, kCtrl, 'O', 2, "1.3" },
        { 1310, 1, kCtrl, 'H', 1, "" },
        { 1310, 5, 0, 'H', 5, "" },
        { 1310, 5, kCtrl, 'H', 6, "5.2" },
        { 1310, 5, kCtrl, 'O', 5, "" },
        { 1334, 1, 0, VK_DELETE, 1, "" },
        { 1334, 1, kShift, VK_DELETE, 2, "" }, // the question records no method
        { 1334, 3, 0, 'V', 3, "" },
        { 1334, 3, kCtrl, 'V', 4, "" },
        { 1334, 3, kShift, VK_DELETE, 3, "" },
        { 1443, 2, 0, 'O', 2, "" },
        { 1443, 2, kCtrl, 'O', 3, "2.3" },
        { 1443, 6, 0, VK_RETURN, 7, "6.1" },
        { 1443, 5, 0, VK_RETURN, 5, "" },
        { 1443, 8, 0, 'C', 8, "" },
        { 1443, 8, kCtrl, 'C', 9, "8.3" },
        { 1449, 1, kCtrl, 'S', 1, "" },
        { 1449, 1, kCtrl, 'O', 2, "1.3" },
        { 1449, 13, 0, 'S', 13, "" },
        { 1449, 13, kCtrl, 'S', 14, "13.2" },
        { 1442, 1, kCtrl, 'O', 1, "" },
    };
    ExpectKeys(cases);
}

TEST_F(AccessoryQuestionTest, WordpadTypedTextsKeepTheirCaseAndBlanks)
{
    // The step 6 rows give no button because that step moves on as soon as the field holds the
    // text. The others press a button after typing. On step 11 the extension may be missing or in
    // capitals, but a blank before or after it makes the name wrong.
    const TypedCase cases[] = {
        { 1310, 6, { 181, 218, 349, 233 }, "北京大学", {}, true },
        { 1310, 6, { 181, 218, 349, 233 }, " 北京大学", {}, false },
        { 1310, 7, { 182, 244, 348, 257 }, "北大", { 365, 264 }, true },
        { 1310, 7, { 182, 244, 348, 257 }, "北京大学", { 365, 264 }, false },
        { 1310, 11, { 242, 373, 468, 389 }, "北大.txt", { 520, 372 }, true },
        { 1310, 11, { 242, 373, 468, 389 }, "北大.TXT", { 520, 372 }, true },
        { 1310, 11, { 242, 373, 468, 389 }, "北大", { 520, 372 }, true },
        { 1310, 11, { 242, 373, 468, 389 }, "北大 .txt", { 520, 372 }, false },
        { 1310, 11, { 242, 373, 468, 389 }, "北大.txt ", { 520, 372 }, false },
        { 1310, 11, { 242, 373, 468, 389 }, "北京大学.txt", { 520, 372 }, false },
    };
    ExpectTyped(cases);
    // The text with a blank after it is not the text: typed behind a blank, it never is the text alone.
    OpenAt(1310, 6);
    Retype({ 181, 218, 349, 233 }, " ");
    // Home puts the caret in front of the blank, so the field goes from one blank to the text plus
    // a blank. Typing the text first would match at its last character and move on to step 7
    // before the blank arrived.
    Key(VK_HOME);
    Type("北京大学");
    EXPECT_EQ(Step(), 6);
    Close();
    // The name left as it comes, "北京大学.txt", is not the new one.
    OpenAt(1310, 11);
    ClickHotSpot(520, 372);
    EXPECT_EQ(Step(), 11);
}

TEST_F(AccessoryQuestionTest, WordpadDialogsGoBackAndRunAgain)
{
    // The last number is the step the learner lands on, and it need not be the one before. In 1310
    // the press at 365, 290 returns to step 5 from step 6 and from step 9 alike. Confirming too
    // early also counts as going back here, not as a press to ignore.
    const BackCase cases[] = {
        { 1310, 2, { 520, 387 }, true, 1 }, // Open before a file is chosen
        { 1310, 2, { 520, 414 }, true, 1 },
        { 1310, 2, { 577, 20 }, false, 1 }, // the close box's corner
        { 1310, 3, { 597, 40 }, false, 1 },
        { 1310, 4, { 520, 414 }, true, 1 },
        { 1310, 6, { 365, 290 }, true, 5 },
        { 1310, 7, { 463, 202 }, false, 5 },
        { 1310, 8, { 365, 221 }, false, 7 },
        { 1310, 9, { 365, 290 }, true, 5 },
        { 1310, 11, { 520, 399 }, true, 10 },
        { 1311, 3, { 376, 187 }, true, 2 }, // OK before a format is chosen
        { 1311, 3, { 438, 136 }, false, 2 },
        { 1311, 4, { 377, 212 }, true, 2 },
        { 1314, 2, { 382, 315 }, true, 1 },
        { 1314, 3, { 463, 315 }, true, 1 },
        { 1314, 3, { 540, 144 }, false, 1 },
        { 1442, 2, { 513, 196 }, true, 1 },
        { 1442, 3, { 200, 220 }, false, 2 }, // the other choice
        { 1442, 4, { 658, 532 }, true, 3 },
        { 1442, 5, { 715, 153 }, false, 3 },
        { 1442, 6, { 617, 182 }, false, 1 },
        { 1443, 3, { 598, 460 }, true, 2 },
        { 1443, 4, { 655, 81 }, false, 2 },
        { 1443, 11, { 517, 229 }, true, 10 },
        { 1444, 2, { 459, 369 }, true, 1 }, // OK before the last page
        { 1444, 4, { 540, 369 }, true, 1 },
        { 1444, 6, { 597, 178 }, false, 1 },
    };
    ExpectBacks(cases);
}

TEST_F(AccessoryQuestionTest, ReplaceKeepsTheTextToFindWhenTheLearnerComesBack)
{
    const RECT find { 181, 218, 349, 233 };
    OpenAt(1310, 6);
    Retype(find, "北京大学");
    ASSERT_EQ(Step(), 7);
    ClickHotSpot(365, 290); // Cancel
    ASSERT_EQ(Step(), 5);
    KeyWithMods(kCtrl, 'H');
    ASSERT_EQ(Step(), 6);
    // The edit is looked up afresh after the dialog has come back, and the pointer is used at
    // once, since FromHandle may hand out a temporary object. A missing control gives null, which
    // the assertion below stops on before the text is read.
    CWnd* field = CWnd::FromHandle(::GetDlgItem(CurrentFrame()->m_hWnd, 1));
    ASSERT_TRUE(field);
    CString text;
    field->GetWindowText(text);
    EXPECT_EQ(std::string(text), "北京大学");
    // Step 6 was passed first and Ctrl+H was pressed later, yet 5.2 stands before 6.1: the methods
    // are listed by step, not by time. It also shows that Cancel does not erase a method already
    // recorded.
    EXPECT_EQ(MethodsDone(), "5.2 6.1");
    // The kept text alone does not move the step on, as step 6 above shows; it takes a change that
    // ends in the right text. The caret must stand in the field without a selection, or x would
    // replace the text and Backspace would leave the field empty.
    Type("x"); // a change away and back takes the text again
    Key(VK_BACK);
    EXPECT_EQ(Step(), 7);
}

TEST_F(AccessoryQuestionTest, TheDateFormatStepTakesOnlyItsRowAndAnotherRowChoosesAgain)
{
    struct Case {
        int step;
        POINT at;
        int after;
    };
    // The accepted row covers y 236 to 248, so 235 belongs to the row above and 249 to the one
    // below. On step 3 a wrong row does nothing, while on step 4 it undoes the choice and returns
    // to 3. Presses off the list, such as 196, 200, one pixel left of the tested 197, leave the
    // choice alone.
    const Case cases[] = {
        { 3, { 250, 236 }, 4 },
        { 3, { 250, 248 }, 4 },
        { 3, { 250, 235 }, 3 },
        { 3, { 347, 240 }, 3 },
        { 4, { 250, 240 }, 4 }, // the chosen row again
        { 4, { 250, 235 }, 3 },
        { 4, { 197, 249 }, 3 },
        { 4, { 250, 317 }, 4 }, // below the list
        { 4, { 196, 200 }, 4 },
    };
    for (const Case& c : cases) {
        OpenAt(1311, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << "step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheOptionsPagesLeadOnOnlyWithTheirBoxClear)
{
    struct Case {
        int id;
        int step;
        bool clearFirst;
        POINT onward;
        int after;
    };
    // With the box still ticked, the press that leads to the next page is ignored and the step
    // stays at 2 or 5. On step 6 the same state does not hold the learner but sends him back to
    // step 1, because the press there is OK.
    const Case cases[] = {
        { 1444, 2, false, { 285, 210 }, 2 },
        { 1444, 2, true, { 285, 210 }, 3 },
        { 1444, 5, false, { 453, 210 }, 5 },
        { 1444, 5, true, { 453, 210 }, 6 },
        { 1444, 6, false, { 459, 369 }, 1 }, // OK with the last box still ticked starts again
        { 1444, 6, true, { 459, 369 }, 7 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // The box starts ticked, so a single click clears it; a second click would tick it again.
        if (c.clearFirst)
            Click(426, 310);
        ClickHotSpot(c.onward.x, c.onward.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << (c.clearFirst ? " clear" : " ticked");
        Close();
    }
    // The boxes keep their state through a restart.
    OpenAt(1444, 3);
    Click(426, 310);
    ClickHotSpot(540, 369);
    ASSERT_EQ(Step(), 1);
    // Jumping straight to step 3 avoids touching the box again. The next press can reach step 4
    // only if the box is still clear from before the restart; a box ticked afresh would hold the
    // step at 3.
    question->GotoStep(3);
    ClickHotSpot(357, 210);
    EXPECT_EQ(Step(), 4);
}

TEST_F(AccessoryQuestionTest, WordpadOptionsTakeOnlyTheFirstUnitWithTheBoxTicked)
{
    struct Case {
        bool firstUnit;
        bool tick;
        int after;
    };
    // All four combinations are tried, so neither condition can pass for the other. A false
    // firstUnit leaves the dialog's initial choice as it is and does not pick another unit. The
    // failure message prints the two flags side by side, for example 10 for the unit without the
    // tick.
    for (const Case& c :
        { Case { true, true, 4 }, Case { false, true, 1 }, Case { true, false, 1 }, Case { false, false, 1 } }) {
        OpenAt(1314, 3);
        if (c.firstUnit)
            Click(139, 214);
        if (c.tick)
            Click(129, 281);
        ClickHotSpot(382, 315);
        EXPECT_EQ(Step(), c.after) << c.firstUnit << c.tick;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, ThePastedTextsMenuOffersOnlyItsEnabledEntriesAndOnlyPasteLeadsOn)
{
    OpenAt(1334, 3);
    // MenuMark gives the entry's grey flag, 0 for an enabled entry and -1 where no such menu
    // opens, so the three checks tell a greyed Paste from a menu that never appeared.
    for (UINT greyed : { 32807u, 32808u, 33467u, 33468u })
        EXPECT_EQ(MenuMark(400, 300, greyed), int(MF_GRAYED)) << greyed;
    EXPECT_EQ(MenuMark(400, 300, 32822), 0);
    EXPECT_EQ(MenuMark(145, 300, 32822), -1); // beside the document
    // The answer has to be set before the right-click, because the menu opened by that click is
    // what uses it. The three choices run on one screen, so the last one also shows that two
    // refused choices leave the menu working.
    ChooseCommand(32807); // greyed: the menu is dismissed
    RightClick(400, 300);
    EXPECT_EQ(Step(), 3);
    ChooseCommand(33463); // 字体(&F)...
    RightClick(400, 300);
    EXPECT_EQ(Step(), 3);
    ChooseCommand(32822); // 粘贴(&P)
    RightClick(400, 300);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), ""); // the question records no method at all
}

TEST_F(AccessoryQuestionTest, TheFileTypeListTakesItsAcceptedTypesOnly)
{
    struct Case {
        int id;
        int step;
        int choice;
        bool taken;
    };
    const Case cases[] = {
        { 1310, 2, 6, true },
        { 1310, 2, 2, false }, // the type shown already
        { 1310, 2, 0, false },
        { 1443, 3, 6, true },
        { 1443, 3, 2, false },
        { 1443, 3, 0, false },
        { 1449, 2, 6, true },
        { 1449, 2, 0, true },
        { 1449, 2, 2, false },
        { 1449, 2, 3, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        const std::vector<StepRule>& rows = *RuleRecord(question);
        // The list is found through the question's own rules, as the control of the step's Change
        // rule, so no window position is needed. A new case must name a step that has such a rule,
        // since the row found is used directly.
        auto* list = dynamic_cast<CComboBox_Ex*>(std::find_if(rows.begin(), rows.end(), [&](const StepRule& row) {
            return row.step == c.step && row.rule.on == On::Change;
        })->rule.control);
        ASSERT_TRUE(list);
        ChooseListItem(list, c.choice);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " item " << c.choice;
        Close();
    }
}

TEST_F(AccessoryQuestionTest, TheObjectTypesAreReachedOnlyByTheScrollBox)
{
    OpenAt(1449, 6);
    // The scroll bar is taken from the last row of the rules, so a rule added after it would make
    // the cast or the drag below fail.
    auto* bar = dynamic_cast<CScrollBar*>(RuleRecord(question)->back().rule.control);
    ASSERT_TRUE(bar);
    for (int i = 0; i < 3; ++i)
        Click(490, 316); // the lower arrow
    // Three presses on the arrow bring the position to 1 and no further, and the step stays where
    // it is. The types count as reached only when the box itself is dragged to the end.
    EXPECT_EQ(bar->GetScrollPos(), 1);
    EXPECT_EQ(Step(), 6);
    DragScrollBoxToEnd(bar);
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(MethodsDone(), "6.1");
}

TEST_F(AccessoryQuestionTest, TheSelectionAndTheLineFollowTheStrictSetting)
{
    // The third number is the setting and the fourth the modifier. At 0 both ends are checked: the
    // line may start at 87, 197 but not at x 88, and end at x 195 but not 196. At 1 only the start
    // counts, so an end at 500, 400 passes. At 2 neither end counts, but the line still needs
    // Shift.
    const DragCase cases[] = {
        { 1443, 7, 0, 0, { 13, 142 }, { 219, 155 }, true },
        { 1443, 7, 0, 0, { 13, 142 }, { 218, 155 }, false },
        { 1443, 7, 0, 0, { 44, 150 }, { 240, 155 }, false }, // the press beside the text's start
        { 1443, 7, 1, 0, { 13, 142 }, { 500, 400 }, true },
        { 1443, 7, 1, 0, { 60, 150 }, { 240, 155 }, false },
        { 1443, 7, 2, 0, { 400, 300 }, { 500, 400 }, true },
        { 1449, 12, 1, kShift, { 72, 182 }, { 400, 400 }, true },
        { 1449, 12, 1, 0, { 72, 182 }, { 180, 76 }, false }, // without Shift
        { 1449, 12, 0, kShift, { 87, 197 }, { 195, 91 }, true },
        { 1449, 12, 0, kShift, { 88, 182 }, { 180, 76 }, false },
        { 1449, 12, 0, kShift, { 72, 182 }, { 196, 76 }, false },
        { 1449, 12, 2, kShift, { 500, 400 }, { 300, 300 }, true },
        { 1449, 12, 2, 0, { 72, 182 }, { 180, 76 }, false },
    };
    ExpectDrags(cases);
}

TEST_F(AccessoryQuestionTest, TheProgramsIconTakesADoubleClickWithinItsBounds)
{
    // Each refused point leaves the icon on one side only: x 60 is past the right edge, y 402
    // above the top and y 458 below the bottom. The last row lies well inside, so it can fail for
    // nothing but being a single press.
    const PressCase cases[] = {
        { 1443, 1, { 59, 457 }, Press::Double, true },
        { 1443, 1, { 20, 403 }, Press::Double, true },
        { 1443, 1, { 60, 430 }, Press::Double, false },
        { 1443, 1, { 40, 402 }, Press::Double, false },
        { 1443, 1, { 40, 458 }, Press::Double, false },
        { 1443, 1, { 40, 430 }, Press::Left, false },
    };
    ExpectPresses(cases);
}

TEST_F(AccessoryQuestionTest, AWordpadBarAnswersOnlyOnItsOwnStep)
{
    OpenAt(1310, 1);
    // The pointer to the first bar is kept on purpose, because on step 2 CurrentStepMenu no longer
    // returns it and the message below has to be sent to that very bar.
    CMenu_Wordpad* first = CurrentStepMenu<CMenu_Wordpad>();
    ASSERT_TRUE(first);
    TakeMenuItem();
    ASSERT_EQ(Step(), 2);
    EXPECT_EQ(CurrentStepMenu<CMenu_Wordpad>(), nullptr);
    // The first step's bar, reached now, opens nothing and takes nothing.
    first->m_pTitleFile->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_FALSE(first->m_pPanelFile->IsWindowVisible());
    EXPECT_EQ(Step(), 2);
    question->GotoStep(5);
    EXPECT_NE(CurrentStepMenu<CMenu_Wordpad>(), first);
    TakeMenuItem();
    EXPECT_EQ(Step(), 6);
    // Steps 2 to 4 were jumped over with GotoStep, so they record nothing. The message sent to the
    // old bar adds no entry either.
    EXPECT_EQ(MethodsDone(), "1.1 5.1");
}

TEST_F(AccessoryQuestionTest, TheWordpadFieldsAndOptionsHaveTheirStyles)
{
    // Both units expect the same value, so neither may be marked apart from the other, while the
    // check box differs from them.
    const StyleCase cases[] = {
        { 1310, 6, { 260, 225 }, 0x50010080 }, // the text to find
        { 1310, 11, { 350, 381 }, 0x50010080 }, // the new name
        { 1314, 3, { 139, 214 }, 0x50000009 }, // the first unit: an option of the step's one group
        { 1314, 3, { 230, 214 }, 0x50000009 }, { 1314, 3, { 129, 281 }, 0x50000003 }, // the check box
    };
    ExpectStyles(cases);
}

} // namespace
