#pragma once
// What every part of the engine shares: the base of the objects a question owns, the callback types of
// the step windows, controls and keys, and the message and timer numbers the engine and its players use.

#include "platform/base/win_types.h"

class CWnd;

// The base of the engine's objects that the current question owns and deletes with itself (step records,
// figures, hint lines, placement records, the simulated shell's menus).
class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// A slot of a step window or control: called with the window that raised the event. Question callbacks
// find their question through g_pCurQuestion; the result is never read.
using WndCallback = int (*)(CWnd* raiser);

// The question's keyboard callback: called with (virtual-key code, 0, 0).
using KeyCallback = void (*)(int key, int, int);

inline void CallSlot(WndCallback slot, CWnd* raiser)
{
    if (slot)
        slot(raiser);
}

// Posted to the question's owner when a practice question reaches its last step (wParam 0, lParam 0), and
// to the main window when a demonstration ends (wParam 0, lParam the demonstrated question's serial, >= 1).
constexpr UINT WM_QUESTION_DONE = 2027;

// The demonstration's messages to the main window (wParam, lParam):
constexpr UINT WM_DEMO_GOTO_STEP = 2030; // posted: step n, or 0 or less for the next; the question's serial or 0
constexpr UINT WM_DEMO_INPUT_TEXT = 2031; // posted: a CString* the handler deletes; the question's serial or 0
constexpr UINT WM_DEMO_RING_SHOW = 2032; // sent: screen x * 10000 + y of the click; the ring's radius
constexpr UINT WM_DEMO_RING_HIDE = 2033; // sent
constexpr UINT WM_DEMO_POINTER_MOVE = 2034; // sent: screen x; screen y
constexpr UINT WM_DEMO_POINTER_HIDE = 2035; // sent

constexpr UINT_PTR TIMER_BLINK = 100; // step window: the hint's blink phase, every 800 ms
constexpr UINT_PTR TIMER_SINGLE_CLICK = 102; // step window: a press in double-click mode, delivered late
constexpr UINT_PTR TIMER_MULTI_CLICK = 103; // step window: the time window of the n-click mode
constexpr UINT_PTR TIMER_NEXT_STEP = 1001; // main window: advances the current question once a second
constexpr UINT kBlinkPeriod = 800;
