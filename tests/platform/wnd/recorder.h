#pragma once
// A window class whose windows note the messages they get, for tests of message order.

#include "platform/host/headless/headless_host.h"
#include "platform/wnd/window_api.h"

#include <functional>
#include <map>
#include <vector>

namespace test {

struct Noted {
    HWND hwnd { nullptr };
    UINT message { 0 };
    WPARAM wParam { 0 };
    LPARAM lParam { 0 };
    friend bool operator==(const Noted&, const Noted&) = default;
};

// Messages noted, and per-window handlers that answer messages before the default handling.
struct Recorder {
    std::vector<UINT> watched;
    std::vector<Noted> log;
    std::map<std::pair<HWND, UINT>, std::function<LRESULT(WPARAM, LPARAM)>> handlers;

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

inline LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Recorder* r = CurrentRecorder();
    if (r) {
        for (UINT m : r->watched)
            if (m == message)
                r->log.push_back({ hwnd, message, wParam, lParam });
        auto it = r->handlers.find({ hwnd, message });
        if (it != r->handlers.end()) {
            auto handler = it->second;
            return handler(wParam, lParam);
        }
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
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
        return CreateWindowEx(exStyle, cls, "", WS_POPUP | WS_VISIBLE, rc.left, rc.top, RectWidth(rc), RectHeight(rc),
            owner, 0, nullptr);
    }
    HWND Child(HWND parent, RECT rc, const char* cls = "Rec", UINT id = 0, DWORD style = WS_VISIBLE)
    {
        return CreateWindowEx(0, cls, "", WS_CHILD | style, rc.left, rc.top, RectWidth(rc), RectHeight(rc), parent, id,
            nullptr);
    }
};

} // namespace test
