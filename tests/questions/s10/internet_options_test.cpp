// The Internet Options questions: OK reads the program combos as a pair and a wrong pair goes back to the
// browser with the combos kept; Move Folder waits for the radio asked for; the history days are typed or
// spun; the language list's arrows stop short of its end; a press elsewhere in the option list takes the
// last tick back.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

// The n-th control (0 first) the current step's rows read.
CWnd* ReadControl(const CFrameMgr* question, int step, size_t n)
{
    std::vector<CWnd*> controls;
    for (const StepRule& row : *RuleRecord(question))
        if (row.step == step)
            for (const Gate& gate : row.rule.when)
                if (gate.control && std::find(controls.begin(), controls.end(), gate.control) == controls.end())
                    controls.push_back(gate.control);
    return n < controls.size() ? controls[n] : nullptr;
}

TEST_F(DesktopStepsTest, TheProgramsOkReadsBothCombosAndAWrongPairGoesBackWithTheCombosKept)
{
    OpenQuestion(1435, 4, 3);
    auto* editor = static_cast<CComboBox*>(ReadControl(question, 3, 0));
    auto* mail = static_cast<CComboBox*>(ReadControl(question, 3, 1));
    ASSERT_TRUE(editor && mail);
    Click(250, 163);
    Key(VK_DOWN); // Outlook Express
    ASSERT_EQ(mail->GetCurSel(), 1);
    ClickHotSpot(198, 435);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MethodsDone(), "");
    Show(3);
    EXPECT_EQ(mail->GetCurSel(), 1);
    Click(250, 137);
    Key(VK_DOWN); // 记事本
    ASSERT_EQ(editor->GetCurSel(), 3);
    ClickHotSpot(279, 435); // Cancel
    EXPECT_EQ(Step(), 1);
    Show(3);
    ClickHotSpot(198, 435);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(DesktopStepsTest, MoveFolderWaitsForTheSecondRadioAndTheSettingsOkGoesBack)
{
    OpenQuestion(1437, 11, 4);
    ClickHotSpot(145, 458);
    EXPECT_EQ(Step(), 4);
    Click(182, 240); // the first radio
    ClickHotSpot(145, 458);
    EXPECT_EQ(Step(), 4);
    ClickHotSpot(307, 499); // OK
    EXPECT_EQ(Step(), 3);
    Show(4);
    Click(182, 260);
    ClickHotSpot(145, 458);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Click(230, 355);
    EXPECT_EQ(Step(), 5);
    Click(511, 259); // the browser's close box
    EXPECT_EQ(Step(), 4);
}

TEST_F(DesktopStepsTest, TheBrowsersIconTakesALeftPressAndItsMenuInBoxesOfTheirOwn)
{
    struct Case {
        POINT at;
        bool right;
        int stepAfter;
    };
    for (const Case& c : { Case { { 68, 330 }, false, 2 }, Case { { 68, 330 }, true, 1 }, Case { { 67, 388 }, true, 3 },
             Case { { 10, 325 }, true, 3 }, Case { { 70, 330 }, false, 1 } }) {
        OpenQuestion(1439, 10);
        if (c.right) {
            ChooseCommand(32876); // 属性(R)
            RightClick(c.at.x, c.at.y);
            DropMenuAnswers();
        } else {
            Click(c.at.x, c.at.y);
        }
        EXPECT_EQ(Step(), c.stepAfter) << c.at.x << "," << c.at.y << (c.right ? " right" : " left");
        Close();
    }
}

TEST_F(DesktopStepsTest, TheHistoryDaysAreTakenAsThirtyTypedOrSpunAndNothingElse)
{
    struct Case {
        const char* typed; // nullptr: spun up by clicks on the arrow
        int ups;
        bool taken;
    };
    for (const Case& c : { Case { "30", 0, true }, Case { "40", 0, false }, Case { "3", 0, false },
             Case { nullptr, 20, true }, Case { nullptr, 19, false } }) {
        OpenQuestion(1439, 10, 3);
        if (c.typed) {
            Click(336, 454);
            KeyWith(VK_CONTROL, VK_END);
            Key(VK_BACK);
            Key(VK_BACK);
            Type(c.typed);
        }
        for (int i = 0; i < c.ups; ++i)
            Click(355, 450);
        ClickHotSpot(302, 491);
        EXPECT_EQ(Step(), c.taken ? 4 : 3) << (c.typed ? c.typed : "spun ") << c.ups;
        Close();
    }
}

TEST_F(DesktopStepsTest, TheLanguageListsArrowsStopShortOfItsEndWhichAloneLeadsOn)
{
    OpenQuestion(1439, 10, 5);
    auto* bar = static_cast<CScrollBar*>(ReadControl(question, 5, 0));
    ASSERT_TRUE(bar);
    for (int i = 0; i < 6; ++i)
        Click(393, 396); // the lower arrow
    EXPECT_EQ(bar->GetScrollPos(), 4);
    EXPECT_EQ(Step(), 5);
    ClickHotSpot(241, 450); // OK before a language is chosen
    EXPECT_EQ(Step(), 4);
}

TEST_F(DesktopStepsTest, APressElsewhereInTheOptionListTakesTheLastTickBack)
{
    struct Case {
        int step;
        POINT at;
        int stepAfter;
    };
    for (const Case& c : { Case { 4, { 200, 300 }, 3 }, Case { 4, { 131, 272 }, 4 }, Case { 4, { 366, 283 }, 4 },
             Case { 4, { 443, 300 }, 4 }, Case { 6, { 300, 200 }, 5 }, Case { 6, { 338, 383 }, 6 },
             Case { 5, { 131, 367 }, 6 }, Case { 3, { 130, 272 }, 3 }, Case { 6, { 491, 112 }, 1 } }) {
        OpenQuestion(1474, 7, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << "step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
    OpenQuestion(1474, 7, 4);
    Click(452, 402); // the list's lower arrow: one line down
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    ClickHotSpot(252, 510); // OK before the second tick
    EXPECT_EQ(Step(), 1);
}

} // namespace
