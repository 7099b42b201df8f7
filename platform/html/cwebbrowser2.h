#pragma once
// CWebBrowser2: the browser window of the layer, a child window that shows an HTML view. A dialog gets one
// either from its template (a "WebBrowser" placeholder control, taken over with SubclassDlgItem) or by
// creating it. It keeps the address of the document shown: emptied when a navigation begins, set when the
// document completes. It hands what its view reports to its owner, if one is set.

#include "platform/html/html_view.h"

#include "platform/wnd/cwnd.h"
#include "platform/wnd/dialog_template.h"

class CWebBrowser2 : public CWnd, private HtmlViewEvents {
public:
    CWebBrowser2() = default;
    ~CWebBrowser2() override;

    // A browser child of parent at rect (parent client coordinates).
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    // Takes over the placeholder control id of a dialog.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // A Windows-style or POSIX file path, or an address with a scheme ("about:blank").
    void Navigate(const char* target);
    CString GetLocationURL() const { return m_location; }
    HtmlView* GetView() const { return m_view.get(); }
    void SetOwnerEvents(HtmlViewEvents* owner) { m_owner = owner; }

protected:
    void PreSubclassWindow() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnDestroy() override;

private:
    void OnNavigateBegin(const CString& url) override;
    void OnDocumentComplete(const CString& url) override;
    void OnElementClick(const HtmlElement& source) override;
    void OnExternalCall(const CString& method, const std::vector<CString>& args) override;

    std::unique_ptr<HtmlView> m_view;
    // A view whose window was destroyed by a handler of its own report, freed once that report is done.
    std::unique_ptr<HtmlView> m_retired;
    bool m_delivering { false };
    HtmlViewEvents* m_owner { nullptr };
    CString m_location;
};
