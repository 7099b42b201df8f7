/*
 * Turns the simulated wheel and checks from the recorder's log which windows hear it and what
 * scrolling follows. A turn starts at the focus window and climbs its parents until one takes it;
 * a window that scrolls turns it into line steps closed by one SB_ENDSCROLL. The pointer matters
 * only where a window owns scroll bar controls, to choose among them. The fixture's helpers reduce
 * the log to the windows reached and the runs of scroll codes, which the tables of cases compare.
 */
#include "tests/platform/wnd/control_fixture.h"

#include "platform/wnd/wheel_api.h"

#include <functional>

namespace {

using test::Scroll;

class WheelTest : public test::ControlTest {
protected:
    // The helpers below read the log, so a message they look for must be listed here. WM_HSCROLL
    // is included so that a horizontal bar wrongly scrolled would show.
    WheelTest() { recorder.watched = { WM_MOUSEWHEEL, WM_VSCROLL, WM_HSCROLL }; }

    // The wheel messages noted, by window, in order.
    std::vector<HWND> WheelsHeard() const
    {
        std::vector<HWND> heard;
        for (const test::Noted& n : recorder.log)
            if (n.message == WM_MOUSEWHEEL)
                heard.push_back(n.hwnd);
        return heard;
    }

    // The scroll messages noted: where they went, who sent them (lParam) and their codes.
    struct Scrolled {
        HWND to { nullptr };
        HWND from { nullptr };
        std::vector<WORD> codes;
        friend bool operator==(const Scrolled&, const Scrolled&) = default;
    };
    std::vector<Scrolled> ScrollsHeard() const
    {
        std::vector<Scrolled> heard;
        for (const test::Noted& n : recorder.log) {
            if (n.message != WM_VSCROLL && n.message != WM_HSCROLL)
                continue;
            // Consecutive messages with the same receiver and sender join one entry: three
            // SB_LINEDOWN and an SB_ENDSCROLL from one bar give a single Scrolled with four codes.
            // A change of either starts a new entry, so the order of turns is kept.
            if (heard.empty() || heard.back().to != n.hwnd || heard.back().from != HWND(n.lParam))
                heard.push_back(Scrolled { n.hwnd, HWND(n.lParam), {} });
            heard.back().codes.push_back(LOWORD(n.wParam));
        }
        return heard;
    }
};

TEST_F(WheelTest, TheWheelGoesToTheFocusWindowWhereverThePointerIsAndUpItsParentsUntilOneTakesIt)
{
    HWND outer = Child(parent, RECT { 10, 10, 300, 200 });
    HWND inner = Child(outer, RECT { 10, 10, 100, 100 });
    HWND elsewhere = Child(parent, RECT { 320, 10, 600, 200 });
    const POINT overElsewhere { 400, 100 };
    struct Case {
        const char* who;
        HWND taker;
        std::vector<HWND> heard;
    } cases[] = {
        { "nobody takes it", nullptr, { inner, outer, parent } },
        { "the parent takes it", outer, { inner, outer } },
        { "the focus window takes it", inner, { inner } },
    };
    SetFocus(inner);
    // Shift stays down through all the cases, which is why each message must carry MK_SHIFT.
    host.KeyDown(VK_SHIFT);
    for (const Case& c : cases) {
        // The last case's taker must go, or it would stop the turn in this one too.
        recorder.handlers.clear();
        // A handler that answers 0 takes the message, and the climb ends there. With no taker the
        // turn passes from inner through outer to parent.
        if (c.taker)
            recorder.handlers[{ c.taker, WM_MOUSEWHEEL }] = [](WPARAM, LPARAM) { return LRESULT(0); };
        recorder.log.clear();
        host.Wheel(overElsewhere, -2);
        EXPECT_EQ(WheelsHeard(), c.heard) << c.who;
        // Each window hears the same turn: two notches toward the user with Shift held, at the pointer's
        // screen point.
        for (const test::Noted& n : recorder.log) {
            // Two notches toward the user arrive as one message of -240, not as two of -120.
            EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(n.wParam), -2 * WHEEL_DELTA) << c.who;
            EXPECT_EQ(GET_KEYSTATE_WPARAM(n.wParam), MK_SHIFT) << c.who;
            EXPECT_EQ(CPoint(n.lParam), CPoint(overElsewhere)) << c.who;
        }
    }
    EXPECT_EQ(recorder.Count(elsewhere, WM_MOUSEWHEEL), 0);
}

