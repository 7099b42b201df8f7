#pragma once
// The COMBOBOX class, CBS_DROPDOWN (an edit field and a list) and CBS_DROPDOWNLIST (the list alone).
// The window takes the height of its selection field; the rest of the height it was made with is the
// most its drop-down list may take. The list is a top-level window of its own (class ComboLBox) shown
// under the field while the combo box holds the mouse; the item under the pointer is the selection while
// it is down. A pick with the mouse sends CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE; an arrow key sends
// CBN_SELCHANGE on an open list and CBN_SELENDOK, CBN_SELCHANGE on a closed one; Esc or a press outside
// sends CBN_SELENDCANCEL, CBN_CLOSEUP and takes back the selection of the drop. A selection made by the
// program (CB_SETCURSEL) sends nothing. Typing in the field sends CBN_EDITUPDATE and CBN_EDITCHANGE.
// A list holding more items than it shows has a vertical scroll bar at its right: its arrows scroll one item,
// the track above or below the scroll box one page, and the box dragged along the track scrolls with it;
// the wheel scrolls it by the system's lines a notch. Scrolling chooses nothing; the item the rows bring
// under a still pointer is lit, as the pointer's move onto it would light it.

#include "platform/wnd/controls/control.h"

#include <vector>

// The first item the list shows.
constexpr UINT CB_GETTOPINDEX = 0x015B;

namespace wnd {

class ComboBox : public Control {
public:
    explicit ComboBox(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Draws the items into the drop-down list window.
    void PaintList(CDC& dc, const RECT& rc);
    void Describe(COMBOBOXINFO& info) const;

protected:
    void Paint(CDC& dc) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    bool OnKey(UINT message, UINT vk, LPARAM flags) override;
    void OnFocus(bool gained) override;
    void OnCaptureLost() override;
    void OnFontChanged() override;
    LRESULT DialogCode(const MSG* msg) const override;

private:
    struct Item {
        CString text;
        LRESULT data { 0 };
    };

    bool IsDropDownList() const { return (Style() & 0x3) == CBS_DROPDOWNLIST; }
    int FieldHeight() const;
    int ItemHeight() const;
    CRect ButtonRect() const;
    CRect EditRect() const;
    int VisibleItems() const;
    // The dropped list's scroll bar, in the list's client pixels; empty when every item shows.
    CRect ListBarRect() const;
    CRect ListThumbRect() const;
    // Scrolls the dropped list for a press at a point of its scroll bar (list client pixels).
    void PressListBar(POINT at);
    // Scrolls the dropped list so that its scroll box follows the pointer that holds it.
    void DragListThumb(POINT screen);
    // Shows the dropped list from item top on (kept within the list).
    void ShowListFrom(int top);
    // The item under a screen point in the dropped list; -1 for none.
    int ItemAtScreen(POINT screen) const;
    bool InList(POINT screen) const;
    // The item under a screen point of the dropped list becomes the selection, without a notification.
    void LightItemAt(POINT screen);
    void LayoutField();
    int Insert(int index, const CString& text);
    int FindItem(const CString& text, int after, bool exact) const;
    void ShowSelection();
    void SetSelection(int index);
    void SelectByUser(int index);
    void SelectByKey(int index);
    bool HandleKey(UINT message, UINT vk);
    void DropDown();
    void CloseUp(bool accepted);
    void ScrollListTo(int index);
    void RedrawList() const;

    std::vector<Item> m_items;
    int m_sel { -1 };
    int m_hot { -1 };
    int m_selAtDrop { -1 };
    int m_top { 0 };
    int m_dropHeight { 0 };
    HWND m_edit { nullptr };
    HWND m_list { nullptr };
    bool m_dropped { false };
    // The press that dropped the list is still held: its release on an item chooses it.
    bool m_pressFromField { false };
    bool m_pressInList { false };
    // Where in the scroll box the pointer holds it while dragging it; -1 when it is not held.
    int m_thumbGrab { -1 };
    bool m_settingEdit { false };
};

LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace wnd
