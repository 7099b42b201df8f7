/*
 * Turns program paths into page addresses and back, picks a page's character set, makes the view
 * for a window and carries reports from an engine to the program. An engine hands its reports to
 * Queue, which posts one message to the browser window; the window answers with BeginDelivery and
 * then DeliverNextReport for each report counted. The navigation number ties a report to the page
 * it came from, so that late values of an earlier page don't replace the current ones.
 */
#include "platform/html/html_view.h"

#include "platform/html/headless_html_view.h"

#include "platform/base/path.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/window_api.h"

#include <cctype>

namespace {

HtmlViewFactory& Factory()
{
    // Built on the first call, so SetHtmlViewFactory works even from another file's static
    // initialisation.
    static HtmlViewFactory factory;
    return factory;
}

// True for letters before the first colon, at least two of them: "about:blank" has its colon at 5
// and passes, "C:\a" has it at 1 and doesn't.
bool HasScheme(std::string_view text)
{
    size_t colon = text.find(':');
    // "C:\..." is a drive, not a scheme.
    if (colon == std::string_view::npos || colon < 2)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        if (!std::isalpha(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which the bytes of
// Chinese text can be as plain char.
bool KeptInAddress(unsigned char ch)
{
    return std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~';
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f'; }

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    // -1 marks a character that is no hex digit; FilePathOfAddress tests for it before decoding.
    return -1;
}

} // namespace

const CString* PageValues::Text(const CString& name) const
{
    auto it = texts.find(name.str());
    return it == texts.end() ? nullptr : &it->second;
}

const int* PageValues::Check(const CString& name) const
{
    auto it = checks.find(name.str());
    return it == checks.end() ? nullptr : &it->second;
}

const int* PageValues::Radio(const CString& name) const
{
    auto it = radios.find(name.str());
    return it == radios.end() ? nullptr : &it->second;
}

// Changes existing entries only. Adding one would make an element the page lacks look present,
// since the lookups answer null for a missing entry.
void PageValues::Update(const ExchangeItem& item, const CString& text, int number)
{
    switch (item.kind) {
    case ExchangeKind::Text:
        if (auto it = texts.find(item.name.str()); it != texts.end())
            it->second = text;
        break;
    case ExchangeKind::CheckBox:
        if (auto it = checks.find(item.name.str()); it != checks.end())
            it->second = number ? 1 : 0;
        break;
    case ExchangeKind::Radio:
        if (auto it = radios.find(item.name.str()); it != radios.end())
            it->second = number;
        break;
    }
}

void HtmlView::Navigate(const CString& url)
{
    // Counted up before Load, so that a report stamped with CurrentNavigation during the load
    // belongs to the new page.
    ++m_navigation;
    // Until the new page reports, the program sees a page without elements.
    m_values = PageValues {};
    Load(url);
}

void HtmlView::SetExchangeItems(std::vector<ExchangeItem> items) { m_items = std::move(items); }

void HtmlView::WriteValue(const ExchangeItem& item, const CString& text, int number, Overwrite overwrite)
{
    // A value the page keeps comes back with the page's next report.
    if (overwrite == Overwrite::Always)
        m_values.Update(item, text, number);
    Write(item, text, number, overwrite);
}

// At most one message is under way for all waiting reports. When posting fails m_posted stays
// false, and the next report tries again.
void HtmlView::Queue(Report report)
{
    m_reports.push_back(std::move(report));
    if (m_posted)
        return;
    m_posted = ::PostMessage(m_hWnd, kReportMessage, 0, 0) != FALSE;
}

size_t HtmlView::BeginDelivery()
{
    // Cleared before the handlers run, so a report queued by one of them posts a new message
    // instead of waiting unnoticed.
    m_posted = false;
    return m_reports.size();
}

void HtmlView::DeliverNextReport(HtmlViewEvents& events)
{
    if (m_reports.empty())
        return;
    // Off the queue before it is handed over: the handler may navigate, which queues more.
    Report report = std::move(m_reports.front());
    m_reports.pop_front();
    bool current = report.navigation == m_navigation;
    switch (report.kind) {
    case Report::Kind::Begin:
        m_values = PageValues {};
        events.OnNavigateBegin(report.url);
        break;
    case Report::Kind::Complete:
        // After two quick navigations the first completion carries 1 while m_navigation is 2, so
        // it is dropped. The values are stored before the event, because the handler reads them
        // through Values.
        if (!current)
            break;
        m_values = std::move(report.values);
        events.OnDocumentComplete(report.url);
        break;
    case Report::Kind::Values:
        if (current)
            m_values = std::move(report.values);
        break;
    case Report::Kind::Click:
        if (current)
            m_values = std::move(report.values);
        // A click from an earlier page still reaches the handler; only its values are left out.
        events.OnElementClick(report.element);
        break;
    case Report::Kind::External:
        if (current)
            m_values = std::move(report.values);
        events.OnExternalCall(report.method, report.args);
        break;
    case Report::Kind::TooLarge:
        AfxMessageBox(kTooLargeMessage, MB_OK | MB_ICONWARNING);
        break;
    }
    // The view lives on until the delivery is over, even when the handler closed its window.
    if (m_reports.empty())
        ReportsHandedOver();
}

CString PageAddress(const char* target)
{
    std::string_view text = target ? target : "";
    if (HasScheme(text))
        return CString(text);
    std::string path = ResolvePath(text);
    std::string url = "file://";
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char ch : path) {
        if (KeptInAddress(ch)) {
            url += char(ch);
        } else {
            // Every other byte becomes "%" and two hex digits: a blank, 0x20, gives "%20".
            url += '%';
            url += hex[ch >> 4];
            url += hex[ch & 15];
        }
    }
    return CString(std::move(url));
}

const char* PageCharset(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return "UTF-8";
    // Only the first 2048 bytes are searched, in lower case, and only the first "charset" found
    // there counts.
    std::string head(bytes.substr(0, 2048));
    for (char& ch : head)
        ch = AsciiToLower(ch);
    size_t at = head.find("charset");
    if (at == std::string::npos)
        return "GBK";
    // Steps over the seven letters of "charset", then over blanks, "=" and quotes, so
    // charset="UTF-8" and charset = utf8 both compare at the "u".
    at += 7;
    while (at < head.size() && (IsBlank(head[at]) || head[at] == '=' || head[at] == '"' || head[at] == '\''))
        ++at;
    bool utf8 = head.compare(at, 5, "utf-8") == 0 || head.compare(at, 4, "utf8") == 0;
    return utf8 ? "UTF-8" : "GBK";
}

std::string FilePathOfAddress(const CString& url)
{
    std::string_view text = url.view();
    constexpr std::string_view prefix = "file://";
    if (text.substr(0, prefix.size()) != prefix)
        return {};
    text.remove_prefix(prefix.size());
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        // Undoes the escapes of PageAddress: "%20" gives 2 * 16 + 0 = 32, a blank. A "%" without
        // two hex digits after it stays as it is.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            path += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            path += text[i];
        }
    }
    return path;
}

void SetHtmlViewFactory(HtmlViewFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<HtmlView> CreateHtmlView(HWND window)
{
    // An empty factory, as before any SetHtmlViewFactory call, tests false and leads to the
    // default view.
    if (Factory())
        return Factory()(window);
    return std::make_unique<HeadlessHtmlView>(window);
}
