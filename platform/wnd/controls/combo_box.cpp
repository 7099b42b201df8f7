/*
 * Implements a combo box as a field, an optional edit child and a separate pop-up list window that
 * the box itself paints and steers. Messages enter through Handle, OnMouse and HandleKey, which
 * change m_sel, m_hot (the lit row) and m_top (the first row shown) and then redraw. While the
 * list is down the box holds the mouse capture, so clicks on the list and outside it both reach
 * OnMouse. DropDown and CloseUp bracket that state, and m_selAtDrop remembers what a cancel
 * restores. Notifications can destroy the window, so code that continues after one checks the
 * handle first.
 */
#include "platform/wnd/controls/combo_box.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/edit.h"
#include "platform/wnd/controls/xp_theme.h"
#include "platform/wnd/wheel_api.h"

#include <algorithm>

namespace wnd {

namespace {

    constexpr UINT kEditId = 1001;
    constexpr int kInset = 3;

    // The drop-down list: a bordered pop-up that the combo box paints.
    class ComboList : public Control {
    public:
        explicit ComboList(HWND hwnd)
            : Control(hwnd)
        {
        }
        // Kept as a handle and looked up at each paint, so that a combo box already gone is simply
        // not painted.
        HWND m_combo { nullptr };

    protected:
        void Paint(CDC& dc) override
        {
            if (ComboBox* combo = Of<ComboBox>(m_combo))
                combo->PaintList(dc, ClientRect());
        }
        void OnFocus(bool) override { }
    };

    // The length test comes first because a text shorter than the prefix can't match.
    bool StartsWithNoCase(const CString& text, const CString& prefix)
    {
        return text.GetLength() >= prefix.GetLength()
            && EqualsNoCase(text.view().substr(0, size_t(prefix.GetLength())), prefix.view());
    }

} // namespace

LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ControlProc<ComboList>(hwnd, message, wParam, lParam);
}

int ComboBox::FieldHeight() const { return Font()->PixelSize() + 8; }

// With a font of 13 pixels a row is 15 high and the field 21.
int ComboBox::ItemHeight() const { return Font()->PixelSize() + 2; }

// Lies inside the one-pixel frame. In a field 100 wide with a scroll bar width of 17 the button
// spans 82 to 99, and EditRect ends at 81.
CRect ComboBox::ButtonRect() const
{
    CRect rc = ClientRect();
    return CRect(rc.right - 1 - GetSystemMetrics(SM_CXVSCROLL), rc.top + 1, rc.right - 1, rc.bottom - 1);
}

CRect ComboBox::EditRect() const
{
    CRect rc = ClientRect();
    return CRect(rc.left + kInset, rc.top + kInset, ButtonRect().left - 1, rc.bottom - kInset);
}

// Counts whole rows in the list's client area. It gives 0 without a list and at least 1 otherwise,
// even if the window is lower than a row.
int ComboBox::VisibleItems() const
{
    if (!m_list)
        return 0;
    RECT rc;
    ::GetClientRect(m_list, &rc);
    return std::max(1, int(RectHeight(rc)) / ItemHeight());
}

CRect ComboBox::ListBarRect() const
{
    // An empty rectangle means that all rows fit; painting and hit tests take it as no scroll bar.
    if (!m_list || int(m_items.size()) <= VisibleItems())
        return CRect();
    RECT rc;
    ::GetClientRect(m_list, &rc);
    return CRect(rc.right - 1 - GetSystemMetrics(SM_CXVSCROLL), rc.top + 1, rc.right - 1, rc.bottom - 1);
}

