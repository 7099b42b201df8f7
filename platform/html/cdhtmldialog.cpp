/*
 * Links the members of a dialog with the elements of a page, and the page's clicks and script
 * calls with the dialog's tables. One DoDataExchange serves three passes: a first one that only
 * gathers which elements take part, one that writes members into the page, and one that reads the
 * values the view holds. Exchange tells them apart, testing m_bCollecting before the direction.
 * What the browser reports comes in through the nested Events object, which acts on the dialog.
 */
#include "platform/html/cdhtmldialog.h"

#include <algorithm>

BOOL CDHtmlDialog::OnInitDialog()
{
    RECT client {};
    GetClientRect(&client);
    m_wndBrowser.Create(client, this, kBrowserId);
    // Must come before the first Navigate, which calls the owner's OnNavigateBegin directly.
    m_wndBrowser.SetOwnerEvents(&m_events);

    // Which elements travel with the page's reports: the ones DoDataExchange names.
    m_bCollecting = true;
    // The direction given here does not matter to the DDX_DHtml functions: while m_bCollecting is
    // set, Exchange returns before it looks at it, so neither page nor members change.
    CDataExchange collect { FALSE, this };
    DoDataExchange(&collect);
    m_bCollecting = false;
    if (HtmlView* view = GetHtmlView())
        view->SetExchangeItems(m_exchangeItems);

    Navigate("about:blank");
    return CDialog::OnInitDialog();
}

void CDHtmlDialog::Navigate(const char* target) { m_wndBrowser.Navigate(target); }

const std::vector<DHtmlEventEntry>& CDHtmlDialog::GetDHtmlEventMap() const
{
    static const std::vector<DHtmlEventEntry> none;
    return none;
}

const std::vector<DispatchEntry>& CDHtmlDialog::GetDispatchMap() const
{
    static const std::vector<DispatchEntry> none;
    return none;
}

void CDHtmlDialog::OnDocumentComplete(const CString&) { }

void CDHtmlDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has made the browser window.
    if (m_wndBrowser.GetSafeHwnd())
        m_wndBrowser.SetWindowPos(HWND_TOP, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDHtmlDialog::ExchangeText(CDataExchange* dx, const char* id, CString& value)
{
    Exchange(dx, ExchangeItem { ExchangeKind::Text, id }, &value, nullptr);
}

void CDHtmlDialog::ExchangeCheckBox(CDataExchange* dx, const char* id, int& value)
{
    Exchange(dx, ExchangeItem { ExchangeKind::CheckBox, id }, nullptr, &value);
}

void CDHtmlDialog::ExchangeRadio(CDataExchange* dx, const char* name, int& value)
{
    Exchange(dx, ExchangeItem { ExchangeKind::Radio, name }, nullptr, &value);
}

void CDHtmlDialog::Exchange(CDataExchange* dx, const ExchangeItem& item, CString* text, int* number)
{
    if (m_bCollecting) {
        // An element named twice in DoDataExchange is listed once, at the place of its first
        // mention.
        if (std::find(m_exchangeItems.begin(), m_exchangeItems.end(), item) == m_exchangeItems.end())
            m_exchangeItems.push_back(item);
        return;
    }
    HtmlView* view = GetHtmlView();
    if (!dx->m_bSaveAndValidate) {
        // Just one of text and number is set, according to the item's kind; the other goes to the
        // view as an empty string or 0.
        if (view)
            view->WriteValue(item, text ? *text : CString(), number ? *number : 0,
                m_bFillingLoadedPage ? HtmlView::Overwrite::KeepTyped : HtmlView::Overwrite::Always);
        return;
    }
    // Without a view every lookup below misses, as on a page that lacks the elements.
    static const PageValues blank;
    const PageValues& values = view ? view->Values() : blank;
    switch (item.kind) {
    case ExchangeKind::Text:
        if (const CString* shown = values.Text(item.name))
            *text = *shown;
        else
            text->Empty();
        break;
    case ExchangeKind::CheckBox:
        // The pointer tells a reported 0 from no report at all: the first is stored, the second
        // leaves the member alone.
        if (const int* shown = values.Check(item.name))
            *number = *shown;
        break;
    case ExchangeKind::Radio:
        if (const int* shown = values.Radio(item.name))
            *number = *shown;
        break;
    }
}

void CDHtmlDialog::Events::OnNavigateBegin(const CString&) { m_dialog.m_strCurrentUrl.Empty(); }

void CDHtmlDialog::Events::OnDocumentComplete(const CString& url)
{
    // Set before the exchange, so that DoDataExchange and the dialog's OnDocumentComplete already
    // see the new address.
    m_dialog.m_strCurrentUrl = url;
    // Covers this one UpdateData only. An UpdateData(FALSE) made later, even from the dialog's
    // OnDocumentComplete, overwrites what was typed.
    m_dialog.m_bFillingLoadedPage = true;
    m_dialog.UpdateData(FALSE);
    m_dialog.m_bFillingLoadedPage = false;
    m_dialog.OnDocumentComplete(url);
}

void CDHtmlDialog::Events::OnElementClick(const HtmlElement& source)
{
    for (const DHtmlEventEntry& entry : m_dialog.GetDHtmlEventMap()) {
        // An element without the attribute is passed over before the comparison; otherwise an
        // entry left with its default empty name would match it.
        const CString& attribute = entry.match == DHtmlEventEntry::Match::Id ? source.id : source.className;
        if (attribute.IsEmpty() || attribute != entry.name)
            continue;
        // The handler's HRESULT is not looked at: S_FALSE does not pass the click on to a later
        // entry.
        if (entry.handler)
            entry.handler(m_dialog, source);
        return;
    }
}

void CDHtmlDialog::Events::OnExternalCall(const CString& method, const std::vector<CString>& args)
{
    for (const DispatchEntry& entry : m_dialog.GetDispatchMap()) {
        if (!EqualsNoCase(method.view(), entry.name))
            continue;
        entry.call(m_dialog, args);
        return;
    }
}

namespace {

// Null for the exchange of a dialog of another class, which makes the DDX_DHtml functions do
// nothing there.
CDHtmlDialog* HtmlDialogOf(CDataExchange* dx) { return dx ? dynamic_cast<CDHtmlDialog*>(dx->m_pDlgWnd) : nullptr; }

} // namespace

void DDX_DHtml_ElementValue(CDataExchange* dx, const char* id, CString& value)
{
    if (CDHtmlDialog* dialog = HtmlDialogOf(dx))
        dialog->ExchangeText(dx, id, value);
}

void DDX_DHtml_CheckBox(CDataExchange* dx, const char* id, int& value)
{
    if (CDHtmlDialog* dialog = HtmlDialogOf(dx))
        dialog->ExchangeCheckBox(dx, id, value);
}

void DDX_DHtml_Radio(CDataExchange* dx, const char* name, int& value)
{
    if (CDHtmlDialog* dialog = HtmlDialogOf(dx))
        dialog->ExchangeRadio(dx, name, value);
}
