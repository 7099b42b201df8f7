/*
 * Drives scroll bars and trackbars with simulated mouse and keyboard input and compares the scroll
 * codes and notifications that reach the parent. The two kinds differ in who moves them: a scroll
 * bar reports and stays until the program sets its position, while a trackbar moves itself. Where
 * a test runs a table of cases, one control lives through all of them, so focus and position carry
 * over and the order of the cases matters. The log is cleared before each case.
 */
#include "tests/platform/wnd/control_fixture.h"

#include "platform/wnd/controls/ccontrols.h"

namespace {

using ScrollBarTest = test::ControlTest;
using test::Scroll;

TEST_F(ScrollBarTest, EachPartTellsTheParentItsCodeAndTheBarMovesOnlyWhenTold)
{
    // A vertical bar 17 wide and 170 tall, range 0 to 10 at 5: arrows of 17, a thumb of 17 in the middle.
    HWND bar = Make(WC_SCROLLBAR, "", SBS_VERT, RECT { 100, 100, 117, 270 }, 1004);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    SetScrollPos(bar, SB_CTL, 5, TRUE);
    struct Case {
        const char* part;
        std::function<void()> act;
        std::vector<Scroll> expected;
    };
    const Case cases[] = {
        { "up arrow",
            [&] {
                host.Click(POINT { 108, 105 });
            },
            { { SB_LINEUP, 0 }, { SB_ENDSCROLL, 0 } } },
        { "down arrow",
            [&] {
                host.Click(POINT { 108, 265 });
            },
            { { SB_LINEDOWN, 0 }, { SB_ENDSCROLL, 0 } } },
        { "above the thumb",
            [&] {
                host.Click(POINT { 108, 125 });
            },
            { { SB_PAGEUP, 0 }, { SB_ENDSCROLL, 0 } } },
        { "below the thumb",
            [&] {
                host.Click(POINT { 108, 245 });
            },
            { { SB_PAGEDOWN, 0 }, { SB_ENDSCROLL, 0 } } },
        { "thumb",
            [&] {
                // The thumb can travel 170 - 3 * 17 = 119 pixels for 10 positions, about 12 each.
                // Dragging 30 pixels down adds about 2.5, so 5 becomes 7; the press itself already
                // reports 5.
                host.Drag(POINT { 108, 185 }, POINT { 108, 215 });
            },
            { { SB_THUMBTRACK, 5 }, { SB_THUMBTRACK, 6 }, { SB_THUMBTRACK, 7 }, { SB_THUMBPOSITION, 7 },
                { SB_ENDSCROLL, 0 } } },
        { "thumb dragged far off",
            [&] {
                // Once the pointer is too far to the side, the thumb falls back to 5, where the
                // drag began, and letting go there reports 5 as the final position.
                host.Drag(POINT { 108, 185 }, POINT { 300, 215 });
            },
            { { SB_THUMBTRACK, 5 }, { SB_THUMBTRACK, 6 }, { SB_THUMBTRACK, 5 }, { SB_THUMBPOSITION, 5 },
                { SB_ENDSCROLL, 0 } } },
        { "thumb dragged off and back",
            [&] {
                host.MouseMove(POINT { 108, 185 });
                host.MouseDown();
                // At x 400 the thumb is held at 5, which was the last value reported, so nothing
                // new is sent. Back at x 120, close beside the bar, tracking resumes at 7.
                host.MouseMove(POINT { 400, 215 });
                host.MouseMove(POINT { 120, 215 });
                host.MouseUp();
            },
            { { SB_THUMBTRACK, 5 }, { SB_THUMBTRACK, 7 }, { SB_THUMBPOSITION, 7 }, { SB_ENDSCROLL, 0 } } },
        { "arrow key",
            [&] {
                // The Home and End cases rely on this focus too.
                SetFocus(bar);
                host.PressKey(VK_DOWN);
            },
            { { SB_LINEDOWN, 0 }, { SB_ENDSCROLL, 0 } } },
        { "home", [&] { host.PressKey(VK_HOME); }, { { SB_TOP, 0 }, { SB_ENDSCROLL, 0 } } },
        { "end", [&] { host.PressKey(VK_END); }, { { SB_BOTTOM, 0 }, { SB_ENDSCROLL, 0 } } },
    };
    for (const Case& c : cases) {
        host.Advance(1000);
        recorder.log.clear();
        c.act();
        EXPECT_EQ(Scrolls(bar), c.expected) << c.part;
        // Nothing here answers the codes by moving the bar, so it stays at 5, which also keeps the
        // thumb where the next case expects it.
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5) << c.part;
    }
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsAndTheRangeGivesTheLimit)
{
    CScrollBar bar;
    ASSERT_TRUE(
        bar.Create(WS_VISIBLE | SBS_VERT | SBS_LEFTALIGN, CRect(100, 100, 113, 270), CWnd::FromHandle(parent), 1004));
    RECT rc;
    bar.GetWindowRect(&rc);
    // The width of 13 asked for becomes 17, with the left edge kept in place.
    EXPECT_EQ(rc, (RECT { 100, 100, 117, 270 }));
    bar.SetScrollRange(0, 20);
    SCROLLINFO page { sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 5 };
    bar.SetScrollInfo(&page);
    // The last position still shows a full page: 20 - 5 + 1 = 16. Setting 30 is cut down to that.
    EXPECT_EQ(bar.GetScrollLimit(), 16);
    bar.SetScrollPos(30);
    EXPECT_EQ(bar.GetScrollPos(), 16);
    host.MouseMove(POINT { 108, 265 });
    host.MouseDown();
    // Holding the button for a second makes the arrow repeat. The exact number of repeats is left
    // open; the test wants more than five entries, closed by a single look at the last.
    host.Advance(1000);
    host.MouseUp();
    std::vector<Scroll> scrolls = Scrolls(bar.m_hWnd);
    ASSERT_GT(scrolls.size(), 5u);
    EXPECT_EQ(scrolls.front(), (Scroll { SB_LINEDOWN, 0 }));
    EXPECT_EQ(scrolls.back(), (Scroll { SB_ENDSCROLL, 0 }));
}

