/*
 * Turns the input a step window receives into calls of the question's slots and key callback.
 * Mouse handlers call their slot first and then Default() or the base handler, except that a left
 * press may go through a timer: OnLButtonDown arms it, and OnLButtonDblClk or OnTimer settles it.
 * Both click modes share this path, with double-click mode tested first. CFrameMgr::PutAway kills
 * both timers and clears the count when the step is left.
 */
#include "engine/frame.h"

#include "data/picture_file.h"
#include "engine/frame_mgr.h"
#include "engine/step_menu.h"
#include "state/globals.h"

#include <algorithm>

namespace {

constexpr int kBannerWidth = 400;
constexpr int kBannerHeight = 100;

} // namespace

CFrame::CFrame(CWnd* owner)
    : CBkDialog(owner)
{
}

CStepMenu::CStepMenu(CFrame* frame)
{
    // A menu made without a frame joins no list, so leaving a step does not put it away.
    if (frame)
        frame->m_menus.push_back(this);
}

BOOL CFrame::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CFrame::AddFinishBanner()
{
    m_pFinishDlg = new CFinishDlg(nullptr);
    m_pFinishDlg->Create(129, this);
    // An 800 by 600 background puts the banner's corner at (263, 226).
    m_pFinishDlg->SetWindowPos(static_cast<const CWnd*>(nullptr), m_sizeBackground.cx / 2 - 137,
        m_sizeBackground.cy / 2 - 74, kBannerWidth, kBannerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFinishDlg->SetBackground(LoadPictureFile(ResourcePath("images\\finish.bmp")), TRUE, TRUE, 0, 0);
    m_pFinishDlg->SizeToBackground();
    m_pFinishDlg->ShowWindow(SW_HIDE);
    m_controls.push_back(m_pFinishDlg);
}

BOOL CFrame::PreTranslateMessage(MSG* msg)
{
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return CBkDialog::PreTranslateMessage(msg);
    if (msg->message == WM_KEYDOWN) {
        CallKeyCallback(UINT(msg->wParam));
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)
            return TRUE;
        // Straight to the dialog manager: the background dialog's filter would call the callback again.
        return CDialog::PreTranslateMessage(msg);
    }
    if (msg->message == WM_SYSKEYDOWN) {
        CallKeyCallback(UINT(msg->wParam));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CFrame::OnMouseMove(UINT, CPoint)
{
    CallSlot(m_pfnStepMove, this);
    Default();
}

void CFrame::OnLButtonDown(UINT, CPoint)
{
    // The extra 20 ms let the second press arrive first and cancel the timer; a 500 ms
    // double-click time waits 520 ms.
    if (m_bDblClickMode)
        SetTimer(TIMER_SINGLE_CLICK, GetDoubleClickTime() + 20);
    else if (m_bMultiClickMode)
        CountPress();
    else
        CallSlot(m_pfnStepLDown, this);
    Default();
}

void CFrame::OnLButtonDblClk(UINT, CPoint)
{
    if (m_bDblClickMode)
        KillTimer(TIMER_SINGLE_CLICK);
    else if (m_bMultiClickMode)
        CountPress(); // the second press of a quick pair arrives as a double click
    CallSlot(m_pfnStepDblClk, this);
    Default();
}

void CFrame::OnLButtonUp(UINT, CPoint)
{
    CallSlot(m_pfnStepLUp, this);
    Default();
}

void CFrame::OnRButtonDown(UINT, CPoint)
{
    CallSlot(m_pfnStepRDown, this);
    Default();
}

void CFrame::OnRButtonUp(UINT, CPoint)
{
    CallSlot(m_pfnStepRUp, this);
    Default();
}

void CFrame::OnHScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    CallSlot(m_pfnStepHScroll, this);
    CBkDialog::OnHScroll(code, pos, scrollBar);
}

void CFrame::OnVScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    CallSlot(m_pfnStepVScroll, this);
    CBkDialog::OnVScroll(code, pos, scrollBar);
}

// With three clicks needed, the first press opens the window, the second only counts, and the
// third resets the count and calls the slot. With 0 or 1 needed, the first press calls it at once.
void CFrame::CountPress()
{
    if (m_nClickCount == 0)
        SetTimer(TIMER_MULTI_CLICK, UINT(std::max(m_nMultiClickTime, 0)));
    if (++m_nClickCount < m_nClicksNeeded)
        return;
    m_nClickCount = 0;
    KillTimer(TIMER_MULTI_CLICK);
    CallSlot(m_pfnStepMultiClick, this);
}

void CFrame::OnTimer(UINT_PTR id)
{
    if (id == TIMER_SINGLE_CLICK) {
        // A window timer repeats until killed, so without this one press would be delivered again
        // and again.
        KillTimer(TIMER_SINGLE_CLICK);
        CallSlot(m_pfnStepLDown, this);
        return;
    }
    if (id == TIMER_MULTI_CLICK) {
        KillTimer(TIMER_MULTI_CLICK);
        // CountPress clears the count on reaching the number, so a timeout normally finds too few
        // presses and drops them.
        bool reached = m_nClicksNeeded > 0 && m_nClickCount >= m_nClicksNeeded;
        m_nClickCount = 0;
        if (reached)
            CallSlot(m_pfnStepMultiClick, this);
        return;
    }
    CBkDialog::OnTimer(id);
}

CFinishDlg::CFinishDlg(CWnd* parent)
    : CBkDialog(parent)
{
}

BOOL CFinishDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}
