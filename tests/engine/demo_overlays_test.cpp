/*
 * Exercises two overlay windows that open over a question's step during a drag: CTransWnd, which
 * shades a rectangle, and CTwoDraw, which lets a callback draw on a frozen picture of the step. A
 * press on step 1 runs StartTransDrag or StartDrawing, the moves repaint the overlay, and the
 * release reaches NoteDrop, which records what it saw in g_drop. The tests then compare screen
 * pixels, the cursor, window counts and the drag state in g_demoMouseKeys and g_demoDeepTarget.
 * These records are globals, so the Overlays fixture resets them before each test, and OpenWith
 * must run before the first press.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/overlay_snapshot.h"
#include "engine/question_kit.h"
#include "engine/trans_wnd.h"
#include "engine/two_draw.h"
#include "platform/gfx/sys_colors.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace enginetest;

constexpr COLORREF kRed = RGB(255, 0, 0);

// What the overlays' done callbacks saw.
struct Drop {
    // The two flags start at the opposite of what the tests expect, so a drop that never ran
    // cannot pass for a good one.
    int calls { 0 };
    bool overlayAlive { false };
    bool overlayShown { true };
    POINT pointer {};
};
Drop g_drop;

// Runs as the overlay's done callback and has to read the window here, because the overlay is
// deleted after the release.
int NoteDrop(CWnd* overlay)
{
    ++g_drop.calls;
    g_drop.overlayAlive = ::IsWindow(overlay->m_hWnd);
    g_drop.overlayShown = overlay->IsWindowVisible();
    g_drop.pointer = CursorInStep();
    return 0;
}

// Plain pointers for reaching the overlay during a drag. They do not own it: the question's
// m_windows does, and they dangle once the drag has ended.
CTransWnd* g_trans = nullptr;
CTwoDraw* g_draw = nullptr;

// The left-press slot of a drag step: the overlay opens at the press.
int StartTransDrag(CWnd*)
{
    g_trans = new CTransWnd(CurFrame());
    g_trans->m_ptAnchor = CursorInStep();
    g_trans->CreateOverlay(RECT { 0, 0, 800, 600 });
    // The cross cursor tests depend on this point: 20 pixels around it gives x from 480 to 520 and
    // y from 380 to 420.
    g_trans->m_ptTarget = CPoint(500, 400);
    g_trans->m_pfnDone = NoteDrop;
    g_trans->ShowWindow(SW_SHOW);
    return 0;
}

// The drawing tools of a Paint step, in red, 3 pixels wide: the line from the start to the pointer, or the
// ellipse they span.
enum class Tool { Line, Ellipse };
// The fixture does not reset this, so a test that checks drawn pixels sets it before the press.
Tool g_tool = Tool::Line;

void DrawWithTool(CDC* dc)
{
    CPen pen(PS_SOLID, 3, kRed);
    CPen* old = dc->SelectObject(&pen);
    // The null brush leaves the ellipse unfilled, so the frozen step stays visible inside it.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    CPoint to = CursorInStep();
    if (g_tool == Tool::Line) {
        dc->MoveTo(g_draw->m_ptStart);
        dc->LineTo(to);
    } else {
        dc->Ellipse(g_draw->m_ptStart.x, g_draw->m_ptStart.y, to.x, to.y);
    }
    // Both old objects go back before the function returns, since the pen is destroyed there and
    // must not still be selected into the dc.
    dc->SelectObject(oldBrush);
    dc->SelectObject(old);
}

int StartDrawing(CWnd*)
{
    g_draw = new CTwoDraw;
    g_draw->m_ptStart = CursorInStep();
    g_draw->Create(CurFrame());
    g_draw->m_pfnDraw = DrawWithTool;
    g_draw->m_ptTarget = CPoint(300, 200);
    g_draw->m_pfnDone = NoteDrop;
    g_draw->ShowWindow(SW_SHOW);
    return 0;
}

class Overlays : public QuestionTest {
protected:
    // Two screens are installed: the step that takes the drag, and an empty last one.
    Overlays()
    {
        g_drop = {};
        g_trans = nullptr;
        g_draw = nullptr;
        g_demoMouseKeys = 0;
        g_demoDeepTarget = 0;
        Install(kScriptedQuestion, Screens({ { "(0,0,255),拖动" }, {} }));
    }
    ~Overlays() override { g_demoDeepTarget = 1; }

    void OpenWith(WndCallback press)
    {
        // Static, so that the step builder's lambda can reach it without a capture. Each call
        // replaces the press of the call before.
        static WndCallback s_press;
        s_press = press;
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1)
                q.StepFrame(1)->m_pfnStepLDown = s_press;
        });
        ASSERT_TRUE(Open(kScriptedQuestion));
    }

    // Takes step coordinates and has At turn them into screen ones. It reads what is really on
    // screen, overlays included, and a failed snapshot gives CLR_INVALID, which equals no colour
    // the tests look for.
    COLORREF ScreenPixel(int x, int y)
    {
        POINT at = At(x, y);
        HBITMAP screen = host.Snapshot();
        return screen ? screen->GetPixel(at.x, at.y) : CLR_INVALID;
    }

    // Both ends of the range count, so 90 to 110 looks at 21 pixels. Only exact kRed is counted.
    int RedInColumn(int x, int fromY, int toY)
    {
        int red = 0;
        for (int y = fromY; y <= toY; ++y)
            red += ScreenPixel(x, y) == kRed;
        return red;
    }
    int RedInRow(int y, int fromX, int toX)
    {
        int red = 0;
        for (int x = fromX; x <= toX; ++x)
            red += ScreenPixel(x, y) == kRed;
        return red;
    }

    // Comparing handles works because LoadCursor returns the same shared handle for a system
    // cursor each time.
    bool IsCross() const { return ::GetCursor() == ::LoadCursor(nullptr, IDC_CROSS); }
};

TEST_F(Overlays, ADragShadesTheRectangleBetweenItsAnchorAndThePointerOnly)
{
    OpenWith(StartTransDrag);
    // Sampled before the press, as the unshaded colour that the cases below are compared with.
    COLORREF step = ScreenPixel(150, 130);
    MoveTo(100, 100);
    host.MouseDown();
    ASSERT_TRUE(g_trans);
    EXPECT_EQ(g_trans->m_ptAnchor, CPoint(100, 100));
    MoveTo(200, 150);

    COLORREF shaded = ScreenPixel(150, 125);
    EXPECT_EQ(shaded, CTransWnd::ShadedPixel(step));
    // The edges themselves stay unshaded: with the anchor at (100,100) and the pointer at
    // (200,150), x runs from 101 to 199 and y from 101 to 149.
    const struct {
        POINT at;
        bool isShaded;
    } cases[] = {
        { { 101, 101 }, true },
        { { 199, 149 }, true },
        { { 150, 125 }, true },
        { { 100, 120 }, false }, // the anchor's column
        { { 150, 100 }, false }, // the anchor's row
        { { 200, 120 }, false }, // the pointer's column
        { { 150, 150 }, false }, // the pointer's row
        { { 99, 99 }, false },
        { { 250, 200 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x * 1000 + c.at.y);
        EXPECT_EQ(ScreenPixel(c.at.x, c.at.y), c.isShaded ? shaded : step);
    }

    // Up and to the left of the anchor nothing is shaded.
    MoveTo(50, 60);
    // The first point lies between the pointer and the anchor; the second was shaded by the move
    // before and must be restored.
    EXPECT_EQ(ScreenPixel(75, 80), step);
    EXPECT_EQ(ScreenPixel(150, 125), step);
    host.MouseUp();
}

TEST(DragShading, AShadedPixelIsADarkerGreyOfItsOwnBrightness)
{
    for (COLORREF colour : { RGB(255, 255, 255), RGB(58, 150, 205), RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255),
             RGB(200, 200, 200), RGB(0, 0, 0) }) {
        SCOPED_TRACE(colour);
        COLORREF shaded = CTransWnd::ShadedPixel(colour);
        EXPECT_EQ(GetRValue(shaded), GetGValue(shaded));
        EXPECT_EQ(GetGValue(shaded), GetBValue(shaded));
        int brightest = std::max({ GetRValue(colour), GetGValue(colour), GetBValue(colour) });
        // Black has no darker grey, so it is the one colour that must map to itself.
        if (brightest > 0) {
            EXPECT_LT(GetRValue(shaded), brightest);
        } else {
            EXPECT_EQ(shaded, RGB(0, 0, 0));
        }
    }
    // Brighter stays brighter.
    EXPECT_GT(
        GetRValue(CTransWnd::ShadedPixel(RGB(255, 255, 255))), GetRValue(CTransWnd::ShadedPixel(RGB(128, 128, 128))));
}

TEST_F(Overlays, ADragShowsThePictureAsItWasWhenTheDragStarted)
{
    OpenWith(StartTransDrag);
    COLORREF step = ScreenPixel(400, 300);
    MoveTo(100, 100);
    host.MouseDown();
    // The step's picture changes beneath the overlay, before and after the first move.
    CFrame* frame = CurrentFrame();
    frame->SetBackground(Bitmap::Create(800, 600), TRUE, TRUE);
    frame->Invalidate(TRUE);
    // Forces the repaint now, so the new picture is really beneath the overlay when the next check
    // reads the screen.
    frame->UpdateWindow();
    EXPECT_EQ(ScreenPixel(400, 300), step);
    MoveTo(200, 200);
    EXPECT_EQ(ScreenPixel(400, 300), step);
    host.MouseUp();
    host.Pump();
    EXPECT_EQ(ScreenPixel(400, 300), RGB(0, 0, 0)); // the new picture, once the overlay is gone
}

TEST_F(Overlays, TheFrozenPictureIsTheScreensPartAtItsPlaceAndTheDesktopBeyondTheScreensEdge)
{
    OpenWith(StartTransDrag);
    CFrame* frame = CurrentFrame();
    POINT origin {};
    frame->ClientToScreen(&origin);
    COLORREF step = ScreenPixel(150, 50);
    // The window half off the screen's left edge: its left 100 pixels are not seen.
    CWnd* top = CWnd::FromHandle(::GetAncestorTopLevel(frame->m_hWnd));
    // The shift below puts the step's left edge at screen x -100. Step x 50 then falls at -50, off
    // the screen, while step x 150 falls at 50 and still shows the step.
    RECT placed {};
    top->GetWindowRect(&placed);
    ::SetWindowPos(top->m_hWnd, nullptr, placed.left - origin.x - 100, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HBITMAP picture = SnapshotUnder(*frame, RECT { 0, 0, 300, 100 });
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 300);
    EXPECT_EQ(picture->GetPixel(50, 50), GetSysColor(COLOR_DESKTOP));
    EXPECT_EQ(picture->GetPixel(150, 50), step);
    // From 10 to 10 is a width of zero, and an empty rectangle yields no picture.
    EXPECT_EQ(SnapshotUnder(*frame, RECT { 10, 10, 10, 40 }), nullptr);
}

TEST_F(Overlays, TheCrossShowsExactlyWithinTwentyPixelsOfTheTarget)
{
    OpenWith(StartTransDrag);
    MoveTo(100, 100);
    host.MouseDown();
    // The target is (500,400). Each failing move near it is one pixel too far on a single axis,
    // 521 across or 379 down, so both axes are tested apart.
    const struct {
        POINT at;
        bool cross;
    } moves[] = {
        { { 300, 300 }, false },
        { { 480, 380 }, true }, // the corner of the target's square, bounds included
        { { 520, 420 }, true },
        { { 521, 400 }, false },
        { { 500, 400 }, true },
        { { 500, 379 }, false },
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.at.x * 1000 + m.at.y);
        MoveTo(m.at.x, m.at.y);
        EXPECT_EQ(IsCross(), m.cross);
        EXPECT_EQ(bool(g_trans->m_bNearTarget), m.cross);
    }
    host.MouseUp();
}

TEST_F(Overlays, TheReleaseCallsTheDropWhileTheOverlayIsHiddenThenDeletesIt)
{
    OpenWith(StartTransDrag);
    // Both counts are taken before the press, so the overlay must add exactly one to each and the
    // release must take it away again.
    size_t windows = host.LiveWindowCount();
    size_t owned = question->m_windows.size();
    MoveTo(100, 100);
    host.MouseDown();
    EXPECT_EQ(host.LiveWindowCount(), windows + 1);
    EXPECT_EQ(question->m_windows.size(), owned + 1);
    MoveTo(505, 395);
    host.MouseUp();
    host.Pump();
    EXPECT_EQ(g_drop.calls, 1);
    EXPECT_TRUE(g_drop.overlayAlive);
    EXPECT_FALSE(g_drop.overlayShown);
    EXPECT_EQ(g_drop.pointer, (POINT { 505, 395 }));
    EXPECT_EQ(host.LiveWindowCount(), windows);
    EXPECT_EQ(question->m_windows.size(), owned);
    // Outside a demonstration the drag leaves the demonstration's drag state alone.
    EXPECT_EQ(g_demoMouseKeys, 0);
    EXPECT_EQ(g_demoDeepTarget, 0);
}

TEST_F(Overlays, DuringADemonstrationADragKeepsTheDragStateUntilItEnds)
{
    OpenWith(StartTransDrag);
    g_bDemoMode = 1;
    // The demonstration has its own pointer, in screen coordinates, which has to be set before the
    // overlay opens and takes its anchor.
    g_ptDemoCursor = At(100, 100);
    g_trans = nullptr;
    StartTransDrag(nullptr);
    // No button message has been sent to the overlay, so opening it in demo mode must itself set
    // the state.
    EXPECT_EQ(g_demoMouseKeys, int(MK_LBUTTON));
    EXPECT_EQ(g_demoDeepTarget, 1);
    // The drop ends the demonstration (the question's last step): the state is cleared all the same.
    g_bDemoMode = 0;
    ::SendMessage(g_trans->m_hWnd, WM_LBUTTONUP, MK_LBUTTON, 0);
    // SendMessage returns only after the release is handled, so the drop and the clearing below
    // must happen within that one message.
    EXPECT_EQ(g_drop.calls, 1);
    EXPECT_EQ(g_demoMouseKeys, 0);
    EXPECT_EQ(g_demoDeepTarget, 0);
}

TEST_F(Overlays, AQuestionDeletedInTheMiddleOfADragTakesTheOverlayAlong)
{
    // Counted before the question opens, so closing has to free the question's bitmaps as well as
    // the overlay's.
    long bitmaps = Bitmap::LiveCount();
    OpenWith(StartTransDrag);
    g_bDemoMode = 1;
    MoveTo(100, 100);
    g_ptDemoCursor = At(100, 100);
    StartTransDrag(nullptr);
    g_ptDemoCursor = At(150, 150);
    ::SendMessage(g_trans->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, 0);
    EXPECT_EQ(g_demoDeepTarget, 1);
    Close();
    EXPECT_EQ(host.LiveWindowCount(), 1u); // the main window
    EXPECT_EQ(Bitmap::LiveCount(), bitmaps);
    EXPECT_EQ(g_demoMouseKeys, 0);
    EXPECT_EQ(g_demoDeepTarget, 0);
    // Being deleted with the question is not a drop, so the callback must stay silent.
    EXPECT_EQ(g_drop.calls, 0);
}

TEST_F(Overlays, ADrawingOverlayShowsTheQuestionsRedLineThreePixelsWideOverTheFrozenStep)
{
    g_tool = Tool::Line;
    OpenWith(StartDrawing);
    COLORREF step = ScreenPixel(10, 10);
    MoveTo(100, 100);
    host.MouseDown();
    ASSERT_TRUE(g_draw);
    MoveTo(300, 100);
    for (int x : { 120, 200, 280 }) {
        SCOPED_TRACE(x);
        // A pen 3 wide along y 100 covers rows 99 to 101, hence three red pixels in each column.
        EXPECT_EQ(RedInColumn(x, 90, 110), 3);
        EXPECT_EQ(ScreenPixel(x, 100), kRed);
    }
    // Each move puts the frozen picture back first: the line of the move before is gone.
    MoveTo(100, 300);
    EXPECT_EQ(ScreenPixel(200, 100), step);
    // The line now runs down from (100,100) to (100,300), so row 200 crosses it at columns 99 to
    // 101.
    EXPECT_EQ(RedInRow(200, 90, 110), 3);

    // Taken while the overlay is still up, which is why one window fewer is expected after the
    // release.
    size_t windows = host.LiveWindowCount();
    host.MouseUp();
    host.Pump();
    EXPECT_EQ(g_drop.calls, 1);
    EXPECT_TRUE(g_drop.overlayAlive);
    EXPECT_FALSE(g_drop.overlayShown);
    EXPECT_EQ(host.LiveWindowCount(), windows - 1);
    EXPECT_EQ(ScreenPixel(100, 200), step);
}

TEST_F(Overlays, ADrawingOverlayShowsTheQuestionsRedEllipseThreePixelsWide)
{
    g_tool = Tool::Ellipse;
    OpenWith(StartDrawing);
    COLORREF step = ScreenPixel(10, 10);
    MoveTo(100, 100);
    host.MouseDown();
    MoveTo(300, 200);
    // The ellipse fills the box from (100,100) to (300,200), so its outline crosses the middle row
    // 150 near x 100 and 300, and the middle column 200 near y 100 and 200.
    EXPECT_EQ(RedInRow(150, 85, 115), 3); // its left end
    EXPECT_EQ(RedInRow(150, 285, 315), 3); // its right end
    EXPECT_EQ(RedInColumn(200, 90, 110), 3); // its top
    EXPECT_EQ(RedInColumn(200, 190, 210), 3); // its bottom
    EXPECT_EQ(ScreenPixel(200, 150), step); // empty inside
    host.MouseUp();
}

TEST_F(Overlays, PressAndReleaseOnADrawingOverlaySetAndClearTheDragStateInAndOutOfADemonstration)
{
    g_tool = Tool::Line;
    for (int demo : { 0, 1 }) {
        SCOPED_TRACE(demo);
        OpenWith(StartDrawing);
        g_bDemoMode = demo;
        MoveTo(100, 100);
        host.MouseDown();
        ASSERT_TRUE(g_draw);
        // A press on the overlay itself (the drag's own press went to the step window).
        host.MouseUp();
        EXPECT_EQ(g_drop.calls, 1);
        // Cleared so that the second overlay's drop is counted from zero and the state checked
        // below can only come from its own messages.
        g_drop = {};
        g_demoMouseKeys = 0;
        g_demoDeepTarget = 0;
        // Opened directly, without a press on the step, so that the button-down message can be
        // sent to the overlay itself.
        StartDrawing(nullptr);
        ::SendMessage(g_draw->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        EXPECT_EQ(g_demoMouseKeys, int(MK_LBUTTON));
        EXPECT_EQ(g_demoDeepTarget, 1);
        ::SendMessage(g_draw->m_hWnd, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(g_drop.calls, 1);
        EXPECT_EQ(g_demoMouseKeys, 0);
        EXPECT_EQ(g_demoDeepTarget, 0);
        // The next pass has to open its question outside demo mode.
        g_bDemoMode = 0;
        g_drop = {};
    }
}

TEST_F(Overlays, ADrawingOverlayTurnsThePointerIntoACrossNearItsTarget)
{
    OpenWith(StartDrawing);
    MoveTo(100, 100);
    host.MouseDown();
    MoveTo(250, 250);
    EXPECT_FALSE(IsCross());
    // The target is (300,200): 15 pixels off on both axes is near, while x 321 is 21 away and too
    // far.
    MoveTo(315, 185);
    EXPECT_TRUE(IsCross());
    MoveTo(321, 185);
    EXPECT_FALSE(IsCross());
    host.MouseUp();
}

} // namespace
