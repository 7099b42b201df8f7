// The main window during a demonstration, headless, in the running application: its handlers of the
// demonstration's messages, and its three ways of stopping a demonstration (F11, Enter, Esc).

#include "tests/app/studio_fixture.h"
#include "tests/engine/demo_driver.h"
#include "tests/engine/test_questions.h"

#include "engine/demo_replay.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/help_dlg.h"
#include "engine/question_factory.h"
#include "engine/trans_cycle_wnd.h"
#include "engine/trans_mouse_wnd.h"
#include "platform/wnd/dialog_template.h"
#include "tools/mkcourse/question_source.h"

#include <algorithm>
#include <string>

namespace {

using namespace studiotest;

// Writes a course and the container of the demonstration question to disk before the application
// starts, then lets a test open that question in the running main window.
class StudioDemo : public StudioTest {
protected:
    StudioDemo()
    {
        WriteCourse();
        folder.Write(
            "db/9020.dll", mkcourse::BuildQuestionContainer(enginetest::TestQuestionSource(enginetest::kDemoQuestion)));
        // The event list is shared by all tests of the process, so it has to start empty here.
        enginetest::DemoQuestionEvents().clear();
    }

    // Question 9020 at its first step, as the practice player opens it.
    static CFrameMgr* OpenQuestion(CStudioDlg& dialog)
    {
        CFrameMgr* question = enginetest::CreateTestQuestion(&dialog, dialog, 1, 38, TRUE, enginetest::kDemoQuestion);
        // A null result is passed on for the caller to check. Otherwise the owner window is set
        // before the first step is opened, and the caller has to delete the question before the
        // main window goes away.
        if (question) {
            question->SetOwnerWnd(&dialog);
            question->FirstStep();
        }
        return question;
    }

    // Tells whether the question has logged an event so far. It serves as the stopping condition
    // when the virtual clock is advanced.
    static bool Saw(const std::string& event)
    {
        const std::vector<std::string>& events = enginetest::DemoQuestionEvents();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

TEST_F(StudioDemo, F11EnterAndEscStopADemonstrationAfterItsCurrentCommand)
{
    const struct {
        const char* name;
        UINT key;
    } keys[] = { { "F11", VK_F11 }, { "Enter", VK_RETURN }, { "Esc", VK_ESCAPE } };
    // Where the learner's keyboard is: in the step window, where the replay leaves it, or in the hint
    // window's page, outside the main window.
    const struct {
        const char* name;
        bool inHint;
    } places[] = { { "in the step window", false }, { "in the hint window", true } };
    // Six runs of the application, each key in each place. The event list is emptied for every run
    // because the final check compares it as a whole.
    for (const auto& place : places)
        for (const auto& c : keys) {
            SCOPED_TRACE(std::string(c.name) + " " + place.name);
            enginetest::DemoQuestionEvents().clear();
            Run([&](CStudioDlg& dialog) {
                // Delays pass in virtual time, so the test can stop at a chosen point of the
                // replay without waiting.
                enginetest::VirtualDemoClock clock(host);
                CFrameMgr* question = OpenQuestion(dialog);
                ASSERT_TRUE(question);
                ASSERT_TRUE(BeginDemoReplay(&dialog));
                // In the delay after step 2's right click.
                ASSERT_TRUE(clock.RunUntil([] { return Saw("2 right up"); }));
                ASSERT_TRUE(g_pCurFrame && g_pCurFrame->m_pHintDlg);
                if (place.inHint)
                    g_pCurFrame->m_pHintDlg->SetFocus();
                HWND focus = ::GetFocus();
                // Confirms the starting position before the key is pressed. With the focus in the
                // hint window, a key handled only by the main window and its children would be
                // missed.
                if (place.inHint)
                    EXPECT_TRUE(focus && focus != dialog.m_hWnd && !::IsChild(dialog.m_hWnd, focus));
                else
                    EXPECT_TRUE(focus && (focus == g_pCurFrame->m_hWnd || ::IsChild(g_pCurFrame->m_hWnd, focus)));
                host.PressKey(c.key);
                // The key ends demonstration mode at once. Running the clock to its end afterwards
                // gives any command still waiting the chance to show up in the event list.
                EXPECT_EQ(g_bDemoMode, 0);
                clock.RunToEnd();
                EXPECT_EQ(enginetest::DemoQuestionEvents(),
                    (std::vector<std::string> { "1 start", "2 right down", "2 right up" }));
                // Step 2's right click was already complete and had moved the question on to step
                // 3. The stop keeps that step, and no event of step 3 follows.
                EXPECT_EQ(question->m_nCurStep, 3);
                // Stopping must also take down the ring and the drawn pointer, even when it falls
                // in the middle of a step.
                EXPECT_EQ(dialog.m_demoDisplay.m_pRing, nullptr);
                EXPECT_EQ(dialog.m_demoDisplay.m_pFakePointer, nullptr);
                delete question;
            });
        }
}

// Follows one undisturbed replay in order: the pointer appears first, then gives way to the ring,
// later the steps advance, and at the end the mode is switched off without a key.
TEST_F(StudioDemo, TheMainWindowShowsTheRingAndThePointerAndSwitchesSteps)
{
    Run([&](CStudioDlg& dialog) {
        enginetest::VirtualDemoClock clock(host);
        CFrameMgr* question = OpenQuestion(dialog);
        ASSERT_TRUE(question);
        ASSERT_TRUE(BeginDemoReplay(&dialog));
        ASSERT_TRUE(clock.RunUntil([&] { return dialog.m_demoDisplay.m_pFakePointer != nullptr; }));
        EXPECT_TRUE(dialog.m_demoDisplay.m_pFakePointer->IsWindowVisible());
        ASSERT_TRUE(clock.RunUntil([&] { return dialog.m_demoDisplay.m_pRing != nullptr; }));
        // The ring is a child of the current step window, and by the time it shows the pointer has
        // already been removed.
        EXPECT_EQ(dialog.m_demoDisplay.m_pRing->GetParent(), g_pCurFrame);
        EXPECT_EQ(dialog.m_demoDisplay.m_pFakePointer, nullptr);
        ASSERT_TRUE(clock.RunUntil([&] { return question->m_nCurStep == 4; }));
        clock.RunToEnd();
        // The replay runs through to step 12 and ends demonstration mode by itself.
        EXPECT_EQ(question->m_nCurStep, 12);
        EXPECT_EQ(g_bDemoMode, 0);
        delete question;
    });
}

} // namespace
