/*
 * Drives the simulated controls through a headless host, by mouse, keyboard and hand-sent
 * messages, and checks which callback slots run, in what order and with what state. The slots
 * write strings to one shared log, which the fixture's constructor empties before each test.
 * NotingParent stands behind the controls and records the notifications they did not take, so most
 * tests compare two records: what the slot saw and what leaked to the parent. The last two tests
 * open a scripted question and look at registration, fonts and background painting instead.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/controls/static_trans.h"
#include "engine/question_kit.h"

using namespace enginetest;

namespace {

// Slots are written here as lambdas without captures, so they reach their results through this
// function-local static rather than through the fixture. It outlives each test, hence the
// clearing.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// A parent that notes the notifications its children leave to it (after they were offered back to them).
class NotingParent : public CWnd {
public:
    // A borderless pop-up at the screen's origin: client and screen coordinates coincide, so a
    // rectangle given to Create can be clicked with the same numbers.
    NotingParent() { CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, 0); }

    // Codes from WM_COMMAND and WM_NOTIFY share this one list, in order of arrival.
    std::vector<UINT> heard;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The base class offers the command back to the child first; TRUE means the child took it,
        // and it must not count as heard.
        if (CWnd::OnCommand(wParam, lParam))
            return TRUE;
        heard.push_back(HIWORD(wParam));
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (CWnd::OnNotify(wParam, lParam, result))
            return TRUE;
        heard.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
        return FALSE;
    }
};

// The controls here belong to no question (none is current) and live on the stack.
class SimulatedControlTest : public QuestionTest {
protected:
    SimulatedControlTest() { Log().clear(); }

    static POINT Centre(const CWnd& wnd)
    {
        RECT rc;
        wnd.GetWindowRect(&rc);
        return POINT { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    }
    // Moves the host's clock on by 600 ms, so that clicks in a loop are spaced apart in time
    // instead of falling at one instant.
    void Settle() { host.Advance(600); }

    NotingParent parent;
};

TEST_F(SimulatedControlTest, ACheckBoxOrRadioButtonReportsItsClickAfterItsStateChangedAndKeepsItFromTheParent)
{
    // The check states the slot reads on three clicks in a row, starting from unchecked. A check
    // box toggles, giving 1, 0, 1; a lone radio button stays set, giving 1, 1, 1. A slot called
    // before the change would log 0 first.
    struct Case {
        DWORD style;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        { BS_AUTOCHECKBOX, { "1", "0", "1" } },
        { BS_AUTORADIOBUTTON, { "1", "1", "1" } },
    };
    for (const Case& c : cases) {
        // Static so that the lambda below can name it without a capture; it is pointed at the new
        // button on each turn.
        static CButtonEx* current;
        CButtonEx button;
        current = &button;
        button.Create("复选框", WS_CHILD | WS_VISIBLE | c.style, RECT { 10, 10, 23, 23 }, &parent, 1001);
        // The comma expression runs push_back, which returns nothing, and then yields the 0 the
        // slot has to return. The other slots here use the same form.
        button.m_pfnClick = [](CWnd*) { return Log().push_back(std::to_string(current->GetCheck())), 0; };
        Log().clear();
        parent.heard.clear();
        for (int i = 0; i < 3; ++i) {
            host.Click(Centre(button));
            Settle();
        }
        EXPECT_EQ(Log(), c.seen) << c.style;
        EXPECT_EQ(parent.heard, std::vector<UINT> {}) << c.style;
    }
    // A plain button leaves its click to the parent.
    CButton plain;
    // The loop's buttons are gone with their scope, so this one can take over their rectangle and
    // identifier.
    plain.Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, RECT { 10, 10, 23, 23 }, &parent, 1001);
    parent.heard.clear();
    host.Click(Centre(plain));
    // BN_CLICKED is 0, so the expected list holds one zero and is not the empty list checked
    // above.
    EXPECT_EQ(parent.heard, std::vector<UINT> { BN_CLICKED });
}

TEST_F(SimulatedControlTest, AnEditReportsEachChangeAndTakesEnterThroughItsSlotWhenItHasOne)
{
    CEditEx edit;
    edit.Create(kEditMultiLine, RECT { 10, 10, 200, 60 }, &parent, 1);
    edit.m_pfnChange = [](CWnd* e) {
        CString text;
        e->GetWindowText(text);
        return Log().push_back(text.str()), 0;
    };
    // Focus is needed before typing, and the record is cleared afterwards so that nothing from
    // creation or focusing stays in it.
    edit.SetFocus();
    parent.heard.clear();
    host.TypeText("ab");
    EXPECT_EQ(Log(), (std::vector<std::string> { "a", "ab" }));
    host.PressKey(VK_RETURN); // no Enter slot: the field takes the line break
    CString text;
    edit.GetWindowText(text);
    // "ab" and a line break of two characters, carriage return and line feed.
    EXPECT_EQ(text.GetLength(), 4);

    edit.m_pfnEnter = [](CWnd*) { return Log().push_back("Enter"), 0; };
    // Drops what the line break logged, so that the next check sees the second Enter alone.
    Log().clear();
    host.PressKey(VK_RETURN);
    edit.GetWindowText(text);
    EXPECT_EQ(Log(), std::vector<std::string> { "Enter" });
    // Still 4: with the slot set, the key adds no second break, which would have made it 6, and
    // the log shows no change report either.
    EXPECT_EQ(text.GetLength(), 4);
    host.Click(POINT { 400, 400 }); // the field loses the focus
    // Just these three codes are ruled out; the parent may hear others, such as a focus gained.
    for (UINT code : parent.heard)
        EXPECT_TRUE(code != EN_CHANGE && code != EN_UPDATE && code != EN_KILLFOCUS) << code;

    // Its colours: black on white.
    CDC* dc = edit.GetDC();
    // Sent by hand to the parent, as an edit does before it paints. The answer comes back by two
    // ways: the brush as the result, the text and background colours as settings left on the
    // device context.
    auto* brush = reinterpret_cast<CBrush*>(parent.SendMessage(WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(edit.m_hWnd)));
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->Color(), RGB(255, 255, 255));
    EXPECT_EQ(dc->GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc->GetTextColor(), RGB(0, 0, 0));
    edit.ReleaseDC(dc);
}

TEST_F(SimulatedControlTest, AListReportsTypingASelectionChangeAndAConfirmedChoiceButNotTheProgramsSelection)
{
    CComboBox_Ex combo;
    combo.Create(0x50210002, RECT { 20, 20, 220, 140 }, &parent, 1005);
    for (const char* item : { "小", "中", "大" })
        combo.AddString(item);
    combo.m_pfnEditChange = [](CWnd*) { return Log().push_back("edit"), 0; };
    combo.m_pfnSelChange
        = [](CWnd* c) { return Log().push_back("sel " + std::to_string(static_cast<CComboBox*>(c)->GetCurSel())), 0; };
    combo.m_pfnSelEndOk = [](CWnd*) { return Log().push_back("ok"), 0; };
    // Selecting from code must log nothing. It also sets the start for the key below: one down
    // from 1 gives 2.
    combo.SetCurSel(1);
    EXPECT_EQ(Log(), std::vector<std::string> {});
    combo.SetFocus();
    host.PressKey(VK_DOWN);
    // The confirmation comes before the selection change, and the new index can already be read in
    // the latter.
    EXPECT_EQ(Log(), (std::vector<std::string> { "ok", "sel 2" }));
    Log().clear();
    // Gives the handles of the text field and the list inside the combo box, which the test needs
    // to focus and click them directly.
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    ::SetFocus(info.hwndItem);
    host.TypeText("x");
    EXPECT_EQ(Log(), std::vector<std::string> { "edit" });
    Log().clear();
    POINT button { (info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2 };
    // The button's rectangle is relative to the combo box, while host clicks take screen points.
    combo.ClientToScreen(&button);
    host.Click(button);
    RECT list;
    ::GetWindowRect(info.hwndList, &list);
    int row = int(combo.SendMessage(CB_GETITEMHEIGHT));
    // One pixel past the list's top edge and half a row down is the middle of the first row, hence
    // index 0 below.
    host.Click(POINT { list.left + 20, list.top + 1 + row / 2 });
    EXPECT_EQ(Log(), (std::vector<std::string> { "ok", "sel 0" }));
    for (UINT code : parent.heard)
        EXPECT_TRUE(code != CBN_SELCHANGE && code != CBN_EDITCHANGE && code != CBN_SELENDOK) << code;
}

TEST_F(SimulatedControlTest, AScrollBarMovesByOneOrSixAndStopsOneShortOfItsLimitExceptForTheThumb)
{
    // The thumb value counts for the two thumb codes only; the other rows leave it at 0. Both page
    // rows end at a stop: 5 goes up to 0, and 0 goes down to 4, one short of the limit.
    struct Case {
        UINT code;
        int pos;
        int thumb;
        int next;
    };
    // Range 0 to 5 without a page: the limit is 5.
    const Case cases[] = {
        { SB_LINEUP, 0, 0, 0 },
        { SB_LINEUP, 3, 0, 2 },
        { SB_LINEDOWN, 3, 0, 4 },
        { SB_LINEDOWN, 4, 0, 4 },
        { SB_PAGEUP, 5, 0, 0 },
        { SB_PAGEDOWN, 0, 0, 4 },
        { SB_THUMBPOSITION, 1, 5, 5 },
        { SB_THUMBTRACK, 1, 3, 3 },
        { SB_TOP, 4, 0, 0 },
        { SB_BOTTOM, 0, 0, 4 },
        { SB_ENDSCROLL, 2, 0, 2 },
    };
    // The calculation is static and needs no window, so the whole table runs before a bar exists.
    for (const Case& c : cases)
        EXPECT_EQ(CScrollBarEx::NextPosition(c.code, c.pos, c.thumb, 5), c.next) << c.code << " from " << c.pos;

    CScrollBarEx bar;
    bar.Create(0x50000003, RECT { 400, 100, 417, 300 }, &parent, 1004);
    bar.SetScrollRange(0, 5, TRUE);
    bar.m_pfnVScroll
        = [](CWnd* b) { return Log().push_back(std::to_string(static_cast<CScrollBar*>(b)->GetScrollPos())), 0; };
    RECT rc;
    bar.GetWindowRect(&rc);
    for (int i = 0; i < 6; ++i) {
        // Four pixels above the bottom edge lies the lower arrow. Six clicks from 0 give 1, 2, 3,
        // 4, 4, 4.
        host.Click(POINT { (rc.left + rc.right) / 2, rc.bottom - 4 });
        Settle();
    }
    EXPECT_EQ(bar.GetScrollPos(), 4);
    // The first report already reads 1, so the slot runs after the position has moved.
    EXPECT_EQ(Log().front(), "1");
    EXPECT_EQ(Log().size(), 12u) << "a line down and the end of the scroll, each reported";
    // Only the thumb reaches the limit itself.
    parent.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), LPARAM(bar.m_hWnd));
    // The position 5 travels in the high word of wParam, and the bar is found through lParam. It
    // goes one beyond where the clicks stopped.
    EXPECT_EQ(bar.GetScrollPos(), 5);
    EXPECT_EQ(parent.heard, std::vector<UINT> {});
}

TEST_F(SimulatedControlTest, ASliderReportsItsReleaseAndAScrollMessageSentToItself)
{
    CSliderCtrlEx slider;
    slider.Create(0x50000000, RECT { 0, 300, 200, 330 }, &parent, 1002);
    slider.SetRange(0, 10, TRUE);
    slider.m_pfnRelease = [](CWnd* s) {
        return Log().push_back("release " + std::to_string(static_cast<CSliderCtrl*>(s)->GetPos())), 0;
    };
    slider.m_pfnScroll = [](CWnd*) { return Log().push_back("scroll"), 0; };
    host.Click(POINT { 180, 315 });
    // The exact position depends on the slider's layout, so the test asks only that it moved and
    // compares the log with whatever GetPos answers.
    EXPECT_GT(slider.GetPos(), 0);
    EXPECT_EQ(Log(), std::vector<std::string> { "release " + std::to_string(slider.GetPos()) });
    EXPECT_EQ(parent.heard, std::vector<UINT> {});
    Log().clear();
    // Goes to the slider itself and not by way of the parent; this runs the scroll slot, which the
    // click above left alone.
    slider.SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Log(), std::vector<std::string> { "scroll" });
}

TEST_F(SimulatedControlTest, ASpinButtonMovesItsBuddysNumberByOneAfterItsSlotSawTheOldText)
{
    CEditEx buddy;
    buddy.Create(kEditPlain | WS_BORDER, RECT { 50, 100, 120, 120 }, &parent, 1);
    CSpinButtonCtrlEx spin;
    spin.Create(0x50000000, RECT { 122, 100, 138, 120 }, &parent, 1001);
    spin.SetBuddy(&buddy);
    spin.SetRange32(0, 100);
    static CEditEx* buddyOf;
    // The slot has no capture, so it finds the edit through this static pointer.
    buddyOf = &buddy;
    spin.m_pfnDelta = [](CWnd*) {
        CString text;
        buddyOf->GetWindowText(text);
        return Log().push_back(text.str()), 0;
    };
    // Only a delta of 1 or -1 moves the number; 0 and 5 leave it. Empty text stays empty, while
    // "abc" counts as 0 and becomes 1. The range set above does not hold the text back: 120
    // becomes 121. The format shapes the result, so 7 with "%02d" becomes 08.
    struct Case {
        const char* text;
        int delta;
        const char* format;
        const char* after;
    };
    const Case cases[] = {
        { "5", 1, "%d", "6" },
        { "5", -1, "%d", "4" },
        { "5", 0, "%d", "5" },
        { "5", 5, "%d", "5" },
        { "", 1, "%d", "" },
        { "abc", 1, "%d", "1" },
        { "120", 1, "%d", "121" },
        { "7", 1, "%02d", "08" },
    };
    for (const Case& c : cases) {
        buddy.SetWindowText(c.text);
        spin.m_strFormat = c.format;
        Log().clear();
        NMUPDOWN change;
        change.hdr = NMHDR { spin.m_hWnd, 1001, UDN_DELTAPOS };
        change.iDelta = c.delta;
        // A hand-made notification lets the table choose deltas freely. The parent reflects it to
        // the spin button.
        LRESULT allowed = parent.SendMessage(WM_NOTIFY, 1001, LPARAM(&change));
        CString text;
        buddy.GetWindowText(text);
        EXPECT_EQ(text, c.after) << c.text << " " << c.delta;
        // The slot runs in every row, even where the text stays as it was, and sees the text from
        // before the step.
        EXPECT_EQ(Log(), std::vector<std::string> { c.text });
        EXPECT_EQ(allowed, 0);
    }
    // A click on the upper arrow does the same.
    buddy.SetWindowText("9");
    spin.m_strFormat = "%d";
    RECT rc;
    spin.GetWindowRect(&rc);
    host.Click(POINT { (rc.left + rc.right) / 2, rc.top + 3 });
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, "10");
    EXPECT_EQ(parent.heard, std::vector<UINT> {});
}

TEST_F(SimulatedControlTest, EveryControlRegistersWithTheCurrentQuestionAndTakesItsFontButTheLabelDoesNeither)
{
    Install(kScriptedQuestion, Screens({ {}, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion));
    CFrame* frame = CurrentFrame();
    size_t before = question->m_windows.size();
    std::vector<CWnd*> made = {
        CheckBox(frame, { 10, 10, 23, 23 }),
        RadioButton(frame, { 10, 30, 23, 43 }),
        Edit(frame, { 50, 10, 150, 30 }),
        Combo(frame, { 50, 40, 150, 140 }, { .items = { "a" } }),
        ScrollBar(frame, { 200, 10, 217, 100 }, { .max = 3 }),
        Slider(frame, { 250, 10, 400, 40 }, { .max = 3 }),
    };
    // Added after the list is built because it needs the edit, the third entry, as its buddy.
    made.push_back(Spin(frame, { 150, 10, 166, 30 }, static_cast<CEditEx*>(made[2]), {}));
    EXPECT_EQ(question->m_windows.size(), before + made.size());
    for (CWnd* control : made)
        EXPECT_EQ(control->GetFont(), g_pSimFont);

    CStaticTrans label;
    label.Create("标签", WS_CHILD | WS_VISIBLE, RECT { 300, 300, 400, 320 }, frame);
    EXPECT_EQ(question->m_windows.size(), before + made.size());
    EXPECT_NE(label.GetFont(), g_pSimFont);
    // The label lives on the stack and is not in the question's list, so it is taken down here
    // while its parent still exists.
    label.DestroyWindow();
}

TEST_F(SimulatedControlTest, ATransparentLabelShowsItsParentsBackgroundAndAColouredOneItsColour)
{
    Install(kScriptedQuestion, Screens({ {}, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion));
    CFrame* frame = CurrentFrame();
    // Compared below with the label's pixel (5,5), which lies over (305,305) of the frame, so the
    // check rests on the background having one colour there.
    COLORREF screen = frame->m_hBackground->GetPixel(300, 300);
    CStaticTrans label;
    // An empty caption keeps letters off the sampled pixel.
    label.Create("", WS_CHILD | WS_VISIBLE, RECT { 300, 300, 400, 320 }, frame);
    EXPECT_EQ(host.Snapshot(label.m_hWnd)->GetPixel(5, 5), screen);
    label.SetBkColor(RGB(0, 200, 0));
    label.Invalidate();
    EXPECT_EQ(host.Snapshot(label.m_hWnd)->GetPixel(5, 5), RGB(0, 200, 0));
    label.DestroyWindow();
}

} // namespace
