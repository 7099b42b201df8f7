// Keyboard hooks of the user-interface thread: a chain of procedures, the latest first, that sees each
// key message as the queue gives it out; and the program's hot keys.

#include "platform/wnd/window_system.h"

#include <algorithm>
#include <functional>

namespace wnd {

namespace {

// The procedure after hook in the chain; nullptr at the end (or for a hook not in the chain).
HOOKPROC NextAfter(const System& s, HHOOK hook)
{
    const auto& chain = s.keyboardHooks;
    auto it = std::find_if(chain.begin(), chain.end(), [&](const auto& entry) { return entry.first == hook; });
    return it != chain.end() && it + 1 != chain.end() ? (it + 1)->second : nullptr;
}

} // namespace

bool KeyboardHooksTake(const MSG& msg)
{
    System& s = Sys();
    if (s.keyboardHooks.empty())
        return false;
    HOOKPROC first = s.keyboardHooks.front().second;
    return first(HC_ACTION, msg.wParam, msg.lParam) != 0;
}

UINT ModifiersHeld()
{
    UINT held = 0;
    if (GetKeyState(VK_MENU) < 0)
        held |= MOD_ALT;
    if (GetKeyState(VK_CONTROL) < 0)
        held |= MOD_CONTROL;
    if (GetKeyState(VK_SHIFT) < 0)
        held |= MOD_SHIFT;
    return held;
}

bool TakeHotKey(MSG& msg)
{
    System& s = Sys();
    if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || s.hotKeys.empty())
        return false;
    UINT held = ModifiersHeld();
    for (const System::HotKey& hotKey : s.hotKeys) {
        if (hotKey.key == msg.wParam && hotKey.modifiers == held && IsWindow(hotKey.hwnd)) {
            LPARAM keys = MAKELPARAM(WORD(held), WORD(hotKey.key));
            msg = MSG { hotKey.hwnd, WM_HOTKEY, WPARAM(hotKey.id), keys, msg.time, msg.pt };
            return true;
        }
    }
    return false;
}

} // namespace wnd

using namespace wnd;

BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT virtualKey)
{
    System* s = SysIfAny();
    if (!s || !IsWindow(hwnd) || !IsUiThread())
        return FALSE;
    modifiers &= MOD_ALT | MOD_CONTROL | MOD_SHIFT;
    for (const System::HotKey& hotKey : s->hotKeys) {
        if (hotKey.key == virtualKey && hotKey.modifiers == modifiers)
            return FALSE;
    }
    s->hotKeys.push_back(System::HotKey { hwnd, id, modifiers, virtualKey });
    return TRUE;
}

BOOL UnregisterHotKey(HWND hwnd, int id)
{
    System* s = SysIfAny();
    return s && std::erase_if(s->hotKeys, [&](const auto& hotKey) { return hotKey.hwnd == hwnd && hotKey.id == id; })
        ? TRUE
        : FALSE;
}

DWORD GetCurrentThreadId() { return DWORD(std::hash<std::thread::id> {}(std::this_thread::get_id())); }

HHOOK SetWindowsHookEx(int hookId, HOOKPROC proc, void*, DWORD threadId)
{
    System* s = SysIfAny();
    if (!s || hookId != WH_KEYBOARD || !proc || !IsUiThread() || (threadId != 0 && threadId != GetCurrentThreadId()))
        return nullptr;
    auto hook = reinterpret_cast<HHOOK>(s->nextHook++);
    s->keyboardHooks.insert(s->keyboardHooks.begin(), { hook, proc });
    return hook;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    System* s = SysIfAny();
    HOOKPROC next = s ? NextAfter(*s, hook) : nullptr;
    return next ? next(code, wParam, lParam) : 0;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    System* s = SysIfAny();
    return s && std::erase_if(s->keyboardHooks, [&](const auto& entry) { return entry.first == hook; }) ? TRUE : FALSE;
}
