// The step hints of a real question on the screen, turned on and off from the practice side panel and
// from the exam panel, and the keys a panel hands to the question.

#include "tests/engine/test_questions.h"
#include "tests/ui/dialogs/panel_fixture.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/help_dlg.h"
#include "engine/question_factory.h"
#include "tools/mkcourse/question_source.h"

namespace {

using namespace paneltest;

// Runs a real question under the headless host and works its step hints through the buttons of the
// practice and exam panels. The constructor writes and starts the question before a test opens its
// panel, and each test then compares the hint window with the flags kept by the question, the
// owner or the paper. The question is shared through the engine's globals, which the destructor
// clears again.
class PanelHints : public PanelTest {
protected:
    PanelHints()
    {
        // The container has to be in the folder before the question with the same number is
        // created from it.
        folder.Write(
            "db/9001.dll", mkcourse::BuildQuestionContainer(enginetest::TestQuestionSource(enginetest::kMenuQuestion)));
        question = enginetest::CreateTestQuestion(&owner, owner.player, 1, 38, TRUE, enginetest::kMenuQuestion);
        // A constructor cannot use ASSERT macros, so a failed creation is only skipped here and
        // each test checks the pointer first.
        if (question) {
            question->SetOwnerWnd(&owner);
            question->FirstStep();
        }
        host.Pump();
    }
    ~PanelHints() override
    {
        // Deleted through the global, as question is a plain pointer that owns nothing. Clearing
        // both globals keeps the next test from meeting a dead question or frame.
        delete g_pCurQuestion;
        g_pCurQuestion = nullptr;
        g_pCurFrame = nullptr;
    }

    static bool HintShown()
    {
        // A missing frame or hint window counts as hidden, so a false result does not prove that a
        // hint window exists.
        return g_pCurFrame && g_pCurFrame->m_pHintDlg && g_pCurFrame->m_pHintDlg->IsWindowVisible();
    }

    CFrameMgr* question { nullptr };
};

TEST_F(PanelHints, TheSidePanelsStepByStepButtonShowsAndHidesTheHint)
{
    ASSERT_NE(question, nullptr);
    owner.curItem = 1;
    CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenPracticePanel(owner, 700, 40);
    host.Pump();
    Click(panel, "#btn_sbs");
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(question->m_bAutoHint);
    EXPECT_TRUE(owner.stepByStep);
    EXPECT_EQ(Page(panel).Value("#btn_sbs"), "关闭手把手");

    Click(panel, "#btn_sbs");
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(question->m_bAutoHint);
    EXPECT_FALSE(owner.stepByStep);
    EXPECT_EQ(Page(panel).Value("#btn_sbs"), "手把手教学");

    // On the last step, which has no hint, nothing changes, not even the button.
    question->GotoStep(4);
    host.Pump();
    Click(panel, "#btn_sbs");
    EXPECT_FALSE(owner.stepByStep);
    EXPECT_EQ(Page(panel).Value("#btn_sbs"), "手把手教学");
}

TEST_F(PanelHints, ShowingTheHintInAnExamCostsThePaperItsScoreButNotOnTheLastStep)
{
    ASSERT_NE(question, nullptr);
    MakePaper(4);
    CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenExamControlPanel(owner);
    host.Pump();
    question->GotoStep(4);
    host.Pump();
    host.AnswerMessageBoxes({ IDYES, IDYES });
    Click(panel, "input#btn_testsbs");
    EXPECT_EQ(paper->m_bAnswerViewed, 0);

    question->GotoStep(2);
    host.Pump();
    // The same two answers are lined up as on step 4, so only the step explains why the paper
    // stays at 0 there and goes to 1 here.
    host.AnswerMessageBoxes({ IDYES, IDYES });
    Click(panel, "input#btn_testsbs");
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(paper->m_bAnswerViewed, 1);
    // Once viewed, the button no longer asks, and turning the hint off keeps the paper unscored.
    size_t asked = host.MessageBoxes().size();
    Click(panel, "input#btn_testsbs");
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(host.MessageBoxes().size(), asked);
    EXPECT_EQ(paper->m_bAnswerViewed, 1);
}

TEST_F(PanelHints, KeysInAPanelReachTheQuestionButEnterAndEscDoNot)
{
    ASSERT_NE(question, nullptr);
    // Being static, the vector can be used by a lambda without captures; clear() drops what an
    // earlier run in the same process left.
    static std::vector<int> keys;
    keys.clear();
    question->m_pfnKey = [](int key, int, int) { keys.push_back(key); };
    CHtmlPopupDlg* panel
        = CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteDemoRunningPage, false);
    host.Pump();
    panel->SetForegroundWindow();
    ::SetFocus(panel->m_hWnd);
    host.PressKey('A');
    host.PressKey(VK_RETURN);
    host.PressKey(VK_ESCAPE);
    EXPECT_EQ(keys, std::vector<int> { 'A' });
    // Enter and Esc close a standard dialog by default, so the panel must also still be standing.
    EXPECT_TRUE(panel->IsWindowVisible());
}

} // namespace
