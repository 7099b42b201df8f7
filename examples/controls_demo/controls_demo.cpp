/*
 * Builds a dialog from an empty template, fills it with child controls in code and reports what
 * they send back as a line of text along the bottom. Create registers the template, makes the
 * dialog and sizes it to the fixed layout, while OnInitDialog makes the children and sets their
 * starting values. From then on the command, notification and scroll handlers each format a line
 * and hand it to Log. The dialog lives on the heap and deletes itself with its window.
 */
#include "examples/controls_demo/controls_demo.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/cdialog.h"
#include "platform/wnd/controls/ccontrols.h"
#include "platform/wnd/controls/xp_theme.h"
#include "platform/wnd/dialog_template.h"
#include "platform/wnd/menus/cmenu.h"

#include <algorithm>

namespace controls_demo {

namespace {

    constexpr UINT kTemplateId = 9000;
    // The rectangles in OnInitDialog are laid out for this client size: the log label ends at
    // (548,330), which leaves 12 pixels on the right and 10 below.
    constexpr int kClientWidth = 560;
    constexpr int kClientHeight = 340;
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

    // Draws itself as a green bar that darkens while pressed.
    class OwnerDrawButton : public CButton {
    public:
        void DrawItem(LPDRAWITEMSTRUCT item) override
        {
            CDC& dc = *item->hDC;
            CRect rc = item->rcItem;
            bool pressed = (item->itemState & ODS_SELECTED) != 0;
            wnd::xp::Gradient(
                dc, rc, pressed ? RGB(40, 120, 40) : RGB(120, 200, 120), pressed ? RGB(90, 170, 90) : RGB(40, 130, 40));
            dc.Draw3dRect(rc, RGB(20, 80, 20), RGB(20, 80, 20));
            // Without this the text would be drawn on a box of the background colour, over the
            // gradient.
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(255, 255, 255));
            CString text;
            GetWindowText(text);
            dc.DrawText(text, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (item->itemState & ODS_FOCUS) {
                // rc is a copy, so shrinking it leaves the item's rectangle alone. The 75 by 23
                // button gets a 69 by 17 focus rectangle.
                rc.DeflateRect(3, 3);
                wnd::xp::FocusRect(dc, rc);
            }
        }
    };

    class DemoDialog : public CDialog {
    public:
        DemoDialog()
            : CDialog(kTemplateId)
        {
        }

    protected:
        BOOL OnInitDialog() override;
        // The tooltip follows the mouse through the messages relayed to it here. The window check
        // covers messages that come before OnInitDialog has made it.
        BOOL PreTranslateMessage(MSG* msg) override
        {
            if (m_tip.m_hWnd)
                m_tip.RelayEvent(msg);
            return CDialog::PreTranslateMessage(msg);
        }
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
        void OnHScroll(UINT code, UINT pos, CWnd* bar) override { Scrolled(code, pos, bar); }
        void OnVScroll(UINT code, UINT pos, CWnd* bar) override { Scrolled(code, pos, bar); }
        // The object must come from new, as in Create; no member may be used after this.
        void PostNcDestroy() override { delete this; }

    private:
        // Each call replaces the previous line, so only the latest event can be read.
        void Log(const CString& text) { m_log.SetWindowText("事件：" + text); }
        void Scrolled(UINT code, UINT pos, CWnd* bar);
        void ShowMenu();

        CButton m_buttons;
        CButton m_push;
        CButton m_default;
        OwnerDrawButton m_ownerDraw;
        CButton m_check;
        CButton m_checked;
        CButton m_disabled;
        CButton m_radioOne;
        CButton m_radioTwo;
        CButton m_texts;
        CStatic m_editLabel;
        CEdit m_edit;
        CStatic m_passwordLabel;
        CEdit m_password;
        CStatic m_multiLabel;
        CEdit m_multi;
        CButton m_lists;
        CStatic m_comboLabel;
        CComboBox m_combo;
        CStatic m_sliderLabel;
        CSliderCtrl m_slider;
        CStatic m_numberLabel;
        CEdit m_number;
        CSpinButtonCtrl m_spin;
        CStatic m_scrollLabel;
        CScrollBar m_hscroll;
        CScrollBar m_vscroll;
        CButton m_menu;
        CStatic m_log;
        CToolTipCtrl m_tip;
    };

