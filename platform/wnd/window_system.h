#pragma once
// The state of the window layer behind its functions: the windows with their tree and z-order, the
// window classes, the message queue with timers and the messages other threads wait on, and the input
// state (key table, system cursor, focus, activation, capture, hover tracking). One object per installed
// host; everything but the queue's locked parts belongs to the user-interface thread.
//
// Hosts (platform/host) may use of it only: SysIfAny and the System's screen, Find and the Window fields
// they draw from, ScreenRect, RegionOfRect, ScreenRegionOf, ChildrenRegionOf, PaintSurface, and
// QueueInput / QueueCharacter with RawInput to feed input in. Everything else here is the layer's own.

#include "platform/gfx/rgn.h"
#include "platform/wnd/host.h"
#include "platform/wnd/window_api.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_region cairo_region_t;
typedef struct _cairo cairo_t;

namespace wnd {

struct WindowClass {
    std::string name;
    UINT style { 0 };
    WNDPROC proc { nullptr };
    HCURSOR cursor { nullptr };
    HBRUSH background { nullptr };
};

// Data a class procedure keeps with each of its windows (the dialog manager, the standard controls).
class WindowExtra {
public:
    virtual ~WindowExtra() = default;
};

struct Window {
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle { nullptr };
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc { nullptr };
    // The window whose client area holds this one: the parent of a child, the desktop of a top-level.
    Window* parent { nullptr };
    Window* owner { nullptr };
    // Children, top of the z-order first.
    std::vector<Window*> children;
    std::uint64_t creationOrder { 0 };
    DWORD style { 0 };
    DWORD exStyle { 0 };
    // In the parent's client coordinates (screen coordinates for top-level windows).
    RECT rect {};
    CString text;
    UINT_PTR id { 0 };
    LONG_PTR userData { 0 };
    std::unique_ptr<CRgn> region;
    std::unique_ptr<WindowExtra> extra;
    cairo_surface_t* surface { nullptr };
    // The surface is a picture's own (PaintWithPicture), shown as it is: nothing draws on it, and it never
    // goes to the spare surfaces.
    bool surfaceBorrowed { false };
    // Over a borrowed surface: the pixels a paint of a small part drew, at patchRect (window coordinates),
    // so that a picture is not copied whole for a few changed pixels (see BeginPaint).
    cairo_surface_t* patch { nullptr };
    RECT patchRect {};
    // Client coordinates.
    cairo_region_t* update { nullptr };
    bool eraseNeeded { false };
    bool frameNeeded { false };
    bool destroying { false };
    bool opaquePainting { false }; // see SetOpaquePainting
};

struct SentTask {
    std::function<LRESULT()> work;
    LRESULT result { 0 };
    bool done { false };
};

struct RawInput {
    enum class Kind { Move, Down, Up, Wheel, KeyDown, KeyUp, Char };
    Kind kind { Kind::Move };
    POINT pt {};
    int button { 0 };
    // How far the wheel turned, in WHEEL_DELTA a notch (away from the user > 0).
    int wheel { 0 };
    UINT vk { 0 };
    UINT scan { 0 };
    // A key of the extended set (the navigation block, right Ctrl and Alt, keypad Enter and slash).
    bool extended { false };
    char32_t ch { 0 };
    DWORD time { 0 };
    // Mouse input a native widget (a page) takes for itself: it moves the cursor, holds or frees the button
    // and carries a window move the page started, and reaches no window of the layer.
    bool overNative { false };
};

struct Timer {
    HWND hwnd { nullptr };
    UINT_PTR id { 0 };
    UINT period { 0 };
    DWORD due { 0 };
    TIMERPROC proc { nullptr };
};

struct Tracking {
    HWND hwnd { nullptr };
    DWORD flags { 0 };
    DWORD hoverTime { 0 };
    DWORD hoverStart { 0 };
    POINT hoverOrigin {};
};

struct LastClick {
    HWND hwnd { nullptr };
    int button { -1 };
    DWORD time { 0 };
    POINT pt {};
};

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

class System {
public:
    explicit System(Host* host);
    ~System();

    Host* host { nullptr };
    std::thread::id uiThread;