TEST_F(ScrollBarTest, ATrackbarMovesItselfAndTellsWhenItLetsTheMouseGo)
{
    // Range 0 to 10 along a channel from x 8 to 191 of a 200-wide bar.
    HWND slider = Make(TRACKBAR_CLASS, "", TBS_AUTOTICKS, RECT { 0, 300, 200, 330 }, 1002);
    SendMessage(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessage(slider, TBM_SETPOS, TRUE, 2);
    RECT thumb;
    SendMessage(slider, TBM_GETTHUMBRECT, 0, LPARAM(&thumb));
    POINT onThumb { (thumb.left + thumb.right) / 2, 300 + (thumb.top + thumb.bottom) / 2 };
    struct Case {
        const char* how;
        std::function<void()> act;
        int pos;
        std::vector<Scroll> scrolls;
        bool released;
    };
    const Case cases[] = {
        { "drag",
            [&] {
                // x 172 is (172 - 8) / 183 along the channel, about 8.96 of 10, which gives 9.
                host.Drag(onThumb, POINT { 172, onThumb.y });
            },
            9, { { TB_THUMBTRACK, 5 }, { TB_THUMBTRACK, 9 }, { TB_THUMBPOSITION, 9 }, { TB_ENDTRACK, 0 } }, true },
        { "channel",
            [&] {
                // x 20 is left of the thumb, so the bar goes back a page of 2, from 9 to 7. The
                // key case then steps to 6 without the mouse, hence without NM_RELEASEDCAPTURE.
                host.Click(POINT { 20, onThumb.y });
            },
            7, { { TB_PAGEUP, 0 }, { TB_ENDTRACK, 0 } }, true },
        { "keys", [&] { host.PressKey(VK_LEFT); }, 6, { { TB_LINEUP, 0 }, { TB_ENDTRACK, 0 } }, false },
    };
    for (const Case& c : cases) {
        host.Advance(1000);
        recorder.log.clear();
        notifications.clear();
        c.act();
        EXPECT_EQ(SendMessage(slider, TBM_GETPOS, 0, 0), c.pos) << c.how;
        EXPECT_EQ(Scrolls(slider), c.scrolls) << c.how;
        EXPECT_EQ(NotifyCodes(), c.released ? std::vector<UINT> { NM_RELEASEDCAPTURE } : std::vector<UINT> {}) << c.how;
    }
}

TEST_F(ScrollBarTest, ATrackbarThatAsksBeforeMovingStaysWhenRefused)
{
    HWND slider = Make(TRACKBAR_CLASS, "", TBS_NOTIFYBEFOREMOVE, RECT { 0, 300, 200, 330 }, 1002);
    SendMessage(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SetFocus(slider);
    // Answering TRUE to TRBN_THUMBPOSCHANGING refuses the move and the position stays 0; FALSE
    // lets it go to 1. Both attempts are notified.
    notifyAnswer = TRUE;
    host.PressKey(VK_RIGHT);
    EXPECT_EQ(SendMessage(slider, TBM_GETPOS, 0, 0), 0);
    notifyAnswer = FALSE;
    host.PressKey(VK_RIGHT);
    EXPECT_EQ(SendMessage(slider, TBM_GETPOS, 0, 0), 1);
    EXPECT_EQ(NotifyCodes(), (std::vector<UINT> { TRBN_THUMBPOSCHANGING, TRBN_THUMBPOSCHANGING }));
}

TEST_F(ScrollBarTest, ThePartsGetScrollBarInfoReportsAreWhereThePointerFindsThem)
{
    HWND bar = Make(WC_SCROLLBAR, "", SBS_VERT, RECT { 100, 100, 117, 270 }, 1004);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    SetScrollPos(bar, SB_CTL, 3, TRUE);
    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
    EXPECT_EQ(info.rcScrollBar, (RECT { 100, 100, 117, 270 }));
    EXPECT_EQ(info.dxyLineButton, 17);
    ASSERT_LT(info.xyThumbTop, info.xyThumbBottom);
    struct Case {
        int along;
        WORD code;
    };
    // Offsets count from the bar's top, which is 100 on the screen. They probe the edges between
    // parts: offset 16 is the last pixel of the arrow and 17 already pages, and xyThumbBottom is
    // the first pixel below the thumb.
    const Case cases[] = {
        { info.dxyLineButton - 1, SB_LINEUP },
        { info.dxyLineButton, SB_PAGEUP },
        { info.xyThumbTop, SB_THUMBTRACK },
        { info.xyThumbBottom - 1, SB_THUMBTRACK },
        { info.xyThumbBottom, SB_PAGEDOWN },
    };
    for (const Case& c : cases) {
        host.Advance(1000);
        recorder.log.clear();
        host.Click(POINT { 108, 100 + c.along });
        ASSERT_FALSE(Scrolls(bar).empty()) << c.along;
        EXPECT_EQ(Scrolls(bar).front().code, c.code) << c.along;
    }
    // Object id 0 names the window itself and not a scroll bar, so the call fails.
    EXPECT_FALSE(GetScrollBarInfo(bar, 0, &info));
}

// Notes the mouse messages the program's pre-translation sees for one window.
struct Filtering : CWnd {
    HWND watched { nullptr };
    std::vector<UINT> seen;
    // Messages for the bar are offered to its parent as well, which is how the frame sees them.
    // FALSE lets them go on to the bar.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->hwnd == watched && msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST)
            seen.push_back(msg->message);
        return FALSE;
    }
};

TEST_F(ScrollBarTest, WhileABarTracksAPressItsMouseMessagesPassTheProgramsFiltersBy)
{
    Filtering frame;
    frame.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, 0);
    HWND bar = CreateWindowEx(
        0, WC_SCROLLBAR, "", WS_CHILD | WS_VISIBLE | SBS_VERT, 100, 100, 17, 170, frame.m_hWnd, 1004, nullptr);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    SetScrollPos(bar, SB_CTL, 5, TRUE);
    frame.watched = bar;
    // Puts the pointer on the bar before the list is cleared. Drag then starts with a move to the
    // thumb, which is the WM_MOUSEMOVE expected ahead of the press.
    host.MouseMove(POINT { 108, 150 });
    frame.seen.clear();
    host.Drag(POINT { 108, 185 }, POINT { 108, 215 });
    // The press reaches the program before the bar starts tracking; the rest goes to the bar alone.
    EXPECT_EQ(frame.seen, (std::vector<UINT> { WM_MOUSEMOVE, WM_LBUTTONDOWN }));
    // With the button up, tracking is over, so this move is seen again, as the third message.
    host.MouseMove(POINT { 108, 150 });
    EXPECT_EQ(frame.seen.back(), UINT(WM_MOUSEMOVE));
    EXPECT_EQ(frame.seen.size(), 3u);
    DestroyWindow(bar);
    frame.DestroyWindow();
}

} // namespace
