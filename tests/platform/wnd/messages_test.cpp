/*
 * Checks how the window layer delivers messages: timers, posts, sends from this and other threads,
 * peeking, and modal loops that nest or quit. Tests drive a headless host by hand and compare the
 * recorder's log with what should have arrived. Advance delivers ticks as the clock moves, while
 * Jump only moves the clock and leaves due timers for the next Pump. The log keeps watched
 * messages alone, so WM_PAINT is absent from the expected lists.
 */
#include "tests/platform/wnd/recorder.h"

#include "platform/wnd/cdialog.h"
#include "platform/wnd/dialog_manager.h"

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

using test::LayerFixture;

constexpr UINT WM_A = WM_USER + 1;
constexpr UINT WM_B = WM_USER + 2;
constexpr UINT WM_C = WM_USER + 3;

class MessagesTest : public ::testing::Test, protected LayerFixture {
protected:
    // The base fixture registers the class "Rec" first, then the window is created, and this body
    // runs last, so nothing sent during creation is noted.
    MessagesTest() { recorder.watched = { WM_TIMER, WM_A, WM_B, WM_C }; }
    HWND window { TopLevel(RECT { 0, 0, 100, 100 }) };
    int Ticks(UINT_PTR id) const
    {
        int count = 0;
        for (const auto& n : recorder.log)
            count += n.message == WM_TIMER && n.wParam == id;
        return count;
    }
};

TEST_F(MessagesTest, SettingATimerAgainRestartsItsPeriod)
{
    SetTimer(window, 7, 100, nullptr);
    host.Advance(60);
    // The same id replaces the first timer: set at 60, it is due at 160, not 100. At 120 there is
    // no tick, at 160 the first, and by 460 three more (260, 360, 460).
    SetTimer(window, 7, 100, nullptr);
    host.Advance(60);
    EXPECT_EQ(Ticks(7), 0);
    host.Advance(40);
    EXPECT_EQ(Ticks(7), 1);
    host.Advance(300);
    EXPECT_EQ(Ticks(7), 4);
}

TEST_F(MessagesTest, AKilledTimerTicksNoMore)
{
    SetTimer(window, 1, 50, nullptr);
    SetTimer(window, 2, 50, nullptr);
    host.Advance(100);
    KillTimer(window, 1);
    host.Advance(500);
    EXPECT_EQ(Ticks(1), 2);
    EXPECT_EQ(Ticks(2), 12);
}

TEST_F(MessagesTest, TicksMissedWhileBusyComeAsOne)
{
    SetTimer(window, 3, 100, nullptr);
    // Ten periods pass with no loop running, yet a single tick waits: a due timer is a state, not
    // one queued message per period.
    host.Jump(1000);
    host.Pump();
    EXPECT_EQ(Ticks(3), 1);
}

TEST_F(MessagesTest, TimersWaitUntilNothingElseIsQueued)
{
    SetTimer(window, 4, 10, nullptr);
    // The timer is due before WM_A is posted, so plain arrival order would put the tick first.
    host.Jump(10);
    PostMessage(window, WM_A, 0, 0);
    host.Pump();
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[0].message, WM_A);
    EXPECT_EQ(recorder.log[1].message, WM_TIMER);
}

