/*
 * Drives dialogs with simulated input and checks how a message climbs the window filters, which
 * keys the dialog manager takes, and how modal and modeless dialogs open, move the focus and
 * close. The fixture registers a template of recording windows. The filters write their names into
 * a vector owned by the test, so its order is the order of the walk, while the recorder shows what
 * reached the windows themselves. Tests of modal dialogs hand their actions to WhenIdle before
 * calling DoModal, because DoModal returns only once the dialog has ended.
 */
#include "tests/platform/wnd/recorder.h"

#include "platform/wnd/cdialog.h"
#include "platform/wnd/controls/control_api.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/dialog_manager.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kTestDialog = 9100;
constexpr UINT kFirstEdit = 11;
constexpr UINT kSecondEdit = 12;
constexpr UINT kLabel = 13;

class DialogTest : public ::testing::Test, protected test::LayerFixture {
protected:
    DialogTest()
    {
        recorder.watched = { WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN };
        DWORD control = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        // The label stands between the two edits and is the one item without WS_TABSTOP, so a Tab
        // from the first edit reaches the second only if the dialog manager skips it.
        RegisterDialogTemplate(
            DialogTemplate { kTestDialog, WS_POPUP | WS_VISIBLE | DS_SETFONT, 0, 10, 10, 200, 100, "", "宋体", 9,
                { DialogItemTemplate { "Rec", "", kFirstEdit, 10, 10, 50, 14, control, 0 },
                    DialogItemTemplate { "Rec", "", kLabel, 10, 30, 50, 14, WS_CHILD | WS_VISIBLE, 0 },
                    DialogItemTemplate { "Rec", "", kSecondEdit, 10, 50, 50, 14, control, 0 } } });
    }
};

// Notes each filter that looks at a message, and takes none.
struct Watching : CWnd {
    explicit Watching(std::vector<CString>& seen, const char* name)
        : m_seen(seen)
        , m_name(name)
    {
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        // Only presses are noted. Noting the releases too would put each name in the list twice
        // for one click or key.
        if (msg->message == WM_KEYDOWN || msg->message == WM_LBUTTONDOWN)
            m_seen.push_back(m_name);
        // FALSE passes the message on to the next window up; TRUE would end the walk here.
        return FALSE;
    }
    // Held by reference, so the vector has to be declared before the window that writes to it.
    std::vector<CString>& m_seen;
    CString m_name;
};

// A dialog that notes when its filter is asked and which of OnOK and OnCancel closed it. With
// m_keep set, Enter and Esc bypass CDialog's filter, which is the way to the dialog manager, and
// so close nothing.
struct WatchedDialog : CDialog {
    WatchedDialog(std::vector<CString>& seen, bool keepEnterAndEsc)
        : CDialog(kTestDialog)
        , m_seen(seen)
        , m_keep(keepEnterAndEsc)
    {
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN || msg->message == WM_LBUTTONDOWN)
            m_seen.push_back("dialog");
        // As the simulated screens do: Enter and Esc go to the plain window filter only.
        if (m_keep && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            return CWnd::PreTranslateMessage(msg);
        return CDialog::PreTranslateMessage(msg);
    }
    void OnOK() override
    {
        m_closedBy = IDOK;
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_closedBy = IDCANCEL;
        CDialog::OnCancel();
    }
    std::vector<CString>& m_seen;
    bool m_keep;
    // Stays 0 while neither OnOK nor OnCancel has run; IDOK and IDCANCEL are both nonzero, so 0
    // can stand for "still open".
    int m_closedBy { 0 };
};