// The thumb's length is to the track as the visible rows are to all rows, with a minimum of 8
// pixels. For a bar 17 wide and 117 high the track is 83; with 40 items, 10 visible and m_top 15,
// the length is 20 and the thumb starts 63 * 15 / 30 = 31 pixels into the track.
CRect ComboBox::ListThumbRect() const
{
    const CRect bar = ListBarRect();
    const int arrow = bar.Width();
    const int track = bar.Height() - 2 * arrow;
    const int count = int(m_items.size());
    const int visible = VisibleItems();
    // An empty bar leaves here, before the division by count, which may be zero.
    if (bar.IsRectEmpty() || track <= 0)
        return CRect();
    const int length = std::min(track, std::max(8, track * visible / count));
    const int top = bar.top + arrow + (track - length) * m_top / std::max(1, count - visible);
    return CRect(bar.left, top, bar.right, top + length);
}

// Pressing the thumb only records where it was gripped, and DragListThumb does the rest. The
// arrows move by one row; the track moves by a page less one row, so that a row of the old page
// stays in view.
void ComboBox::PressListBar(POINT at)
{
    const CRect bar = ListBarRect();
    const CRect thumb = ListThumbRect();
    const int visible = VisibleItems();
    int top = m_top;
    if (thumb.PtInRect(at)) {
        m_thumbGrab = int(at.y) - thumb.top;
        return;
    }
    if (at.y < bar.top + bar.Width())
        top -= 1;
    else if (at.y >= bar.bottom - bar.Width())
        top += 1;
    else if (at.y < thumb.top)
        top -= std::max(visible - 1, 1);
    else if (at.y >= thumb.bottom)
        top += std::max(visible - 1, 1);
    ShowListFrom(top);
}

void ComboBox::ShowListFrom(int top)
{
    // Limits the first row so that the last page is full; callers may pass any value, negative
    // ones included.
    m_top = std::clamp(top, 0, std::max(0, int(m_items.size()) - VisibleItems()));
    RedrawList();
}

// Reverses the calculation in ListThumbRect, with track here being the free travel left beside the
// thumb.
void ComboBox::DragListThumb(POINT screen)
{
    POINT at = screen;
    ::ScreenToClient(m_list, &at);
    const CRect bar = ListBarRect();
    const CRect thumb = ListThumbRect();
    const int track = bar.Height() - 2 * bar.Width() - thumb.Height();
    const int hidden = std::max(0, int(m_items.size()) - VisibleItems());
    if (track <= 0)
        return;
    const int offset = int(at.y) - m_thumbGrab - (bar.top + bar.Width());
    // Adding half the track rounds to the nearest row. With travel 63, 30 hidden rows and offset
    // 31 it gives 961 / 63 = 15, the row the thumb was drawn for; plain division would give 14 and
    // make the list jump on a still pointer.
    const int top = std::clamp((offset * hidden + track / 2) / track, 0, hidden);
    if (top != m_top)
        ShowListFrom(top);
}

void ComboBox::LightItemAt(POINT screen)
{
    const int at = ItemAtScreen(screen);
    // Away from the rows the last lit item stays selected, and an unchanged row costs no repaint.
    if (at < 0 || at == m_hot)
        return;
    m_sel = m_hot = at;
    RedrawList();
}

// Tests the whole window including its border, and is false while the list is closed.
bool ComboBox::InList(POINT screen) const
{
    RECT rc;
    return m_dropped && ::GetWindowRect(m_list, &rc) && PtInRect(rc, screen);
}

int ComboBox::ItemAtScreen(POINT screen) const
{
    if (!InList(screen))
        return -1;
    ::ScreenToClient(m_list, &screen);
    if (ListBarRect().PtInRect(screen))
        return -1;
    int index = m_top + int(screen.y) / ItemHeight();
    // The test for a negative y matters on the top border: -1 / ItemHeight() rounds to 0 and would
    // otherwise hit the first visible row.
    return index >= 0 && index < int(m_items.size()) && screen.y >= 0 ? index : -1;
}

// The font decides the field's height, whatever height the window was given. The edit is placed
// afterwards, because EditRect reads the new client area.
void ComboBox::LayoutField()
{
    Window* w = Find(Hwnd());
    if (!w)
        return;
    RECT insets = FrameInsets(w->style, w->exStyle);
    int height = FieldHeight() + insets.top + insets.bottom;
    if (RectHeight(w->rect) != height)
        ::SetWindowPos(Hwnd(), nullptr, 0, 0, RectWidth(w->rect), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_edit) {
        CRect edit = EditRect();
        ::MoveWindow(m_edit, edit.left, edit.top, edit.Width(), edit.Height(), TRUE);
    }
}

