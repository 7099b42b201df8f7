#pragma once
// WebKitHtmlView: the HTML view of the desktop, a WebKitWebView placed over its browser window through the
// GTK host's native widgets. A script put into every page before the page's own scripts defines
// window.external (every method call becomes a message to the program) and listens for clicks on the
// document in the bubble phase, after the element's own onclick; each message carries the clicked element
// or the call, and the values of the exchanged elements, so the program never waits for the page. The
// values are also sent whenever the learner changes a form field. A load is reported complete with the
// page's values, taken once the view has drawn the page (at once in a view that is not on the screen).
//
// Page files are read by the view itself and handed over as HTML in GBK (UTF-8 when a page says so): the
// engine would otherwise take the pages' XHTML document type for XML. A link or script of a page that
// goes to another page file is loaded the same way, and reported as a navigation the page began.
//
// The view shows no context menu, keeps F1-F12 and every Ctrl or Alt combination from the page but the
// editing keys of text fields (Ctrl+A, C, V, X, Z, Y, Ctrl+Insert, Shift+Insert, Shift+Delete), which do
// nothing outside a text field, and posts every key it gets to its browser window as a key message, but
// those editing keys while a text field of the page has the keyboard. A mouse button waits until the page
// has seen the keys pressed before it (the engine hands keys and buttons over by separate ways, and a click
// would otherwise overtake them under load). Keys typed after a click wait until the page has dealt with
// it and the program with the page's report of it, and while a page the program loads is coming, until
// that page's document is there; they then go to that page, text typed to its first text field when
// nothing there has the keyboard. All views share one web process.
//
// The views render in software, so that pages show the same on every display, a virtual X server
// included; no environment variable is needed, as root under Xvfb either (this engine runs its web
// process without a sandbox unless asked to).

#include "platform/html/html_view.h"

#include <deque>

typedef struct _GtkWidget GtkWidget;
typedef struct _GObject GObject;
typedef struct _GAsyncResult GAsyncResult;
typedef struct _GCancellable GCancellable;
typedef union _GdkEvent GdkEvent;
typedef struct _WebKitUserContentManager WebKitUserContentManager;

class WebKitHtmlView : public HtmlView {
public:
    explicit WebKitHtmlView(HWND window);
    ~WebKitHtmlView() override;

    // Runs script in the page; done, if given, later gets the result as JSON text ("" on an error).
    void RunScript(const CString& script, std::function<void(const CString& json)> done = nullptr);
    GtkWidget* Widget() const { return m_widget; }
    // Whether, as the page last said, one of its text fields has the keyboard.
    bool TextFieldFocused() const { return m_textFieldFocused; }

protected:
    void Load(const CString& url) override;
    void Write(const ExchangeItem& item, const CString& text, int number, Overwrite overwrite) override;

private:
    friend struct WebKitCallbacks;
    struct Pending;
    using ScriptFinished = void (*)(GObject*, GAsyncResult*, void*);

    void InstallBridge();
    void LoadAddress(const CString& url);
    bool PageNavigation(const CString& url);
    // Whether url is one of the program's own loads the view has not decided yet; forgets it and the
    // loads asked for before it.
    bool TakeUndecidedOwnLoad(const CString& url);
    // Whether url is the address of the program's own load not yet committed (the same file however the
    // engine spells it).
    bool IsOwnLoad(const char* url) const;
    void LoadChanged(int event);
    // Asks for the page's values, which complete the load, if a completion waits for them.
    void TakeSnapshot();
    void ForgetSnapshot();
    bool LoadFailed(bool cancelled);
    void ScriptMessage(void* value);
    // Holds a mouse button back while keys handed to the page before it have not reached it, and any
    // input after one held; true when it took the event.
    bool HoldInput(void* event);
    // Hands the held input to the page, up to a button whose keys the page has not seen yet or a key that
    // still waits (all of it with all).
    void ReplayHeldInput(bool all);
    // Whether keys wait: for the page's answer to a click, for the program to take that answer, or for a
    // page the program loads.
    bool KeysWait() const;
    void WaitForInputAtMost(unsigned ms);
    void ReportsHandedOver() override;
    // The page the program loaded is there: the keys typed meanwhile go to it.
    void PageReady();
    // Puts the keyboard in the page's first text field, unless the page put it somewhere, then hands over
    // the input held.
    void FocusTypedAhead();
    bool Key(void* event);
    void Evaluate(const CString& script, ScriptFinished finished, void* data);

    GtkWidget* m_widget { nullptr };
    WebKitUserContentManager* m_content { nullptr };
    GCancellable* m_cancellable { nullptr };
    std::vector<ExchangeItem> m_bridgeItems;
    bool m_bridgeInstalled { false };
    // The navigation being loaded and its address; a load that starts without Load is the page's own.
    // Only the address last loaded committing ends m_ownLoadPending: an earlier load of the program's
    // may start and finish first, replaced.
    CString m_loadingUrl;
    unsigned m_loadingNavigation { 0 };
    CString m_ownLoadAddress; // the address the view was given for it ("about:blank" for a missing file)
    std::deque<CString> m_undecidedOwnLoads; // addresses of the program's loads the view has not decided
    bool m_ownLoadPending { false };
    bool m_loadFailed { false };
    bool m_snapshotAfterDraw { false }; // a load finished; its completion waits for the view's next draw
    unsigned m_drawWait { 0 }; // the timer that takes the values when that draw does not come
    bool m_textFieldFocused { false };
    // Key presses handed to the page's document and those it said it has seen; the input held back until
    // it has seen them (GdkEvent copies), for at most kKeysWait.
    unsigned m_keysToPage { 0 };
    unsigned m_keysSeen { 0 };
    std::deque<GdkEvent*> m_heldInput;
    unsigned m_keysWait { 0 };
    // Button releases handed to the page and those it said it has dealt with; whether the reports of the
    // last one dealt with are still to be handed over to the program.
    unsigned m_buttonsToPage { 0 };
    unsigned m_buttonsSeen { 0 };
    bool m_reportsAwaited { false };
    bool m_pageComing { false }; // a page the program loads is not there yet
    long long m_pageComingSince { 0 }; // since when, in the monotonic clock's microseconds
    bool m_focusingTypedAhead { false };
    // The page the program loaded is there and neither a click nor a text field has the keyboard yet: the
    // first text typed goes to the page's first text field.
    bool m_typingAhead { false };
    bool m_replaying { false };
};

// Makes every browser window created from now on show its pages in a WebKitHtmlView, which need the GTK host.
// Call it before the host is made: it sets WebKit's environment, which no other thread may be reading.
void UseWebKitHtmlViews();
