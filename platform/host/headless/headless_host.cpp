#include "platform/host/headless/headless_host.h"

#include "platform/wnd/wheel_api.h"
#include "platform/wnd/window_system.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// The key and the Shift state that type an ASCII character on a US keyboard; vk 0 for none.
struct KeyStroke {
    UINT vk { 0 };
    bool shift { false };
};

KeyStroke StrokeFor(char32_t ch)
{
    if (ch >= 'a' && ch <= 'z')
        return { UINT(ch - 'a' + 'A'), false };
    if (ch >= 'A' && ch <= 'Z')
        return { UINT(ch), true };
    if (ch >= '0' && ch <= '9')
        return { UINT(ch), false };
    static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
    if (ch < 128) {
        if (auto at = kShiftedDigits.find(char(ch)); at != std::string_view::npos)
            return { UINT('0' + at), true };
    }
    struct Pair {
        char32_t ch;
        UINT vk;
        bool shift;
    };
    static constexpr Pair kKeys[] = { { ' ', VK_SPACE, false }, { '\r', VK_RETURN, false }, { '\n', VK_RETURN, false },
        { '\t', VK_TAB, false }, { '\b', VK_BACK, false }, { ';', VK_OEM_1, false }, { ':', VK_OEM_1, true },
        { '=', VK_OEM_PLUS, false }, { '+', VK_OEM_PLUS, true }, { ',', VK_OEM_COMMA, false },
        { '<', VK_OEM_COMMA, true }, { '-', VK_OEM_MINUS, false }, { '_', VK_OEM_MINUS, true },
        { '.', VK_OEM_PERIOD, false }, { '>', VK_OEM_PERIOD, true }, { '/', VK_OEM_2, false }, { '?', VK_OEM_2, true },
        { '`', VK_OEM_3, false }, { '~', VK_OEM_3, true }, { '[', VK_OEM_4, false }, { '{', VK_OEM_4, true },
        { '\\', VK_OEM_5, false }, { '|', VK_OEM_5, true }, { ']', VK_OEM_6, false }, { '}', VK_OEM_6, true },
        { '\'', VK_OEM_7, false }, { '"', VK_OEM_7, true } };
    for (const Pair& p : kKeys)
        if (p.ch == ch)
            return { p.vk, p.shift };
    return {};
}

DWORD MouseFlag(MouseButton button, bool down)
{
    switch (button) {
    case MouseButton::Left:
        return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    case MouseButton::Right:
        return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    case MouseButton::Middle:
        return 0;
    }
    return 0;
}

// The keys a keyboard's navigation block, right-hand modifiers and keypad slash make are of the extended
// set; the host types them from there (the keypad's own arrows are not used).
DWORD KeyFlags(UINT vk)
{
    static constexpr UINT kExtended[] = { VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_INSERT, VK_DELETE, VK_HOME, VK_END,
        VK_PRIOR, VK_NEXT, VK_RCONTROL, VK_RMENU, VK_DIVIDE };
    return std::find(std::begin(kExtended), std::end(kExtended), vk) != std::end(kExtended) ? KEYEVENTF_EXTENDEDKEY : 0;
}

} // namespace

HeadlessHost::HeadlessHost(SIZE screen)
    : m_screen(screen)
{
    wnd::InstallHost(this);
}

HeadlessHost::~HeadlessHost() { wnd::InstallHost(nullptr); }

size_t HeadlessHost::LiveWindowCount() const
{
    wnd::System* system = wnd::SysIfAny();
    if (!system)
        return 0;
    std::lock_guard lock(system->registryMutex);
    return system->windows.size();
}

void HeadlessHost::SetScreenSize(SIZE screen)
{
    std::lock_guard lock(m_mutex);
    m_screen = screen;
}

SIZE HeadlessHost::ScreenSize() const
{
    std::lock_guard lock(m_mutex);
    return m_screen;
}

void HeadlessHost::Pump() { wnd::PumpPending(); }

bool HeadlessHost::NothingPending() const { return wnd::NothingPending(); }

void HeadlessHost::Advance(DWORD ms)
{
    DWORD target = m_now + ms;
    Pump();
    for (;;) {
        std::optional<DWORD> due = wnd::NextDueTime();
        if (!due || std::int32_t(*due - target) > 0)
            break;
        if (std::int32_t(*due - m_now) > 0)
            m_now = *due;
        Pump();
        // Something still due now was not taken (no window to tick): let the clock run to the target.
        std::optional<DWORD> after = wnd::NextDueTime();
        if (after && std::int32_t(*after - m_now) <= 0)
            break;
    }
    m_now = target;
    Pump();
}

void HeadlessHost::Jump(DWORD ms) { m_now = m_now + ms; }

void HeadlessHost::Queue(std::function<void()> inject)
{
    inject();
    Pump();
}

void HeadlessHost::MouseMove(POINT screen)
{
    Queue([&] { SetCursorPos(screen.x, screen.y); });
}

void HeadlessHost::MouseDown(MouseButton button)
{
    Queue([&] { mouse_event(MouseFlag(button, true), 0, 0, 0, 0); });
}

void HeadlessHost::MouseUp(MouseButton button)
{
    Queue([&] { mouse_event(MouseFlag(button, false), 0, 0, 0, 0); });
}

void HeadlessHost::Click(POINT screen, MouseButton button)
{
    Queue([&] {
        SetCursorPos(screen.x, screen.y);
        mouse_event(MouseFlag(button, true), 0, 0, 0, 0);
        mouse_event(MouseFlag(button, false), 0, 0, 0, 0);
    });
}