void ComboBox::OnFontChanged()
{
    if (m_edit)
        ::SendMessage(m_edit, WM_SETFONT, WPARAM(Font()), FALSE);
    if (m_list)
        ::SendMessage(m_list, WM_SETFONT, WPARAM(Font()), FALSE);
    LayoutField();
}

int ComboBox::Insert(int index, const CString& text)
{
    // An index out of range, such as -1, appends the item.
    if (index < 0 || index > int(m_items.size()))
        index = int(m_items.size());
    m_items.insert(m_items.begin() + index, Item { text, 0 });
    // A selection at or after the new item moves down with its text; no selection (-1) is never
    // touched, as index is at least 0 here.
    if (m_sel >= index)
        ++m_sel;
    RedrawList();
    return index;
}

// Searches from the item behind after and wraps round, testing after itself last: with 5 items and
// after 3 the order is 4, 0, 1, 2, 3. A negative after starts at item 0. An empty list skips the
// loop and so never reaches the modulo by zero.
int ComboBox::FindItem(const CString& text, int after, bool exact) const
{
    int count = int(m_items.size());
    for (int i = 1; i <= count; ++i) {
        int index = (after + i + count) % count;
        if (after < 0)
            index = i - 1;
        const CString& item = m_items[size_t(index)].text;
        if (exact ? EqualsNoCase(item.view(), text.view()) : StartsWithNoCase(item, text))
            return index;
    }
    return int(CB_ERR);
}

void ComboBox::ShowSelection()
{
    if (m_edit) {
        // While the flag is set, WM_COMMAND holds back the edit's change messages, so the parent
        // hears of typing but not of text set from here.
        m_settingEdit = true;
        ::SetWindowText(m_edit, m_sel >= 0 ? m_items[size_t(m_sel)].text.GetString() : "");
        m_settingEdit = false;
        if (::GetFocus() == m_edit)
            ::SendMessage(m_edit, EM_SETSEL, 0, -1);
    }
    Redraw();
    RedrawList();
}

// Selects without telling the parent; callers that act for the user send the notifications. An
// index out of range clears the selection.
void ComboBox::SetSelection(int index)
{
    m_sel = index >= 0 && index < int(m_items.size()) ? index : -1;
    m_hot = m_sel;
    ScrollListTo(m_sel);
    ShowSelection();
}

void ComboBox::SelectByUser(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    SetSelection(index);
    // The parent has been told of this selection and may have acted on it already (a question moves on and
    // its step window hides, which cancels the open list): a cancel keeps it, as it keeps the one at the drop.
    m_selAtDrop = index;
    Notify(CBN_SELCHANGE);
}

// Scrolls no further than needed: with 10 visible rows, m_top 0 and index 12, m_top becomes 3 and
// the item is the last row shown. An index below 0 leaves the list where it is.
void ComboBox::ScrollListTo(int index)
{
    int visible = std::max(VisibleItems(), 1);
    if (index < 0)
        return;
    if (index < m_top)
        m_top = index;
    else if (index >= m_top + visible)
        m_top = index - visible + 1;
    m_top = std::clamp(m_top, 0, std::max(0, int(m_items.size()) - visible));
}

void ComboBox::RedrawList() const
{
    if (m_list && ::IsWindowVisible(m_list)) {
        ::InvalidateRect(m_list, nullptr, FALSE);
        ::UpdateWindow(m_list);
    }
}

