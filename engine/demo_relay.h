#pragma once
// CDemoRelay: the demonstration replay's hand on the user-interface thread, a hidden window of the
// question being demonstrated. The replay thread posts it the mouse messages it replays; when their turn
// in the queue comes, the relay finds the window under the virtual cursor on the step window shown then
// and has that window handle the message, as if it had been posted there. It also tells the thread when
// the messages the thread posted before have all been handled, so that each command of the script meets
// the screen as the commands before it left it.
//
// The question owns the relay while the replay runs: a question deleted in the middle of a demonstration
// takes the relay along, which tells the thread that its question is gone. The replay's end takes the
// relay off the question and deletes it.

#include "platform/wnd/cwnd.h"

#include <condition_variable>
#include <memory>
#include <mutex>

class CFrameMgr;

// What the relay and the replay thread share.
struct DemoLink {
    std::mutex mutex;
    std::condition_variable changed;
    unsigned handled { 0 }; // the last sync the relay answered
    bool gone { false }; // the relay's window (and with it the question, or the window system) is gone
};

// A replayed mouse message for the relay to deliver.
struct RelayedMouse {
    UINT message { 0 };
    UINT secondMessage { 0 }; // a click: the release after the press, to the same window and point
    WPARAM keys { 0 }; // the MK_ flags the messages carry
    bool deepest { true }; // to the deepest window under the point, else to the step window
    POINT screen {};
};

class CDemoRelay : public CWnd {
public:
    // The relay's messages, posted by the replay thread.
    static constexpr UINT WM_RELAY_MOUSE = WM_APP + 0x230; // a RelayedMouse, packed
    static constexpr UINT WM_RELAY_SYNC = WM_APP + 0x231; // wParam: the sync's number
    static constexpr UINT WM_RELAY_END = WM_APP + 0x232; // the replay ended

    explicit CDemoRelay(std::shared_ptr<DemoLink> link);
    ~CDemoRelay() override;

    // Makes the hidden window; it belongs to the current question.
    BOOL Create();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static WPARAM PackWParam(const RelayedMouse& mouse);
    static LPARAM PackLParam(const RelayedMouse& mouse);
    static RelayedMouse Unpack(WPARAM wParam, LPARAM lParam);

private:
    static void Deliver(const RelayedMouse& mouse);
    void MarkGone();

    std::shared_ptr<DemoLink> m_link;
    CFrameMgr* m_pQuestion { nullptr };
};
