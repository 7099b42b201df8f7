#pragma once
// The mouse wheel, with the names and packing of the Win32 calls: a turn comes to the focus window as
// WM_MOUSEWHEEL (the delta in the high word of wParam, the mouse keys in the low word, the pointer's screen
// point in lParam), and a window that leaves it to DefWindowProc passes it to its parent. A window scrolls
// the system's lines for each notch.

#include "platform/wnd/window_api.h"

// mouse_event and SendInput: the wheel turned by the data given, in WHEEL_DELTA a notch.
constexpr DWORD MOUSEEVENTF_WHEEL = 0x0800;
// One notch of the wheel (away from the user > 0).
constexpr int WHEEL_DELTA = 120;
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM wParam) { return short(HIWORD(wParam)); }
constexpr WORD GET_KEYSTATE_WPARAM(WPARAM wParam) { return LOWORD(wParam); }

// SPI_GETWHEELSCROLLLINES: the lines a window scrolls for a notch of the wheel, into *(UINT*)out.
constexpr UINT SPI_GETWHEELSCROLLLINES = 0x0068;
BOOL SystemParametersInfo(UINT action, UINT param, void* out, UINT winIni);