void ComboBox::DropDown()
{
    if (m_dropped || !m_list)
        return;
    HWND self = Hwnd();
    // Sent before the list is measured, so a parent may fill in the items now and have them
    // counted.
    Notify(CBN_DROPDOWN);
    if (!::IsWindow(self))
        return;
    RECT field;
    ::GetWindowRect(self, &field);
    // Rows are limited by the items and by m_dropHeight, less 2 pixels for the border. A drop
    // height of 179 with rows of 15 allows 177 / 15 = 11 rows, a window 167 high.
    int rows = std::max(1, std::min<int>(int(m_items.size()), std::max(m_dropHeight - 2, ItemHeight()) / ItemHeight()));
    int height = rows * ItemHeight() + 2;
    int top = field.bottom;
    // Opens upwards if the list would run off the bottom of the screen and there is room for it
    // above the field.
    if (top + height > GetSystemMetrics(SM_CYSCREEN) && field.top - height >= 0)
        top = field.top - height;
    ::SetWindowPos(m_list, HWND_TOPMOST, field.left, top, RectWidth(field), height, SWP_NOACTIVATE);
    // The window already has its size here, which ScrollListTo relies on through VisibleItems. The
    // state is complete before the list is shown and painted.
    m_dropped = true;
    m_selAtDrop = m_sel;
    m_hot = m_sel;
    m_top = 0;
    ScrollListTo(m_sel);
    ::ShowWindow(m_list, SW_SHOWNA);
    ::SetCapture(self);
    Redraw();
    RedrawList();
}

