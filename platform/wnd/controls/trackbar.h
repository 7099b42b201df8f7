#pragma once
// The trackbar (slider) class, horizontal or TBS_VERT: a thumb on a channel between a minimum and a
// maximum, with tick marks. Dragging the thumb moves it (TB_THUMBTRACK, then TB_THUMBPOSITION where it is
// let go); a press on the channel pages toward the pointer, repeating while held; keys move by a line, a
// page or to an end. Every move is told to the parent with WM_HSCROLL or WM_VSCROLL after the position
// changed, TB_ENDTRACK ends each action, and NM_RELEASEDCAPTURE follows when the control lets the mouse
// go. With TBS_NOTIFYBEFOREMOVE each move is first offered as TRBN_THUMBPOSCHANGING, which may refuse it.

#include "platform/wnd/controls/control.h"

namespace wnd {

// Where a trackbar of this client rectangle, range and position paints its channel and its thumb; so that a
// picture of a slider (a generated screen's) stands as the live one does.
struct TrackbarParts {
    CRect channel;
    CRect thumb;
};
TrackbarParts TrackbarPartsOf(const CRect& client, int min, int max, int pos, bool vertical);

class Trackbar : public Control {
public:
    explicit Trackbar(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Paint(CDC& dc) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    bool OnKey(UINT message, UINT vk, LPARAM flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnCaptureLost() override;
    LRESULT DialogCode(const MSG*) const override { return DLGC_WANTARROWS; }

private:
    enum class Action { None, Dragging, Paging };

    bool IsVertical() const { return (Style() & TBS_VERT) != 0; }
    int Page() const { return m_page > 0 ? m_page : std::max((m_max - m_min) / 5, 1); }
    CRect ChannelRect() const;
    CRect ThumbRect(int pos) const;
    int PosAt(CPoint pt) const;
    int Along(POINT pt) const { return IsVertical() ? pt.y : pt.x; }
    // Moves the thumb as the user asks and tells the parent; false when refused or already there.
    bool MoveBy(WORD code, int pos);
    void Send(WORD code, int pos = 0) const;
    void PageTowardPointer();
    void EndAction();

    int m_min { 0 };
    int m_max { 100 };
    int m_pos { 0 };
    int m_page { 0 };
    int m_line { 1 };
    int m_ticFreq { 1 };
    Action m_action { Action::None };
    int m_grabOffset { 0 };
    bool m_keyMoving { false };
};

} // namespace wnd
