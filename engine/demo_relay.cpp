#include "engine/demo_relay.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/host.h"
#include "state/globals.h"

#include <cstdint>

namespace {

// Has the window handle a mouse message as if it had been taken from the queue: the program's
// pre-translation first, then the window.
void HandleAsPosted(HWND target, UINT message, WPARAM keys, POINT client)
{
    POINT cursor {};
    ::GetCursorPos(&cursor);
    MSG msg { target, message, keys, MAKEPOINTLPARAM(client.x, client.y), ::GetTickCount(), cursor };
    wnd::ProcessMessage(msg, true);
}

} // namespace

CDemoRelay::CDemoRelay(std::shared_ptr<DemoLink> link)
    : m_link(std::move(link))
    , m_pQuestion(g_pCurQuestion)
{
    RegisterWithCurrentQuestion(this);
}

CDemoRelay::~CDemoRelay() { MarkGone(); }

BOOL CDemoRelay::Create() { return CreateEx(0, AfxRegisterWndClass(0), "DemoRelay", WS_POPUP, 0, 0, 0, 0, nullptr, 0); }

WPARAM CDemoRelay::PackWParam(const RelayedMouse& mouse)
{
    return WPARAM(mouse.message & 0xFFFF) | (WPARAM(mouse.secondMessage & 0xFFFF) << 16)
        | (WPARAM(mouse.keys & 0xFFFF) << 32) | (WPARAM(mouse.deepest ? 1 : 0) << 48);
}

LPARAM CDemoRelay::PackLParam(const RelayedMouse& mouse)
{
    return LPARAM((std::uint64_t(std::uint32_t(mouse.screen.x)) << 32) | std::uint32_t(mouse.screen.y));
}

RelayedMouse CDemoRelay::Unpack(WPARAM wParam, LPARAM lParam)
{
    RelayedMouse mouse;
    mouse.message = UINT(wParam & 0xFFFF);
    mouse.secondMessage = UINT((wParam >> 16) & 0xFFFF);
    mouse.keys = (wParam >> 32) & 0xFFFF;
    mouse.deepest = ((wParam >> 48) & 1) != 0;
    mouse.screen.x = LONG(std::int32_t(std::uint64_t(lParam) >> 32));
    mouse.screen.y = LONG(std::int32_t(std::uint64_t(lParam) & 0xFFFFFFFF));
    return mouse;
}

LRESULT CDemoRelay::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_RELAY_MOUSE:
        // Nothing of the relay is used after this: the message may end the question and the relay.
        if (g_pCurQuestion == m_pQuestion)
            Deliver(Unpack(wParam, lParam));
        return 0;
    case WM_RELAY_SYNC: {
        {
            std::lock_guard lock(m_link->mutex);
            m_link->handled = std::max(m_link->handled, unsigned(wParam));
        }
        m_link->changed.notify_all();
        return 0;
    }
    case WM_RELAY_END:
        EndSelfDeletingWindow(this, m_pQuestion);
        return 0;
    case WM_DESTROY:
        MarkGone();
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDemoRelay::Deliver(const RelayedMouse& mouse)
{
    CFrame* frame = g_pCurFrame;
    if (!frame)
        return;
    POINT onFrame = mouse.screen;
    frame->ScreenToClient(&onFrame);
    HWND target = frame->m_hWnd;
    POINT pt = onFrame;
    // Down from the step window, each window asked for its shown child at the point; outside every window
    // the step window itself. A hidden window (a closed menu's panel) takes no click: the learner watching
    // sees what lies under it.
    while (mouse.deepest) {
        HWND child = ::ChildWindowFromPointEx(target, pt, CWP_SKIPINVISIBLE);
        if (!child) {
            target = frame->m_hWnd;
            pt = onFrame;
            break;
        }
        if (child == target)
            break;
        ::MapWindowPoints(target, child, &pt, 1);
        target = child;
    }
    HandleAsPosted(target, mouse.message, mouse.keys, pt);
    if (mouse.secondMessage && ::IsWindow(target))
        HandleAsPosted(target, mouse.secondMessage, mouse.keys, pt);
}

void CDemoRelay::MarkGone()
{
    std::lock_guard lock(m_link->mutex);
    m_link->gone = true;
    m_link->changed.notify_all();
}
