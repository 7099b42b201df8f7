#pragma once
// The standard controls of the window layer: their records and the functions that go with them. The
// controls themselves are window classes (WC_BUTTON, WC_EDIT, ...) registered with every installed
// system; they are made with CreateWindowEx or a dialog template and driven with their messages.

#include "platform/base/win_controls.h"
#include "platform/wnd/window_api.h"

struct COMBOBOXINFO {
    DWORD cbSize { sizeof(COMBOBOXINFO) };
    RECT rcItem {};
    RECT rcButton {};
    DWORD stateButton { 0 };
    HWND hwndCombo { nullptr };
    HWND hwndItem { nullptr };
    HWND hwndList { nullptr };
};

struct SCROLLINFO {
    UINT cbSize { sizeof(SCROLLINFO) };
    UINT fMask { 0 };
    int nMin { 0 };
    int nMax { 0 };
    UINT nPage { 0 };
    int nPos { 0 };
    int nTrackPos { 0 };
};

struct NMUPDOWN {
    NMHDR hdr;
    int iPos { 0 };
    int iDelta { 0 };
};

struct NMTRBTHUMBPOSCHANGING {
    NMHDR hdr;
    DWORD dwPos { 0 };
    int nReason { 0 };
};

struct UDACCEL {
    UINT nSec { 0 };
    UINT nInc { 0 };
};

struct TOOLINFO {
    UINT cbSize { sizeof(TOOLINFO) };
    UINT uFlags { 0 };
    HWND hwnd { nullptr };
    UINT_PTR uId { 0 };
    RECT rect {};
    void* hinst { nullptr };
    // Copied by the tooltip. TTM_GETTEXT gives the text back into the CString its wParam points to.
    const char* lpszText { nullptr };
    LPARAM lParam { 0 };
};

// The parts of a combo box: its selection field, its button and its windows.
BOOL GetComboBoxInfo(HWND combo, COMBOBOXINFO* info);

// Scroll-bar controls (bar SB_CTL); the scroll bars of a window's frame are not offered.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
// A scroll-bar control's bar (OBJID_CLIENT) in screen coordinates: its rectangle, the arrows' length and
// the thumb's ends along the bar, from the bar's top or left edge.
struct SCROLLBARINFO {
    DWORD cbSize { sizeof(SCROLLBARINFO) };
    RECT rcScrollBar {};
    int dxyLineButton { 0 };
    int xyThumbTop { 0 };
    int xyThumbBottom { 0 };
    int reserved { 0 };
    DWORD rgstate[6] {};
};
BOOL GetScrollBarInfo(HWND hwnd, LONG object, SCROLLBARINFO* info);

// The top-left corner of the focused edit's caret, in the edit's client coordinates; FALSE when the focus
// shows no caret.
BOOL GetCaretPos(POINT* point);

namespace wnd {

// Registers the control classes with the installed system (done by InstallHost).
void RegisterControlClasses();

} // namespace wnd
