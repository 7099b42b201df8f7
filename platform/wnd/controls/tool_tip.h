#pragma once
// The tooltip class: a top-level pop-up that holds tools (a window, or a rectangle of a window, with a
// text) and shows a tool's text under the pointer after it has rested on the tool for a while. It learns
// where the pointer is from the mouse messages its owner relays (TTM_RELAYEVENT); a press hides the tip
// until the pointer leaves the tool, and the tip goes when the pointer leaves or after a while. An
// inactive tooltip (TTM_ACTIVATE FALSE) shows nothing.

#include "platform/wnd/controls/control.h"

#include <vector>

namespace wnd {

class ToolTip : public Control {
public:
    explicit ToolTip(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Paint(CDC& dc) override;
    void OnTimer(UINT_PTR id) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    void OnFocus(bool) override { }

private:
    struct Tool {
        UINT flags { 0 };
        HWND hwnd { nullptr };
        UINT_PTR id { 0 };
        RECT rect {};
        CString text;
    };

    Tool* FindTool(const TOOLINFO* info);
    // The tool under a point of a window's client area; -1 for none.
    int ToolAt(HWND hwnd, POINT pt) const;
    int ToolUnderCursor() const;
    void Relay(const MSG& msg);
    void Show();
    void Hide();
    CRect TextRect(CDC& dc) const;

    std::vector<Tool> m_tools;
    bool m_active { true };
    int m_current { -1 };
    bool m_shown { false };
    // A press on the tool keeps its tip away until the pointer leaves it.
    bool m_suppressed { false };
    int m_maxWidth { -1 };
    UINT m_initial { 500 };
    UINT m_autoPop { 5000 };
    UINT m_reshow { 100 };
};

} // namespace wnd
