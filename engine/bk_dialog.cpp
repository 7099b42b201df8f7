#include "engine/bk_dialog.h"

#include "engine/controls/button_st.h"
#include "engine/figure.h"
#include "engine/frame_mgr.h"
#include "platform/wnd/picture_painting.h"

#include <algorithm>

CPopupInfo::CPopupInfo(int x, int y, CWnd* wnd)
    : m_x(x)
    , m_y(y)
    , m_pWnd(wnd)
{
    RegisterWithCurrentQuestion(this);
}

namespace {

// The pixels a figure's 3-pixel pen covers: a pixel past its rectangle's or points' edges.
RECT FigureBounds(const CFigure& figure)
{
    RECT bounds = figure.m_rect;
    if (figure.m_nKind != CFigure::kRectangle && figure.m_nPoints > 0) {
        const POINT& first = figure.m_pPoints.front();
        bounds = RECT { first.x, first.y, first.x, first.y };
        for (int i = 0; i < figure.m_nPoints && i < int(figure.m_pPoints.size()); ++i) {
            const POINT& p = figure.m_pPoints[size_t(i)];
            bounds = RECT { std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                std::max(bounds.bottom, p.y) };
        }
    }
    InflateRect(bounds, 2, 2);
    return bounds;
}

// A screen whose background alone covers it, at the origin, is shown from the screen's own pixels when it
// is repainted whole, so that showing a step copies none; figures lit over it are then drawn over their
// own few pixels. Every other paint erases and draws as usual.
bool PaintedAsScreen(CBkDialog& dialog)
{
    bool alone = dialog.m_hBackground && !dialog.m_hSecondImage && dialog.m_ptBackground.x == 0
        && dialog.m_ptBackground.y == 0;
    if (!alone || !::PaintWithPicture(dialog.m_hWnd, dialog.m_hBackground))
        return false;
    if (!dialog.m_bBlinkOn || dialog.m_figures.empty())
        return true;
    for (const CFigure* figure : dialog.m_figures) {
        RECT bounds = FigureBounds(*figure);
        dialog.InvalidateRect(&bounds, TRUE);
    }
    return false;
}

} // namespace

void CBkDialog::PaintAsScreenWhenAlone()
{
    MapMessage(WM_PAINT, [this](WPARAM, LPARAM) {
        if (!PaintedAsScreen(*this))
            OnPaint();
        return LRESULT(0);
    });
}

CBkDialog::CBkDialog(CWnd*)
{
    RegisterWithCurrentQuestion(this);
    PaintAsScreenWhenAlone();
}

CBkDialog::CBkDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
{
    RegisterWithCurrentQuestion(this);
    PaintAsScreenWhenAlone();
}

void CBkDialog::SetBackground(HBITMAP bitmap, BOOL autoDelete, BOOL repaint, int, int)
{
    // The bitmaps are shared: letting go of the old one frees it only when nobody else holds it.
    if (m_bAutoDelete && m_hBackground)
        DeleteObject(m_hBackground);
    m_hBackground = std::move(bitmap);
    m_bAutoDelete = autoDelete;
    m_sizeBackground = GetBitmapSize(m_hBackground);
    UpdateOpaquePainting();
    if (repaint && m_hWnd) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CBkDialog::SetSecondImage(HBITMAP bitmap, int x, int y, BOOL repaint)
{
    if (m_bAutoDelete && m_hSecondImage)
        DeleteObject(m_hSecondImage);
    m_hSecondImage = std::move(bitmap);
    m_sizeSecondImage = GetBitmapSize(m_hSecondImage);
    m_ptSecondImage = POINT { x, y };
    if (repaint && m_hWnd) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CBkDialog::SizeToBackground()
{
    if (!m_hBackground)
        return;
    SetWindowPos(HWND_TOP, 0, 0, m_sizeBackground.cx, m_sizeBackground.cy, SWP_NOMOVE);
    UpdateOpaquePainting();
}

void CBkDialog::UpdateOpaquePainting()
{
    if (!m_hWnd)
        return;
    RECT client {};
    GetClientRect(&client);
    bool covered = m_hBackground && m_sizeBackground.cx >= client.right && m_sizeBackground.cy >= client.bottom;
    ::SetOpaquePainting(m_hWnd, covered ? TRUE : FALSE);
}

void CBkDialog::AddPopupWindow(CWnd* wnd, int x, int y) { m_popupWnds.push_back(new CPopupInfo(x, y, wnd)); }

void CBkDialog::AddChildWindow(CWnd* wnd, int dx, int dy) { m_childWnds.push_back(new CPopupInfo(dx, dy, wnd)); }

void CBkDialog::AddAttachedWindow(BOOL relative, CWnd* wnd, int x, int y)
{
    if (relative)
        AddChildWindow(wnd, x, y);
    else
        AddPopupWindow(wnd, x, y);
}

int CBkDialog::LayoutChildren()
{
    RECT rc {};
    GetWindowRect(&rc);
    for (CPopupInfo* info : m_childWnds)
        info->m_pWnd->SetWindowPos(static_cast<const CWnd*>(nullptr), rc.left + info->m_x, rc.top + info->m_y, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER);
    for (CPopupInfo* info : m_popupWnds)
        info->m_pWnd->SetWindowPos(
            static_cast<const CWnd*>(nullptr), info->m_x, info->m_y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return int(m_popupWnds.size());
}

int CBkDialog::DrawFigures(CDC* dc)
{
    for (CFigure* figure : m_figures)
        figure->Draw(dc);
    return int(m_figures.size());
}

void CBkDialog::BlinkTick()
{
    m_bBlinkOn = !m_bBlinkOn;
    for (CFigure* figure : m_figures) {
        if (figure->m_nKind != CFigure::kRectangle)
            continue;
        // The 3-pixel pen reaches a pixel past the rectangle's edges; the repaint takes those in too.
        RECT rc = figure->m_rect;
        InflateRect(rc, 2, 2);
        InvalidateRect(&rc, TRUE);
    }
    for (CButtonST* button : m_blinkCtrls) {
        button->m_bBlink = m_bBlinkOn;
        button->Invalidate(TRUE);
        button->UpdateWindow();
    }
}

int CBkDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1)
        return -1;
    if (g_pSimFont)
        SetFont(g_pSimFont, TRUE);
    return 0;
}

BOOL CBkDialog::OnEraseBkgnd(CDC* dc)
{
    BOOL result = TRUE;
    if (m_hBackground) {
        dc->DrawState(CPoint(m_ptBackground), CSize(m_sizeBackground), m_hBackground, DST_BITMAP | DSS_NORMAL);
        if (m_hSecondImage)
            dc->DrawState(CPoint(m_ptSecondImage), CSize(m_sizeSecondImage), m_hSecondImage, DST_BITMAP | DSS_NORMAL);
    } else {
        result = CDialog::OnEraseBkgnd(dc);
    }
    if (m_bBlinkOn)
        DrawFigures(dc);
    return result;
}

void CBkDialog::OnTimer(UINT_PTR id)
{
    if (id == TIMER_BLINK)
        BlinkTick();
    CDialog::OnTimer(id);
}

BOOL CBkDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        CallKeyCallback(UINT(msg->wParam));
        // Enter and Esc never reach the dialog manager, so they never close the screen as OK or Cancel.
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)
            return CWnd::PreTranslateMessage(msg);
        return CDialog::PreTranslateMessage(msg);
    }
    if (msg->message == WM_SYSKEYDOWN) {
        CallKeyCallback(UINT(msg->wParam));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
