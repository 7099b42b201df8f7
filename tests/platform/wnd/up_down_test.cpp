/*
 * Drives an up-down control with messages, mouse clicks, keys and simulated time, and checks it
 * through its buddy's text and what its parent hears. The fixture joins a spin control to an edit
 * beside it, so a step taken on an arrow shows up as a number in the edit. Most tests start from
 * that pair at position 6. One builds a second pair to check alignment, and the last uses the same
 * parent and host for a tooltip.
 */
#include "tests/platform/wnd/control_fixture.h"

#include "platform/wnd/controls/ccontrols.h"

namespace {

class UpDownTest : public test::ControlTest {
protected:
    UpDownTest()
    {
        // The buddy is joined first, so that the position set last is written into it as text.
        // UDM_SETRANGE packs the upper limit in the low word: the range is 0 to 60.
        SendMessage(spin, UDM_SETBUDDY, WPARAM(buddy), 0);
        SendMessage(spin, UDM_SETRANGE, 0, MAKELPARAM(60, 0));
        SendMessage(spin, UDM_SETPOS, 0, MAKELPARAM(6, 0));
    }
    // The spin control spans y 100 to 120, so 104 falls in its upper half and 116 in its lower.
    POINT UpArrow() const { return POINT { 130, 104 }; }
    POINT DownArrow() const { return POINT { 130, 116 }; }

