/*
 * Owns the HTML view of a browser window and relays its reports. The view is made when the
 * window's handle is known and given up when the window is destroyed. Reports are delivered from
 * OnWndMsg, come back through the private event methods, which keep m_location up to date, and go
 * on to the owner.
 */
#include "platform/html/cwebbrowser2.h"

CWebBrowser2::~CWebBrowser2()
{
    // The view goes before the window it shows its page in.
    m_view.reset();
}

BOOL CWebBrowser2::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(kWebBrowserClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id);
}

BOOL CWebBrowser2::SubclassDlgItem(UINT id, CWnd* parent) { return CWnd::SubclassDlgItem(id, parent); }

void CWebBrowser2::PreSubclassWindow()
{
    if (!m_view)
        m_view = CreateHtmlView(m_hWnd);
}

void CWebBrowser2::Navigate(const char* target)
{
    if (!m_view)
        return;
    CString url = PageAddress(target);
    m_location.Empty();
    // The owner hears of the navigation here, before the view is asked to start it.
    if (m_owner)
        m_owner->OnNavigateBegin(url);
    m_view->Navigate(url);
}

BOOL CWebBrowser2::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == HtmlView::kReportMessage) {
        *result = 0;
        // A handler may destroy this window: the view then waits in m_retired until the loop is done.
        size_t count = m_view ? m_view->BeginDelivery() : 0;
        // While this is set, OnDestroy parks the view instead of freeing it, because the view's
        // own DeliverNextReport is still running further up the stack.
        m_delivering = true;
        // The view is tested before each report, since a handler that destroys the window moves it
        // away and so ends the loop.
        for (size_t i = 0; i < count && m_view; ++i)
            m_view->DeliverNextReport(*this);
        m_delivering = false;
        m_retired.reset();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

void CWebBrowser2::OnDestroy()
{
    if (m_delivering)
        m_retired = std::move(m_view);
    else
        m_view.reset();
    m_location.Empty();
    CWnd::OnDestroy();
}

void CWebBrowser2::OnNavigateBegin(const CString& url)
{
    m_location.Empty();
    if (m_owner)
        m_owner->OnNavigateBegin(url);
}

void CWebBrowser2::OnDocumentComplete(const CString& url)
{
    m_location = url;
    if (m_owner)
        m_owner->OnDocumentComplete(url);
}

void CWebBrowser2::OnElementClick(const HtmlElement& source)
{
    if (m_owner)
        m_owner->OnElementClick(source);
}

void CWebBrowser2::OnExternalCall(const CString& method, const std::vector<CString>& args)
{
    if (m_owner)
        m_owner->OnExternalCall(method, args);
}