void ComboBox::CloseUp(bool accepted)
{
    if (!m_dropped)
        return;
    // Cleared before the capture is released: losing the capture calls OnCaptureLost, which would
    // otherwise cancel a list that is being accepted.
    m_dropped = false;
    m_pressFromField = m_pressInList = false;
    m_thumbGrab = -1;
    ::ShowWindow(m_list, SW_HIDE);
    if (HasCapture())
        ::ReleaseCapture();
    // A cancelled list takes back what the pointer selected on its way.
    if (!accepted)
        m_sel = m_hot = m_selAtDrop;
    HWND self = Hwnd();
    Redraw();
    Notify(accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (::IsWindow(self))
        Notify(CBN_CLOSEUP);
}

// On an open list the parent gets CBN_SELCHANGE now and CBN_SELENDOK when the list closes; on a
// closed one both come at once, in the opposite order.
void ComboBox::SelectByKey(int index)
{
    if (m_dropped) {
        SelectByUser(index);
        return;
    }
    // On a closed list a key ends the selection at once.
    HWND self = Hwnd();
    SetSelection(index);
    Notify(CBN_SELENDOK);
    if (::IsWindow(self))
        Notify(CBN_SELCHANGE);
}

LRESULT ComboBox::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // The height asked for at creation covers field and open list together. It is split here,
        // because LayoutField shrinks the window to the field alone.
        m_dropHeight = std::max(0, create->cy - FieldHeight());
        if (!IsDropDownList()) {
            DWORD editStyle = WS_CHILD | WS_VISIBLE | ((Style() & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
            m_edit = ::CreateWindowEx(0, WC_EDIT, create->lpszName, editStyle, 0, 0, 1, 1, Hwnd(), kEditId, nullptr);
            if (Edit* edit = Of<Edit>(m_edit)) {
                HWND self = Hwnd();
                // Lets HandleKey see the keys typed in the edit, which has the focus. The lambda
                // holds the handle instead of this and looks the box up for each key, so it copes
                // with a box that no longer exists.
                edit->SetKeyFilter([self](UINT keyMessage, UINT vk) {
                    ComboBox* combo = Of<ComboBox>(self);
                    return combo && combo->HandleKey(keyMessage, vk);
                });
            }
        }
        // As a pop-up the list can reach beyond the parent's client area. It starts at 1 x 1 and
        // gets its real size in DropDown.
        m_list = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WC_COMBOLBOX, "",
            WS_POPUP | WS_BORDER, 0, 0, 1, 1, Hwnd(), 0, nullptr);
        if (ComboList* list = Of<ComboList>(m_list))
            list->m_combo = Hwnd();
        LayoutField();
        return 0;
    }
    case WM_ENABLE:
        if (m_edit)
            ::EnableWindow(m_edit, BOOL(wParam));
        break;
    case WM_DESTROY:
        // The list is a window of its own, so it is taken down here. The null handle then makes
        // the list helpers do nothing.
        if (::IsWindow(m_list))
            ::DestroyWindow(m_list);
        m_list = nullptr;
        break;
    case WM_SETTEXT:
        if (m_edit)
            return ::SendMessage(m_edit, message, wParam, lParam);
        // Without an edit the text must equal an item apart from case, and that item is selected;
        // otherwise the selection stays and CB_ERR is returned.
        if (int found = FindItem(lParam ? reinterpret_cast<const char*>(lParam) : "", -1, true); found >= 0) {
            SetSelection(found);
            return TRUE;
        }
        return LRESULT(CB_ERR);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        if (m_edit)
            return ::SendMessage(m_edit, message, wParam, lParam);
        CString text = m_sel >= 0 ? m_items[size_t(m_sel)].text : CString();
        // lParam points to a CString here, not to a character buffer, and wParam isn't used as a
        // size. CB_GETLBTEXT follows the same rule.
        if (message == WM_GETTEXT && lParam)
            *reinterpret_cast<CString*>(lParam) = text;
        return text.GetLength();
    }
    case WM_COMMAND:
        if (m_edit && HWND(lParam) == m_edit) {
            switch (HIWORD(wParam)) {
            case EN_CHANGE:
                if (!m_settingEdit)
                    Notify(CBN_EDITCHANGE);
                break;
            case EN_UPDATE:
                if (!m_settingEdit)
                    Notify(CBN_EDITUPDATE);
                break;
            case EN_SETFOCUS:
                Notify(CBN_SETFOCUS);
                break;
            case EN_KILLFOCUS:
                // The list is cancelled before the parent hears of the lost focus, so it sees the
                // restored selection.
                CloseUp(false);
                Notify(CBN_KILLFOCUS);
                break;
            default:
                break;
            }
        }
        return 0;
    case CB_ADDSTRING: {
        CString text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        int at = int(m_items.size());
        if (Style() & CBS_SORT)
            at = int(std::upper_bound(m_items.begin(), m_items.end(), text, [](const CString& a, const Item& b) {
                return a.CompareNoCase(b.text) < 0;
            }) - m_items.begin());
        return Insert(at, text);
    }
    case CB_INSERTSTRING:
        return Insert(int(wParam), lParam ? reinterpret_cast<const char*>(lParam) : "");
    case CB_DELETESTRING: {
        int index = int(wParam);
        if (index < 0 || index >= int(m_items.size()))
            return CB_ERR;
        m_items.erase(m_items.begin() + index);
        // Deleting the selected item leaves none selected; deleting an earlier one moves the index
        // down, so with item 4 selected, deleting item 2 leaves 3.
        if (m_sel == index)
            m_sel = -1;
        else if (m_sel > index)
            --m_sel;
        RedrawList();
        return LRESULT(m_items.size());
    }
    case CB_RESETCONTENT:
        m_items.clear();
        m_sel = m_hot = -1;
        m_top = 0;
        ShowSelection();
        return 0;
    case CB_GETCOUNT:
        return LRESULT(m_items.size());
    case CB_GETCURSEL:
        return m_sel;
    case CB_SETCURSEL:
        SetSelection(int(wParam));
        // An index of -1 clears the selection and still returns CB_ERR, as does one out of range.
        return int(wParam) == m_sel && m_sel >= 0 ? m_sel : LRESULT(CB_ERR);
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN: {
        int index = int(wParam);
        if (index < 0 || index >= int(m_items.size()))
            return CB_ERR;
        if (message == CB_GETLBTEXT && lParam)
            *reinterpret_cast<CString*>(lParam) = m_items[size_t(index)].text;
        return m_items[size_t(index)].text.GetLength();
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return FindItem(
            lParam ? reinterpret_cast<const char*>(lParam) : "", int(wParam), message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        int found = FindItem(lParam ? reinterpret_cast<const char*>(lParam) : "", int(wParam), false);
        if (found >= 0)
            SetSelection(found);
        return found;
    }
    case CB_GETITEMDATA:
    case CB_SETITEMDATA: {
        int index = int(wParam);
        if (index < 0 || index >= int(m_items.size()))
            return CB_ERR;
        if (message == CB_SETITEMDATA)
            m_items[size_t(index)].data = lParam;
        return m_items[size_t(index)].data;
    }
    case CB_GETITEMHEIGHT:
        // A wParam of -1 asks for the field's height instead of a row's.
        return wParam == WPARAM(-1) ? FieldHeight() : ItemHeight();
    case CB_SHOWDROPDOWN:
        if (wParam)
            DropDown();
        else
            CloseUp(false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return m_dropped ? TRUE : FALSE;
    case CB_GETTOPINDEX:
        return m_top;
    case CB_LIMITTEXT:
        return m_edit ? ::SendMessage(m_edit, EM_LIMITTEXT, wParam, 0) : LRESULT(CB_ERR);
    case CB_SETEDITSEL:
        // The casts to short keep the sign, so a high word of 0xFFFF arrives as -1, which
        // EM_SETSEL takes as the end of the text. The comma makes the result TRUE whatever the
        // edit returns.
        return m_edit ? (::SendMessage(m_edit, EM_SETSEL, WPARAM(short(LOWORD(UINT_PTR(lParam)))),
                             LPARAM(short(HIWORD(UINT_PTR(lParam))))),
                   TRUE)
                      : LRESULT(CB_ERR);
    case CB_GETEDITSEL:
        return m_edit ? ::SendMessage(m_edit, EM_GETSEL, wParam, lParam) : LRESULT(CB_ERR);
    case WM_MOUSEWHEEL:
        // The wheel scrolls an open list and selects nothing; a closed box leaves it to its parent.
        if (!m_dropped)
            return Parent() ? ::SendMessage(Parent(), message, wParam, lParam) : 0;
        ShowListFrom(m_top - WheelLines(wParam));
        // The rows move under a still pointer: the one it now stands on is lit, as a move onto it would.
        LightItemAt(POINT { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) });
        return 0;
    default:
        break;
    }
    return Control::Handle(message, wParam, lParam);
}

