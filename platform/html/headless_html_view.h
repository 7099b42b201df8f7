#pragma once
// HeadlessHtmlView: the HTML view of tests. Navigating reads the file at once into a document in memory;
// the completion is reported through the browser window's queue, as a browser reports it later. A test
// reads what the page shows and acts on it as a learner would: each action is reported with the values of
// the exchanged elements, and the messages it causes are handled before the call returns. The page's own
// scripts do not run: a test calls the window.external methods a script would call.
//
// Elements are found with the selectors of HtmlDocument ("#tm7", "[class=curseltm]", "a#link img").

#include "platform/html/html_document.h"
#include "platform/html/html_view.h"

#include <set>

class HeadlessHtmlView : public HtmlView {
public:
    explicit HeadlessHtmlView(HWND window)
        : HtmlView(window)
    {
    }

    // The headless view of a browser window (or of the first browser window inside a dialog), if any.
    static HeadlessHtmlView* Of(HWND window);

    // What the page shows; a selector that matches nothing reads as empty or absent.
    bool Has(std::string_view selector) const { return m_document.First(selector) != nullptr; }
    int Count(std::string_view selector) const { return int(m_document.Select(selector).size()); }
    CString Text(std::string_view selector = "body") const { return HtmlDocument::Text(m_document.First(selector)); }
    CString Value(std::string_view selector) const { return HtmlDocument::Value(m_document.First(selector)); }
    std::optional<CString> Attribute(std::string_view selector, const char* name) const
    {
        return HtmlDocument::Attribute(m_document.First(selector), name);
    }
    bool IsChecked(std::string_view selector) const { return HtmlDocument::IsChecked(m_document.First(selector)); }
    CString Title() const { return Text("title"); }
    const HtmlDocument& Document() const { return m_document; }

    // What a learner does; false when no element matches (index counts the matches from 0).
    bool Click(std::string_view selector, int index = 0);
    bool SetValue(std::string_view selector, const CString& value);
    bool SetChecked(std::string_view selector, bool checked);
    // What a page script does with window.external.
    void CallExternal(const CString& method, std::vector<CString> args = {});

protected:
    void Load(const CString& url) override;
    void Write(const ExchangeItem& item, const CString& text, int number, Overwrite overwrite) override;

private:
    HtmlDocument::Node Find(std::string_view selector, int index) const;
    void ReportValues();

    HtmlDocument m_document;
    // The elements the learner set since the page loaded.
    std::set<HtmlDocument::Node> m_typed;
};
