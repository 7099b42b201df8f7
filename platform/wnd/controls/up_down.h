#pragma once
// The up-down (spin) class: two arrow buttons that step a position within a range, vertical or
// UDS_HORZ. A press first offers the step to the parent as UDN_DELTAPOS (which may refuse it), then
// moves the position (stopping at the ends, or wrapping with UDS_WRAP), writes it into the buddy window
// with UDS_SETBUDDYINT, and sends WM_VSCROLL (WM_HSCROLL) with SB_THUMBPOSITION; held, it repeats with
// growing steps, and its release sends SB_ENDSCROLL. With UDS_SETBUDDYINT the position is read back from
// the buddy's text first, by UDM_GETPOS too, which answers an error in its high word when the text is no
// number in the range.

#include "platform/wnd/controls/control.h"

#include <optional>
#include <vector>

namespace wnd {

class UpDown : public Control {
public:
    explicit UpDown(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Paint(CDC& dc) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    void OnTimer(UINT_PTR id) override;
    void OnCaptureLost() override;
    void OnFocus(bool) override { }

private:
    enum class Arrow { None, Up, Down };

    bool IsHorizontal() const { return (Style() & UDS_HORZ) != 0; }
    Arrow ArrowAt(CPoint pt) const;
    CRect ArrowRect(Arrow arrow) const;
    // The buddy's text as a position in range; nothing when it is no such number.
    std::optional<int> BuddyValue() const;
    void WriteBuddy() const;
    void SetBuddy(HWND buddy);
    void Step(Arrow arrow);
    int Increment() const;

    int m_lower { 100 };
    int m_upper { 0 };
    int m_pos { 0 };
    int m_base { 10 };
    HWND m_buddy { nullptr };
    std::vector<UDACCEL> m_accel { { 0, 1 }, { 2, 5 }, { 5, 20 } };
    Arrow m_pressed { Arrow::None };
    bool m_pressedInside { false };
    DWORD m_pressTime { 0 };
};

} // namespace wnd
