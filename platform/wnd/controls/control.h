#pragma once
// What the standard controls share. Each control is the per-window data of its window, made by its class
// procedure on WM_NCCREATE and handed every message. The base keeps the font, paints the whole control
// on a cleared surface at each WM_PAINT (so that a hollow brush shows what lies below), draws the XP
// frame of bordered controls, passes input to small virtual handlers and sends notifications to the
// parent.

#include "platform/wnd/controls/control_api.h"
#include "platform/wnd/window_system.h"

#include <memory>

namespace wnd {

class Control : public WindowExtra {
public:
    explicit Control(HWND hwnd)
        : m_hwnd(hwnd)
    {
    }

    virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    HWND Hwnd() const { return m_hwnd; }
    CFont* Font() const;

    // The control of type T behind a window; nullptr for any other window.
    template <class T> static T* Of(HWND hwnd)
    {
        Window* w = Find(hwnd);
        return w ? dynamic_cast<T*>(w->extra.get()) : nullptr;
    }

protected:
    // Draws the whole control; the surface is transparent when it is called.
    virtual void Paint(CDC& dc) = 0;
    // Mouse messages in client coordinates (WM_MOUSEMOVE to WM_MBUTTONDBLCLK, WM_MOUSELEAVE).
    virtual void OnMouse(UINT, UINT, CPoint) { }
    // Key messages; false passes the message to DefWindowProc.
    virtual bool OnKey(UINT, UINT, LPARAM) { return false; }
    virtual void OnChar(char32_t) { }
    virtual void OnFocus(bool) { Invalidate(); }
    virtual void OnTimer(UINT_PTR) { }
    virtual void OnCaptureLost() { }
    virtual void OnFontChanged() { }
    virtual void OnSized() { }
    virtual LRESULT DialogCode(const MSG*) const { return 0; }

    DWORD Style() const;
    CRect ClientRect() const;
    bool IsEnabled() const { return ::IsWindowEnabled(m_hwnd) != FALSE; }
    bool HasFocus() const { return ::GetFocus() == m_hwnd; }
    bool HasCapture() const { return ::GetCapture() == m_hwnd; }
    HWND Parent() const { return ::GetParent(m_hwnd); }
    CString Text() const;
    void Invalidate() const { ::InvalidateRect(m_hwnd, nullptr, FALSE); }
    // Repaints at once, as the controls do while the user works them.
    void Redraw() const;
    // WM_COMMAND with a notification code to the parent.
    void Notify(WORD code) const;
    // WM_NOTIFY to the parent; header names this control and the code.
    LRESULT Notify(UINT code, NMHDR& header) const;
    // The brush the parent gives for this control (WM_CTLCOLOR...), with the colours it sets on dc.
    HBRUSH AskColours(CDC& dc, UINT ctlColorMessage) const;
    // Fills the client area with the brush, unless it is hollow.
    void FillBackground(CDC& dc, HBRUSH brush) const;

private:
    void PaintNow();
    void PaintFrame();

    HWND m_hwnd { nullptr };
    CFont* m_font { nullptr };
};

// The class procedure of a control class: makes the control on WM_NCCREATE, then hands it each message.
template <class T> LRESULT ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    if (message == WM_NCCREATE && !w->extra)
        w->extra = std::make_unique<T>(hwnd);
    if (auto* control = dynamic_cast<Control*>(w->extra.get()))
        return control->Handle(message, wParam, lParam);
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace wnd