// Asking takes nothing: what made the answer false is handled afterwards as if nobody had asked.
TEST_F(MessagesTest, NothingIsPendingOnlyOnceEveryMessageTickAndPaintWaitingWasHandled)
{
    // Handles what creating the window left behind, so that a false answer below comes from the
    // case alone.
    host.Pump();
    ASSERT_TRUE(host.NothingPending());
    const struct {
        const char* what;
        std::function<void()> make;
        std::vector<UINT> handled;
    } cases[] = {
        { "a posted message", [&] { PostMessage(window, WM_A, 0, 0); }, { WM_A } },
        { "a message only looked at",
            [&] {
                MSG msg;
                PostMessage(window, WM_B, 0, 0);
                PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
            },
            { WM_B } },
        { "a timer due",
            [&] {
                SetTimer(window, 5, 10, nullptr);
                // Makes the timer due without handling it; Advance would deliver the tick before
                // the question is asked.
                host.Jump(10);
            },
            { WM_TIMER } },
        { "a window to paint", [&] { InvalidateRect(window, nullptr, FALSE); }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.log.clear();
        c.make();
        EXPECT_FALSE(host.NothingPending());
        EXPECT_TRUE(recorder.log.empty());
        host.Pump();
        KillTimer(window, 5);
        EXPECT_TRUE(host.NothingPending());
        EXPECT_EQ(recorder.MessagesOf(window), c.handled);
    }
}

TEST_F(MessagesTest, SentMessagesRunAtOncePostedOnesInOrderLater)
{
    // Both posts are queued before WM_C is sent, yet WM_C is noted ahead of them, because a send
    // calls the window procedure directly. The wParams 1 and 2 tell the posts apart.
    recorder.handlers[{ window, WM_A }] = [&](WPARAM, LPARAM) {
        PostMessage(window, WM_B, 1, 0);
        PostMessage(window, WM_B, 2, 0);
        SendMessage(window, WM_C, 0, 0);
        return LRESULT(0);
    };
    SendMessage(window, WM_A, 0, 0);
    host.Pump();
    std::vector<test::Noted> expected { { window, WM_A, 0, 0 }, { window, WM_C, 0, 0 }, { window, WM_B, 1, 0 },
        { window, WM_B, 2, 0 } };
    EXPECT_EQ(recorder.log, expected);
}

TEST_F(MessagesTest, PostsToADestroyedWindowAreDropped)
{
    PostMessage(window, WM_A, 0, 0);
    HWND other = TopLevel(RECT { 0, 0, 10, 10 });
    PostMessage(other, WM_B, 0, 0);
    // WM_A is already queued when its window goes; it must vanish without taking along the post to
    // the other window.
    DestroyWindow(window);
    host.Pump();
    EXPECT_EQ(recorder.MessagesOf(window), std::vector<UINT> {});
    EXPECT_EQ(recorder.MessagesOf(other), std::vector<UINT> { WM_B });
    EXPECT_FALSE(PostMessage(window, WM_A, 0, 0));
}

TEST_F(MessagesTest, AWorkersSendBlocksUntilTheUiThreadHandledIt)
{
    std::thread::id handledOn;
    recorder.handlers[{ window, WM_C }] = [&](WPARAM w, LPARAM) {
        handledOn = std::this_thread::get_id();
        return LRESULT(w * 2);
    };
    std::atomic<bool> returned { false };
    LRESULT result = 0;
    // A window's messages are handled on the thread that owns it, so the worker stays inside
    // SendMessage until this thread runs a loop.
    std::thread worker([&] {
        result = SendMessage(window, WM_C, 21, 0);
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned);
    // The recorder notes a message before calling its handler, but this condition is asked on the
    // same thread between messages, so a count of 1 means the handler has finished. The join then
    // orders the worker's write to the plain result before it is read.
    wnd::RunModalLoop([&] { return recorder.Count(window, WM_C) == 1; });
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

// Ends its own modal loop from inside the WM_C handler. The two numbers differ so that they can be
// told apart: 5 goes to DoModal, 99 to the sender.
class EndingDialog : public CDialog {
public:
    explicit EndingDialog(UINT id)
        : CDialog(id)
    {
        MapMessage(WM_C, [this](WPARAM, LPARAM) { return Handle(); });
    }
    bool handledWhileModal { false };

private:
    LRESULT Handle()
    {
        // Read before EndDialog, which ends the modal state being checked.
        handledWhileModal = IsModal() && IsWindowVisible();
        EndDialog(5);
        return 99;
    }
};

TEST_F(MessagesTest, AWorkersSendIsServedByANestedModalLoop)
{
    RegisterDialogTemplate(DialogTemplate { 9001, WS_POPUP | WS_VISIBLE, 0, 0, 0, 100, 50, "", "", 0, {} });
    EndingDialog dialog(9001);
    LRESULT result = 0;
    std::thread worker;
    // The callback runs from DoModal's own loop, when m_hWnd is set; a worker started earlier
    // would have no window to send to. It is joined after DoModal returns, since the loop has to
    // run to answer the send.
    host.WhenIdle([&] { worker = std::thread([&] { result = SendMessage(dialog.m_hWnd, WM_C, 0, 0); }); });
    EXPECT_EQ(dialog.DoModal(), 5);
    worker.join();
    EXPECT_EQ(result, 99);
    EXPECT_TRUE(dialog.handledWhileModal);
}

TEST_F(MessagesTest, QuitEndsTheLoopAndIsPostedAgainForTheOuterOne)
{
    PostQuitMessage(3);
    // The condition stays false, so the quit message ends the loop and makes it return false.
    // GetMessage then finds the quit queued again, with its exit code 3 kept.
    EXPECT_FALSE(wnd::RunModalLoop([] { return false; }));
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

// The program must end from inside a message box: the box and the loops around it up to the outermost one
// return at once, a box opened afterwards does too, the outermost loop goes on and handles what was posted,
// and once it is over boxes wait for their answer again.
TEST_F(MessagesTest, EndingTheNestedLoopsLeavesOnlyTheOutermostOneRunningUntilItEnds)
{
    std::vector<std::string> happened;
    bool outerDone = false;
    host.SetMessageBoxResponder([&](const MessageBoxRecord& box) {
        happened.push_back("answered " + box.text.str());
        return IDOK;
    });
    // This callback is still running inside the outermost loop while its inner loop waits; the
    // second callback fires in that inner loop and ends it. The box that follows returns IDCANCEL
    // without asking the responder, so no "answered later" is noted. WM_A is left for the
    // outermost loop, whose condition waits for it.
    host.WhenIdle([&] {
        bool innerReturned = wnd::RunModalLoop([] { return false; });
        happened.push_back(innerReturned ? "inner loop done" : "inner loop ended");
        happened.push_back(
            std::string("box ") + (MessageBox(window, "later", "", MB_OK) == IDCANCEL ? "cancelled" : "answered"));
        PostMessage(window, WM_A, 0, 0);
    });
    host.WhenIdle([&] { wnd::EndNestedLoops(); });
    EXPECT_TRUE(wnd::RunModalLoop([&] {
        if (recorder.Count(window, WM_A) == 1)
            outerDone = true;
        return outerDone;
    }));
    EXPECT_EQ(happened, (std::vector<std::string> { "inner loop ended", "box cancelled" }));
    EXPECT_EQ(MessageBox(window, "after", "", MB_OK), IDOK);
    EXPECT_EQ(happened.back(), "answered after");
}

TEST_F(MessagesTest, PeekMessageFindsWhatItsFilterAsksForAndLeavesWhatItOnlyLooksAt)
{
    HWND other = TopLevel(RECT { 200, 0, 300, 100 });
    HWND child = Child(other, RECT { 0, 0, 10, 10 });
    struct Step {
        const char* what;
        HWND hwnd;
        UINT filterMin;
        UINT filterMax;
        UINT remove;
        BOOL found;
        HWND expectedWindow;
        UINT expectedMessage;
    };
    // Nothing waits but what the test posts (the new windows have painted).
    host.Pump();
    PostMessage(window, WM_A, 0, 0);
    PostMessage(child, WM_B, 0, 0);
    PostMessage(window, WM_C, 0, 0);
    // The steps share one queue and depend on their order. WM_B is found by its window's parent
    // and WM_C by its number, both past the waiting WM_A, which is taken last.
    const Step steps[] = {
        { "look at the next", nullptr, 0, 0, PM_NOREMOVE, TRUE, window, WM_A },
        { "look again: still there", nullptr, 0, 0, PM_NOREMOVE, TRUE, window, WM_A },
        { "a window and its children", other, 0, 0, PM_REMOVE, TRUE, child, WM_B },
        { "a range", nullptr, WM_C, WM_C, PM_REMOVE, TRUE, window, WM_C },
        { "nothing of that window is left", other, 0, 0, PM_REMOVE, FALSE, nullptr, 0 },
        { "take the one looked at", nullptr, 0, 0, PM_REMOVE, TRUE, window, WM_A },
        { "the queue is empty", nullptr, 0, 0, PM_NOREMOVE, FALSE, nullptr, 0 },
    };
    for (const Step& step : steps) {
        MSG msg {};
        EXPECT_EQ(PeekMessage(&msg, step.hwnd, step.filterMin, step.filterMax, step.remove), step.found) << step.what;
        if (step.found) {
            EXPECT_EQ(msg.hwnd, step.expectedWindow) << step.what;
            EXPECT_EQ(msg.message, step.expectedMessage) << step.what;
        }
    }
    // A message only looked at is handled once, by the loop that takes it.
    PostMessage(window, WM_B, 0, 0);
    MSG msg {};
    EXPECT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    host.Pump();
    EXPECT_EQ(recorder.Count(window, WM_B), 1);
}

} // namespace
