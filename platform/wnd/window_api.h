#pragma once
// The window layer's functions, with the names, numbers and packing of the Win32 calls the trainer's
// Parts are written against: windows with handles, classes, messages, timers, input state, focus and
// painting. One user-interface thread (the thread that installed the host) owns every window; posting
// and sending work from any thread.

#include "platform/base/cstring.h"
#include "platform/base/win_controls.h"
#include "platform/base/win_messages.h"
#include "platform/base/win_types.h"
#include "platform/gfx/dc.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

struct MSG {
    HWND hwnd { nullptr };
    UINT message { 0 };
    WPARAM wParam { 0 };
    LPARAM lParam { 0 };
    DWORD time { 0 };
    POINT pt {};
};

struct WNDCLASS {
    UINT style { 0 };
    WNDPROC lpfnWndProc { nullptr };
    HCURSOR hCursor { nullptr };
    HBRUSH hbrBackground { nullptr };
    const char* lpszClassName { nullptr };
};

struct CREATESTRUCT {
    void* lpCreateParams { nullptr };
    UINT_PTR id { 0 };
    HWND hwndParent { nullptr };
    int cy { 0 };
    int cx { 0 };
    int y { 0 };
    int x { 0 };
    DWORD style { 0 };
    const char* lpszName { nullptr };
    const char* lpszClass { nullptr };
    DWORD dwExStyle { 0 };
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct PAINTSTRUCT {
    HDC hdc { nullptr };
    BOOL fErase { FALSE };
    RECT rcPaint {};
};

struct TRACKMOUSEEVENT {
    DWORD cbSize { sizeof(TRACKMOUSEEVENT) };
    DWORD dwFlags { 0 };
    HWND hwndTrack { nullptr };
    DWORD dwHoverTime { 0 };
};

struct MOUSEHOOKSTRUCT {
    POINT pt {};
    HWND hwnd { nullptr };
    UINT wHitTestCode { 0 };
    UINT_PTR dwExtraInfo { 0 };
};

struct CWPSTRUCT {
    LPARAM lParam { 0 };
    WPARAM wParam { 0 };
    UINT message { 0 };
    HWND hwnd { nullptr };
};

struct CBT_CREATEWND {
    CREATESTRUCT* lpcs { nullptr };
    HWND hwndInsertAfter { nullptr };
};

struct MOUSEINPUT {
    LONG dx { 0 };
    LONG dy { 0 };
    DWORD mouseData { 0 };
    DWORD dwFlags { 0 };
    DWORD time { 0 };
    UINT_PTR dwExtraInfo { 0 };
};

struct KEYBDINPUT {
    WORD wVk { 0 };
    WORD wScan { 0 };
    DWORD dwFlags { 0 };
    DWORD time { 0 };
    UINT_PTR dwExtraInfo { 0 };
};

struct INPUT {
    DWORD type { 0 };
    union {
        MOUSEINPUT mi;
        KEYBDINPUT ki;
    };
};

struct GUITHREADINFO {
    DWORD cbSize { sizeof(GUITHREADINFO) };
    DWORD flags { 0 };
    HWND hwndActive { nullptr };
    HWND hwndFocus { nullptr };
    HWND hwndCapture { nullptr };
    HWND hwndMenuOwner { nullptr };
    HWND hwndMoveSize { nullptr };
    HWND hwndCaret { nullptr };
    RECT rcCaret {};
};

struct NMHDR {
    HWND hwndFrom { nullptr };
    UINT_PTR idFrom { 0 };
    UINT code { 0 };
};

struct DRAWITEMSTRUCT {
    UINT CtlType { 0 };
    UINT CtlID { 0 };
    UINT itemID { 0 };
    UINT itemAction { 0 };
    UINT itemState { 0 };
    HWND hwndItem { nullptr };
    HDC hDC { nullptr };
    RECT rcItem {};
    UINT_PTR itemData { 0 };
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_SAVEBITS = 0x0800;

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x01;
constexpr DWORD DS_SYSMODAL = 0x02;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// SetWindowPos flags and insert-after values.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

// Window and class data indices.
constexpr int GWL_WNDPROC = -4;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;
constexpr int GWLP_WNDPROC = GWL_WNDPROC;
constexpr int GWLP_ID = GWL_ID;
constexpr int GWLP_USERDATA = GWL_USERDATA;
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = 8;
constexpr int DWLP_USER = 16;
constexpr int GCL_HCURSOR = -12;
constexpr int GCL_HBRBACKGROUND = -10;
constexpr int GCL_STYLE = -26;
constexpr int GCLP_HCURSOR = GCL_HCURSOR;
constexpr int GCLP_HBRBACKGROUND = GCL_HBRBACKGROUND;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// ChildWindowFromPointEx flags.
constexpr UINT CWP_ALL = 0x0000;
constexpr UINT CWP_SKIPINVISIBLE = 0x0001;
constexpr UINT CWP_SKIPDISABLED = 0x0002;
constexpr UINT CWP_SKIPTRANSPARENT = 0x0004;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CYMENU = 15;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXMENUCHECK = 71;
constexpr int SM_CYMENUCHECK = 72;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CXMOUSEHOVER = 0x10000;
constexpr int SM_CYMOUSEHOVER = 0x10001;

// _TrackMouseEvent.
constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_QUERY = 0x40000000;
constexpr DWORD TME_CANCEL = 0x80000000;
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Message boxes.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_TYPEMASK = 0x0000000F;

// Standard cursors: the handle is the cursor's number, which a host turns into its own cursor.
constexpr UINT_PTR IDC_ARROW = 32512;
constexpr UINT_PTR IDC_IBEAM = 32513;
constexpr UINT_PTR IDC_WAIT = 32514;
constexpr UINT_PTR IDC_CROSS = 32515;
constexpr UINT_PTR IDC_UPARROW = 32516;
constexpr UINT_PTR IDC_SIZENWSE = 32642;
constexpr UINT_PTR IDC_SIZENESW = 32643;
constexpr UINT_PTR IDC_SIZEWE = 32644;
constexpr UINT_PTR IDC_SIZENS = 32645;
constexpr UINT_PTR IDC_SIZEALL = 32646;
constexpr UINT_PTR IDC_NO = 32648;
constexpr UINT_PTR IDC_HAND = 32649;
constexpr UINT_PTR IDC_APPSTARTING = 32650;
constexpr UINT_PTR IDC_HELP = 32651;

// keybd_event and mouse_event.
constexpr DWORD KEYEVENTF_EXTENDEDKEY = 0x0001;
constexpr DWORD KEYEVENTF_KEYUP = 0x0002;
constexpr DWORD KEYEVENTF_UNICODE = 0x0004;
constexpr DWORD INPUT_MOUSE = 0;
constexpr DWORD INPUT_KEYBOARD = 1;
constexpr UINT MAPVK_VK_TO_VSC = 0;
constexpr UINT MAPVK_VSC_TO_VK = 1;
constexpr UINT MAPVK_VK_TO_CHAR = 2;
constexpr DWORD GUI_CARETBLINKING = 0x0001;
constexpr DWORD GUI_INMOVESIZE = 0x0002;
constexpr DWORD GUI_INMENUMODE = 0x0004;
constexpr DWORD GUI_POPUPMENUMODE = 0x0010;
constexpr DWORD MOUSEEVENTF_MOVE = 0x0001;
constexpr DWORD MOUSEEVENTF_LEFTDOWN = 0x0002;
constexpr DWORD MOUSEEVENTF_LEFTUP = 0x0004;
constexpr DWORD MOUSEEVENTF_RIGHTDOWN = 0x0008;
constexpr DWORD MOUSEEVENTF_RIGHTUP = 0x0010;
constexpr DWORD MOUSEEVENTF_ABSOLUTE = 0x8000;

// Classes.
BOOL RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(const char* className);
BOOL GetClassInfo(const char* className, WNDCLASS* out);
UINT_PTR GetClassLongPtr(HWND hwnd, int index);
// Changes the class of the window (and of every window of that class), as the Parts change cursors and
// background brushes at run time.
UINT_PTR SetClassLongPtr(HWND hwnd, int index, UINT_PTR value);
inline UINT_PTR SetClassLong(HWND hwnd, int index, UINT_PTR value) { return SetClassLongPtr(hwnd, index, value); }
int GetClassName(HWND hwnd, CString& name);

// Windows.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, UINT_PTR id, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL ShowWindow(HWND hwnd, int command);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
int MapWindowPoints(HWND from, HWND to, RECT* rect);
HWND GetParent(HWND hwnd);
HWND GetAncestorTopLevel(HWND hwnd);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
HWND GetDesktopWindow();
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
inline LONG_PTR GetWindowLong(HWND hwnd, int index) { return GetWindowLongPtr(hwnd, index); }
inline LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtr(hwnd, index, value); }
BOOL SetWindowText(HWND hwnd, const char* text);
int GetWindowText(HWND hwnd, CString& text);
int GetWindowTextLength(HWND hwnd);
// The window region is copied: the caller's region stays the caller's. nullptr removes the region.
int SetWindowRgn(HWND hwnd, const CRgn* region, BOOL redraw);
int GetWindowRgn(HWND hwnd, CRgn* region);
HWND WindowFromPoint(POINT screenPoint);
// The child of parent at a point of its client area: the parent itself when no child is there, nullptr
// outside the parent. CWP_ALL also answers hidden and disabled children.
HWND ChildWindowFromPointEx(HWND parent, POINT clientPoint, UINT flags);
inline HWND ChildWindowFromPoint(HWND parent, POINT clientPoint)
{
    return ChildWindowFromPointEx(parent, clientPoint, CWP_ALL);
}

// Messages.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// With a window (it and its children) or a range of messages, PeekMessage finds a posted message that
// matches anywhere in the queue, else looks at the next message the queue gives (input, painting, a timer)
// and leaves it first in the queue when it does not match. PM_NOREMOVE leaves what it finds there.
// GetMessage takes the whole queue.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL WaitMessage();
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
DWORD GetMessageTime();
DWORD GetMessagePos();
DWORD GetTickCount();

// Timers on the host's clock: setting an id again restarts it; a tick is made only when the queue holds
// nothing else, and never more than one per timer is waiting.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Input state.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
short GetKeyState(int virtualKey);
short GetAsyncKeyState(int virtualKey);
BOOL GetCursorPos(POINT* point);
// Moves the layer's system cursor (never the desktop's pointer); windows see it as a mouse move.
BOOL SetCursorPos(int x, int y);
HCURSOR LoadCursor(void* instance, UINT_PTR cursorId);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
inline BOOL _TrackMouseEvent(TRACKMOUSEEVENT* track) { return TrackMouseEvent(track); }
UINT GetDoubleClickTime();
int GetSystemMetrics(int index);
// Input as a device makes it, into the layer's queue, from any thread.
void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, UINT_PTR extra);
void mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, UINT_PTR extra);
// A series of device events, each as keybd_event or mouse_event takes it (MOUSEEVENTF_ABSOLUTE in screen
// pixels); KEYEVENTF_UNICODE types wScan as a character. Answers how many were queued.
UINT SendInput(UINT count, const INPUT* inputs, int size);
// Key codes of a US keyboard: MAPVK_VK_TO_VSC gives a key's scan code, MAPVK_VSC_TO_VK the key of a scan
// code, MAPVK_VK_TO_CHAR the character the key makes unshifted (letters in capitals); 0 for none.
UINT MapVirtualKey(UINT code, UINT mapType);
// The input state of the user-interface thread (threadId 0 or its id).
BOOL GetGUIThreadInfo(DWORD threadId, GUITHREADINFO* info);

