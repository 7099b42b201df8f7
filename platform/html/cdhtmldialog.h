#pragma once
// CDHtmlDialog: a dialog whose whole client area is a browser window showing generated pages.
//
// - Page events: GetDHtmlEventMap lists entries by element id or by class (the whole class attribute),
//   compared exactly. A click is matched against the entries in table order, on the element the click
//   came from only (never its ancestors); the first matching entry's handler is called with that element,
//   or nothing happens for an entry without a handler. A click that matches no entry does nothing.
// - window.external: GetDispatchMap lists the methods page scripts may call, by name (matched without
//   regard to case, as script hosts do), each with text arguments (missing ones are empty, extra ones
//   ignored). Unknown names do nothing.
// - Element exchange: DoDataExchange with the DDX_DHtml functions below. Into the program (UpdateData
//   TRUE) the values are those the page reported with its latest click or call; an element the page lacks
//   empties a text member and leaves a check box or radio member as it is. Into the page (UpdateData
//   FALSE) an element the page lacks is skipped. After each document completes, the members are copied
//   into it, except into an element the learner already typed into or set on that page.
// - m_strCurrentUrl is emptied when a navigation begins and set to the document's address when it
//   completes; OnDocumentComplete follows, after the exchange into the page.
//
// The view never shows a context menu, keeps F1-F12 and Ctrl+key from the page, and hands every key-down
// to the layer as a key message of the browser window, so the dialog's PreTranslateMessage sees it.

#include "platform/html/cwebbrowser2.h"

#include "platform/wnd/cdialog.h"

#include <functional>
#include <utility>
#include <vector>

using HRESULT = long;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;

class CDHtmlDialog;

struct DHtmlEventEntry {
    enum class Match { Id, Class };
    Match match { Match::Id };
    const char* name { "" };
    // Empty: the click is taken and nothing happens.
    std::function<HRESULT(CDHtmlDialog&, const HtmlElement&)> handler;
};

struct DispatchEntry {
    const char* name { "" };
    std::function<void(CDHtmlDialog&, const std::vector<CString>&)> call;
};

// Entries of a page-event table: DHtmlId("btn_min", &CStudioDlg::OnBtnMin), DHtmlClass("curseltm", ...),
// DHtmlId("btn_set", nullptr) for an element whose clicks do nothing.
template <class T> DHtmlEventEntry DHtmlId(const char* id, HRESULT (T::*handler)(const HtmlElement&))
{
    return { DHtmlEventEntry::Match::Id, id, [handler](CDHtmlDialog& dialog, const HtmlElement& element) {
                return (static_cast<T&>(dialog).*handler)(element);
            } };
}
template <class T> DHtmlEventEntry DHtmlClass(const char* className, HRESULT (T::*handler)(const HtmlElement&))
{
    return { DHtmlEventEntry::Match::Class, className, [handler](CDHtmlDialog& dialog, const HtmlElement& element) {
                return (static_cast<T&>(dialog).*handler)(element);
            } };
}
inline DHtmlEventEntry DHtmlId(const char* id, std::nullptr_t) { return { DHtmlEventEntry::Match::Id, id, {} }; }
inline DHtmlEventEntry DHtmlClass(const char* className, std::nullptr_t)
{
    return { DHtmlEventEntry::Match::Class, className, {} };
}

// An entry of a dispatch table: DispMethod("JSMoveTo", &CStudioDlg::JSMoveTo), the method taking its text
// arguments as const char*, CString or const CString&.
template <class T, class... Args> DispatchEntry DispMethod(const char* name, void (T::*method)(Args...))
{
    return { name, [method](CDHtmlDialog& dialog, const std::vector<CString>& args) {
                auto arg = [&args](size_t i) { return i < args.size() ? args[i] : CString(); };
                [&]<size_t... I>(std::index_sequence<I...>) { (static_cast<T&>(dialog).*method)(arg(I)...); }
                (std::index_sequence_for<Args...>());
            } };
}

class CDHtmlDialog : public CDialog {
public:
    CDHtmlDialog() = default;
    explicit CDHtmlDialog(UINT templateId, CWnd* parent = nullptr)
        : CDialog(templateId, parent)
    {
    }

    // Makes the browser window over the client area and shows "about:blank"; then the dialog's own
    // initialisation (the exchange into that empty page).
    BOOL OnInitDialog() override;
    // A Windows-style or POSIX file path, or an address with a scheme.
    void Navigate(const char* target);
    CWebBrowser2& GetBrowser() { return m_wndBrowser; }
    HtmlView* GetHtmlView() const { return m_wndBrowser.GetView(); }

    // Used by the DDX_DHtml functions.
    void ExchangeText(CDataExchange* dx, const char* id, CString& value);
    void ExchangeCheckBox(CDataExchange* dx, const char* id, int& value);
    void ExchangeRadio(CDataExchange* dx, const char* name, int& value);

    CString m_strCurrentUrl;

    static constexpr UINT kBrowserId = 0xE900;

protected:
    virtual const std::vector<DHtmlEventEntry>& GetDHtmlEventMap() const;
    virtual const std::vector<DispatchEntry>& GetDispatchMap() const;
    // A document completed; the members have been copied into it.
    virtual void OnDocumentComplete(const CString& url);
    void OnSize(UINT type, int cx, int cy) override;

private:
    // What the browser reports, kept apart from the dialog's own handlers of similar names.
    class Events : public HtmlViewEvents {
    public:
        explicit Events(CDHtmlDialog& dialog)
            : m_dialog(dialog)
        {
        }
        void OnNavigateBegin(const CString& url) override;
        void OnDocumentComplete(const CString& url) override;
        void OnElementClick(const HtmlElement& source) override;
        void OnExternalCall(const CString& method, const std::vector<CString>& args) override;

    private:
        CDHtmlDialog& m_dialog;
    };

    void Exchange(CDataExchange* dx, const ExchangeItem& item, CString* text, int* number);

    CWebBrowser2 m_wndBrowser;
    Events m_events { *this };
    // Set while DoDataExchange runs only to learn which elements it exchanges.
    bool m_bCollecting { false };
    // Set while the page that just completed is filled: what the learner typed into it meanwhile stays.
    bool m_bFillingLoadedPage { false };
    std::vector<ExchangeItem> m_exchangeItems;
};

void DDX_DHtml_ElementValue(CDataExchange* dx, const char* id, CString& value);
void DDX_DHtml_CheckBox(CDataExchange* dx, const char* id, int& value);
void DDX_DHtml_Radio(CDataExchange* dx, const char* name, int& value);
