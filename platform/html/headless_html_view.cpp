/*
 * Plays the browser for tests on a document in memory. A learner's action finds its node, changes
 * the document, marks the node in m_typed and queues a report with a snapshot of the exchanged
 * elements; pumping the messages then runs the handlers before the call returns. Load only queues
 * its completion and leaves the pumping to others.
 */
#include "platform/html/headless_html_view.h"

#include "platform/html/cwebbrowser2.h"

#include "platform/base/files.h"
#include "platform/wnd/host.h"

#include <algorithm>

HeadlessHtmlView* HeadlessHtmlView::Of(HWND window)
{
    // A browser window ends the search, even with null when its view is of another kind. Any other
    // window has its children searched depth first.
    if (auto* browser = dynamic_cast<CWebBrowser2*>(CWnd::FromHandlePermanent(window)))
        return dynamic_cast<HeadlessHtmlView*>(browser->GetView());
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (HeadlessHtmlView* view = Of(child))
            return view;
    }
    return nullptr;
}

void HeadlessHtmlView::Load(const CString& url)
{
    Report report { Report::Kind::Complete, CurrentNavigation(), url, {}, {}, {}, {} };
    // The set holds pointers into the old tree. They must go with it, or a node of the new page at
    // a reused address would count as typed into.
    m_typed.clear();
    if (url == "about:blank") {
        m_document.Clear();
    } else {
        std::optional<std::string> bytes = ReadWholeFile(FilePathOfAddress(url));
        if (!bytes) {
            // As a browser that cannot load a page: an empty page, and no completion.
            m_document.Clear();
            return;
        }
        m_document.Load(*bytes);
    }
    // Taken after the load, so that the completion carries the values of the new page.
    report.values = m_document.Snapshot(m_items);
    Queue(std::move(report));
}

void HeadlessHtmlView::Write(const ExchangeItem& item, const CString& text, int number, Overwrite overwrite)
{
    if (overwrite == Overwrite::KeepTyped) {
        std::vector<HtmlDocument::Node> named = m_document.ExchangedElements(item);
        // One touched element blocks the whole item: a single radio button the learner set keeps
        // its group as it is. The values kept are reported in place of the write.
        if (std::any_of(named.begin(), named.end(), [&](HtmlDocument::Node node) { return m_typed.contains(node); })) {
            ReportValues();
            return;
        }
    }
    m_document.Write(item, text, number);
}

HtmlDocument::Node HeadlessHtmlView::Find(std::string_view selector, int index) const
{
    std::vector<HtmlDocument::Node> found = m_document.Select(selector);
    // With two matches, index 1 gives the second, while 2 and -1 give null.
    return index >= 0 && size_t(index) < found.size() ? found[size_t(index)] : nullptr;
}

void HeadlessHtmlView::ReportValues()
{
    Queue(Report { Report::Kind::Values, CurrentNavigation(), {}, {}, {}, {}, m_document.Snapshot(m_items) });
    wnd::PumpPending();
}

bool HeadlessHtmlView::Click(std::string_view selector, int index)
{
    HtmlDocument::Node node = Find(selector, index);
    if (!node)
        return false;
    // Comes before the snapshot, so that a click on an unchecked box reports it as 1.
    m_document.ClickDefaultAction(node);
    m_typed.insert(node);
    Queue(Report { Report::Kind::Click, CurrentNavigation(), {}, HtmlDocument::Element(node), {}, {},
        m_document.Snapshot(m_items) });
    // A handler run here may load another page and free the node, so node must not be used after
    // this line.
    wnd::PumpPending();
    return true;
}

bool HeadlessHtmlView::SetValue(std::string_view selector, const CString& value)
{
    HtmlDocument::Node node = Find(selector, 0);
    if (!node)
        return false;
    HtmlDocument::SetValue(node, value);
    m_typed.insert(node);
    // Pumps messages too, so the node has to be marked before it.
    ReportValues();
    return true;
}

bool HeadlessHtmlView::SetChecked(std::string_view selector, bool checked)
{
    HtmlDocument::Node node = Find(selector, 0);
    if (!node)
        return false;
    m_document.SetChecked(node, checked);
    m_typed.insert(node);
    ReportValues();
    return true;
}

void HeadlessHtmlView::CallExternal(const CString& method, std::vector<CString> args)
{
    Queue(Report {
        Report::Kind::External, CurrentNavigation(), {}, {}, method, std::move(args), m_document.Snapshot(m_items) });
    wnd::PumpPending();
}