void ComboBox::OnMouse(UINT message, UINT, CPoint pt)
{
    POINT screen = pt;
    ::ClientToScreen(Hwnd(), &screen);
    // With the capture held, pt may lie far outside the box, so both the field and the list are
    // tested.
    bool onField = ClientRect().PtInRect(pt) != FALSE;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (m_dropped) {
            if (InList(screen)) {
                POINT at = screen;
                ::ScreenToClient(m_list, &at);
                if (ListBarRect().PtInRect(at))
                    PressListBar(at);
                else
                    m_pressInList = true;
                return;
            }
            // A press anywhere outside the open list, the field included, cancels it and does not
            // open it again.
            CloseUp(false);
            return;
        }
        // A box with an edit opens from its button alone; a drop-down list opens from anywhere on
        // the field.
        if (!onField || (!IsDropDownList() && !ButtonRect().PtInRect(pt)))
            return;
        if (::GetFocus() != (m_edit ? m_edit : Hwnd()))
            ::SetFocus(m_edit ? m_edit : Hwnd());
        DropDown();
        // Allows one gesture: press on the field, drag into the list and release on an item to
        // choose it.
        m_pressFromField = true;
        return;
    case WM_MOUSEMOVE:
        // The item under the pointer is the selection while the list is down, without a notification.
        if (m_dropped && m_thumbGrab >= 0) {
            DragListThumb(screen);
        } else if (m_dropped) {
            LightItemAt(screen);
        }
        return;
    case WM_LBUTTONUP: {
        if (!m_dropped)
            return;
        // Letting go of the thumb ends the scrolling and chooses nothing, even if the pointer has
        // strayed over a row.
        if (m_thumbGrab >= 0) {
            m_thumbGrab = -1;
            return;
        }
        int at = ItemAtScreen(screen);
        bool choosing = at >= 0 && (m_pressInList || m_pressFromField);
        // A release away from the rows leaves the list open, and the next choice needs a new press
        // inside it.
        m_pressFromField = m_pressInList = false;
        if (!choosing)
            return;
        HWND self = Hwnd();
        // The selection is set before closing, so the parent can already read it during
        // CBN_SELENDOK and CBN_CLOSEUP; CBN_SELCHANGE comes last.
        SetSelection(at);
        CloseUp(true);
        if (::IsWindow(self))
            Notify(CBN_SELCHANGE);
        return;
    }
    default:
        return;
    }
}

