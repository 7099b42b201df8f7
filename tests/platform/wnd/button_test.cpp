/*
 * Drives buttons and statics with a simulated mouse and keyboard and checks what reaches the
 * parent window and in what order. A test makes a control through the fixture, acts on it through
 * host, then reads the recorder's log or installs a handler that looks at the control while the
 * notification is still being delivered. Time is moved on between clicks so that separate clicks
 * don't join into a double click.
 */
#include "tests/platform/wnd/control_fixture.h"

#include <functional>

namespace {

using ButtonTest = test::ControlTest;

TEST_F(ButtonTest, AnAutomaticButtonChangesItsCheckBeforeTheParentHearsTheClick)
{
    struct Case {
        DWORD type;
        // The check read at three clicks in a row: a three-state box goes 0, 1, 2, 0, an automatic
        // radio button stays at 1, and a plain check box stays at 0 because changing it is left to
        // the parent.
        std::vector<LRESULT> seenAtEachClick;
    };
    const Case cases[] = {
        { BS_AUTOCHECKBOX, { 1, 0, 1 } },
        { BS_CHECKBOX, { 0, 0, 0 } },
        { BS_AUTO3STATE, { 1, 2, 0 } },
        { BS_AUTORADIOBUTTON, { 1, 1, 1 } },
        { BS_PUSHBUTTON, { 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        HWND button = Make(WC_BUTTON, "", c.type, RECT { 10, 10, 100, 30 });
        std::vector<LRESULT> seen;
        // The check is read inside the handler, before the button gets its answer. Reading it
        // after the click would not show whether the change came before or after BN_CLICKED.
        recorder.handlers[{ parent, WM_COMMAND }] = [&](WPARAM wParam, LPARAM lParam) {
            if (HWND(lParam) == button && HIWORD(wParam) == BN_CLICKED)
                seen.push_back(SendMessage(button, BM_GETCHECK, 0, 0));
            return LRESULT(0);
        };
        for (size_t i = 0; i < c.seenAtEachClick.size(); ++i) {
            host.Click(Centre(button));
            host.Advance(600);
        }
        EXPECT_EQ(seen, c.seenAtEachClick) << "type " << c.type;
        DestroyWindow(button);
    }
}

TEST_F(ButtonTest, APressCapturesTheMouseAndOnlyAReleaseOnTheButtonClicks)
{
    HWND button = Make(WC_BUTTON, "确定", BS_PUSHBUTTON, RECT { 100, 100, 175, 123 });
    // A click needs both ends on the button: the second case leaves it before the release, the
    // third comes onto it with the mouse already down, and neither counts.
    struct Case {
        POINT press;
        POINT release;
        size_t clicks;
    };
    const Case cases[] = {
        { { 110, 110 }, { 170, 120 }, 1 },
        { { 110, 110 }, { 300, 300 }, 0 },
        { { 300, 300 }, { 110, 110 }, 0 },
    };
    for (const Case& c : cases) {
        // The log would otherwise carry the first case's click into the counts of the later ones.
        recorder.log.clear();
        host.MouseMove(c.press);
        host.MouseDown();
        bool pressedOnIt = PtInRect(RECT { 100, 100, 175, 123 }, c.press);
        EXPECT_EQ(GetCapture() == button, pressedOnIt);
        host.MouseMove(c.release);
        // Capture and the pushed look are separate. In the drag from 110,110 to 300,300 the button
        // keeps the capture it took at the press, but it must no longer look pushed once the
        // pointer is outside.
        bool pushedNow = (SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
        EXPECT_EQ(pushedNow, pressedOnIt && PtInRect(RECT { 100, 100, 175, 123 }, c.release));
        host.MouseUp();
        host.Advance(600);
        EXPECT_EQ(Commands(button).size(), c.clicks);
        // Holds after every case, including the one where the button never had the capture.
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

// The second press of a double click arrives as WM_LBUTTONDBLCLK, and the button must treat it as
// an ordinary press. The box therefore goes from 0 to 1 and back to 0, with two clicks reported.
TEST_F(ButtonTest, ADoubleClickIsASecondPress)
{
    HWND box = Make(WC_BUTTON, "", BS_AUTOCHECKBOX, RECT { 10, 10, 23, 23 });
    host.DoubleClick(Centre(box));
    EXPECT_EQ(Commands(box), (std::vector<WORD> { BN_CLICKED, BN_CLICKED }));
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
}

TEST_F(ButtonTest, AutomaticRadioButtonsClearTheOthersOfTheirGroupInCreationOrder)
{
    // Groups start at WS_GROUP: {a, b, c}, then {d, e}; f is a plain radio button in the first group.
    std::vector<HWND> radios;
    const DWORD styles[] = { BS_AUTORADIOBUTTON | WS_GROUP, BS_AUTORADIOBUTTON, BS_RADIOBUTTON,
        BS_AUTORADIOBUTTON | WS_GROUP, BS_AUTORADIOBUTTON };
    // Rows are 20 apart and 13 high, so the buttons don't overlap and the centre of one can't hit
    // another.
    for (size_t i = 0; i < std::size(styles); ++i)
        radios.push_back(
            Make(WC_BUTTON, "", styles[i], RECT { 10, LONG(10 + 20 * i), 23, LONG(23 + 20 * i) }, UINT(10 + i)));
    auto checks = [&] {
        std::vector<LRESULT> out;
        for (HWND r : radios)
            out.push_back(SendMessage(r, BM_GETCHECK, 0, 0));
        return out;
    };
    // The plain radio button at index 2 starts checked and must stay so through every step, as
    // automatic ones don't clear it. Index 4 starts checked to show that clicks in the first group
    // leave the second alone.
    SendMessage(radios[2], BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(radios[4], BM_SETCHECK, BST_CHECKED, 0);
    struct Step {
        size_t clicked;
        std::vector<LRESULT> expected;
    };
    // The steps build on one another. Clicking 1 takes the check from 0, clicking 3 takes it from
    // 4 without touching the first group, and clicking the plain button at 2 changes nothing.
    const Step steps[] = {
        { 0, { 1, 0, 1, 0, 1 } },
        { 1, { 0, 1, 1, 0, 1 } },
        { 3, { 0, 1, 1, 1, 0 } },
        { 2, { 0, 1, 1, 1, 0 } },
    };
    for (const Step& step : steps) {
        host.Click(Centre(radios[step.clicked]));
        host.Advance(600);
        EXPECT_EQ(checks(), step.expected) << "after clicking " << step.clicked;
    }
}

TEST_F(ButtonTest, EachWayOfUsingAPushButtonSendsTheMessagesInTheirOrderAndNesting)
{
    HWND button = Make(WC_BUTTON, "确定", BS_PUSHBUTTON, RECT { 100, 100, 175, 123 });
    host.Click(POINT { 400, 400 });
    host.Advance(600);
    test::Watch(button);
    // This replaces the fixture's list, so WM_COMMAND has to be named again.
    recorder.watched = { WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_CAPTURECHANGED, WM_KEYDOWN, WM_KEYUP,
        WM_CHAR, BM_CLICK, WM_COMMAND };
    // The depth is the last value of a Noted and is 0 when left out. A click's WM_COMMAND has 1
    // because it is sent while WM_LBUTTONUP is being handled; under BM_CLICK the same message has
    // 2.
    recorder.noteDepth = true;
    // The button's centre on the screen is 137,111 by whole-number division, which is 37,11 from
    // its corner at 100,100.
    const LPARAM centre = MAKEPOINTLPARAM(37, 11);
    const LPARAM keyDown = 1;
    // A release has a repeat count of 1 with the bits for "was down before" and "is going up".
    const LPARAM keyUp = 1 | KF_REPEAT_BIT | KF_UP_BIT;
    // 7 is the id Make gives when none is passed.
    const test::Noted clicked { parent, WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), LPARAM(button), 1 };
    const test::Noted released { button, WM_CAPTURECHANGED, 0, 0, 1 };
    // Builds the log of a key that doesn't click: down, character, up. A key without a character,
    // such as an arrow, passes 0 and gets no WM_CHAR.
    auto typed = [&](UINT vk, WPARAM ch, LPARAM extended = 0) {
        std::vector<test::Noted> out { { button, WM_KEYDOWN, vk, keyDown | extended } };
        if (ch)
            out.push_back({ button, WM_CHAR, ch, keyDown });
        out.push_back({ button, WM_KEYUP, vk, keyUp | extended });
        return out;
    };
    struct Case {
        const char* how;
        std::function<void()> use;
        std::vector<test::Noted> expected;
    };
    const Case cases[] = {
        { "click", [&] { host.Click(Centre(button)); },
            { { button, WM_LBUTTONDOWN, MK_LBUTTON, centre }, { button, WM_LBUTTONUP, 0, centre }, released,
                clicked } },
        { "double click", [&] { host.DoubleClick(Centre(button)); },
            { { button, WM_LBUTTONDOWN, MK_LBUTTON, centre }, { button, WM_LBUTTONUP, 0, centre }, released, clicked,
                { button, WM_LBUTTONDBLCLK, MK_LBUTTON, centre }, { button, WM_LBUTTONUP, 0, centre }, released,
                clicked } },
        { "drag off",
            [&] {
                host.MouseMove(Centre(button));
                host.MouseDown();
                // Capture keeps the mouse messages coming to the button, so the release at 300,300
                // arrives as client point 200,200. It gives up the capture and sends no click.
                host.MouseMove(POINT { 300, 300 });
                host.MouseUp();
            },
            { { button, WM_LBUTTONDOWN, MK_LBUTTON, centre }, { button, WM_LBUTTONUP, 0, MAKEPOINTLPARAM(200, 200) },
                released } },
        { "space", [&] { host.PressKey(VK_SPACE); },
            { { button, WM_KEYDOWN, VK_SPACE, keyDown }, { button, WM_CHAR, ' ', keyDown },
                { button, WM_KEYUP, VK_SPACE, keyUp }, released, clicked } },
        { "tab", [&] { host.PressKey(VK_TAB); }, typed(VK_TAB, '\t') },
        { "enter", [&] { host.PressKey(VK_RETURN); }, typed(VK_RETURN, '\r') },
        { "escape", [&] { host.PressKey(VK_ESCAPE); }, typed(VK_ESCAPE, 27) },
        { "arrow", [&] { host.PressKey(VK_DOWN); }, typed(VK_DOWN, 0, KF_EXTENDED_BIT) },
        { "BM_CLICK", [&] { SendMessage(button, BM_CLICK, 0, 0); },
            { { button, BM_CLICK, 0, 0 }, { button, WM_LBUTTONDOWN, 0, 0, 1 }, { button, WM_LBUTTONUP, 0, 0, 1 },
                { button, WM_CAPTURECHANGED, 0, 0, 2 },
                { parent, WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), LPARAM(button), 2 } } },
    };
    for (const Case& c : cases) {
        // The key cases need the focus, and it is set before the log is cleared so that nothing it
        // causes is counted.
        SetFocus(button);
        recorder.log.clear();
        c.use();
        host.Advance(600);
        EXPECT_EQ(recorder.log, c.expected) << c.how;
        EXPECT_EQ(GetCapture(), nullptr) << c.how;
    }
}

TEST_F(ButtonTest, AnOwnerDrawnButtonAsksItsParentToDrawEachStateAndTakesStyleChanges)
{
    HWND button = Make(WC_BUTTON, "", BS_PUSHBUTTON, RECT { 10, 10, 60, 40 }, 1001);
    // The type is changed after creation, so the drawing below also proves that BM_SETSTYLE takes
    // effect on a living button.
    SendMessage(button, BM_SETSTYLE, BS_OWNERDRAW, TRUE);
    std::vector<UINT> states;
    // The item rectangle is in client coordinates: 10,10 to 60,40 in the parent becomes 0,0 to
    // 50,30.
    recorder.handlers[{ parent, WM_DRAWITEM }] = [&](WPARAM wParam, LPARAM lParam) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        EXPECT_EQ(wParam, 1001u);
        EXPECT_EQ(item->CtlType, ODT_BUTTON);
        EXPECT_EQ(item->hwndItem, button);
        EXPECT_EQ(item->rcItem, (RECT { 0, 0, 50, 30 }));
        states.push_back(item->itemState);
        return LRESULT(TRUE);
    };
    host.MouseMove(Centre(button));
    host.MouseDown();
    host.MouseUp();
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    // The checks count back from the end, so extra earlier draws do no harm. The last three must
    // be the press, the release and BM_SETSTATE, which pushes the button without the mouse.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[states.size() - 3], ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(states[states.size() - 2], ODS_FOCUS);
    EXPECT_EQ(states.back(), ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(GetWindowLongPtr(button, GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_OWNERDRAW));
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

TEST_F(ButtonTest, AStaticLetsTheMouseThroughUnlessItNotifies)
{
    HWND plain = Make(WC_STATIC, "标签", SS_LEFT, RECT { 10, 10, 100, 30 }, 21);
    HWND notifying = Make(WC_STATIC, "链接", SS_NOTIFY, RECT { 10, 50, 100, 70 }, 22);
    // Added to the fixture's list so that a press falling through to the parent is logged. The
    // count stays at 1 because the notifying static keeps its own press.
    recorder.watched.push_back(WM_LBUTTONDOWN);
    host.Click(Centre(plain));
    host.Advance(600);
    host.Click(Centre(notifying));
    EXPECT_EQ(recorder.Count(parent, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Commands(notifying), (std::vector<WORD> { STN_CLICKED }));
}

} // namespace