// Painting. Each window keeps its pixels in its own surface; the screen is made of them.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, UINT flags);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// The client area's context; nullptr gives a context holding a picture of the whole screen.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// The screen as the windows show it now, for a rectangle of the screen.
HBITMAP RenderScreen(const RECT& screenRect);
// Says that each full repaint of the window covers all of it with opaque pixels (a picture of its size
// does): its surface then goes back to the layer while it is hidden, and a surface used before is given
// to it without being cleared first.
BOOL SetOpaquePainting(HWND hwnd, BOOL opaque);

constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ALLCHILDREN = 0x0080;

// Hooks of the user-interface thread, the latest first; a hook passes on with CallNextHookEx. threadId 0
// or the calling thread's id; the calling thread must own the windows.
// WH_KEYBOARD: each key-down and key-up message taken from the queue, typed or replayed, Print Screen
// included, as (HC_ACTION, virtual key, the message's lParam); a non-zero answer discards the message.
// WH_MOUSE: each mouse message taken from the queue, as (HC_ACTION, message, MOUSEHOOKSTRUCT*); a non-zero
// answer discards it. WH_GETMESSAGE: each message GetMessage or PeekMessage gives out, as (HC_ACTION,
// PM_REMOVE or PM_NOREMOVE, MSG*), which the hook may change. WH_CALLWNDPROC: each sent message before
// its window's procedure, as (HC_ACTION, 1, CWPSTRUCT*). WH_CBT: HCBT_CREATEWND (the new window,
// CBT_CREATEWND*) before WM_NCCREATE, HCBT_DESTROYWND (the window, 0), HCBT_ACTIVATE (the window, 0) and
// HCBT_SETFOCUS (the window, the one losing the focus); a non-zero answer prevents what is announced.
HHOOK SetWindowsHookEx(int hookId, HOOKPROC proc, void* instance, DWORD threadId);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
BOOL UnhookWindowsHookEx(HHOOK hook);
DWORD GetCurrentThreadId();

// Hot keys of the program. The key-down of a registered key with exactly its modifiers (MOD_ALT,
// MOD_CONTROL, MOD_SHIFT) is taken from the queue as WM_HOTKEY (wParam the id, lParam the modifiers and the
// key in its high word) for the window that registered it; its key-up comes as usual. They work while a
// window of the program has the keyboard: the desktop has no program-wide keys to lend. A key and
// modifiers registered already are refused.
constexpr UINT MOD_ALT = 0x0001;
constexpr UINT MOD_CONTROL = 0x0002;
constexpr UINT MOD_SHIFT = 0x0004;
BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT virtualKey);
BOOL UnregisterHotKey(HWND hwnd, int id);

// Message boxes, from any thread: a worker's box is shown by the user-interface thread.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
