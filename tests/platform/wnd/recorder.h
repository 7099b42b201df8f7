#pragma once
// A window class whose windows note the messages they get, for tests of message order.

#include "platform/host/headless/headless_host.h"
#include "platform/wnd/window_api.h"

#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace test {

struct Noted {
    HWND hwnd { nullptr };
    UINT message { 0 };
    WPARAM wParam { 0 };
    LPARAM lParam { 0 };
    // How many noted windows' procedures were running when it came (0 for a message from the loop);
    // noted only when the recorder is asked to.
    int depth { 0 };
    friend bool operator==(const Noted&, const Noted&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Noted& n)
{
    return out << "{" << n.hwnd << " 0x" << std::hex << n.message << " w 0x" << n.wParam << " l 0x" << n.lParam
               << std::dec << " depth " << n.depth << "}";
}

// Messages noted, and per-window handlers that answer messages before the default handling.
struct Recorder {
    std::vector<UINT> watched;
    std::vector<Noted> log;
    std::map<std::pair<HWND, UINT>, std::function<LRESULT(WPARAM, LPARAM)>> handlers;
    bool noteDepth { false };
    int running { 0 };
    // Procedures of the controls watched through a subclass (Watch), by window.
    std::map<HWND, WNDPROC> originals;

    std::vector<UINT> MessagesOf(HWND hwnd) const
    {
        std::vector<UINT> out;
        for (const Noted& n : log)
            if (n.hwnd == hwnd)
                out.push_back(n.message);
        return out;
    }
    int Count(HWND hwnd, UINT message) const
    {
        int count = 0;
        for (const Noted& n : log)
            count += n.hwnd == hwnd && n.message == message;
        return count;
    }
};

inline Recorder*& CurrentRecorder()
{
    static Recorder* recorder = nullptr;
    return recorder;
}

// Notes a message if it is watched, then answers it: a handler first, else next.
template <typename Next> LRESULT NoteAndAnswer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, Next next)
{
    Recorder* r = CurrentRecorder();
    if (!r)
        return next();
    for (UINT m : r->watched)
        if (m == message)
            r->log.push_back({ hwnd, message, wParam, lParam, r->noteDepth ? r->running : 0 });
    struct Running {
        int& count;
        explicit Running(int& c)
            : count(c)
        {
            ++count;
        }
        ~Running() { --count; }
    } running(r->running);
    auto it = r->handlers.find({ hwnd, message });
    if (it != r->handlers.end()) {
        auto handler = it->second;
        return handler(wParam, lParam);
    }
    return next();
}

inline LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return NoteAndAnswer(hwnd, message, wParam, lParam, [&] { return DefWindowProc(hwnd, message, wParam, lParam); });
}

inline LRESULT WatchingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC original = CurrentRecorder() ? CurrentRecorder()->originals[hwnd] : nullptr;
    return NoteAndAnswer(
        hwnd, message, wParam, lParam, [&] { return CallWindowProc(original, hwnd, message, wParam, lParam); });
}

// Notes the messages a control of the layer gets, keeping its own procedure behind.
inline void Watch(HWND control)
{
    Recorder* r = CurrentRecorder();
    r->originals[control] = reinterpret_cast<WNDPROC>(GetWindowLongPtr(control, GWLP_WNDPROC));
    SetWindowLongPtr(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchingProc));
}

// A headless screen with the classes "Rec" (double clicks) and "RecPlain" (none) registered.
struct LayerFixture {
    HeadlessHost host;
    Recorder recorder;

    LayerFixture()
    {
        CurrentRecorder() = &recorder;
        WNDCLASS withDouble { CS_DBLCLKS, RecordingProc, LoadCursor(nullptr, IDC_ARROW), nullptr, "Rec" };
        WNDCLASS plain { 0, RecordingProc, LoadCursor(nullptr, IDC_ARROW), nullptr, "RecPlain" };
        RegisterClass(&withDouble);
        RegisterClass(&plain);
    }
    ~LayerFixture() { CurrentRecorder() = nullptr; }

    HWND TopLevel(RECT rc, const char* cls = "Rec", DWORD exStyle = 0, HWND owner = nullptr)
    {
        return CreateWindowEx(
            exStyle, cls, "", WS_POPUP | WS_VISIBLE, rc.left, rc.top, RectWidth(rc), RectHeight(rc), owner, 0, nullptr);
    }
    HWND Child(HWND parent, RECT rc, const char* cls = "Rec", UINT id = 0, DWORD style = WS_VISIBLE)
    {
        return CreateWindowEx(
            0, cls, "", WS_CHILD | style, rc.left, rc.top, RectWidth(rc), RectHeight(rc), parent, id, nullptr);
    }
};

} // namespace test