// Serves both the box's own keys through OnKey and those of the edit through its key filter. True
// means the key was used up here.
bool ComboBox::HandleKey(UINT message, UINT vk)
{
    // Enter and Escape are claimed only while the list is open; on a closed one they are left to
    // the dialog.
    if (message == WM_GETDLGCODE)
        return m_dropped && (vk == VK_RETURN || vk == VK_ESCAPE);
    bool alt = ::GetKeyState(VK_MENU) < 0;
    if (message == WM_SYSKEYDOWN && (vk == VK_DOWN || vk == VK_UP) && alt) {
        m_dropped ? CloseUp(true) : DropDown();
        return true;
    }
    if (message != WM_KEYDOWN)
        return false;
    int last = int(m_items.size()) - 1;
    int from = m_dropped ? m_hot : m_sel;
    switch (vk) {
    case VK_F4:
        m_dropped ? CloseUp(true) : DropDown();
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
        if (last < 0)
            return true;
        // A page is one row less than what is visible: with 10 rows shown, Page Down goes from
        // item 3 to item 12. With nothing selected, any of these keys goes to item 0.
        int step = (vk == VK_PRIOR || vk == VK_NEXT) ? std::max(VisibleItems() - 1, 1) : 1;
        int next = from < 0 ? 0 : from + ((vk == VK_UP || vk == VK_PRIOR) ? -step : step);
        next = std::clamp(next, 0, last);
        // At either end the clamped index equals the selection, so holding the key down sends no
        // repeated notifications.
        if (next != m_sel)
            SelectByKey(next);
        return true;
    }
    case VK_HOME:
    case VK_END:
        // In a box with an edit these keys stay with the edit, where they move the caret.
        if (!IsDropDownList() || last < 0)
            return false;
        if (int next = vk == VK_HOME ? 0 : last; next != m_sel)
            SelectByKey(next);
        return true;
    case VK_RETURN:
    case VK_ESCAPE:
        if (!m_dropped)
            return false;
        CloseUp(vk == VK_RETURN);
        return true;
    default:
        return false;
    }
}

bool ComboBox::OnKey(UINT message, UINT vk, LPARAM) { return HandleKey(message, vk); }

