/*
 * Sends the demonstration's messages to the main window and checks what its display does: the
 * click ring, the fake pointer, step changes and text input. Ring and pointer messages are sent
 * and take effect at once; step and text messages are posted and handled when the host pumps its
 * queue. Step and text messages carry a question's serial number, which decides whether they still
 * apply. Ring and pointer live as windows under the current question, so several tests close or
 * reopen it to see what the display still holds.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/question_kit.h"
#include "engine/trans_cycle_wnd.h"
#include "engine/trans_mouse_wnd.h"
#include "tools/mkcourse/picture.h"

#include <cmath>

namespace {

using namespace enginetest;

// Must stay the same colour as the picture the fixture writes to mouse.bmp, 0x20C040.
constexpr COLORREF kPointerColour = RGB(0x20, 0xC0, 0x40);

// Not owned: it points into the open question and is set anew whenever the builder makes the
// second screen. After a close it must not be used until then.
CEditEx* g_edit = nullptr;

// The main window's handlers of the demonstration's messages, on a question of four screens whose second
// has a text field.
class DemoDisplay : public QuestionTest {
protected:
    DemoDisplay()
    {
        // The files and the step builder have to be in place before Open at the end, which builds
        // the question from them.
        folder.Write("resource/images/mouse.bmp", mkcourse::SolidPicture(14, 21, 0x20C040, "bmp"));
        Install(kScriptedQuestion, Screens({ { "(0,0,255),a" }, { "(0,0,255),b" }, { "(0,0,255),c" }, {} }));
        g_edit = nullptr;
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 2)
                g_edit = Edit(q.StepFrame(2), { 100, 100, 300, 120 }, { .text = "旧的" });
        });
        Open(kScriptedQuestion);
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return owner.SendMessage(message, wParam, lParam);
    }
    // Pumps at once, so the message has been handled when this returns. Tests that need messages
    // to wait in the queue call PostMessage themselves.
    void Post(UINT message, WPARAM wParam, LPARAM lParam)
    {
        owner.PostMessage(message, wParam, lParam);
        host.Pump();
    }
    // Both coordinates in one number: the screen point (400,300) becomes 4000300. It holds as long
    // as y is from 0 to 9999.
    static WPARAM Packed(POINT screen) { return WPARAM(screen.x * 10000 + screen.y); }

    // The red pixels of the ring window at distances from its centre (in whole pixels).
    std::vector<int> RedDistances(HWND ring)
    {
        RECT rc {};
        ::GetWindowRect(ring, &rc);
        HBITMAP screen = host.Snapshot();
        std::vector<int> distances;
        // A window 24 pixels wide has its centre on the line between two pixels, so distances are
        // taken from pixel middles, hence the 0.5 added to x and y.
        double cx = (rc.left + rc.right) / 2.0;
        double cy = (rc.top + rc.bottom) / 2.0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (screen->GetPixel(x, y) == RGB(255, 0, 0))
                    distances.push_back(int(std::lround(std::hypot(x + 0.5 - cx, y + 0.5 - cy))));
        // Sorting first lets unique drop all repeats, and leaves the innermost distance at the
        // front and the outermost at the back.
        std::sort(distances.begin(), distances.end());
        distances.erase(std::unique(distances.begin(), distances.end()), distances.end());
        return distances;
    }
};

TEST_F(DemoDisplay, TheRingIsATwentyFourPixelSquareOnTheClickWithAThickCircleAndThenAThinOne)
{
    // Counted before the ring exists; the same numbers after hiding show that no window or bitmap
    // was left behind.
    size_t windows = host.LiveWindowCount();
    long bitmaps = Bitmap::LiveCount();
    POINT click = At(400, 300);
    Send(WM_DEMO_RING_SHOW, Packed(click), 5);
    CTransCycleWnd* ring = owner.demo.m_pRing;
    ASSERT_TRUE(ring);
    RECT rc {};
    ring->GetWindowRect(&rc);
    EXPECT_EQ(rc, (RECT { click.x - 12, click.y - 12, click.x + 12, click.y + 12 }));
    EXPECT_EQ(ring->GetParent(), CurrentFrame());
    EXPECT_EQ(::GetWindow(CurrentFrame()->m_hWnd, GW_CHILD), ring->m_hWnd); // on top of its siblings
    // Kept apart because the ring object must not be used once it is hidden, while the bare handle
    // can still be asked about.
    HWND hwnd = ring->m_hWnd;
    std::vector<int> thick = RedDistances(hwnd);
    ASSERT_FALSE(thick.empty());
    // The radius is 5; one pixel to either side allows for the thickness of the line and for
    // rounding.
    EXPECT_GE(thick.front(), 4);
    EXPECT_LE(thick.back(), 6);

    // Radius 10 adds the thin circle; shown again at another point the ring stays where it is.
    Send(WM_DEMO_RING_SHOW, Packed(At(10, 10)), 10);
    EXPECT_EQ(owner.demo.m_pRing, ring);
    ring->GetWindowRect(&rc);
    EXPECT_EQ(rc.left, click.x - 12);
    std::vector<int> both = RedDistances(hwnd);
    // The thick circle is still there, with the thin one outside it at 10.
    EXPECT_LE(both.front(), 6);
    EXPECT_EQ(both.back(), 10);
    // Back to 5: the picture under the ring comes back first, so rings never pile up.
    Send(WM_DEMO_RING_SHOW, Packed(click), 5);
    // An exact match: a leftover of the thin circle would add distances near 10.
    EXPECT_EQ(RedDistances(hwnd), thick);

    Send(WM_DEMO_RING_HIDE);
    EXPECT_EQ(owner.demo.m_pRing, nullptr);
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(host.LiveWindowCount(), windows);
    EXPECT_EQ(Bitmap::LiveCount(), bitmaps);
    // Nothing shown: nothing to end.
    Send(WM_DEMO_RING_HIDE);
    Send(WM_DEMO_POINTER_HIDE);
    EXPECT_EQ(host.LiveWindowCount(), windows);
}

TEST_F(DemoDisplay, ThePointerIsATopMostArrowAtThePointThatMovesWithoutChangingAndTakesNoKeyboard)
{
    HWND focus = ::GetFocus();
    POINT at = At(200, 150);
    // Here x and y travel separately in the two parameters, unlike the ring's packed point.
    Send(WM_DEMO_POINTER_MOVE, WPARAM(at.x), LPARAM(at.y));
    CTransMouseWnd* pointer = owner.demo.m_pFakePointer;
    ASSERT_TRUE(pointer);
    HWND hwnd = pointer->m_hWnd;
    RECT rc {};
    ::GetWindowRect(hwnd, &rc);
    // The window takes the picture's size, 14 by 21, with its top left corner on the point.
    EXPECT_EQ(rc, (RECT { at.x, at.y, at.x + 14, at.y + 21 }));
    EXPECT_TRUE(pointer->GetExStyle() & WS_EX_TOPMOST);
    EXPECT_TRUE(pointer->IsWindowVisible());
    EXPECT_EQ(::GetFocus(), focus);
    CRgn shape;
    ASSERT_NE(::GetWindowRgn(hwnd, &shape), 0);
    // Region points count from the window's corner, so these stay valid wherever the pointer
    // stands.
    EXPECT_TRUE(shape.PtInRegion(3, 5)); // inside the arrow
    EXPECT_FALSE(shape.PtInRegion(0, 0));
    EXPECT_FALSE(shape.PtInRegion(12, 19));
    HBITMAP screen = host.Snapshot();
    EXPECT_EQ(screen->GetPixel(at.x + 3, at.y + 5), kPointerColour);
    EXPECT_NE(screen->GetPixel(at.x + 12, at.y + 19), kPointerColour); // the screen shows outside the arrow

    POINT next = At(260, 170);
    Send(WM_DEMO_POINTER_MOVE, WPARAM(next.x), LPARAM(next.y));
    // The same window is moved rather than replaced by a new one.
    EXPECT_EQ(owner.demo.m_pFakePointer, pointer);
    ::GetWindowRect(hwnd, &rc);
    EXPECT_EQ(rc, (RECT { next.x, next.y, next.x + 14, next.y + 21 }));
    EXPECT_EQ(host.Snapshot()->GetPixel(next.x + 3, next.y + 5), kPointerColour);

    Send(WM_DEMO_POINTER_HIDE);
    EXPECT_EQ(owner.demo.m_pFakePointer, nullptr);
    EXPECT_FALSE(::IsWindow(hwnd));
}

TEST_F(DemoDisplay, APointerWithoutItsPictureIsBlackInsideItsArrow)
{
    // The question is already open, but no pointer has been made yet, so the first move finds the
    // picture missing.
    std::filesystem::remove(folder / "resource/images/mouse.bmp");
    POINT at = At(200, 150);
    Send(WM_DEMO_POINTER_MOVE, WPARAM(at.x), LPARAM(at.y));
    EXPECT_EQ(host.Snapshot()->GetPixel(at.x + 3, at.y + 5), RGB(0, 0, 0));
    Send(WM_DEMO_POINTER_HIDE);
}

TEST_F(DemoDisplay, EscOnThePointerStopsTheDemonstration)
{
    // No replay runs here; the flag alone shows whether Esc was taken. The focus is given by hand
    // because the pointer does not take it when it appears.
    g_bDemoMode = 1;
    POINT at = At(200, 150);
    Send(WM_DEMO_POINTER_MOVE, WPARAM(at.x), LPARAM(at.y));
    ::SetFocus(owner.demo.m_pFakePointer->m_hWnd);
    host.PressKey(VK_ESCAPE);
    EXPECT_EQ(g_bDemoMode, 0);
    Send(WM_DEMO_POINTER_HIDE);
}

TEST_F(DemoDisplay, GotoStepRemovesThePointerThenGoesToTheStepOrTheNext)
{
    // Zero and negative numbers mean the next step, so 0 and -3 both lead from 1 to 2. A positive
    // number is the target itself, also backwards, as from 3 to 1.
    const struct {
        int from;
        int wParam;
        int to;
    } cases[] = { { 1, 0, 2 }, { 1, -3, 2 }, { 1, 3, 3 }, { 3, 1, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wParam);
        question->GotoStep(c.from);
        POINT at = At(50, 50);
        Send(WM_DEMO_POINTER_MOVE, WPARAM(at.x), LPARAM(at.y));
        HWND pointer = owner.demo.m_pFakePointer->m_hWnd;
        // Going through LONG_PTR keeps the sign of -3. The serial 0 in lParam is accepted for
        // whatever question is open.
        Post(WM_DEMO_GOTO_STEP, WPARAM(LONG_PTR(c.wParam)), 0);
        EXPECT_EQ(Step(), c.to);
        EXPECT_EQ(owner.demo.m_pFakePointer, nullptr);
        EXPECT_FALSE(::IsWindow(pointer));
    }
}

TEST_F(DemoDisplay, AStepMessageForAQuestionNoLongerThereDoesNothing)
{
    unsigned old = question->m_nSerial;
    // With the question still open its serial matches, so the step is taken; this is the contrast
    // to what follows.
    Post(WM_DEMO_GOTO_STEP, 2, LPARAM(old));
    EXPECT_EQ(Step(), 2);
    // The learner opens the question again: the old question's messages still in the queue do nothing.
    owner.PostMessage(WM_DEMO_GOTO_STEP, 3, LPARAM(old));
    // The text travels as a bare pointer that the test never deletes, so releasing it is up to the
    // receiving side. It is queued and not pumped, to be still waiting when the question is
    // reopened.
    owner.PostMessage(WM_DEMO_INPUT_TEXT, WPARAM(new CString("迟到的")), LPARAM(old));
    Open(kScriptedQuestion);
    host.Pump();
    EXPECT_EQ(Step(), 1);
    // Step and focus are now right for input, so the old serial alone keeps the text out.
    question->GotoStep(2);
    g_edit->SetFocus();
    owner.PostMessage(WM_DEMO_INPUT_TEXT, WPARAM(new CString("迟到的")), LPARAM(old));
    host.Pump();
    CString text;
    g_edit->GetWindowText(text);
    EXPECT_EQ(text, "旧的");
    // And with no question at all.
    Close();
    Post(WM_DEMO_GOTO_STEP, 2, 0);
    Post(WM_DEMO_INPUT_TEXT, WPARAM(new CString("x")), 0);
    POINT at { 300, 300 };
    Send(WM_DEMO_RING_SHOW, Packed(at), 5);
    Send(WM_DEMO_POINTER_MOVE, WPARAM(at.x), LPARAM(at.y));
    EXPECT_EQ(owner.demo.m_pRing, nullptr);
    EXPECT_EQ(owner.demo.m_pFakePointer, nullptr);
    // One window is left, the main window.
    EXPECT_EQ(host.LiveWindowCount(), 1u);
}

TEST_F(DemoDisplay, AGotoPastTheLastStepEndsTheDemonstrationAndLeavesTheQuestionWhereItIs)
{
    g_bDemoMode = 1;
    question->GotoStep(2);
    // The question has four screens, so 9 is past the end even though the serial matches.
    Post(WM_DEMO_GOTO_STEP, 9, LPARAM(question->m_nSerial));
    EXPECT_EQ(g_bDemoMode, 0);
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(CurrentFrame()->IsWindowVisible());
}

TEST_F(DemoDisplay, TheTextGoesToTheFocusedFieldWithTheCaretAtItsEnd)
{
    question->GotoStep(2);
    ASSERT_TRUE(g_edit);
    ::SetFocus(nullptr);
    // The serial is right and the field exists; only the focus is missing.
    Post(WM_DEMO_INPUT_TEXT, WPARAM(new CString("新建文件夹")), LPARAM(question->m_nSerial));
    CString text;
    g_edit->GetWindowText(text);
    EXPECT_EQ(text, "旧的"); // no focus, no text

    g_edit->SetFocus();
    Post(WM_DEMO_INPUT_TEXT, WPARAM(new CString("新建文件夹")), LPARAM(question->m_nSerial));
    g_edit->GetWindowText(text);
    // The new text replaces the old instead of being added to it.
    EXPECT_EQ(text, "新建文件夹");
    int start = -1;
    int end = -1;
    g_edit->GetSel(start, end);
    // Five characters: positions count characters, not the bytes they are stored in, and equal
    // ends mean a caret without a selection.
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 5);
    // A null text pointer has to be tolerated and must not empty the field.
    Post(WM_DEMO_INPUT_TEXT, 0, 0); // no text
    g_edit->GetWindowText(text);
    EXPECT_EQ(text, "新建文件夹");
}

TEST_F(DemoDisplay, ARingAndAPointerGoWithTheirQuestionAndAreForgottenUntouched)
{
    POINT at = At(400, 300);
    Send(WM_DEMO_RING_SHOW, Packed(at), 5);
    Send(WM_DEMO_POINTER_MOVE, WPARAM(at.x), LPARAM(at.y));
    Close();
    // Closing the question destroyed both windows along with its own, though no hide message was
    // sent.
    EXPECT_EQ(host.LiveWindowCount(), 1u);
    // The display still names them until its next message, which forgets them without touching them.
    Send(WM_DEMO_RING_HIDE);
    Send(WM_DEMO_POINTER_HIDE);
    EXPECT_EQ(owner.demo.m_pRing, nullptr);
    EXPECT_EQ(owner.demo.m_pFakePointer, nullptr);
    // A new question gets a ring of its own.
    Open(kScriptedQuestion);
    Send(WM_DEMO_RING_SHOW, Packed(At(100, 100)), 5);
    ASSERT_TRUE(owner.demo.m_pRing);
    // The parent is the new question's frame, so nothing of the earlier ring is reused.
    EXPECT_EQ(owner.demo.m_pRing->GetParent(), CurrentFrame());
    Send(WM_DEMO_RING_HIDE);
}

} // namespace