TEST_F(WheelTest, EachScrollingWindowScrollsTheSystemsLinesANotchAsItsArrowsWould)
{
    UINT perNotch = 0;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0));
    // The code lists below are written for three lines a notch: one notch gives three steps, two
    // give six, and either ends with a single SB_ENDSCROLL.
    ASSERT_EQ(perNotch, 3u);
    const std::vector<WORD> threeDown { SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL };
    const std::vector<WORD> sixUp { SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_ENDSCROLL };

    HWND focusedBar = Make(WC_SCROLLBAR, "", SBS_VERT | WS_TABSTOP, RECT { 20, 20, 37, 200 }, 1);
    HWND listBar = Make(WC_SCROLLBAR, "", SBS_VERT, RECT { 300, 20, 317, 200 }, 2);
    HWND farBar = Make(WC_SCROLLBAR, "", SBS_VERT, RECT { 500, 20, 517, 200 }, 3);
    // Without SBS_VERT this bar is horizontal, and the wheel must leave it alone even when it has
    // the focus.
    HWND sideways = Make(WC_SCROLLBAR, "", WS_TABSTOP, RECT { 20, 250, 200, 267 }, 4);
    // This window's bar is part of its own frame, so its WM_VSCROLL goes to the window itself with
    // a null lParam, where a bar control's goes to the parent with the bar's handle.
    HWND view = Child(parent, RECT { 20, 300, 200, 440 }, "Rec", 5, WS_VISIBLE | WS_VSCROLL);
    HWND plain = Child(parent, RECT { 300, 300, 400, 440 }, "Rec", 6);
    // A scroll bar control starts with an empty range, so each is given room to move.
    for (HWND bar : { focusedBar, listBar, farBar, sideways })
        SetScrollRange(bar, SB_CTL, 0, 20, TRUE);

    // The bars stand at x 20, 300 and 500, from y 20 to 200. From 150,100 the nearest to the right
    // is listBar; from 400,100 that one is passed and farBar is next; 308,100 lies on listBar,
    // which counts. At y 230, or at x 600, no bar qualifies. A bar or view with the focus scrolls
    // wherever the pointer is, so those rows keep it away at 600,400.
    struct Case {
        const char* where;
        HWND focus;
        POINT pointer;
        int notches;
        std::vector<Scrolled> heard;
    } cases[] = {
        { "a vertical bar with the focus", focusedBar, { 600, 400 }, -1, { { parent, focusedBar, threeDown } } },
        { "a vertical bar, two notches up", focusedBar, { 600, 400 }, 2, { { parent, focusedBar, sixUp } } },
        { "a window with WS_VSCROLL", view, { 600, 400 }, -1, { { view, nullptr, threeDown } } },
        // The window that owns bars: the nearest bar on the pointer's right, at the pointer's height.
        { "beside a list's bar", parent, { 150, 100 }, -1, { { parent, listBar, threeDown } } },
        { "on a list's bar", parent, { 308, 100 }, -1, { { parent, listBar, threeDown } } },
        { "between two bars", parent, { 400, 100 }, -1, { { parent, farBar, threeDown } } },
        { "a child of the owner, beside its bar", plain, { 350, 150 }, -1, { { parent, farBar, threeDown } } },
        { "below every bar", parent, { 150, 230 }, -1, {} },
        { "right of every bar", parent, { 600, 100 }, -1, {} },
        { "a horizontal bar with the focus", sideways, { 100, 258 }, -1, {} },
    };
    for (const Case& c : cases) {
        SetFocus(c.focus);
        recorder.log.clear();
        host.Wheel(c.pointer, c.notches);
        EXPECT_EQ(ScrollsHeard(), c.heard) << c.where;
    }
}

TEST_F(WheelTest, ABarThatTakesItsStepAwayOnTheFirstLineHearsNoMoreOfTheTurn)
{
    HWND bar = Make(WC_SCROLLBAR, "", SBS_VERT | WS_TABSTOP, RECT { 20, 20, 37, 200 }, 1);
    SetScrollRange(bar, SB_CTL, 0, 20, TRUE);
    int heard = 0;
    // One notch would send three lines and an SB_ENDSCROLL. The parent destroys the bar during the
    // first, so the count of 1 shows that the sender checks the bar again before each further
    // message, the closing one included.
    recorder.handlers[{ parent, WM_VSCROLL }] = [&](WPARAM, LPARAM) {
        ++heard;
        DestroyWindow(bar);
        return LRESULT(0);
    };
    SetFocus(bar);
    host.Wheel(POINT { 28, 100 }, -1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(IsWindow(bar));
}

} // namespace
