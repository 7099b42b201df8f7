/*
 * Tests derive from ControlTest, make child controls with Make, act on them through the inherited
 * host and then read what came back. WM_COMMAND and scroll messages stay in the recorder's log,
 * which Commands and Scrolls filter by sender, while a handler set in the constructor copies
 * WM_NOTIFY records into notifications. Neither store is emptied here, so a test that counts from
 * a certain point clears it first.
 */
#pragma once
// A headless screen with one top-level parent window at the screen's origin (so that its client points
// are screen points) that notes what its controls tell it: WM_COMMAND codes, WM_NOTIFY records and
// scroll messages.

#include "tests/platform/wnd/recorder.h"

#include "platform/wnd/controls/control_api.h"

#include <gtest/gtest.h>

namespace test {

struct Notification {
    UINT code { 0 };
    int pos { 0 };
    int delta { 0 };
    friend bool operator==(const Notification&, const Notification&) = default;
};

struct Scroll {
    WORD code { 0 };
    WORD pos { 0 };
    friend bool operator==(const Scroll&, const Scroll&) = default;
};

class ControlTest : public ::testing::Test, protected LayerFixture {
protected:
    ControlTest()
    {
        recorder.watched = { WM_COMMAND, WM_HSCROLL, WM_VSCROLL };
        // The parent is ready by now, as members are initialised before the constructor body runs.
        recorder.handlers[{ parent, WM_NOTIFY }] = [this](WPARAM, LPARAM lParam) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            Notification noted { header->code };
            // Other codes don't come with an NMUPDOWN, so its fields are read for this one alone
            // and pos and delta stay 0 otherwise.
            if (header->code == UDN_DELTAPOS) {
                noted.pos = reinterpret_cast<const NMUPDOWN*>(lParam)->iPos;
                noted.delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
            }
            notifications.push_back(noted);
            // Read at the time of each notification, so a test can change the answer midway; a
            // nonzero one to UDN_DELTAPOS refuses the step.
            return notifyAnswer;
        };
    }

    // The rectangle gives edges, in the parent's client coordinates, and is turned into the
    // position and size that CreateWindowEx takes.
    HWND Make(const char* cls, const char* text, DWORD style, RECT rc, UINT id = 7)
    {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, rc.left, rc.top, RectWidth(rc),
            RectHeight(rc), parent, id, nullptr);
    }

    // The notification codes of WM_COMMAND a control sent.
    std::vector<WORD> Commands(HWND control) const
    {
        std::vector<WORD> codes;
        for (const Noted& n : recorder.log)
            if (n.message == WM_COMMAND && HWND(n.lParam) == control)
                codes.push_back(HIWORD(n.wParam));
        return codes;
    }

    // Horizontal and vertical messages come out in one list, in the order they arrived.
    std::vector<Scroll> Scrolls(HWND control) const
    {
        std::vector<Scroll> out;
        for (const Noted& n : recorder.log)
            if ((n.message == WM_HSCROLL || n.message == WM_VSCROLL) && HWND(n.lParam) == control)
                out.push_back(Scroll { LOWORD(n.wParam), HIWORD(n.wParam) });
        return out;
    }

    std::vector<UINT> NotifyCodes() const
    {
        std::vector<UINT> codes;
        for (const Notification& n : notifications)
            codes.push_back(n.code);
        return codes;
    }

    // In screen coordinates, as host's mouse calls expect.
    static POINT Centre(HWND hwnd)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return POINT { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    }

    static CString TextOf(HWND hwnd)
    {
        CString text;
        GetWindowText(hwnd, text);
        return text;
    }

    HWND parent { TopLevel(RECT { 0, 0, 640, 480 }) };
    std::vector<Notification> notifications;
    LRESULT notifyAnswer { 0 };
};

} // namespace test