    HWND buddy { Make(WC_EDIT, "", WS_BORDER, RECT { 50, 100, 120, 120 }, 1) };
    HWND spin { Make(UPDOWN_CLASS, "", UDS_SETBUDDYINT, RECT { 122, 100, 138, 120 }, 1001) };
};

TEST_F(UpDownTest, ThePositionIsReadFromTheBuddyAndAnInvalidTextLeavesTheLastOne)
{
    EXPECT_EQ(TextOf(buddy), "6");
    struct Case {
        const char* text;
        LRESULT position;
        const char* afterUp;
        test::Notification asked;
    };
    // The rows run on one control and build on each other: the click after "12" leaves 13, which
    // "abc" then falls back to. A high word of 1 says the text gave no valid position; 99 is such
    // a text, being above 60. At 60 the parent is still asked, but the text stays.
    const Case cases[] = {
        { "12", MAKELONG(12, 0), "13", { UDN_DELTAPOS, 12, 1 } },
        { "abc", MAKELONG(13, 1), "14", { UDN_DELTAPOS, 13, 1 } },
        { "99", MAKELONG(14, 1), "15", { UDN_DELTAPOS, 14, 1 } },
        { "", MAKELONG(15, 1), "16", { UDN_DELTAPOS, 15, 1 } },
        { " 40 ", MAKELONG(40, 0), "41", { UDN_DELTAPOS, 40, 1 } },
        { "60", MAKELONG(60, 0), "60", { UDN_DELTAPOS, 60, 1 } },
    };
    for (const Case& c : cases) {
        SetWindowText(buddy, c.text);
        EXPECT_EQ(SendMessage(spin, UDM_GETPOS, 0, 0), c.position) << "'" << c.text << "'";
        notifications.clear();
        host.Click(UpArrow());
        // A second passes after the click, so a repeat left running would add notifications to the
        // one expected.
        host.Advance(1000);
        EXPECT_EQ(TextOf(buddy), c.afterUp) << "'" << c.text << "'";
        EXPECT_EQ(notifications, std::vector<test::Notification> { c.asked }) << "'" << c.text << "'";
    }
}

TEST_F(UpDownTest, TheParentHearsTheStepBeforeTheBuddyChangesAndMayRefuseIt)
{
    std::vector<CString> buddyWhenAsked;
    // A nonzero answer refuses the step. Up from 6 is allowed; down from 7 is refused, so the
    // buddy keeps 7 and the parent hears only SB_ENDSCROLL for it.
    recorder.handlers[{ parent, WM_NOTIFY }] = [&](WPARAM, LPARAM lParam) {
        buddyWhenAsked.push_back(TextOf(buddy));
        return LRESULT(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta < 0);
    };
    host.Click(UpArrow());
    host.Advance(1000);
    host.Click(DownArrow());
    EXPECT_EQ(buddyWhenAsked, (std::vector<CString> { "6", "7" }));
    EXPECT_EQ(TextOf(buddy), "7");
    EXPECT_EQ(Scrolls(spin),
        (std::vector<test::Scroll> { { SB_THUMBPOSITION, 7 }, { SB_ENDSCROLL, 7 }, { SB_ENDSCROLL, 7 } }));
}

TEST_F(UpDownTest, AHeldArrowRepeatsWithGrowingSteps)
{
    CSpinButtonCtrl wide;
    wide.Attach(spin);
    // The fixture's limit of 60 would stop the count too early to measure the faster steps.
    wide.SetRange32(0, 1000);
    wide.SetPos32(0);
    host.MouseMove(UpArrow());
    host.MouseDown();
    host.Advance(1900);
    int slow = wide.GetPos32();
    host.Advance(1000);
    int fast = wide.GetPos32() - slow;
    host.MouseUp();
    wide.Detach();
    EXPECT_GT(slow, 10);
    EXPECT_LT(slow, 20);
    // At least nine steps of five in the second after the first 1900 ms.
    EXPECT_GE(fast, 5 * 9);
}

TEST_F(UpDownTest, AlignedToItsBuddyItTakesAPlaceInsideIt)
{
    HWND field = Make(WC_EDIT, "", WS_BORDER, RECT { 50, 200, 150, 220 }, 2);
    HWND aligned = Make(
        UPDOWN_CLASS, "", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS, RECT { 0, 0, 16, 10 }, 3);
    // UDS_AUTOBUDDY picked the edit made just before it. The control keeps its width of 16, takes
    // the edit's height and its right end, and the edit shrinks from 150 to 134.
    EXPECT_EQ(HWND(SendMessage(aligned, UDM_GETBUDDY, 0, 0)), field);
    RECT rc;
    GetWindowRect(aligned, &rc);
    EXPECT_EQ(rc, (RECT { 134, 200, 150, 220 }));
    GetWindowRect(field, &rc);
    EXPECT_EQ(rc, (RECT { 50, 200, 134, 220 }));
    SendMessage(aligned, UDM_SETRANGE32, 0, 5000);
    SendMessage(aligned, UDM_SETPOS32, 0, 1234);
    EXPECT_EQ(TextOf(field), "1,234");
    SetFocus(field);
    host.PressKey(VK_DOWN);
    EXPECT_EQ(TextOf(field), "1,233");
}

TEST_F(UpDownTest, ATooltipShowsItsToolsTextWhenThePointerRestsOnIt)
{
    CWnd* owner = CWnd::FromHandle(parent);
    HWND button = Make(WC_BUTTON, "确定", BS_PUSHBUTTON, RECT { 300, 300, 375, 323 }, 9);
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(owner));
    RECT tool { 0, 0, 75, 23 };
    tip.AddTool(CWnd::FromHandle(button), "第一", &tool, 1);
    tip.UpdateTipText("第二", CWnd::FromHandle(button), 1);
    EXPECT_EQ(tip.GetToolCount(), 1);
    CString text;
    tip.GetText(text, CWnd::FromHandle(button), 1);
    EXPECT_EQ(text, "第二");
    auto rest = [&](POINT at) {
        // The relayed message carries client coordinates, hence the button's corner at 300,300 is
        // taken off.
        MSG moved { button, WM_MOUSEMOVE, 0, MAKEPOINTLPARAM(at.x - 300, at.y - 300) };
        host.MouseMove(at);
        tip.RelayEvent(&moved);
        host.Advance(700);
    };
    struct Case {
        bool active;
        POINT at;
        bool shown;
    };
    // Each row moves the pointer to a new place: over the tool while inactive, over it while
    // active, then off it, which hides the tip.
    for (Case c : { Case { false, { 320, 310 }, false }, Case { true, { 330, 310 }, true },
             Case { true, { 500, 400 }, false } }) {
        tip.Activate(c.active);
        rest(c.at);
        EXPECT_EQ(tip.IsWindowVisible() != FALSE, c.shown) << c.at.x;
    }
}

} // namespace
