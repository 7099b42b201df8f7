/*
 * Implements the behaviour and the drawing of the BUTTON control. Mouse and space presses keep
 * their own flags, m_tracking and m_spaceDown, and share m_pushed for the look; a completed press
 * of either sort ends in Click, which changes the check of an automatic type and then notifies the
 * parent. Losing the capture, or the focus during a space press, drops the press without a click.
 * Painting chooses a routine by type and reads the same flags.
 */
#include "platform/wnd/controls/button.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/xp_theme.h"

#include <algorithm>
#include <utility>

namespace wnd {

namespace {

    constexpr int kBoxGap = 4;

    bool IsPushType(DWORD type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON; }

} // namespace

bool Button::IsCheckType() const
{
    DWORD type = Type();
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool Button::IsRadioType() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }

LRESULT Button::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK:
        return LRESULT(m_check);
    case BM_SETCHECK:
        SetCheck(wParam);
        return 0;
    case BM_GETSTATE:
        // The check value takes the low bits and the flags lie above it: a checked button that is
        // held down and has the focus answers 1 | 4 | 8 = 13.
        return LRESULT(m_check | (m_pushed ? BST_PUSHED : 0) | (HasFocus() ? BST_FOCUS : 0));
    case BM_SETSTATE:
        SetPushed(wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        // The type changes; alignment and the other button styles stay (the dialog manager moves the
        // default look this way).
        DWORD style = (Style() & ~DWORD(BS_TYPEMASK)) | (DWORD(wParam) & BS_TYPEMASK);
        ::SetWindowLongPtr(Hwnd(), GWL_STYLE, LONG_PTR(style));
        if (lParam)
            Redraw();
        return 0;
    }
    case BM_CLICK:
        // A click made of a press and a release at the button's corner. Neither names a held button: the
        // press is sent, not made by the mouse.
        ::SendMessage(Hwnd(), WM_LBUTTONDOWN, 0, 0);
        ::SendMessage(Hwnd(), WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_NCHITTEST:
        // A group box lets the pointer through, so the controls it surrounds get their mouse
        // messages.
        if (Type() == BS_GROUPBOX)
            return HTTRANSPARENT;
        break;
    default:
        break;
    }
    return Control::Handle(message, wParam, lParam);
}

void Button::SetPushed(bool pushed)
{
    // Every mouse move during a press calls this, so only a real change repaints.
    if (m_pushed == pushed)
        return;
    m_pushed = pushed;
    Redraw();
}

void Button::SetCheck(WPARAM check)
{
    if (!IsCheckType() && !IsRadioType())
        return;
    bool threeState = Type() == BS_3STATE || Type() == BS_AUTO3STATE;
    // The indeterminate value 2 survives only on a three-state type; on a two-state box it is
    // merely non-zero and becomes BST_CHECKED.
    WPARAM next = check == BST_INDETERMINATE && threeState ? BST_INDETERMINATE : (check ? BST_CHECKED : BST_UNCHECKED);
    if (next == m_check)
        return;
    m_check = next;
    Redraw();
}