    // The order of creation matters: it sets the tab order and decides which radio buttons form a
    // group.
    BOOL DemoDialog::OnInitDialog()
    {
        CDialog::OnInitDialog();
        m_buttons.Create("按钮", kChild | BS_GROUPBOX, CRect(12, 6, 272, 136), this, 0xFFFF);
        m_push.Create("普通按钮", kChild | WS_TABSTOP | BS_PUSHBUTTON, CRect(24, 26, 99, 49), this, kPushButton);
        m_default.Create(
            "默认按钮", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(106, 26, 181, 49), this, kDefaultButton);
        m_ownerDraw.Create(
            "自绘按钮", kChild | WS_TABSTOP | BS_OWNERDRAW, CRect(188, 26, 263, 49), this, kOwnerDrawButton);
        m_check.Create("复选框", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, CRect(24, 60, 124, 76), this, kCheckBox);
        m_checked.Create("已选中", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, CRect(140, 60, 240, 76), this, kCheckedBox);
        // WS_GROUP opens a group that m_radioTwo joins by lacking the style; m_disabled, made
        // next, closes it with its own WS_GROUP. A click on one radio button therefore clears just
        // the other.
        m_radioOne.Create(
            "选项一", kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, CRect(24, 84, 124, 100), this, kRadioOne);
        m_radioTwo.Create("选项二", kChild | BS_AUTORADIOBUTTON, CRect(140, 84, 240, 100), this, kRadioTwo);
        m_disabled.Create(
            "不可用", kChild | WS_DISABLED | WS_GROUP | BS_AUTOCHECKBOX, CRect(24, 108, 124, 124), this, kDisabledBox);
        m_checked.SetCheck(BST_CHECKED);
        m_radioTwo.SetCheck(BST_CHECKED);
        m_disabled.SetCheck(BST_CHECKED);

        m_texts.Create("文本", kChild | BS_GROUPBOX, CRect(12, 142, 272, 300), this, 0xFFFF);
        m_editLabel.Create("文本框：", kChild, CRect(24, 165, 84, 181), this);
        m_edit.Create(kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, CRect(88, 162, 260, 182), this, kEdit);
        m_edit.SetWindowText("可以输入文字");
        m_passwordLabel.Create("密码：", kChild, CRect(24, 195, 84, 211), this);
        m_password.Create(kChild | WS_TABSTOP | WS_BORDER | ES_PASSWORD | ES_AUTOHSCROLL, CRect(88, 192, 260, 212),
            this, kPasswordEdit);
        m_password.SetWindowText("secret");
        m_multiLabel.Create("多行：", kChild, CRect(24, 225, 84, 241), this);
        m_multi.Create(kChild | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_WANTRETURN, CRect(88, 222, 260, 290), this,
            kMultiLineEdit);
        m_multi.SetWindowText("多行文本框会在边界处自动换行，\r\n也可以按回车另起一行。");

        m_lists.Create("列表与滚动", kChild | BS_GROUPBOX, CRect(284, 6, 548, 300), this, 0xFFFF);
        m_comboLabel.Create("组合框：", kChild, CRect(296, 29, 356, 45), this);
        // For a drop-down combo box the height includes the opened list: 120 pixels here, from 26
        // to 146, though the closed box is far lower.
        m_combo.Create(kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, CRect(360, 26, 536, 146), this, kComboBox);
        for (const char* item : { "宋体", "黑体", "楷体_GB2312", "仿宋_GB2312", "Arial", "Times New Roman" })
            m_combo.AddString(item);
        m_combo.SetCurSel(0);
        m_sliderLabel.Create("滑块：", kChild, CRect(296, 66, 356, 82), this);
        m_slider.Create(kChild | WS_TABSTOP | TBS_AUTOTICKS, CRect(356, 58, 540, 88), this, kSlider);
        m_slider.SetRange(0, 10);
        m_slider.SetPos(3);
        m_numberLabel.Create("数值：", kChild, CRect(296, 103, 356, 119), this);
        m_number.Create(kChild | WS_TABSTOP | WS_BORDER | ES_NUMBER, CRect(360, 100, 430, 120), this, kNumberEdit);
        // The rectangle gives little more than a size, since UDS_ALIGNRIGHT moves the control to
        // the right edge of its buddy. The buddy is set before the position, so that
        // UDS_SETBUDDYINT writes the 6 into the edit.
        m_spin.Create(kChild | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, CRect(0, 0, 16, 20),
            this, kSpin);
        m_spin.SetBuddy(&m_number);
        m_spin.SetRange(0, 60);
        m_spin.SetPos(6);
        m_scrollLabel.Create("滚动条：", kChild, CRect(296, 135, 356, 151), this);
        m_hscroll.Create(kChild | SBS_HORZ | SBS_TOPALIGN, CRect(360, 132, 516, 150), this, kHorizontalScroll);
        m_hscroll.SetScrollRange(0, 10, FALSE);
        m_hscroll.SetScrollPos(4, FALSE);
        m_vscroll.Create(kChild | SBS_VERT | SBS_LEFTALIGN, CRect(522, 132, 536, 288), this, kVerticalScroll);
        m_vscroll.SetScrollRange(0, 10, FALSE);
        m_menu.Create("弹出菜单...", kChild | WS_TABSTOP | BS_PUSHBUTTON, CRect(360, 264, 470, 287), this, kMenuButton);

        m_log.Create("事件：（无）", kChild | SS_SUNKEN | SS_CENTERIMAGE, CRect(12, 310, 548, 330), this, kEventLog);

        // Controls made in code do not get the dialog's font by themselves. The loop walks the
        // child windows, so it has to come after the last of them is made.
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            ::SendMessage(child, WM_SETFONT, WPARAM(GetFont()), FALSE);
        m_tip.Create(this);
        m_tip.AddTool(&m_push, "这是一个普通按钮");
        m_tip.Activate(TRUE);
        return TRUE;
    }