    // Windows.
    Window desktop;
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
    std::mutex registryMutex;
    std::vector<std::unique_ptr<Window>> graveyard;
    int callDepth { 0 };
    std::uintptr_t nextHandle { 0x10000 };
    std::uint64_t nextCreationOrder { 1 };
    std::map<std::string, std::shared_ptr<WindowClass>, CaseInsensitiveLess> classes;

    // Queue: posted messages, raw input and other threads' sends come in under queueMutex.
    std::mutex queueMutex;
    std::condition_variable taskDone;
    std::deque<MSG> posted;
    std::deque<RawInput> input;
    std::deque<std::shared_ptr<SentTask>> tasks;
    bool closed { false };
    bool quit { false };
    int quitCode { 0 };
    bool nestedLoopsEnded { false }; // EndNestedLoops: only the outermost loop runs
    std::vector<Timer> timers;
    UINT_PTR nextTimerId { 0x7F00 };
    MSG current {};

    // Input state. asyncKeys and cursor follow the devices at once (under queueMutex); keys follows
    // the messages as they are retrieved.
    std::array<BYTE, 256> keys {};
    std::array<BYTE, 256> asyncKeys {};
    POINT cursor {};
    // Where the left button went down last: a move the program starts a little later (a page that asks
    // for it on the press) follows the pointer from there, so that what the pointer did meanwhile counts.
    POINT leftPressPoint {};
    // Where the pointer was at the last mouse input taken from the queue: hover and leave are judged
    // there, so that a window's leave comes after the move that left it.
    POINT inputCursor {};
    HWND focus { nullptr };
    HWND active { nullptr };
    HWND capture { nullptr };
    HWND moving { nullptr };
    // A control that tracks the mouse as a modal loop of its own would (a scroll bar's press): its mouse
    // messages go straight to it, unseen by the running loop's filters and the program's pre-translation.
    HWND mouseTracker { nullptr };
    // The owner of the pop-up menu being tracked.
    HWND menuOwner { nullptr };
    // A message a look with PM_NOREMOVE took out of the queue: given out again first.
    std::optional<MSG> held;
    POINT moveLast {};
    Tracking tracking;
    LastClick lastClick;
    HCURSOR currentCursor { nullptr };
    int cursorCount { 0 };
    // Hooks of the user-interface thread by kind, each chain the latest first.
    std::map<int, std::vector<std::pair<HHOOK, HOOKPROC>>> hooks;
    std::uintptr_t nextHook { 1 };
    // Hot keys: the window, its id, the modifiers and the key.
    struct HotKey {
        HWND hwnd { nullptr };
        int id { 0 };
        UINT modifiers { 0 };
        UINT key { 0 };
    };
    std::vector<HotKey> hotKeys;
    // The caret the focused edit shows, in its client coordinates.
    HWND caretOwner { nullptr };
    RECT caretRect {};
    // Surfaces of hidden and resized windows, kept for the next window of their size (ReleaseSurface).
    std::vector<cairo_surface_t*> spareSurfaces;
};

// The check at the layer's entry points: ends the program with a message naming the function when no
// window system is installed or the caller is not the thread that owns the windows. It compares one
// thread id, so it stays on in every build. Open to other threads are only PostMessage, SendMessage and
// MessageBox (which hand the call to the windows' thread and wait), and the devices' side: the cursor
// position, the asynchronous key state, synthetic input and the screen metrics.
extern std::atomic<std::thread::id> g_uiThreadId;
[[noreturn]] void FailUiThreadCheck(const char* function);
inline void RequireUiThread(const char* function)
{
    if (g_uiThreadId.load(std::memory_order_relaxed) != std::this_thread::get_id()) [[unlikely]]
        FailUiThreadCheck(function);
}

// The installed system: only on the user-interface thread (Sys) or held by another thread (Shared).
System& Sys();
System* SysIfAny();
std::shared_ptr<System> Shared();

Window* Find(HWND hwnd);
bool IsTopLevel(const Window& w);
Window* TopLevelOf(Window* w);
bool IsVisibleOnScreen(const Window& w);
// Insets of the client area inside the window rectangle (left, top, right, bottom thicknesses).
RECT FrameInsets(DWORD style, DWORD exStyle);
RECT ClientRectInWindow(const Window& w);
POINT WindowOriginOnScreen(const Window& w);
POINT ClientOriginOnScreen(const Window& w);
RECT ScreenRect(const Window& w);
// Screen geometry of painting, shared by every host that lays the windows' surfaces on a screen. The
// caller destroys each region it gets.
cairo_region_t* RegionOfRect(const RECT& rc);
// The part of the screen a window covers inside clip: its rectangle, cut to its region.
cairo_region_t* ScreenRegionOf(const Window& w, const cairo_region_t* clip);
// The part of the screen the window's children may cover: its own part (from ScreenRegionOf) inside
// its client area.
cairo_region_t* ChildrenRegionOf(const Window& w, const cairo_region_t* own);
// Copies the window's surface onto cr where shown says, cr being in screen coordinates.
void PaintSurface(cairo_t* cr, const Window& w, const cairo_region_t* shown);
// Whether a screen point is on the window: inside its rectangle, its region and its parents' clients.
bool ContainsScreenPoint(const Window& w, POINT pt);
// The window a point falls on: visible and enabled windows only, a disabled child giving its parent.
Window* WindowAt(POINT screen);
void PlaceInZOrder(Window& w, HWND insertAfter);

// Calls a window's procedure; windows destroyed meanwhile are freed once no procedure runs.
LRESULT CallProc(Window& w, UINT message, WPARAM wParam, LPARAM lParam);
void FreeDestroyedWindows();
void Activate(Window* w, WORD how);
void ActivateNextAfter(Window& leaving);

// Runs work on the user-interface thread and waits for its result (there at once; 0 if the system ends).
LRESULT RunOnUiThread(std::function<LRESULT()> work);
void RunTasks();
bool PeekOne(MSG& msg);
// Whether the thread has nothing left to do now, asked without taking anything: PeekOne would find
// nothing, and no loop has finished that would return to the code around it.
bool NothingPending();
void WaitForMessages();
std::optional<DWORD> NextDeadline();

// Input.
bool ConvertInput(const RawInput& in, MSG& msg);
// Gives an event to the first hook of a kind (0 when there is none). The queue's hooks come together in
// HooksTake: true when a keyboard or mouse hook discards the message.
LRESULT CallHooks(int kind, int code, WPARAM wParam, LPARAM lParam);
bool HooksTake(MSG& msg);
// Turns the key-down of a registered hot key into its WM_HOTKEY; true when it did.
bool TakeHotKey(MSG& msg);
void CheckTracking();
void QueueInput(const RawInput& in);
// Puts a button press taken from the queue back at its head, to be routed again where the pointer is
// (a press that closed a pop-up menu still reaches the window under it).
void ReplayPress(const MSG& press);
WPARAM MouseKeyFlags();
void StartMoving(HWND hwnd);
// The lines a wheel message scrolls (the system's lines a notch; > 0 scrolls up).
int WheelLines(WPARAM wParam);
// Tells notified of lines scrolled with SB_LINEUP (lines > 0) or SB_LINEDOWN, one message a line, then
// SB_ENDSCROLL, as a press on a scroll arrow does; bar is the scroll-bar control that speaks, if any.
void ScrollByLines(HWND notified, UINT message, HWND bar, int lines);
// DefWindowProc's answer to WM_MOUSEWHEEL.
LRESULT DefaultWheel(HWND hwnd, WPARAM wParam, LPARAM lParam);

// Painting.
bool NeedsPaint(const Window& w);
Window* FindWindowToPaint();
void ValidateAll(Window& w);
// A surface of the window's size to draw on: a borrowed picture is copied into one of the window's own.
void EnsureSurface(Window& w);
// Gives the window's surface back for another window of its size; the window is repainted whole before
// it shows again.
void ReleaseSurface(Window& w);
void InvalidateWhole(Window& w);
void NotifyScreenChanged(const Window& w);
void DrawDefaultFrame(HWND hwnd);
// Makes the client area of the window's surface transparent, so that what lies below shows until the
// window paints over it.
void ClearClientArea(Window& w);

} // namespace wnd