TEST_F(DialogTest, ThePreTranslateWalkGoesUpThroughParentsAndOwners)
{
    std::vector<CString> seen;
    Watching owner(seen, "owner");
    owner.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, 0);
    Watching popup(seen, "popup");
    popup.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 400, 0, 300, 300, owner.m_hWnd, 0);
    Watching child(seen, "child");
    child.Create("Rec", "", WS_VISIBLE, RECT { 10, 10, 100, 100 }, &popup, 1);
    // A bare window with no filter object of its own. The walk starts from it, and the first name
    // noted is its parent's.
    HWND plain = Child(child.m_hWnd, RECT { 0, 0, 20, 20 });
    // The popup starts at x 400, the child 10 further in and the plain window at the child's
    // corner, so it covers 410 to 430 across and 10 to 30 down. The click lands 5 pixels inside
    // it.
    host.Click(POINT { 415, 15 });
    // The child reaches the popup as its parent, but the popup reaches the owner only through
    // ownership, since a popup is not a child of its owner.
    EXPECT_EQ(seen, (std::vector<CString> { "child", "popup", "owner" }));
    EXPECT_EQ(recorder.Count(plain, WM_LBUTTONDOWN), 1);
}

TEST_F(DialogTest, TheDialogManagerEndsTheWalkAndTabMovesAmongTabStops)
{
    std::vector<CString> seen;
    Watching frame(seen, "frame");
    frame.CreateEx(0, "Rec", "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, 0);
    WatchedDialog dialog(seen, false);
    ASSERT_TRUE(dialog.Create(kTestDialog, &frame));
    HWND first = ::GetDlgItem(dialog.m_hWnd, kFirstEdit);
    HWND second = ::GetDlgItem(dialog.m_hWnd, kSecondEdit);
    SetFocus(first);
    host.PressKey('A');
    // The frame is missing although it owns the dialog: the dialog's filter took the message,
    // which ends the walk.
    EXPECT_EQ(seen, (std::vector<CString> { "dialog" }));
    // Taking the message does not lose it. The dialog manager dispatches the key to the focused
    // control itself, and it must do so just once.
    EXPECT_EQ(recorder.Count(first, WM_KEYDOWN), 1);
    host.PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), second);
    // The second edit is the last tab stop, so this Tab wraps round to the first. Shift+Tab below
    // wraps the other way.
    host.PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), first);
    host.KeyDown(VK_SHIFT);
    host.PressKey(VK_TAB);
    host.KeyUp(VK_SHIFT);
    EXPECT_EQ(GetFocus(), second);
    int tabsSeen = 0;
    for (const auto& n : recorder.log)
        tabsSeen += n.message == WM_KEYDOWN && n.wParam == VK_TAB;
    // Tab is spent on moving the focus, so no recording window may see it as a key press.
    EXPECT_EQ(tabsSeen, 0);
}

TEST_F(DialogTest, EnterAndEscCloseADialogOnlyWhenItsFilterLetsThemReachTheDialogManager)
{
    struct Case {
        UINT key;
        bool keep;
        // What DoModal returns. 77 differs from IDOK and IDCANCEL, so it shows that the key closed
        // nothing and the test had to end the dialog.
        INT_PTR expected;
    };
    for (Case c : { Case { VK_RETURN, false, IDOK }, Case { VK_ESCAPE, false, IDCANCEL }, Case { VK_RETURN, true, 77 },
             Case { VK_ESCAPE, true, 77 } }) {
        std::vector<CString> seen;
        WatchedDialog dialog(seen, c.keep);
        host.WhenIdle([&] {
            SetFocus(::GetDlgItem(dialog.m_hWnd, kFirstEdit));
            host.PressKey(c.key);
            // When Enter or Esc was kept from the dialog manager the dialog is still open, and
            // without this call DoModal would not return.
            if (!dialog.m_closedBy)
                dialog.EndDialog(77);
        });
        EXPECT_EQ(dialog.DoModal(), c.expected) << c.key << " " << c.keep;
    }
}

