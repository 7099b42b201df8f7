#pragma once
// What the window layer asks of the program's presentation: a clock, a screen, a way to wait for work
// and to show message boxes. The headless host keeps all of it in memory for tests; the desktop host
// shows the layer's windows.

#include "platform/base/cstring.h"
#include "platform/base/win_types.h"
#include "platform/wnd/window_api.h"

#include <functional>
#include <optional>

namespace wnd {

struct MessageBoxRequest {
    HWND owner { nullptr };
    CString text;
    CString caption;
    UINT type { 0 };
};

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds on the host's clock.
    virtual DWORD Now() const = 0;
    virtual SIZE ScreenSize() const = 0;
    // Called on the user-interface thread when its queue is empty: returns once there may be work (a
    // message from another thread, input, a due time reached). deadline is the clock time of the next
    // timer or hover, if any.
    virtual void WaitForWork(std::optional<DWORD> deadline) = 0;
    // Called from any thread after it queued something for the user-interface thread.
    virtual void Wake() = 0;
    // Shows a message box on the user-interface thread and returns the button chosen (IDOK, IDYES,
    // IDNO, ...); the box runs its own message loop (RunModalLoop) while it waits.
    virtual int RunMessageBox(const MessageBoxRequest& request) = 0;
    // Screen pixels changed in this rectangle (a window painted, moved, showed or hid).
    virtual void ScreenChanged(const RECT&) { }
    virtual void CursorChanged(HCURSOR) { }
    // Whether a minimised window can be given back from outside the program (a taskbar). Where nothing
    // can, a window asked to minimise stays as it is, so that it is never lost from the screen.
    virtual bool Iconifies() const { return true; }
};

// Makes host the presentation of a new, empty window system owned by the calling thread, which
// becomes the user-interface thread. nullptr ends the system: every window is destroyed.
void InstallHost(Host* host);
Host* CurrentHost();
bool IsUiThread();

// Runs messages (with the program's pre-translation, as every framework loop does) until done answers
// true or WM_QUIT arrives (which is posted again for the outer loop); false for WM_QUIT. onIdle runs
// each time the queue is found empty, before the loop waits. filter, when given, sees each message
// first and answers true for one it took (a pop-up menu takes the keys while it is tracked).
bool RunModalLoop(const std::function<bool()>& done, bool preTranslate = true,
    const std::function<void()>& onIdle = nullptr, const std::function<bool(MSG&)>& filter = nullptr);
// Makes every loop running inside the outermost one (a message box, a pop-up menu, a nested dialog) return
// as WM_QUIT makes it return, and every such loop started later return at once, while the outermost loop
// goes on, until it ends: for a program that must end from wherever it is, its own way (the desktop
// session ends). A message box so ended answers IDCANCEL.
void EndNestedLoops();
// Handles every message waiting now, without waiting for more, as the innermost running loop would
// (its pre-translation and its filter); stops once that loop is done, leaving the rest for the loop
// around it.
void PumpPending();
// Typed text that no key makes (composed input): a WM_CHAR with the character for the focus window.
void QueueCharacter(char32_t ch);
// The clock time of the next timer tick or hover notification, if any is pending.
std::optional<DWORD> NextDueTime();
// The hooks installed now (SetWindowsHookEx), of every kind.
size_t InstalledHookCount();
// The framework's pre-translation of each message of a loop (its walk of PreTranslateMessage filters),
// for every system; without one, messages are translated and dispatched.
using PreTranslateHook = bool (*)(MSG*);
void SetPreTranslateHook(PreTranslateHook hook);
// The framework's hook into the next window the calling thread creates: called with its handle before
// its first message, so that the window's object sees every message.
using CreationHook = void (*)(HWND, void* context);
void SetCreationHook(CreationHook hook, void* context);
// Runs the hook on a message, then translates and dispatches it if no filter took it.
void ProcessMessage(MSG& msg, bool preTranslate);

} // namespace wnd
