#pragma once
// HtmlView: the engine behind a browser window of the layer. It shows one page at a time and reports what
// happens on it: a document completes, an element is clicked, a page script calls a window.external
// method. Every report carries the values of the page's exchanged elements as they were at that moment,
// so the program reads form values without ever waiting for the page. Reports reach the program through
// the browser window's message queue, in the order they happened.
//
// Two engines implement it: a WebKitGTK view on the desktop, and a document parsed in memory
// (HeadlessHtmlView) for tests. The program picks one for the whole process with SetHtmlViewFactory.

#include "platform/base/cstring.h"
#include "platform/base/win_types.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The element a click came from: the event's target itself, never one of its ancestors.
struct HtmlElement {
    CString id;
    CString className; // the whole class attribute
    CString tagName; // lower case
};

enum class ExchangeKind { Text, CheckBox, Radio };

// An element whose value the program exchanges with the page: a text value or a check box named by the
// element's id, or a radio group named by its buttons' name.
struct ExchangeItem {
    ExchangeKind kind { ExchangeKind::Text };
    CString name;

    friend bool operator==(const ExchangeItem& a, const ExchangeItem& b)
    {
        return a.kind == b.kind && a.name == b.name;
    }
};

// The values of the exchanged elements as a page shows them. An element the page lacks has no entry.
struct PageValues {
    std::map<std::string, CString> texts;
    std::map<std::string, int> checks; // 1 ticked, 0 not
    std::map<std::string, int> radios; // 0-based index of the selected button, -1 when none is

    const CString* Text(const CString& name) const;
    const int* Check(const CString& name) const;
    const int* Radio(const CString& name) const;
    // Records a value the program wrote into the page, for an element the page has.
    void Update(const ExchangeItem& item, const CString& text, int number);
};

// What a view reports, in the order it happened.
class HtmlViewEvents {
public:
    virtual ~HtmlViewEvents() = default;
    // A navigation the page started itself (a link, a script); navigations the program asks for are
    // known to it already.
    virtual void OnNavigateBegin(const CString& url) = 0;
    virtual void OnDocumentComplete(const CString& url) = 0;
    virtual void OnElementClick(const HtmlElement& source) = 0;
    virtual void OnExternalCall(const CString& method, const std::vector<CString>& args) = 0;
};

class HtmlView {
public:
    // The view shows its page in window, a window of the layer, and posts its reports to it.
    explicit HtmlView(HWND window)
        : m_hWnd(window)
    {
    }
    virtual ~HtmlView() = default;
    HtmlView(const HtmlView&) = delete;
    HtmlView& operator=(const HtmlView&) = delete;

    // Starts showing url ("file://..." or "about:blank"). The completion is reported later; a report of
    // an earlier navigation that has not been handed over yet is dropped.
    void Navigate(const CString& url);
    // The elements whose values travel with every report.
    void SetExchangeItems(std::vector<ExchangeItem> items);
    const std::vector<ExchangeItem>& ExchangeItems() const { return m_items; }
    // The values as of the last report handed over, and the program's own writes since.
    const PageValues& Values() const { return m_values; }
    // Copies a value into the page; an element the page lacks is skipped. KeepTyped leaves an element the
    // learner has typed into or set since the page loaded: the page is filled when it reports complete,
    // which comes after its first draw, and what the learner typed meanwhile is theirs.
    enum class Overwrite { Always, KeepTyped };
    void WriteValue(const ExchangeItem& item, const CString& text, int number, Overwrite overwrite = Overwrite::Always);

    // What the learner is told when a click or a call of the page carried more text than a message may
    // (a field of more than 64 KiB): the action did nothing.
    static constexpr const char* kTooLargeMessage
        = "输入的文字太长（一项超过 64 KB），这次操作没有进行。请删减后再试。";

    // The browser window, on kReportMessage: takes the number of reports waiting, then hands them over one
    // at a time, oldest first. Reports queued meanwhile come with the next message.
    size_t BeginDelivery();
    void DeliverNextReport(HtmlViewEvents& events);
    static constexpr UINT kReportMessage = 0xBA00; // WM_APP + 0x3A00, posted to the browser window

protected:
    struct Report {
        enum class Kind { Begin, Complete, Values, Click, External, TooLarge };
        Kind kind { Kind::Values };
        unsigned navigation { 0 };
        CString url;
        HtmlElement element;
        CString method;
        std::vector<CString> args;
        PageValues values;
    };

    virtual void Load(const CString& url) = 0;
    virtual void Write(const ExchangeItem& item, const CString& text, int number, Overwrite overwrite) = 0;
    // Queues a report and asks the browser window to hand it over.
    void Queue(Report report);
    bool HasReportsWaiting() const { return !m_reports.empty(); }
    // Called once every report queued has been handed over.
    virtual void ReportsHandedOver() { }
    // A navigation the page started itself: later completions belong to it.
    unsigned BeginPageNavigation() { return ++m_navigation; }
    unsigned CurrentNavigation() const { return m_navigation; }

    HWND m_hWnd { nullptr };
    std::vector<ExchangeItem> m_items;

private:
    PageValues m_values;
    std::deque<Report> m_reports;
    unsigned m_navigation { 0 };
    bool m_posted { false };
};

// Turns what the program navigates to into an address: a Windows-style or POSIX path becomes a file://
// address of the resolved path; an address with a scheme ("about:blank", "file://...") stays as it is.
CString PageAddress(const char* target);
// The character set a page's bytes are read in: "UTF-8" when the page says so in a charset declaration or
// a byte-order mark; "GBK" for every other page, as the program writes them (GB2312 is read as GBK).
const char* PageCharset(std::string_view bytes);
// The file path a file:// address names, or "" for any other address.
std::string FilePathOfAddress(const CString& url);

// Makes the view of each new browser window; the default makes HeadlessHtmlView.
using HtmlViewFactory = std::function<std::unique_ptr<HtmlView>(HWND)>;
void SetHtmlViewFactory(HtmlViewFactory factory);
std::unique_ptr<HtmlView> CreateHtmlView(HWND window);
