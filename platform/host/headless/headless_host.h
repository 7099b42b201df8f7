#pragma once
// The headless host: the window layer in memory, for tests and for drawing without a display. Its clock
// moves only when the test advances it; input comes in at screen points and goes the way device input
// goes; message boxes are answered by a scripted responder that records every text; any window or the
// whole screen can be taken as a picture or a PNG file.
//
// While the layer waits for work inside a message loop (a DoModal, a message box), the host runs the next
// action queued with WhenIdle; with none queued it waits for other threads, and gives up after a while
// (the test stalled) with a message on stderr.

#include "platform/gfx/bitmap.h"
#include "platform/wnd/host.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

enum class MouseButton { Left, Right, Middle };

struct MessageBoxRecord {
    HWND owner { nullptr };
    CString text;
    CString caption;
    UINT type { 0 };
    int answer { 0 };
};

class HeadlessHost : public wnd::Host {
public:
    // Installs itself as the host of a new window system on the calling thread.
    explicit HeadlessHost(SIZE screen = SIZE { 1024, 768 });
    // Destroys every window left and uninstalls the system.
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    void SetScreenSize(SIZE screen);
    // Moves the clock forward by ms, stopping at every timer tick and hover due on the way and handling
    // what is waiting at each stop.
    void Advance(DWORD ms);
    // Moves the clock without handling anything, as if the thread had been busy meanwhile.
    void Jump(DWORD ms);
    // Handles every message waiting now.
    void Pump();
    // Whether nothing waits to be handled (no message, input, task of another thread, window to paint or
    // timer due) and no loop has finished that would return to the code around it. Pump leaves something
    // only where a finished loop stops it.
    bool NothingPending() const;

    // Input at screen points; each call handles the messages it makes before it returns.
    void MouseMove(POINT screen);
    void MouseDown(MouseButton button = MouseButton::Left);
    void MouseUp(MouseButton button = MouseButton::Left);
    void Click(POINT screen, MouseButton button = MouseButton::Left);
    void DoubleClick(POINT screen, MouseButton button = MouseButton::Left);
    void Drag(POINT from, POINT to);
    // Turns the wheel with the pointer at screen: notches away from the user (> 0) or toward (< 0).
    void Wheel(POINT screen, int notches);
    void KeyDown(UINT virtualKey);
    void KeyUp(UINT virtualKey);
    void PressKey(UINT virtualKey);
    // Types text as a keyboard does (ASCII through keys with Shift when needed, other characters as
    // composed input).
    void TypeText(const std::string& utf8);

    // Runs action the next time a message loop finds nothing to do.
    void WhenIdle(std::function<void()> action);
    // Answers for the next message boxes, in order; after them the responder (default: the first
    // button, IDOK or IDYES).
    void AnswerMessageBoxes(std::vector<int> answers);
    void SetMessageBoxResponder(std::function<int(const MessageBoxRecord&)> responder);
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_boxes; }
    // How long the user-interface thread may wait for another thread before the test counts as stalled.
    void SetStallLimit(std::chrono::milliseconds limit) { m_stallLimit = limit; }

    // The screen as shown after pending painting: the window's rectangle, or the whole screen.
    HBITMAP Snapshot(HWND hwnd = nullptr);
    bool SavePng(const std::string& path, HWND hwnd = nullptr);

    // How many windows exist now (destroyed ones no longer count), so that tests can see none is left.
    size_t LiveWindowCount() const;

    DWORD Now() const override { return m_now; }
    SIZE ScreenSize() const override;
    void WaitForWork(std::optional<DWORD> deadline) override;
    void Wake() override;
    int RunMessageBox(const wnd::MessageBoxRequest& request) override;

private:
    struct IdleAction {
        std::uint64_t id { 0 };
        std::function<void()> action;
    };

    void Queue(std::function<void()> inject);
    int Respond(const MessageBoxRecord& record);

    std::atomic<DWORD> m_now { 0 };
    mutable std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_wake { false };
    SIZE m_screen {};
    std::deque<IdleAction> m_idle;
    std::uint64_t m_nextIdleId { 1 };
    std::deque<int> m_answers;
    std::function<int(const MessageBoxRecord&)> m_responder;
    std::vector<MessageBoxRecord> m_boxes;
    std::chrono::milliseconds m_stallLimit { 5000 };
};