void Button::Click()
{
    // The handle is copied while the object surely exists: messages sent below may run code that
    // destroys the window, and the test before Notify then needs nothing from the object.
    HWND self = Hwnd();
    switch (Type()) {
    case BS_AUTOCHECKBOX:
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // The states go round as unchecked 0, checked 1, indeterminate 2 and back to 0.
        SetCheck((m_check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(BST_CHECKED);
        UncheckOthersInGroup();
        break;
    default:
        break;
    }
    if (::IsWindow(self))
        Notify(BN_CLICKED);
}

void Button::UncheckOthersInGroup()
{
    Window* self = Find(Hwnd());
    if (!self || !self->parent)
        return;
    // A copy is sorted, so the parent's own list of children keeps its order.
    std::vector<Window*> siblings = self->parent->children;
    std::sort(
        siblings.begin(), siblings.end(), [](Window* a, Window* b) { return a->creationOrder < b->creationOrder; });
    auto at = std::find(siblings.begin(), siblings.end(), self);
    // The search back starts at the button itself, which may open the group; the search forward
    // starts one past it, so its own WS_GROUP does not end the group. With A (WS_GROUP), B, C, D
    // (WS_GROUP) and a click on B, first stops at A and last at D, so A and C are cleared.
    auto first = at;
    while (first != siblings.begin() && !((*first)->style & WS_GROUP))
        --first;
    auto last = at + 1;
    while (last != siblings.end() && !((*last)->style & WS_GROUP))
        ++last;
    // Handles are gathered before anything is sent, so the sending loop does not depend on Window
    // pointers or the sibling list while message handlers run.
    std::vector<HWND> others;
    for (auto it = first; it != last; ++it)
        if (*it != self && Of<Button>((*it)->handle) && ((*it)->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            others.push_back((*it)->handle);
    for (HWND other : others)
        ::SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
}

void Button::OnMouse(UINT message, UINT, CPoint pt)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Type() == BS_GROUPBOX)
            return;
        m_tracking = true;
        ::SetCapture(Hwnd());
        if (!HasFocus())
            ::SetFocus(Hwnd());
        SetPushed(true);
        return;
    case WM_MOUSEMOVE:
        if (m_tracking) {
            // While the mouse button is held, the pushed look follows the pointer: dragging off
            // the button raises it, coming back presses it again.
            SetPushed(ClientRect().PtInRect(pt) != FALSE);
        } else if (!m_hot && Type() != BS_OWNERDRAW && Type() != BS_GROUPBOX) {
            // The flag makes one leave request serve for the whole stay of the pointer;
            // WM_MOUSELEAVE clears it, and the next move asks again.
            m_hot = true;
            TRACKMOUSEEVENT track { sizeof(TRACKMOUSEEVENT), TME_LEAVE, Hwnd(), 0 };
            ::TrackMouseEvent(&track);
            Redraw();
        }
        return;
    case WM_MOUSELEAVE:
        m_hot = false;
        Redraw();
        return;
    case WM_LBUTTONUP: {
        if (!m_tracking)
            return;
        bool inside = ClientRect().PtInRect(pt) != FALSE;
        // The flag falls before the capture is released, so OnCaptureLost has no mouse press left
        // to cancel. Click comes last because the parent's handler may destroy the button.
        m_tracking = false;
        SetPushed(false);
        ::ReleaseCapture();
        if (inside)
            Click();
        return;
    }
    default:
        return;
    }
}

bool Button::OnKey(UINT message, UINT vk, LPARAM)
{
    if (vk != VK_SPACE || Type() == BS_GROUPBOX)
        return false;
    // Space holds the button down as a press does, with the mouse captured until the key comes up.
    if (message == WM_KEYDOWN && !m_tracking) {
        // A held key repeats WM_KEYDOWN; only the first one takes the capture.
        if (!m_spaceDown)
            ::SetCapture(Hwnd());
        m_spaceDown = true;
        SetPushed(true);
        return true;
    }
    // A key-up counts only after a key-down seen here, so a space pressed in another window and
    // released in this one does not click.
    if (message == WM_KEYUP && m_spaceDown) {
        m_spaceDown = false;
        SetPushed(false);
        if (::GetCapture() == Hwnd())
            ::ReleaseCapture();
        Click();
        return true;
    }
    return false;
}

void Button::OnFocus(bool gained)
{
    if (!gained) {
        // The space flag is cleared before the capture is released, and the later key-up then
        // finds no press to complete.
        if (std::exchange(m_spaceDown, false) && ::GetCapture() == Hwnd())
            ::ReleaseCapture();
        // A mouse press in progress keeps its pushed look; its release or the loss of the capture
        // ends it.
        if (m_pushed && !m_tracking)
            SetPushed(false);
    }
    Invalidate();
}

void Button::OnCaptureLost()
{
    // The button's own releases clear their flag first and normally return here; anything else
    // that takes the capture cancels the press, without a click.
    if (!m_tracking && !m_spaceDown)
        return;
    m_tracking = false;
    m_spaceDown = false;
    SetPushed(false);
}

LRESULT Button::DialogCode(const MSG*) const
{
    // The answer follows the current type, so it changes when BM_SETSTYLE turns a push button into
    // the default one or back. An owner-drawn button reports neither role.
    switch (Type()) {
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

void Button::Paint(CDC& dc)
{
    // BS_PUSHLIKE affects only the drawing: such a check box or radio button looks like a push
    // button, but Click still treats it by its type.
    DWORD type = Type();
    if (type == BS_OWNERDRAW)
        PaintOwnerDrawn(dc);
    else if (type == BS_GROUPBOX)
        PaintGroupBox(dc);
    else if (IsPushType(type) || (Style() & BS_PUSHLIKE))
        PaintPushButton(dc);
    else
        PaintCheckOrRadio(dc);
}

void Button::PaintPushButton(CDC& dc)
{
    CRect rc = ClientRect();
    // A push button takes no brush from its parent: its rounded corners show what lies below.
    AskColours(dc, WM_CTLCOLORBTN);
    xp::Look look = xp::Look::Normal;
    bool pressed = m_pushed || ((Style() & BS_PUSHLIKE) && m_check == BST_CHECKED);
    // The first state that applies wins: disabled, pressed, hot, then focused. A default button
    // has the focused look even without the focus.
    if (!IsEnabled())
        look = xp::Look::Disabled;
    else if (pressed)
        look = xp::Look::Pressed;
    else if (m_hot)
        look = xp::Look::Hot;
    else if (HasFocus() || Type() == BS_DEFPUSHBUTTON)
        look = xp::Look::Focused;
    xp::PushButton(dc, rc, look);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsEnabled() ? GetSysColor(COLOR_BTNTEXT) : xp::kDisabledText);
    CRect text = rc;
    UINT format = DT_CENTER | ((Style() & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
    dc.DrawText(Text(), &text, format);
    if (HasFocus()) {
        CRect focus = rc;
        focus.DeflateRect(3, 3);
        xp::FocusRect(dc, focus);
    }
}

void Button::PaintCheckOrRadio(CDC& dc)
{
    CRect rc = ClientRect();
    FillBackground(dc, AskColours(dc, WM_CTLCOLORSTATIC));
    bool leftText = (Style() & BS_LEFTTEXT) != 0;
    int boxLeft = leftText ? rc.right - xp::kCheckBoxSize : rc.left;
    // The box is centred vertically, rounding down: a box of 13 in a height of 20 starts 3 below
    // the top.
    int boxTop = rc.top + (rc.Height() - xp::kCheckBoxSize) / 2;
    CRect box(boxLeft, boxTop, boxLeft + xp::kCheckBoxSize, boxTop + xp::kCheckBoxSize);
    xp::Look look = xp::Look::Normal;
    if (!IsEnabled())
        look = xp::Look::Disabled;
    else if (m_pushed)
        look = xp::Look::Pressed;
    else if (m_hot)
        look = xp::Look::Hot;
    if (IsRadioType())
        xp::RadioButton(dc, box, m_check == BST_CHECKED, look);
    else
        xp::CheckBox(dc, box, m_check, look);
    CString text = Text();
    if (text.IsEmpty())
        return;
    dc.SetBkMode(TRANSPARENT);
    if (!IsEnabled())
        dc.SetTextColor(xp::kDisabledText);
    CRect label = leftText ? CRect(rc.left, rc.top, box.left - kBoxGap, rc.bottom)
                           : CRect(box.right + kBoxGap, rc.top, rc.right, rc.bottom);
    UINT format = (Style() & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
    dc.DrawText(text, &label, format);
    if (HasFocus()) {
        CRect measured = label;
        // DT_CALCRECT only measures, into a copy, so the focus frame can hug the text instead of
        // the whole label. A text 13 high in a label of 20 gives a top offset of 3 and a frame
        // from 2 to 17; the right edge is held inside the client area.
        dc.DrawText(text, &measured, format | DT_CALCRECT);
        int top = label.top + (label.Height() - measured.Height()) / 2;
        CRect focus(label.left - 1, top - 1, std::min(measured.right + 1, rc.right), top + measured.Height() + 1);
        xp::FocusRect(dc, focus);
    }
}

void Button::PaintGroupBox(CDC& dc)
{
    CRect rc = ClientRect();
    AskColours(dc, WM_CTLCOLORSTATIC);
    // Frames are filled with their own colour, which the title's background must not take.
    COLORREF background = dc.GetBkColor();
    CSize title = dc.GetTextExtent(Text());
    // The frame's top line runs through the middle of the title, 7 below the top for a title 14
    // high. The title is drawn afterwards, so that its background interrupts the line.
    int lineY = rc.top + title.cy / 2;
    CRect frame(rc.left, lineY, rc.right, rc.bottom);
    dc.Draw3dRect(frame, RGB(208, 208, 191), RGB(208, 208, 191));
    if (Text().IsEmpty())
        return;
    // The label is two pixels wider than the text, one for each side once centred: a title 40 wide
    // spans 7 to 49.
    CRect label(rc.left + 7, rc.top, rc.left + 9 + title.cx, rc.top + title.cy);
    dc.SetBkColor(background);
    dc.SetTextColor(IsEnabled() ? RGB(0, 70, 213) : xp::kDisabledText);
    dc.DrawText(Text(), &label, DT_SINGLELINE | DT_CENTER);
}

void Button::PaintOwnerDrawn(CDC& dc)
{
    FillBackground(dc, AskColours(dc, WM_CTLCOLORBTN));
    // The item lives on the stack and is passed by address, so the parent may use it only while it
    // handles WM_DRAWITEM.
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = UINT(::GetDlgCtrlID(Hwnd()));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (m_pushed ? ODS_SELECTED : 0) | (HasFocus() ? ODS_FOCUS : 0) | (IsEnabled() ? 0 : ODS_DISABLED);
    item.hwndItem = Hwnd();
    item.hDC = &dc;
    item.rcItem = ClientRect();
    if (HWND parent = Parent())
        ::SendMessage(parent, WM_DRAWITEM, item.CtlID, LPARAM(&item));
}

} // namespace wnd
