// Hooks of the user-interface thread: a chain of procedures per kind, the latest first (the keyboard's
// and the mouse's see each message as the queue gives it out); and the program's hot keys.

#include "platform/wnd/window_system.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace wnd {

namespace {

    // The procedure after hook in the chain; nullptr at the end (or for a hook not in the chain).
    HOOKPROC NextAfter(const System& s, HHOOK hook)
    {
        // The caller gives no kind, so every chain is searched. Handles come from one counter
        // shared by all kinds, so at most one chain holds a given hook.
        for (const auto& [kind, chain] : s.hooks) {
            auto it = std::find_if(chain.begin(), chain.end(), [&](const auto& entry) { return entry.first == hook; });
            if (it != chain.end())
                return it + 1 != chain.end() ? (it + 1)->second : nullptr;
        }
        return nullptr;
    }

    bool IsKeyMessage(UINT message)
    {
        return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
    }

    bool IsMouseMessage(UINT message)
    {
        return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
            || (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
    }

} // namespace

// Calls only the newest hook of the kind; older ones run when that hook passes the call on with
// CallNextHookEx. The answer is 0 when no hook is installed, which callers take as no objection.
LRESULT CallHooks(int kind, int code, WPARAM wParam, LPARAM lParam)
{
    System* s = SysIfAny();
    if (!s)
        return 0;
    auto chain = s->hooks.find(kind);
    if (chain == s->hooks.end() || chain->second.empty())
        return 0;
    // The hooks that announce sends and window changes are not called again from inside themselves.
    bool guarded = kind == WH_CALLWNDPROC || kind == WH_CBT;
    // One bit per kind, so a WH_CBT hook that itself moves the focus is not called for that
    // change, which simply goes through, while a WH_CALLWNDPROC hook can still run inside it. Only
    // kinds with a chain get as far as the shift, and SetWindowsHookEx limits which those are.
    thread_local unsigned running = 0;
    unsigned bit = 1u << unsigned(kind);
    if (guarded && (running & bit))
        return 0;
    HOOKPROC first = chain->second.front().second;
    if (!guarded)
        return first(code, wParam, lParam);
    running |= bit;
    LRESULT answer = first(code, wParam, lParam);
    running &= ~bit;
    return answer;
}

// True means that a hook answered non-zero and so took the message.
bool HooksTake(MSG& msg)
{
    if (IsKeyMessage(msg.message))
        return CallHooks(WH_KEYBOARD, HC_ACTION, msg.wParam, msg.lParam) != 0;
    if (IsMouseMessage(msg.message)) {
        // A non-client message carries its hit code in wParam, as MouseMessage fills it, but a
        // client message has the button flags there, so HTCLIENT is supplied instead. The
        // structure lives on the stack and is valid only during the call.
        bool client = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
        MOUSEHOOKSTRUCT mouse { msg.pt, msg.hwnd, client ? UINT(HTCLIENT) : UINT(msg.wParam), 0 };
        return CallHooks(WH_MOUSE, HC_ACTION, msg.message, LPARAM(&mouse)) != 0;
    }
    return false;
}

UINT ModifiersHeld()
{
    UINT held = 0;
    // A negative GetKeyState means that the key is held. The result can be compared directly with
    // a hot key's modifiers: Ctrl and Shift held give MOD_CONTROL | MOD_SHIFT.
    if (GetKeyState(VK_MENU) < 0)
        held |= MOD_ALT;
    if (GetKeyState(VK_CONTROL) < 0)
        held |= MOD_CONTROL;
    if (GetKeyState(VK_SHIFT) < 0)
        held |= MOD_SHIFT;
    return held;
}

// Turns a matching key press into WM_HOTKEY in place, keeping its time and point. WM_SYSKEYDOWN
// counts too, because combinations with Alt arrive that way. Modifiers must match exactly: a hot
// key on Ctrl+A is not taken by Ctrl+Shift+A. An entry whose window is gone is passed over.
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

size_t InstalledHookCount()
{
    const System* s = SysIfAny();
    if (!s)
        return 0;
    size_t count = 0;
    for (const auto& [kind, chain] : s->hooks)
        count += chain.size();
    return count;
}

} // namespace wnd

using namespace wnd;

BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT virtualKey)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !IsWindow(hwnd) || !IsUiThread())
        return FALSE;
    // Other modifier flags are dropped, because ModifiersHeld reports only these three and an
    // entry holding more could not match.
    modifiers &= MOD_ALT | MOD_CONTROL | MOD_SHIFT;
    // A combination can be registered once, whatever the window or id.
    for (const System::HotKey& hotKey : s->hotKeys) {
        if (hotKey.key == virtualKey && hotKey.modifiers == modifiers)
            return FALSE;
    }
    s->hotKeys.push_back(System::HotKey { hwnd, id, modifiers, virtualKey });
    return TRUE;
}

BOOL UnregisterHotKey(HWND hwnd, int id)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s && std::erase_if(s->hotKeys, [&](const auto& hotKey) { return hotKey.hwnd == hwnd && hotKey.id == id; })
        ? TRUE
        : FALSE;
}

// A hash of the thread's id cut to 32 bits: good for comparing threads within one run, not for
// handing to the operating system.
DWORD GetCurrentThreadId() { return DWORD(std::hash<std::thread::id> {}(std::this_thread::get_id())); }

HHOOK SetWindowsHookEx(int hookId, HOOKPROC proc, void*, DWORD threadId)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    constexpr int kKinds[] = { WH_KEYBOARD, WH_MOUSE, WH_GETMESSAGE, WH_CALLWNDPROC, WH_CBT };
    bool known = std::find(std::begin(kKinds), std::end(kKinds), hookId) != std::end(kKinds);
    if (!s || !known || !proc || !IsUiThread() || (threadId != 0 && threadId != GetCurrentThreadId()))
        return nullptr;
    // The handle is a running number, not an address, so it must not be dereferenced.
    auto hook = reinterpret_cast<HHOOK>(s->nextHook++);
    auto& chain = s->hooks[hookId];
    // Inserting at the front makes the newest hook the first that CallHooks calls and gives
    // NextAfter its order from newer to older.
    chain.insert(chain.begin(), { hook, proc });
    return hook;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    HOOKPROC next = s ? NextAfter(*s, hook) : nullptr;
    return next ? next(code, wParam, lParam) : 0;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return FALSE;
    // An emptied chain stays in the map, which is why CallHooks also tests for an empty one.
    for (auto& [kind, chain] : s->hooks)
        if (std::erase_if(chain, [&](const auto& entry) { return entry.first == hook; }))
            return TRUE;
    return FALSE;
}