    // Logs the known codes of controls in the id range and still passes the command on, so that
    // the base class can act on it. The group boxes' id 0xFFFF lies outside the range.
    BOOL DemoDialog::OnCommand(WPARAM wParam, LPARAM lParam)
    {
        static constexpr struct {
            WORD code;
            const char* name;
        } kCodes[] = { { BN_CLICKED, "BN_CLICKED" }, { EN_CHANGE, "EN_CHANGE" }, { CBN_SELCHANGE, "CBN_SELCHANGE" },
            { CBN_EDITCHANGE, "CBN_EDITCHANGE" }, { CBN_SELENDOK, "CBN_SELENDOK" } };
        UINT id = LOWORD(wParam);
        WORD code = HIWORD(wParam);
        // Handled before the table, or the click would be logged as an ordinary BN_CLICKED;
        // ShowMenu logs the chosen command instead.
        if (id == kMenuButton && code == BN_CLICKED) {
            ShowMenu();
            return TRUE;
        }
        for (const auto& known : kCodes) {
            if (known.code != code || id < kPushButton || id > kEventLog)
                continue;
            CString text;
            text.Format("控件 %u %s", id, known.name);
            // An automatic check box has already changed its state when BN_CLICKED arrives, so
            // ticking it logs 1. A push button answers 0.
            if (code == BN_CLICKED)
                text.AppendFormat("，选中 %d", int(::SendMessage(HWND(lParam), BM_GETCHECK, 0, 0)));
            if (code == EN_CHANGE || code == CBN_EDITCHANGE) {
                CString now;
                ::GetWindowText(HWND(lParam), now);
                text += "，“" + now + "”";
            }
            // The index counts from 0: choosing the second font logs 1.
            if (code == CBN_SELCHANGE)
                text.AppendFormat("，第 %d 项", m_combo.GetCurSel());
            Log(text);
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    BOOL DemoDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
    {
        if (CDialog::OnNotify(wParam, lParam, result))
            return TRUE;
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        CString text;
        // The code is tested before the cast, because only this notification carries an NMUPDOWN
        // behind its header. iPos is the position before the change: a step up from 6 logs
        // position 6 and change 1. The zero result set below lets the change go ahead.
        if (header->code == UDN_DELTAPOS) {
            const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
            text.Format("UDN_DELTAPOS，位置 %d，变化 %d", change->iPos, change->iDelta);
        } else if (header->code == NM_RELEASEDCAPTURE) {
            text.Format("NM_RELEASEDCAPTURE，滑块位置 %d", m_slider.GetPos());
        } else {
            return FALSE;
        }
        Log(text);
        *result = 0;
        return TRUE;
    }

    // A scroll bar control does not move its own thumb on these codes; the parent works out the
    // new position and sets it.
    void DemoDialog::Scrolled(UINT code, UINT pos, CWnd* bar)
    {
        // The trackbar also sends WM_HSCROLL to its parent, so a sender other than the two scroll
        // bars is ignored.
        auto* scroll = bar == &m_hscroll || bar == &m_vscroll ? static_cast<CScrollBar*>(bar) : nullptr;
        if (!scroll)
            return;
        int now = scroll->GetScrollPos();
        int limit = scroll->GetScrollLimit();
        switch (code) {
        case SB_LINEUP:
            now -= 1;
            break;
        case SB_LINEDOWN:
            now += 1;
            break;
        case SB_PAGEUP:
            now -= 3;
            break;
        case SB_PAGEDOWN:
            now += 3;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            now = int(pos);
            break;
        case SB_TOP:
            now = 0;
            break;
        case SB_BOTTOM:
            now = limit;
            break;
        // SB_ENDSCROLL ends up here, so the log keeps the line of the last movement.
        default:
            return;
        }
        // The steps above may overshoot the range: from 1, a page up gives -2, which becomes 0;
        // from 9, a page down gives 12, which becomes 10.
        scroll->SetScrollPos(std::clamp(now, 0, limit));
        CString text;
        text.Format("滚动条 %d 代码 %u，位置 %d", scroll->GetDlgCtrlID(), code, scroll->GetScrollPos());
        Log(text);
    }

    void DemoDialog::ShowMenu()
    {
        CMenu menu;
        if (!menu.LoadMenu(kMenuId))
            return;
        RECT button;
        m_menu.GetWindowRect(&button);
        // The popup belongs to menu, which must outlive the tracking call below.
        CMenu* popup = menu.GetSubMenu(0);
        // TPM_RETURNCMD makes the call return the chosen id instead of sending a command; closing
        // the menu without a choice gives 0, which is logged too. The position is in screen
        // coordinates, as GetWindowRect supplies them.
        UINT chosen = UINT(
            popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, button.left, button.bottom, this));
        CString text;
        text.Format("菜单命令 %u", chosen);
        Log(text);
    }

} // namespace

HWND Create(POINT topLeft)
{
    // The size given here is provisional; the real one is set below, once the frame can be
    // measured.
    RegisterDialogTemplate(DialogTemplate { kTemplateId,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 100, 60, "控件演示", "宋体", 9, {} });
    auto* dialog = new DemoDialog;
    if (!dialog->Create(kTemplateId)) {
        delete dialog;
        return nullptr;
    }
    RECT client;
    dialog->GetClientRect(&client);
    RECT window;
    dialog->GetWindowRect(&window);
    // Window size less client size is what the frame and caption take up. With a frame of 3 pixels
    // on either side, the width comes to 560 + 6 = 566.
    int width = kClientWidth + RectWidth(window) - RectWidth(client);
    int height = kClientHeight + RectHeight(window) - RectHeight(client);
    // The template lacks WS_VISIBLE, so the dialog first appears here, at its final place and
    // size.
    dialog->SetWindowPos(HWND_TOP, topLeft.x, topLeft.y, width, height, SWP_SHOWWINDOW);
    return dialog->m_hWnd;
}

} // namespace controls_demo
