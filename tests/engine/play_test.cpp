/*
 * Plays three complete test questions from their first step to their last, as a learner, a
 * demonstration and an exam would. SetUp installs the questions, and each test opens one and
 * drives it with simulated mouse and keyboard input. The results are read from the current step,
 * the list of methods done, the practice record and the owner's list of finished questions. The
 * tests also cover what surrounds the play: clean-up after Close, widgets kept between visits to a
 * step, the place of a context menu and the timer that moves a question on.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/controls/slider_ctrl_ex.h"
#include "platform/gfx/bitmap.h"

using namespace enginetest;

namespace {

class PlayTest : public QuestionTest {
protected:
    void SetUp() override
    {
        for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion })
            Install(id, TestQuestionSource(id));
    }

    // Right-clicks a point of the current step and answers its context menu with keys.
    void RightClickMenu(int x, int y, std::vector<UINT> keys)
    {
        // The keys are queued before the click because the menu is answered while RightClick is
        // still running.
        for (UINT key : keys)
            host.WhenIdle([this, key] { host.PressKey(key); });
        RightClick(x, y);
    }

    // Types a name into the field of 9001's third step, replacing what it holds.
    void TypeName(const char* name)
    {
        Click(150, 90);
        // With the caret at the end, sixteen backspaces clear a name of up to 16 characters; a
        // longer one would keep its beginning.
        Key(VK_END);
        for (int i = 0; i < 16; ++i)
            Key(VK_BACK);
        Type(name);
    }
};

TEST_F(PlayTest, AQuestionPlayedToItsEndByClicksAndDeletedLeavesNothingBehind)
{
    // Each question has its own shortest route to the last step, one action or group of actions
    // for each step.
    for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion }) {
        SCOPED_TRACE(id);
        // Both counts are taken before Open, so whatever the question creates and fails to release
        // shows after Close.
        size_t windowsBefore = host.LiveWindowCount();
        long bitmapsBefore = Bitmap::LiveCount();
        ASSERT_TRUE(Open(id, { .autoHint = true }));
        switch (id) {
        case kMenuQuestion:
            Click(10, 580); // the Start button
            DoubleClick(320, 320);
            TypeName("MyTest.TXT");
            Key(VK_RETURN);
            break;
        case kControlQuestion:
            Click(60, 255); // the box
            for (int i = 0; i < 4; ++i)
                Click(408, 295); // the scroll bar's lower arrow
            Click(495, 415); // the slider's channel, near its end, until it is there
            Click(495, 415);
            Click(495, 415);
            Click(495, 415);
            Click(495, 415);
            break;
        case kDragQuestion:
            DragFromTo({ 120, 120 }, { 550, 350 });
            break;
        }
        EXPECT_EQ(Step(), question->StepCount());
        EXPECT_EQ(owner.questionDone.size(), 1u);
        // The owner lives on through the loop, so its list is emptied for the next question to be
        // counted from zero.
        owner.questionDone.clear();
        Close();
        EXPECT_EQ(host.LiveWindowCount(), windowsBefore);
        EXPECT_EQ(Bitmap::LiveCount(), bitmapsBefore);
        EXPECT_EQ(g_pCurQuestion, nullptr);
        EXPECT_EQ(g_pCurFrame, nullptr);
        EXPECT_EQ(g_pSimFont, nullptr);
    }
}

TEST_F(PlayTest, EveryWayOfEveryStepDoneAcrossGoingBackRatesTheQuestionTwo)
{
    ASSERT_TRUE(Open(kMenuQuestion));
    struct Move {
        const char* action;
        std::function<void()> act;
        int step;
        const char* done;
    };
    // The moves run in order on one open question, and the list of methods only grows: going back
    // by Cancel or the close box removes nothing. Actions that miss, such as Esc alone, a
    // dismissed menu or a click outside the box, change neither the step nor the list. Case is
    // ignored in the name, but a trailing blank makes it wrong.
    const Move moves[] = {
        { "Ctrl+Esc", [this] { KeyWith(VK_CONTROL, VK_ESCAPE); }, 2, "1.2" },
        { "double click", [this] { DoubleClick(320, 320); }, 3, "1.2 2.2" },
        { "Cancel", [this] { Click(750, 560); }, 2, "1.2 2.2" },
        { "close box", [this] { Click(790, 10); }, 1, "1.2 2.2" },
        { "Esc alone", [this] { Key(VK_ESCAPE); }, 1, "1.2 2.2" },
        { "Start", [this] { Click(10, 580); }, 2, "1.1 1.2 2.2" },
        { "menu dismissed", [this] { RightClickMenu(150, 120, { VK_ESCAPE }); }, 2, "1.1 1.2 2.2" },
        { "greyed item, then dismissed",
            [this] {
                // Choosing the greyed item leaves the menu open, so Esc is still needed to end it.
                RightClickMenu(150, 120, { 'X', VK_ESCAPE });
            },
            2, "1.1 1.2 2.2" },
        { "menu outside its box", [this] { RightClickMenu(250, 120, { 'R' }); }, 2, "1.1 1.2 2.2" },
        { "Properties", [this] { RightClickMenu(150, 120, { 'R' }); }, 3, "1.1 1.2 2.1 2.2" },
        { "wrong name",
            [this] {
                TypeName("mytest.txt ");
                Key(VK_RETURN);
            },
            3, "1.1 1.2 2.1 2.2" },
        { "right name",
            [this] {
                TypeName("MYTEST.txt");
                Key(VK_RETURN);
            },
            4, "1.1 1.2 2.1 2.2 3.1" },
    };
    for (const Move& m : moves) {
        m.act();
        EXPECT_EQ(Step(), m.step) << m.action;
        EXPECT_EQ(MethodsDone(), m.done) << m.action;
    }
    // The result is 2 once the five methods are done; the exam run below, which takes one way
    // through each step, ends with 1. Revisited steps still make a single practice.
    EXPECT_EQ(record.m_result, 2);
    EXPECT_EQ(record.m_nPracticeCount, 1);
}

TEST_F(PlayTest, AContextMenuOpensOnePixelBelowThePointer)
{
    ASSERT_TRUE(Open(kMenuQuestion));
    Click(10, 580);
    RECT menu {};
    POINT at = At(150, 120);
    // Runs while RightClick is inside the menu, so capturing the locals by reference is sound. The
    // point 5 pixels in from the corner is used to find the menu's window, and Esc then lets
    // RightClick return.
    host.WhenIdle([&] {
        ::GetWindowRect(::WindowFromPoint(POINT { at.x + 5, at.y + 5 }), &menu);
        host.PressKey(VK_ESCAPE);
    });
    RightClick(150, 120);
    EXPECT_EQ(menu.left, at.x);
    EXPECT_EQ(menu.top, at.y + 1);
}

TEST_F(PlayTest, AStepShownAgainKeepsItsWidgetsAsTheLearnerLeftThem)
{
    ASSERT_TRUE(Open(kMenuQuestion));
    Click(10, 580);
    DoubleClick(320, 320);
    TypeName("abc");
    Click(750, 560); // Cancel
    EXPECT_EQ(Step(), 2);
    // Showing step 3 a second time must bring back the same edit with its text, not a newly built
    // one.
    DoubleClick(320, 320);
    CString text;
    ::GetWindowText(::GetDlgItem(CurrentFrame()->m_hWnd, 1), text);
    EXPECT_EQ(text, "abc");
}

TEST_F(PlayTest, InADemonstrationTheSameActionsAdvanceOnTheDemonstrationsCursorAndRecordNothing)
{
    ASSERT_TRUE(Open(kMenuQuestion, { .demo = true }));
    EXPECT_EQ(record.m_result, -1);
    EXPECT_TRUE(CurrentFrame()->m_pHintDlg) << "hints show in a demonstration";
    Click(10, 580);
    EXPECT_EQ(Step(), 2);
    // The double click lands outside the box; the callback reads the demonstration's cursor, inside it.
    g_ptDemoCursor = At(320, 320);
    DoubleClick(600, 500);
    EXPECT_EQ(Step(), 3);
    // Moved to the name field first, since clicks in a demonstration are judged by this cursor.
    g_ptDemoCursor = At(150, 90);
    TypeName("mytest.txt");
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "");
    EXPECT_EQ(MethodLog(), "");
    // The record still has the values it had after opening, so playing a demonstration does not
    // count as practice.
    EXPECT_EQ(record.m_result, -1);
    EXPECT_EQ(record.m_status, 0);
    EXPECT_EQ(record.m_nPracticeCount, 0);
    EXPECT_TRUE(Frame(4)->m_pFinishDlg->IsWindowVisible());
    EXPECT_EQ(owner.questionDone.size(), 0u);
    // Reaching the last step ends demonstration mode by itself, before Close.
    EXPECT_EQ(g_bDemoMode.load(), 0);
}

TEST_F(PlayTest, AnExamItemStaysWhereItWasPutAndEndsWithoutBannerOrMessage)
{
    ASSERT_TRUE(Open(kControlQuestion, { .exam = true, .origin = { 100, 40 } }));
    RECT ownerRect;
    owner.GetWindowRect(&ownerRect);
    EXPECT_EQ(RectWidth(ownerRect), 1002);
    CFrame* first = CurrentFrame();
    RECT step;
    first->GetWindowRect(&step);
    // Measured from the owner's corner, so the check does not depend on where the owner is on the
    // screen.
    EXPECT_EQ(step.left - ownerRect.left, 100);
    EXPECT_EQ(step.top - ownerRect.top, 40);
    CWnd* list = first->GetDlgItem(1005);
    list->SetFocus();
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
    for (int i = 0; i < 4; ++i)
        Click(408, 295);
    EXPECT_EQ(Step(), 3) << "the end of the scroll that reached 4 does not count again on step 3";
    EXPECT_EQ(MethodsDone(), "1.1 2.1");
    // FromHandlePermanent returns the existing object for the window, or null when there is none.
    // The cast relies on control 1002 being the slider.
    auto* slider = static_cast<CSliderCtrlEx*>(CWnd::FromHandlePermanent(::GetDlgItem(CurrentFrame()->m_hWnd, 1002)));
    ASSERT_TRUE(slider);
    RECT thumb;
    slider->GetThumbRect(&thumb);
    // The middle of the thumb is in the slider's coordinates, while DragFromTo expects those of
    // the step, so the point goes through screen coordinates.
    POINT grip { (thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2 };
    slider->ClientToScreen(&grip);
    POINT client = grip;
    CurrentFrame()->ScreenToClient(&client);
    DragFromTo(client, { 560, client.y });
    EXPECT_EQ(slider->GetPos(), 10);
    EXPECT_EQ(Step(), 4);
    // An exam marks the item as answered and rates it, but leaves the practice count, the finish
    // banner and the message to the owner untouched.
    EXPECT_EQ(record.m_bExamAnswered, 1);
    EXPECT_EQ(record.m_nPracticeCount, 0);
    EXPECT_EQ(record.m_result, 1);
    EXPECT_FALSE(Frame(4)->m_pFinishDlg->IsWindowVisible());
    EXPECT_EQ(owner.questionDone.size(), 0u);
}

TEST_F(PlayTest, ADragDroppedOutsideItsTargetLeavesTheStep)
{
    ASSERT_TRUE(Open(kDragQuestion));
    // The clean-up test above completes this question by dragging (120,120) to (550,350). This
    // drag therefore fails because of its end, and the next because of its start. The third, from
    // (150,150) to (600,400), still counts.
    DragFromTo({ 120, 120 }, { 450, 250 });
    EXPECT_EQ(Step(), 1);
    DragFromTo({ 200, 200 }, { 550, 350 });
    EXPECT_EQ(Step(), 1);
    DragFromTo({ 150, 150 }, { 600, 400 });
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

TEST_F(PlayTest, TheNextStepTimerOfTheMainWindowAdvancesTheQuestionOnceASecondUntilItsLastStep)
{
    ASSERT_TRUE(Open(kDragQuestion));
    StartNextStepTimer();
    // After 999 ms nothing has moved; two more milliseconds pass the one-second mark. The further
    // 3000 ms show that ticks on the last step have no effect.
    Wait(999);
    EXPECT_EQ(Step(), 1);
    Wait(2);
    EXPECT_EQ(Step(), 2);
    Wait(3000);
    EXPECT_EQ(Step(), 2);
    StopNextStepTimer();
}

} // namespace