void HeadlessHost::DoubleClick(POINT screen, MouseButton button)
{
    Queue([&] {
        SetCursorPos(screen.x, screen.y);
        for (int i = 0; i < 2; ++i) {
            mouse_event(MouseFlag(button, true), 0, 0, 0, 0);
            mouse_event(MouseFlag(button, false), 0, 0, 0, 0);
        }
    });
}

void HeadlessHost::Drag(POINT from, POINT to)
{
    Queue([&] {
        SetCursorPos(from.x, from.y);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        SetCursorPos((from.x + to.x) / 2, (from.y + to.y) / 2);
        SetCursorPos(to.x, to.y);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    });
}

void HeadlessHost::Wheel(POINT screen, int notches)
{
    Queue([&] {
        SetCursorPos(screen.x, screen.y);
        mouse_event(MOUSEEVENTF_WHEEL, 0, 0, DWORD(notches * WHEEL_DELTA), 0);
    });
}

void HeadlessHost::KeyDown(UINT virtualKey)
{
    Queue([&] { keybd_event(BYTE(virtualKey), 0, KeyFlags(virtualKey), 0); });
}

void HeadlessHost::KeyUp(UINT virtualKey)
{
    Queue([&] { keybd_event(BYTE(virtualKey), 0, KeyFlags(virtualKey) | KEYEVENTF_KEYUP, 0); });
}

void HeadlessHost::PressKey(UINT virtualKey)
{
    Queue([&] {
        keybd_event(BYTE(virtualKey), 0, KeyFlags(virtualKey), 0);
        keybd_event(BYTE(virtualKey), 0, KeyFlags(virtualKey) | KEYEVENTF_KEYUP, 0);
    });
}

void HeadlessHost::TypeText(const std::string& utf8)
{
    for (const char* p = utf8.c_str(); *p; p = g_utf8_next_char(p)) {
        char32_t ch = g_utf8_get_char(p);
        KeyStroke stroke = StrokeFor(ch);
        Queue([&] {
            if (!stroke.vk) {
                wnd::QueueCharacter(ch);
                return;
            }
            bool shiftHeld = GetAsyncKeyState(VK_SHIFT) < 0;
            if (stroke.shift && !shiftHeld)
                keybd_event(BYTE(VK_SHIFT), 0, 0, 0);
            keybd_event(BYTE(stroke.vk), 0, 0, 0);
            keybd_event(BYTE(stroke.vk), 0, KEYEVENTF_KEYUP, 0);
            if (stroke.shift && !shiftHeld)
                keybd_event(BYTE(VK_SHIFT), 0, KEYEVENTF_KEYUP, 0);
        });
    }
}

void HeadlessHost::WhenIdle(std::function<void()> action)
{
    std::lock_guard lock(m_mutex);
    m_idle.push_back(IdleAction { m_nextIdleId++, std::move(action) });
}

void HeadlessHost::AnswerMessageBoxes(std::vector<int> answers)
{
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

void HeadlessHost::SetMessageBoxResponder(std::function<int(const MessageBoxRecord&)> responder)
{
    m_responder = std::move(responder);
}

HBITMAP HeadlessHost::Snapshot(HWND hwnd)
{
    Pump();
    RECT area { 0, 0, ScreenSize().cx, ScreenSize().cy };
    if (hwnd && !GetWindowRect(hwnd, &area))
        return nullptr;
    return RenderScreen(area);
}

bool HeadlessHost::SavePng(const std::string& path, HWND hwnd)
{
    HBITMAP picture = Snapshot(hwnd);
    return picture && picture->WritePng(path);
}

void HeadlessHost::WaitForWork(std::optional<DWORD>)
{
    std::function<void()> action;
    {
        std::unique_lock lock(m_mutex);
        if (!m_idle.empty()) {
            action = std::move(m_idle.front().action);
            m_idle.pop_front();
        } else if (!m_woken.wait_for(lock, m_stallLimit, [&] { return m_wake; })) {
            std::fprintf(stderr, "headless host: the user-interface thread waits for work that never comes\n");
            std::abort();
        } else {
            m_wake = false;
        }
    }
    if (action)
        action();
}

void HeadlessHost::Wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_wake = true;
    }
    m_woken.notify_all();
}

int HeadlessHost::Respond(const MessageBoxRecord& record)
{
    if (!m_answers.empty()) {
        int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    if (m_responder)
        return m_responder(record);
    return (record.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
}

int HeadlessHost::RunMessageBox(const wnd::MessageBoxRequest& request)
{
    auto record = std::make_shared<MessageBoxRecord>(
        MessageBoxRecord { request.owner, request.text, request.caption, request.type, 0 });
    auto answered = std::make_shared<bool>(false);
    std::uint64_t id = 0;
    {
        // The box is answered the first time its loop finds nothing else to do, before anything queued
        // for later loops.
        std::lock_guard lock(m_mutex);
        id = m_nextIdleId++;
        m_idle.push_front(IdleAction { id, [this, record, answered] {
                                          record->answer = Respond(*record);
                                          *answered = true;
                                      } });
    }
    wnd::RunModalLoop([&] { return *answered; }, false);
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_idle, [&](const IdleAction& a) { return a.id == id; });
    }
    if (!*answered)
        record->answer = IDCANCEL;
    m_boxes.push_back(*record);
    return record->answer;
}