LRESULT ComboBox::DialogCode(const MSG* msg) const
{
    LRESULT code = DLGC_WANTARROWS;
    // The counterpart of the WM_GETDLGCODE answer in HandleKey for a box that has the focus
    // itself: an open list takes Enter and Escape before the dialog's buttons do.
    if (m_dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTALLKEYS;
    return code;
}

void ComboBox::OnFocus(bool gained)
{
    // The focus passes straight on to the edit, whose EN_SETFOCUS then notifies the parent;
    // notifying here too would report it twice.
    if (gained && m_edit) {
        ::SetFocus(m_edit);
        ::SendMessage(m_edit, EM_SETSEL, 0, -1);
        return;
    }
    if (!m_edit) {
        if (!gained)
            CloseUp(false);
        Notify(gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
    }
    Invalidate();
}

void ComboBox::OnCaptureLost()
{
    // Happens when another window takes the mouse. The release in CloseUp itself finds m_dropped
    // already false and stops here.
    if (m_dropped)
        CloseUp(false);
}

void ComboBox::Paint(CDC& dc)
{
    CRect rc = ClientRect();
    bool grey = !IsEnabled();
    // Asks for colours as an edit or as a list box, depending on which kind of field this is. A
    // solid brush in reply fills the inside of the frame over the default background.
    HBRUSH brush = AskColours(dc, m_edit ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX);
    dc.FillSolidRect(rc, grey ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW));
    if (brush && !brush->IsHollow())
        dc.FillRect(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1), brush);
    xp::FieldFrame(dc, rc);
    xp::Look look = grey ? xp::Look::Disabled : (m_dropped ? xp::Look::Pressed : xp::Look::Normal);
    xp::ArrowButton(dc, ButtonRect(), xp::Arrow::Down, look);
    // With an edit the child window draws the text; without a selection there is none to draw.
    if (m_edit || m_sel < 0)
        return;
    CRect field = EditRect();
    field.left -= 1;
    // The field is highlighted only while the list is closed; on an open list the lit row takes
    // over that role.
    bool focused = HasFocus() && !m_dropped;
    if (focused)
        dc.FillSolidRect(field, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(
        grey ? GetSysColor(COLOR_GRAYTEXT) : (focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : dc.GetTextColor()));
    CRect text(field.left + 1, field.top, field.right, field.bottom);
    dc.DrawText(m_items[size_t(m_sel)].text, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (focused)
        xp::FocusRect(dc, field);
}

void ComboBox::PaintList(CDC& dc, const RECT& rc)
{
    AskColours(dc, WM_CTLCOLORLISTBOX);
    // Read before the loop, because the lit row changes the text colour and the rows after it need
    // the original one.
    COLORREF text = dc.GetTextColor();
    dc.FillSolidRect(rc, GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    int height = ItemHeight();
    const CRect bar = ListBarRect();
    // Rows end where the scroll bar begins, so the highlight never runs beneath it.
    const int right = bar.IsRectEmpty() ? rc.right : bar.left;
    for (int i = m_top; i < int(m_items.size()); ++i) {
        int top = rc.top + (i - m_top) * height;
        // Stops at the first row wholly below the window; one that is cut off is still drawn.
        if (top >= rc.bottom)
            break;
        CRect row(rc.left, top, right, top + height);
        bool hot = i == m_hot;
        if (hot)
            dc.FillSolidRect(row, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(hot ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        CRect label(row.left + 2, row.top, row.right, row.bottom);
        dc.DrawText(m_items[size_t(i)].text, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (bar.IsRectEmpty())
        return;
    const int arrow = bar.Width();
    xp::ScrollTrack(dc, bar, true);
    xp::ArrowButton(dc, CRect(bar.left, bar.top, bar.right, bar.top + arrow), xp::Arrow::Up, xp::Look::Normal);
    xp::ArrowButton(dc, CRect(bar.left, bar.bottom - arrow, bar.right, bar.bottom), xp::Arrow::Down, xp::Look::Normal);
    if (const CRect thumb = ListThumbRect(); !thumb.IsRectEmpty())
        xp::ScrollThumb(dc, thumb, true, xp::Look::Normal);
}

// Both rectangles are in the box's client coordinates, and hwndItem is null for a box without an
// edit.
void ComboBox::Describe(COMBOBOXINFO& info) const
{
    info.hwndCombo = Hwnd();
    info.hwndItem = m_edit;
    info.hwndList = m_list;
    info.rcButton = ButtonRect();
    info.rcItem = EditRect();
    info.stateButton = m_dropped ? 0x8 : 0;
}

} // namespace wnd

BOOL GetComboBoxInfo(HWND combo, COMBOBOXINFO* info)
{
    wnd::ComboBox* control = wnd::Control::Of<wnd::ComboBox>(combo);
    // On failure the caller's structure is left untouched.
    if (!info || !control)
        return FALSE;
    control->Describe(*info);
    return TRUE;
}
