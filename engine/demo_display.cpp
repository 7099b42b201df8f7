/*
 * Carries out on the main window what a replay asks for by message. Dispatch picks the handler,
 * stores its answer and reports the message as taken. Steps act on the current question and typed
 * text on the focused window, while the ring and the pointer are overlay windows made on first use
 * and reused until removed. Both overlays share one question serial, so the handlers that use them
 * first drop pointers left from an ended question.
 */
#include "engine/demo_display.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/trans_cycle_wnd.h"
#include "engine/trans_mouse_wnd.h"
#include "platform/wnd/controls/ccontrols.h"
#include "state/globals.h"

#include <algorithm>
#include <memory>

namespace {

// The caret of an edit counts characters.
int CharacterCount(const CString& text)
{
    const std::string& bytes = text.str();
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "né", three bytes long,
    // counts as 2.
    return int(std::count_if(
        bytes.begin(), bytes.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

} // namespace

bool IsForCurrentQuestion(LPARAM serial)
{
    // Serial 0 still needs a current question; it only waives the comparison.
    return g_pCurQuestion && (serial == 0 || LPARAM(g_pCurQuestion->m_nSerial) == serial);
}

BOOL CDemoDisplay::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_DEMO_GOTO_STEP:
        *result = OnDemoGotoStep(wParam, lParam);
        return TRUE;
    case WM_DEMO_INPUT_TEXT:
        *result = OnDemoInputText(wParam, lParam);
        return TRUE;
    case WM_DEMO_RING_SHOW:
        *result = OnDemoRingShow(wParam, lParam);
        return TRUE;
    case WM_DEMO_RING_HIDE:
        *result = OnDemoRingHide(wParam, lParam);
        return TRUE;
    case WM_DEMO_POINTER_MOVE:
        *result = OnDemoPointerMove(wParam, lParam);
        return TRUE;
    case WM_DEMO_POINTER_HIDE:
        *result = OnDemoPointerHide(wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

void CDemoDisplay::ForgetOverlaysOfEndedQuestion()
{
    if (!m_pRing && !m_pFakePointer)
        return;
    if (g_pCurQuestion && g_pCurQuestion->m_nSerial == m_nOverlayQuestion)
        return;
    // Their question deleted them with itself.
    m_pRing = nullptr;
    m_pFakePointer = nullptr;
}

void CDemoDisplay::RemovePointer()
{
    if (!m_pFakePointer)
        return;
    CTransMouseWnd* pointer = m_pFakePointer;
    // Cleared before the messages go out, so that code they reach cannot find the departing
    // pointer through this member.
    m_pFakePointer = nullptr;
    pointer->ShowWindow(SW_HIDE);
    pointer->SendMessage(WM_DEMO_POINTER_HIDE);
}

LRESULT CDemoDisplay::OnDemoGotoStep(WPARAM wParam, LPARAM lParam)
{
    ForgetOverlaysOfEndedQuestion();
    // A stale request stops here, before the pointer of the question now running is taken away.
    if (!IsForCurrentQuestion(lParam))
        return 0;
    RemovePointer();
    int step = int(wParam);
    // The replay widens the signed step before posting it, so -1 comes back as -1 here.
    if (step <= 0) {
        NextStepCallback(nullptr);
        return 0;
    }
    // Past the last step no step window would be left on the screen: the demonstration ends there and
    // the question stays as it is, for the learner to go on with.
    if (step > g_pCurQuestion->StepCount()) {
        g_bDemoMode = 0;
        return 0;
    }
    g_pCurQuestion->GotoStep(step);
    return 0;
}

LRESULT CDemoDisplay::OnDemoInputText(WPARAM wParam, LPARAM lParam)
{
    // Ownership is taken before any check, so the early return frees the text too.
    std::unique_ptr<CString> text(reinterpret_cast<CString*>(wParam));
    HWND focus = ::GetFocus();
    if (!text || !focus || !IsForCurrentQuestion(lParam))
        return 0;
    ::SetWindowText(focus, *text);
    // Only a window with a permanent CEdit object gets its caret moved; other focused windows just
    // take the text.
    if (dynamic_cast<CEdit*>(CWnd::FromHandlePermanent(focus))) {
        int end = CharacterCount(*text);
        ::SendMessage(focus, EM_SETSEL, WPARAM(end), LPARAM(end));
        ::SendMessage(focus, EM_SCROLLCARET, 0, 0);
    }
    return 0;
}

LRESULT CDemoDisplay::OnDemoRingShow(WPARAM wParam, LPARAM lParam)
{
    ForgetOverlaysOfEndedQuestion();
    if (!m_pRing) {
        if (!g_pCurQuestion || !g_pCurFrame)
            return 0;
        // The point (640, 360) arrives as 6400360: dividing by 10000 gives 640 and the remainder
        // is 360. This holds for a non-negative x and a y from 0 to 9999.
        long long packed = static_cast<long long>(wParam);
        POINT centre { LONG(packed / 10000), LONG(packed % 10000) };
        g_pCurFrame->ScreenToClient(&centre);
        auto* ring = new CTransCycleWnd;
        ring->m_ptCentre = centre;
        ring->m_nRadius = kRingHalfSide;
        ring->Create(g_pCurFrame);
        ring->ShowWindow(SW_SHOW);
        m_pRing = ring;
        m_nOverlayQuestion = g_pCurQuestion->m_nSerial;
    }
    // A click shows its ring twice, with radius 5 and then 10; the second call finds the ring
    // already made and only raises it and passes the new radius on.
    m_pRing->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_pRing->SendMessage(WM_DEMO_RING_SHOW, wParam, lParam);
    return 0;
}

LRESULT CDemoDisplay::OnDemoRingHide(WPARAM, LPARAM)
{
    ForgetOverlaysOfEndedQuestion();
    if (!m_pRing)
        return 0;
    CTransCycleWnd* ring = m_pRing;
    m_pRing = nullptr;
    ring->SendMessage(WM_DEMO_RING_HIDE);
    return 0;
}

LRESULT CDemoDisplay::OnDemoPointerMove(WPARAM wParam, LPARAM lParam)
{
    CriticalSectionLock lock(g_csPractice);
    ForgetOverlaysOfEndedQuestion();
    POINT at { LONG(wParam), LONG(lParam) };
    if (m_pFakePointer) {
        // Moving without activation leaves the keyboard focus alone, which matters because
        // replayed text goes to whichever window has it.
        m_pFakePointer->SetWindowPos(HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return 0;
    }
    if (!g_pCurQuestion || !g_pCurFrame)
        return 0;
    auto* pointer = new CTransMouseWnd;
    // The pointer keeps screen coordinates, unlike the ring, whose centre is converted to the step
    // window's client area.
    pointer->m_ptPos = at;
    pointer->Create(g_pCurFrame);
    m_pFakePointer = pointer;
    m_nOverlayQuestion = g_pCurQuestion->m_nSerial;
    return 0;
}

LRESULT CDemoDisplay::OnDemoPointerHide(WPARAM, LPARAM)
{
    ForgetOverlaysOfEndedQuestion();
    RemovePointer();
    return 0;
}
