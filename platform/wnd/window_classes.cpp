// Window classes: registering them and reading what they hold.

#include "platform/wnd/window_system.h"

using namespace wnd;

// Keeps window classes in the System's map by name, each as a shared WindowClass record.
// Registering copies the caller's fields into a new record, and windows hold on to the record
// itself, so a change made through one window shows in every window that shares it. The functions
// run on the UI thread and give zero, FALSE or an empty name when the class or window is not
// found.
BOOL RegisterClass(const WNDCLASS* windowClass)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !windowClass || !windowClass->lpszClassName)
        return FALSE;
    auto entry = std::make_shared<WindowClass>();
    entry->name = windowClass->lpszClassName;
    entry->style = windowClass->style;
    entry->proc = windowClass->lpfnWndProc;
    entry->cursor = windowClass->hCursor;
    entry->background = windowClass->hbrBackground;
    // A name already in the map stays as it was: emplace inserts nothing and the call returns
    // FALSE.
    return s->classes.emplace(entry->name, entry).second ? TRUE : FALSE;
}

BOOL UnregisterClass(const char* className)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    // This drops only the map's reference; windows already created keep the record alive through
    // their own windowClass pointer.
    return s && className && s->classes.erase(className) ? TRUE : FALSE;
}

BOOL GetClassInfo(const char* className, WNDCLASS* out)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !className)
        return FALSE;
    auto it = s->classes.find(className);
    if (it == s->classes.end())
        return FALSE;
    // lpszClassName points into the record's own string, so it is good only while that record
    // lives. A null out makes the call a plain test for existence.
    if (out)
        *out = WNDCLASS { it->second->style, it->second->proc, it->second->cursor, it->second->background,
            it->second->name.c_str() };
    return TRUE;
}

UINT_PTR GetClassLongPtr(HWND hwnd, int index)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !w->windowClass)
        return 0;
    switch (index) {
    case GCL_HCURSOR:
        return reinterpret_cast<UINT_PTR>(w->windowClass->cursor);
    case GCL_HBRBACKGROUND:
        return reinterpret_cast<UINT_PTR>(w->windowClass->background);
    case GCL_STYLE:
        return w->windowClass->style;
    default:
        return 0;
    }
}

UINT_PTR SetClassLongPtr(HWND hwnd, int index, UINT_PTR value)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || !w->windowClass)
        return 0;
    UINT_PTR old = GetClassLongPtr(hwnd, index);
    switch (index) {
    case GCL_HCURSOR:
        w->windowClass->cursor = reinterpret_cast<HCURSOR>(value);
        break;
    case GCL_HBRBACKGROUND:
        w->windowClass->background = reinterpret_cast<HBRUSH>(value);
        break;
    case GCL_STYLE:
        w->windowClass->style = UINT(value);
        break;
    default:
        return 0;
    }
    return old;
}

int GetClassName(HWND hwnd, CString& name)
{
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    name = w && w->windowClass ? CString(w->windowClass->name) : CString();
    return name.GetLength();
}