TEST_F(DialogTest, AModalDialogDisablesItsOwnerAndShowsWhenItsLoopIsIdle)
{
    HWND owner = TopLevel(RECT { 0, 0, 500, 500 });
    CWnd* ownerWnd = CWnd::FromHandle(owner);
    // Hides itself and posts a message while it is being set up, so the modal loop starts with a
    // hidden window and something in its queue. It must still be on screen by the time the loop is
    // idle.
    struct Probe : CDialog {
        explicit Probe(CWnd* parent)
            : CDialog(kTestDialog, parent)
        {
        }
        BOOL OnInitDialog() override
        {
            ShowWindow(SW_HIDE);
            PostMessage(WM_USER);
            return CDialog::OnInitDialog();
        }
    } dialog(ownerWnd);
    // Both flags start at the wrong answer, so the test also fails if the idle action is not run.
    bool ownerEnabled = true;
    bool visibleAtIdle = false;
    host.WhenIdle([&] {
        ownerEnabled = IsWindowEnabled(owner);
        visibleAtIdle = dialog.IsWindowVisible();
        dialog.EndDialog(3);
    });
    EXPECT_EQ(dialog.DoModal(), 3);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(visibleAtIdle);
    // The owner is disabled only while the dialog is open; DoModal has to enable it again and
    // destroy the window before it returns.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// A small dialog of real controls: a label, an edit holding "abc", the default OK and Cancel.
constexpr UINT kButtonsDialog = 9101;
constexpr UINT kEdit = 100;

// The order of the items is the tab order: edit, OK, Cancel, then round to the edit. The label is
// no tab stop, so the edit is the first control that can take the focus.
void RegisterButtonsDialog()
{
    DWORD stop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    RegisterDialogTemplate(
        DialogTemplate { kButtonsDialog, WS_POPUP | WS_VISIBLE | DS_SETFONT, 0, 10, 10, 200, 100, "", "宋体", 9,
            { DialogItemTemplate { WC_STATIC, "名称", 0xFFFF, 5, 5, 40, 10, WS_CHILD | WS_VISIBLE, 0 },
                DialogItemTemplate { WC_EDIT, "abc", kEdit, 50, 5, 80, 14, stop | WS_BORDER, 0 },
                DialogItemTemplate { WC_BUTTON, "确定", IDOK, 50, 40, 50, 14, stop | BS_DEFPUSHBUTTON, 0 },
                DialogItemTemplate { WC_BUTTON, "取消", IDCANCEL, 110, 40, 50, 14, stop | BS_PUSHBUTTON, 0 } } });
}

TEST_F(DialogTest, TheFirstFocusIsNamedToInitDialogAndTakesTheWholeTextOfItsEdit)
{
    RegisterButtonsDialog();
    // Static because the lambda has to convert to a plain dialog procedure pointer, which it can
    // do only without captures.
    static HWND named = nullptr;
    auto proc = [](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG)
            named = HWND(wParam);
        // WM_INITDIALOG names in wParam the control about to get the focus. TRUE lets the dialog
        // manager set it there; FALSE would mean the procedure had placed the focus itself.
        return message == WM_INITDIALOG ? TRUE : FALSE;
    };
    HWND dialog = CreateDialogIndirectParam(*FindDialogTemplate(kButtonsDialog), nullptr, proc, 0);
    ASSERT_NE(dialog, nullptr);
    HWND edit = ::GetDlgItem(dialog, kEdit);
    EXPECT_EQ(named, edit);
    EXPECT_EQ(GetFocus(), edit);
    // EM_GETSEL packs the start in the low word and the end in the high word: "abc" selected whole
    // runs from 0 to 3.
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    DestroyWindow(dialog);
}

