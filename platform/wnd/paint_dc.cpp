/*
 * Each constructor obtains a device context for its window, or for a null handle without one, and
 * attaches to its surface; the destructor gives it back, so drawing belongs within the object's
 * lifetime.
 */
#include "platform/wnd/paint_dc.h"

CPaintDC::CPaintDC(CWnd* wnd)
    : m_hWnd(wnd ? wnd->m_hWnd : nullptr)
{
    if (CDC* dc = ::BeginPaint(m_hWnd, &m_ps))
        AttachSurfaceOf(*dc);
}

CPaintDC::~CPaintDC()
{
    if (m_ps.hdc)
        ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* wnd)
    : m_hWnd(wnd ? wnd->m_hWnd : nullptr)
    , m_dc(::GetDC(m_hWnd))
{
    if (m_dc)
        AttachSurfaceOf(*m_dc);
}

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, m_dc); }

CWindowDC::CWindowDC(CWnd* wnd)
    : m_hWnd(wnd ? wnd->m_hWnd : nullptr)
    , m_dc(::GetWindowDC(m_hWnd))
{
    if (m_dc)
        AttachSurfaceOf(*m_dc);
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, m_dc); }