TEST_F(DialogTest, TabMovesTheDefaultLookThroughNextDlgCtlAndSelectsTheEditItEnters)
{
    RegisterButtonsDialog();
    CDialog dialog(kButtonsDialog);
    ASSERT_TRUE(dialog.Create(kButtonsDialog));
    HWND d = dialog.m_hWnd;
    HWND edit = ::GetDlgItem(d, kEdit);
    HWND ok = ::GetDlgItem(d, IDOK);
    HWND cancel = ::GetDlgItem(d, IDCANCEL);
    ASSERT_EQ(GetFocus(), edit);
    for (HWND watched : { d, edit, ok, cancel })
        test::Watch(watched);
    recorder.watched = { WM_NEXTDLGCTL, BM_SETSTYLE, EM_SETSEL };
    // Records how deeply each message is nested. Depth 1 in the expected lists means it was sent
    // while WM_NEXTDLGCTL was still being handled, so the changes of look must come from that
    // handler.
    recorder.noteDepth = true;
    auto look = [](HWND button, DWORD style) { return test::Noted { button, BM_SETSTYLE, style, TRUE, 1 }; };
    struct Step {
        const char* how;
        bool shift;
        std::vector<test::Noted> expected;
        HWND focus;
    };
    // The steps run on one dialog, each starting from the focus the last one left, so their order
    // matters. WM_NEXTDLGCTL carries 0 to go forward and 1 to go back. The first step changes no
    // button style, because OK already has the default look when the focus arrives from the edit.
    const Step steps[] = {
        { "tab onto the default button", false, { { d, WM_NEXTDLGCTL, 0, 0 } }, ok },
        { "tab onto another push button", false,
            { { d, WM_NEXTDLGCTL, 0, 0 }, look(ok, BS_PUSHBUTTON), look(cancel, BS_DEFPUSHBUTTON) }, cancel },
        // The edit's text is selected before the default look goes back to the default button.
        { "tab round into the edit", false,
            { { d, WM_NEXTDLGCTL, 0, 0 }, { edit, EM_SETSEL, 0, LPARAM(-1), 1 }, look(cancel, BS_PUSHBUTTON),
                look(ok, BS_DEFPUSHBUTTON) },
            edit },
        { "shift tab back", true,
            { { d, WM_NEXTDLGCTL, 1, 0 }, look(ok, BS_PUSHBUTTON), look(cancel, BS_DEFPUSHBUTTON) }, cancel },
    };
    for (const Step& step : steps) {
        // Leaves the edit with a bare caret, so a whole selection later can only come from the
        // Tab. EM_SETSEL is itself recorded, so the log is cleared after this and not before.
        SendMessage(edit, EM_SETSEL, 1, 1);
        recorder.log.clear();
        if (step.shift)
            host.KeyDown(VK_SHIFT);
        host.PressKey(VK_TAB);
        if (step.shift)
            host.KeyUp(VK_SHIFT);
        EXPECT_EQ(recorder.log, step.expected) << step.how;
        EXPECT_EQ(GetFocus(), step.focus) << step.how;
        // Only the look moves with the focus. The dialog's default button stays OK, which is how
        // the look finds its way back when the focus enters the edit.
        EXPECT_EQ(dialog.GetDefID(), DWORD(MAKELONG(IDOK, DC_HASDEFID))) << step.how;
        // A focused button wears the default look itself; with the focus in the edit it belongs to
        // OK.
        HWND showing = step.focus == edit ? ok : step.focus;
        for (HWND button : { ok, cancel })
            EXPECT_EQ((SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0, button == showing)
                << step.how;
    }
}

TEST_F(DialogTest, TemplatesAreSizedInDialogUnitsOfTheirFont)
{
    const DialogTemplate* step = FindDialogTemplate(129);
    ASSERT_NE(step, nullptr);
    SIZE base = DialogBaseUnits(step->fontFace, step->pointSize);
    ASSERT_GT(base.cx, 0);
    // Units are measured once a face and size: another size of the face has its own.
    SIZE twice = DialogBaseUnits(step->fontFace, step->pointSize * 2);
    EXPECT_GT(twice.cx, base.cx);
    EXPECT_GT(twice.cy, base.cy);
    // Asked again after the doubled size, to show that measuring another size has not replaced the
    // units of the first.
    EXPECT_EQ(DialogBaseUnits(step->fontFace, step->pointSize).cy, base.cy);
    HWND parent = TopLevel(RECT { 0, 0, 800, 600 });
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(129, CWnd::FromHandle(parent)));
    RECT rc;
    dialog.GetClientRect(&rc);
    // Four horizontal units make one base width and eight vertical units one base height. With a
    // base of 6 by 12 pixels, 316 by 181 units would be 474 by 271 pixels, the half pixel dropped
    // by the integer division.
    EXPECT_EQ(rc.right, 316 * base.cx / 4);
    EXPECT_EQ(rc.bottom, 181 * base.cy / 8);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.GetStyle() & WS_CHILD);
    for (UINT id : { 102u, 130u, 135u, 149u, 271u })
        EXPECT_NE(FindDialogTemplate(id), nullptr) << id;
    EXPECT_EQ(FindDialogTemplate(271)->caption, "帮助");
    EXPECT_EQ(FindDialogTemplate(135)->items.at(0).id, 1034u);
}

} // namespace
