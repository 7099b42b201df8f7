#include "platform/html/webkit_html_view.h"

#include "platform/base/files.h"
#include "platform/host/gtk/gtk_host.h"
#include "platform/host/gtk/key_map.h"
#include "platform/html/bridge_message.h"
#include "platform/html/page_input_method.h"
#include "platform/wnd/window_api.h"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kChannel = "studio";
// ms a finished load waits for the view's draw before its values are taken all the same.
constexpr unsigned kDrawWait = 200;
// How long a click waits at most for the keys typed before it to reach the page (a key the page never
// sees, one a composition took, must not keep the click back for good), and keys typed after a click for
// the page's answer to it.
constexpr unsigned kKeysWait = 1500;
// How long the learner's input waits at most for a page the program loads to be there (a slow machine
// takes a second or two for the longest list).
constexpr unsigned kPageWait = 5000;
// The program's loads kept while the view has not decided them: more are never outstanding at once.
constexpr size_t kMostUndecidedLoads = 32;

// The script every page gets before its own. %ITEMS% becomes the exchanged elements, [[kind, name], ...]
// with kind 0 a text value, 1 a check box, 2 a radio group.
constexpr const char* kBridge = R"JS((function () {
    'use strict';
    var items = %ITEMS%;
    var channel = window.webkit.messageHandlers.studio;
    // The key presses the page has seen: the program holds a click back until the keys typed before it
    // have reached the page (the view hands keys and clicks to the page by separate ways).
    var keysSeen = 0;
    document.addEventListener('keydown', function () { ++keysSeen; }, true);
    // The button releases the page has dealt with, each once its click (and whatever the page's scripts
    // and the program's messages made of it) is done: the keys typed after a click wait for it, so that
    // a click that brings another page does not have them typed into the page going away.
    var buttonsSeen = 0;
    window.addEventListener('mouseup', function () {
        setTimeout(function () {
            ++buttonsSeen;
            post({ kind: 'button' });
        }, 0);
    }, true);
    function post(message) {
        message.keys = keysSeen;
        message.buttons = buttonsSeen;
        channel.postMessage(message);
    }
    function isInput(element) { return element.tagName.toUpperCase() === 'INPUT'; }
    function isFormControl(element) {
        var tag = element.tagName.toUpperCase();
        return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT';
    }
    function named(name) {
        var element = document.getElementById(name);
        if (element)
            return element;
        var list = document.getElementsByName(name);
        return list.length ? list[0] : null;
    }
    function radios(name) {
        var inputs = document.getElementsByTagName('input');
        var attributes = ['name', 'id'];
        for (var a = 0; a < attributes.length; ++a) {
            var group = [];
            for (var i = 0; i < inputs.length; ++i) {
                if (inputs[i].type === 'radio' && inputs[i].getAttribute(attributes[a]) === name)
                    group.push(inputs[i]);
            }
            if (group.length)
                return group;
        }
        return [];
    }
    function snapshot() {
        var values = { t: {}, c: {}, r: {} };
        items.forEach(function (item) {
            var kind = item[0], name = item[1];
            if (kind === 2) {
                var group = radios(name);
                if (!group.length)
                    return;
                var index = -1;
                for (var i = 0; i < group.length && index < 0; ++i)
                    index = group[i].checked ? i : -1;
                values.r[name] = index;
                return;
            }
            var element = named(name);
            if (!element)
                return;
            if (kind === 0)
                values.t[name] = isFormControl(element) ? String(element.value) : (element.textContent || '');
            else
                values.c[name] = isInput(element) && element.checked ? 1 : 0;
        });
        return values;
    }
    // The elements the learner changed on this page: a fill that keeps them leaves them as they are.
    var typed = new WeakSet();
    document.addEventListener('input', function (event) { typed.add(event.target); }, true);
    document.addEventListener('change', function (event) { typed.add(event.target); }, true);
    function write(kind, name, text, number, keepTyped) {
        if (keepTyped && (kind === 2 ? radios(name).some(function (b) { return typed.has(b); })
                                     : typed.has(named(name)))) {
            post({ kind: 'values', values: snapshot() });
            return;
        }
        if (kind === 2) {
            radios(name).forEach(function (button, i) { button.checked = i === number; });
        } else {
            var element = named(name);
            if (element && kind === 0) {
                if (isFormControl(element))
                    element.value = text;
                else
                    element.textContent = text;
            } else if (element && isInput(element)) {
                element.checked = number !== 0;
            }
        }
        post({ kind: 'values', values: snapshot() });
    }
    function reportValues() { post({ kind: 'values', values: snapshot() }); }
    // The keys the learner typed while this page was coming go to its first text field, unless the page
    // put the keyboard somewhere itself.
    function typedAhead() {
        var active = document.activeElement;
        if (active && active !== document.body && active !== document.documentElement)
            return;
        var fields = document.querySelectorAll('input, textarea');
        for (var i = 0; i < fields.length; ++i) {
            var field = fields[i];
            if (isTextField(field) && !field.disabled && !field.readOnly && field.getClientRects().length) {
                field.focus();
                var end = field.value.length;
                try {
                    field.setSelectionRange(end, end);
                } catch (e) {
                }
                return;
            }
        }
    }
    Object.defineProperty(window, '__studio', { value: { snapshot: snapshot, write: write, typedAhead: typedAhead } });
    var external = new Proxy({}, {
        get: function (target, name) {
            if (typeof name !== 'string' || name === 'then' || name === 'toJSON')
                return undefined;
            return function () {
                var args = [];
                for (var i = 0; i < arguments.length; ++i)
                    args.push(String(arguments[i]));
                post({ kind: 'external', method: name, args: args, values: snapshot() });
            };
        }
    });
    try {
        Object.defineProperty(window, 'external', { value: external, configurable: true });
    } catch (e) {
    }
    document.addEventListener('click', function (event) {
        var element = event.target;
        if (!element || element.nodeType !== 1)
            return;
        post({ kind: 'click', id: element.getAttribute('id') || '', cls: element.getAttribute('class') || '',
            tag: element.tagName.toLowerCase(), values: snapshot() });
    }, false);
    // No context menu: the page never asks for one.
    document.addEventListener('contextmenu', function (event) { event.preventDefault(); }, true);
    // The editing keys reach the page: a text field takes them as a learner expects, anywhere else they do
    // nothing (no selection of the whole page). The program learns where the keyboard is.
    var textTypes = ['text', 'password', 'search', 'email', 'url', 'tel', 'number'];
    function isTextField(element) {
        if (!element || element.nodeType !== 1)
            return false;
        var tag = element.tagName.toUpperCase();
        return element.isContentEditable || tag === 'TEXTAREA'
            || (tag === 'INPUT' && textTypes.indexOf((element.getAttribute('type') || 'text').toLowerCase()) >= 0);
    }
    function isEditingKey(event) {
        var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
        if (event.altKey || event.metaKey)
            return false;
        if (event.ctrlKey && !event.shiftKey)
            return (key.length === 1 && 'acvxzy'.indexOf(key) >= 0) || key === 'Insert';
        return event.shiftKey && !event.ctrlKey && (key === 'Insert' || key === 'Delete');
    }
    document.addEventListener('keydown', function (event) {
        if (isEditingKey(event) && !isTextField(event.target))
            event.preventDefault();
    }, true);
    // The pages forbid selecting their text (onselectstart, onselect): a text field's own selection is
    // none of that page text, and the field keeps it for Ctrl+A and the clipboard.
    ['selectstart', 'select'].forEach(function (type) {
        window.addEventListener(type, function (event) {
            if (isTextField(event.target))
                event.stopImmediatePropagation();
        }, true);
    });
    document.addEventListener('focusin', function (event) {
        post({ kind: 'focus', field: isTextField(event.target) });
    }, true);
    document.addEventListener('focusout', function (event) {
        post({ kind: 'focus', field: isTextField(event.relatedTarget) });
    }, true);
    document.addEventListener('input', reportValues, true);
    document.addEventListener('change', reportValues, true);
    document.addEventListener('keyup', reportValues, true);
    if (!document.selection)
        document.selection = { empty: function () { window.getSelection().removeAllRanges(); } };
    document.addEventListener('DOMContentLoaded', function () { post({ kind: 'ready' }); });
})();
)JS";

WebKitWebContext* SharedContext()
{
    static WebKitWebContext* context = [] {
        // Nothing is written to the user's data folder (where the program's own folder lies under the same
        // name). Pages are written anew for every showing and are never taken from the cache, but the style
        // sheets, scripts and pictures they share are kept in memory from one page to the next: read, parsed
        // and decoded again for every page, they made the longest list take twice as long to show.
        WebKitWebContext* made = webkit_web_context_new_ephemeral();
        webkit_web_context_set_cache_model(made, WEBKIT_CACHE_MODEL_WEB_BROWSER);
        return made;
    }();
    return context;
}

// The views alive now; a new view is made related to one of them, so that all share one web process.
std::vector<WebKitWebView*>& LiveViews()
{
    static std::vector<WebKitWebView*> views;
    return views;
}

std::string JsString(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (ch < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        } else {
            out += char(ch);
        }
    }
    // Line and paragraph separators end a line in older script engines.
    for (const char* separator : { "\xE2\x80\xA8", "\xE2\x80\xA9" }) {
        for (size_t at = out.find(separator); at != std::string::npos; at = out.find(separator, at))
            out.replace(at, 3, separator[2] == '\xA8' ? "\\u2028" : "\\u2029");
    }
    return out + "\"";
}

// Whether url points at a place ("#...") in the document at page.
bool IsPlaceOn(const CString& url, const CString& page)
{
    size_t hash = url.view().find('#');
    return hash != std::string_view::npos && url.view().substr(0, hash) == page.view().substr(0, page.view().find('#'));
}

bool IsCancelled(const GError* error) { return error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED); }

// A key press that types a character (not an arrow, Enter or Escape).
bool TypesText(const GdkEvent* event)
{
    if (event->type != GDK_KEY_PRESS)
        return false;
    gunichar character = gdk_keyval_to_unicode(event->key.keyval);
    return character >= 0x20 && character != 0x7F;
}

} // namespace

// What a script run asked for, kept until its answer comes.
struct WebKitHtmlView::Pending {
    WebKitHtmlView* view { nullptr };
    unsigned navigation { 0 };
    CString url;
    std::function<void(const CString&)> done;
};

struct WebKitCallbacks {
    static void LoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self)
    {
        static_cast<WebKitHtmlView*>(self)->LoadChanged(int(event));
    }
    static gboolean LoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, gpointer self)
    {
        return static_cast<WebKitHtmlView*>(self)->LoadFailed(IsCancelled(error));
    }
    static void Message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self)
    {
        static_cast<WebKitHtmlView*>(self)->ScriptMessage(webkit_javascript_result_get_js_value(result));
    }
    static gboolean Key(GtkWidget*, GdkEventKey* event, gpointer self)
    {
        return static_cast<WebKitHtmlView*>(self)->Key(event);
    }
    static gboolean Button(GtkWidget*, GdkEvent* event, gpointer self)
    {
        return static_cast<WebKitHtmlView*>(self)->HoldInput(event);
    }
    static gboolean Drawn(GtkWidget*, void*, gpointer self)
    {
        static_cast<WebKitHtmlView*>(self)->TakeSnapshot();
        return FALSE;
    }
    static void Unmapped(GtkWidget*, gpointer self) { static_cast<WebKitHtmlView*>(self)->TakeSnapshot(); }
    static gboolean KeysWaitOver(gpointer self)
    {
        auto* view = static_cast<WebKitHtmlView*>(self);
        view->m_keysWait = 0;
        view->ReplayHeldInput(true);
        return G_SOURCE_REMOVE;
    }
    static gboolean DrawWaitOver(gpointer self)
    {
        auto* view = static_cast<WebKitHtmlView*>(self);
        view->m_drawWait = 0;
        view->TakeSnapshot();
        return G_SOURCE_REMOVE;
    }
    static gboolean ContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer)
    {
        return TRUE;
    }
    static gboolean DecidePolicy(
        WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer self)
    {
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
            return FALSE;
        WebKitNavigationAction* action
            = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        CString url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        return static_cast<WebKitHtmlView*>(self)->PageNavigation(url) ? (webkit_policy_decision_ignore(decision), TRUE)
                                                                       : FALSE;
    }

    // The answer of a script run. A view that went away cancelled its runs and is not touched.
    static void Finished(GObject* source, GAsyncResult* result, gpointer data, bool snapshot)
    {
        auto* pending = static_cast<WebKitHtmlView::Pending*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (!IsCancelled(error)) {
            if (snapshot) {
                PageValues values;
                if (value && jsc_value_is_object(value)) {
                    // The snapshot itself: wrap it as a message carries it.
                    JSCContext* context = jsc_value_get_context(value);
                    JSCValue* message = jsc_value_new_object(context, nullptr, nullptr);
                    JSCValue* kind = jsc_value_new_string(context, "values");
                    jsc_value_object_set_property(message, "kind", kind);
                    jsc_value_object_set_property(message, "values", value);
                    if (std::optional<BridgeMessage> read = ReadBridgeMessage(message, pending->view->m_bridgeItems))
                        values = std::move(read->values);
                    g_object_unref(kind);
                    g_object_unref(message);
                }
                pending->view->Queue(WebKitHtmlView::Report { WebKitHtmlView::Report::Kind::Complete,
                    pending->navigation, pending->url, {}, {}, {}, std::move(values) });
            } else if (pending->done) {
                char* json = value ? jsc_value_to_json(value, 0) : nullptr;
                pending->done(json ? CString(json) : CString());
                g_free(json);
            }
        }
        if (error)
            g_error_free(error);
        if (value)
            g_object_unref(value);
        delete pending;
    }
    static void SnapshotFinished(GObject* source, GAsyncResult* result, gpointer data)
    {
        Finished(source, result, data, true);
    }
    static void ScriptFinished(GObject* source, GAsyncResult* result, gpointer data)
    {
        Finished(source, result, data, false);
    }
};

WebKitHtmlView::WebKitHtmlView(HWND window)
    : HtmlView(window)
{
    m_content = webkit_user_content_manager_new();
    g_signal_connect(m_content, (std::string("script-message-received::") + kChannel).c_str(),
        G_CALLBACK(WebKitCallbacks::Message), this);
    webkit_user_content_manager_register_script_message_handler(m_content, kChannel);

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_default_charset(settings, "GBK");
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

    std::vector<WebKitWebView*>& live = LiveViews();
    GObject* made = live.empty() ? G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", SharedContext(),
                        "user-content-manager", m_content, "settings", settings, nullptr))
                                 : G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", live.front(),
                                     "user-content-manager", m_content, "settings", settings, nullptr));
    g_object_unref(settings);
    m_widget = GTK_WIDGET(g_object_ref_sink(made));
    live.push_back(WEBKIT_WEB_VIEW(m_widget));
    WebKitInputMethodContext* method = NewPageInputMethod(m_widget);
    webkit_web_view_set_input_method_context(WEBKIT_WEB_VIEW(m_widget), method);
    g_object_unref(method);
    m_cancellable = g_cancellable_new();

    g_signal_connect(m_widget, "load-changed", G_CALLBACK(WebKitCallbacks::LoadChanged), this);
    g_signal_connect(m_widget, "load-failed", G_CALLBACK(WebKitCallbacks::LoadFailed), this);
    g_signal_connect(m_widget, "context-menu", G_CALLBACK(WebKitCallbacks::ContextMenu), this);
    g_signal_connect(m_widget, "decide-policy", G_CALLBACK(WebKitCallbacks::DecidePolicy), this);
    g_signal_connect(m_widget, "key-press-event", G_CALLBACK(WebKitCallbacks::Key), this);
    g_signal_connect(m_widget, "key-release-event", G_CALLBACK(WebKitCallbacks::Key), this);
    g_signal_connect(m_widget, "button-press-event", G_CALLBACK(WebKitCallbacks::Button), this);
    g_signal_connect(m_widget, "button-release-event", G_CALLBACK(WebKitCallbacks::Button), this);
    g_signal_connect_after(m_widget, "draw", G_CALLBACK(WebKitCallbacks::Drawn), this);
    g_signal_connect(m_widget, "unmap", G_CALLBACK(WebKitCallbacks::Unmapped), this);
    InstallBridge();
    if (GtkHost* host = GtkHost::Current())
        host->AttachNativeWidget(m_hWnd, m_widget);
}

WebKitHtmlView::~WebKitHtmlView()
{
    ForgetSnapshot();
    if (m_keysWait)
        g_source_remove(m_keysWait);
    for (GdkEvent* event : m_heldInput)
        gdk_event_free(event);
    g_cancellable_cancel(m_cancellable);
    g_object_unref(m_cancellable);
    g_signal_handlers_disconnect_by_data(m_widget, this);
    g_signal_handlers_disconnect_by_data(m_content, this);
    webkit_user_content_manager_unregister_script_message_handler(m_content, kChannel);
    std::erase(LiveViews(), WEBKIT_WEB_VIEW(m_widget));
    if (GtkHost* host = GtkHost::Current())
        host->DetachNativeWidget(m_widget);
    gtk_widget_destroy(m_widget);
    g_object_unref(m_widget);
    g_object_unref(m_content);
}

void WebKitHtmlView::InstallBridge()
{
    std::string list = "[";
    for (const ExchangeItem& item : m_items) {
        int kind = item.kind == ExchangeKind::Text ? 0 : item.kind == ExchangeKind::CheckBox ? 1 : 2;
        list += (list.size() > 1 ? "," : "") + std::string("[") + std::to_string(kind) + ","
            + JsString(item.name.view()) + "]";
    }
    list += "]";
    std::string source = kBridge;
    source.replace(source.find("%ITEMS%"), 7, list);
    webkit_user_content_manager_remove_all_scripts(m_content);
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(m_content, script);
    webkit_user_script_unref(script);
    m_bridgeItems = m_items;
    m_bridgeInstalled = true;
}

void WebKitHtmlView::Load(const CString& url)
{
    // The exchanged elements are known before the first page; a page gets the list in force when it starts.
    if (!m_bridgeInstalled || !(m_bridgeItems == m_items))
        InstallBridge();
    m_loadingNavigation = CurrentNavigation();
    LoadAddress(url);
}

void WebKitHtmlView::LoadAddress(const CString& url)
{
    ForgetSnapshot(); // the page it was for is gone
    // What the learner types from now on is for the page coming.
    m_pageComing = true;
    m_typingAhead = false;
    m_pageComingSince = g_get_monotonic_time();
    if (!m_heldInput.empty())
        WaitForInputAtMost(kPageWait);
    m_loadingUrl = url;
    m_ownLoadAddress = url;
    m_ownLoadPending = true;
    if (m_undecidedOwnLoads.size() >= kMostUndecidedLoads)
        m_undecidedOwnLoads.pop_front();
    m_loadFailed = false;
    WebKitWebView* view = WEBKIT_WEB_VIEW(m_widget);
    std::string path = FilePathOfAddress(url);
    if (path.empty()) {
        m_undecidedOwnLoads.push_back(url);
        webkit_web_view_load_uri(view, url.GetString());
        return;
    }
    // The file is read here and given to the view as HTML: left to itself the view would take the pages'
    // XHTML document type for XML and refuse their GBK text.
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        m_loadFailed = true;
        m_ownLoadAddress = "about:blank";
        m_undecidedOwnLoads.push_back(m_ownLoadAddress);
        webkit_web_view_load_uri(view, "about:blank");
        return;
    }
    m_undecidedOwnLoads.push_back(url);
    GBytes* content = g_bytes_new(bytes->data(), bytes->size());
    webkit_web_view_load_bytes(view, content, "text/html", PageCharset(*bytes), url.GetString());
    g_bytes_unref(content);
}

void WebKitHtmlView::Write(const ExchangeItem& item, const CString& text, int number, Overwrite overwrite)
{
    int kind = item.kind == ExchangeKind::Text ? 0 : item.kind == ExchangeKind::CheckBox ? 1 : 2;
    CString script;
    script.Format("window.__studio && __studio.write(%d, %s, %s, %d, %s)", kind, JsString(item.name.view()).c_str(),
        JsString(text.view()).c_str(), number, overwrite == Overwrite::KeepTyped ? "true" : "false");
    Evaluate(script, nullptr, nullptr);
}

void WebKitHtmlView::RunScript(const CString& script, std::function<void(const CString& json)> done)
{
    Evaluate(script, &WebKitCallbacks::ScriptFinished, new Pending { this, CurrentNavigation(), {}, std::move(done) });
}

void WebKitHtmlView::Evaluate(const CString& script, ScriptFinished finished, void* data)
{
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(m_widget), script.GetString(), -1, nullptr, nullptr,
        finished ? m_cancellable : nullptr, finished, data);
}

void WebKitHtmlView::LoadChanged(int event)
{
    // The program's own load is known for its own when it commits: the view takes the new address only
    // then. What starts before is that load, or one of the program's it replaced (the "about:blank" a
    // window starts with), and neither is the page's navigation.
    if (event == WEBKIT_LOAD_COMMITTED && m_ownLoadPending
        && IsOwnLoad(webkit_web_view_get_uri(WEBKIT_WEB_VIEW(m_widget))))
        m_ownLoadPending = false;
    if (event == WEBKIT_LOAD_COMMITTED) {
        // What the learner did meanwhile goes to the new document, which counts its keys and buttons from
        // none; to the program's page once that page is there.
        m_keysToPage = 0;
        m_keysSeen = 0;
        m_buttonsToPage = 0;
        m_buttonsSeen = 0;
        if (!m_pageComing)
            ReplayHeldInput(true);
    }
    if (event == WEBKIT_LOAD_STARTED) {
        // A new document has no field with the keyboard until it says so.
        m_textFieldFocused = false;
        m_typingAhead = false;
        if (m_ownLoadPending)
            return;
        // A link or a script of the page: a navigation the program did not ask for.
        ForgetSnapshot();
        m_loadingNavigation = BeginPageNavigation();
        m_loadingUrl = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(m_widget));
        m_loadFailed = false;
        Queue(Report { Report::Kind::Begin, m_loadingNavigation, m_loadingUrl, {}, {}, {}, {} });
        return;
    }
    // A load that finishes before the program's own load committed is one that load replaced.
    if (event != WEBKIT_LOAD_FINISHED || m_ownLoadPending)
        return;
    // A page without the bridge (an address of no file) never says it is ready.
    PageReady();
    if (m_loadFailed)
        return;
    // The completion waits for the page's values, so the program's first look at the page sees them. In
    // a view on the screen they are taken after the view's next draw: the script run would otherwise hold
    // back the page's first drawing. A view that cannot draw (not on the screen, or of no size) takes them
    // at once; one whose draw does not come takes them after kDrawWait.
    m_snapshotAfterDraw = true;
    bool drawable = gtk_widget_get_mapped(m_widget) && gtk_widget_get_allocated_width(m_widget) > 0
        && gtk_widget_get_allocated_height(m_widget) > 0;
    if (!drawable) {
        TakeSnapshot();
        return;
    }
    gtk_widget_queue_draw(m_widget);
    m_drawWait = g_timeout_add(kDrawWait, G_SOURCE_FUNC(WebKitCallbacks::DrawWaitOver), this);
}

void WebKitHtmlView::ForgetSnapshot()
{
    m_snapshotAfterDraw = false;
    if (m_drawWait)
        g_source_remove(m_drawWait);
    m_drawWait = 0;
}

void WebKitHtmlView::TakeSnapshot()
{
    if (!m_snapshotAfterDraw)
        return;
    ForgetSnapshot();
    Evaluate("window.__studio ? __studio.snapshot() : null", &WebKitCallbacks::SnapshotFinished,
        new Pending { this, m_loadingNavigation, m_loadingUrl, {} });
}

bool WebKitHtmlView::PageNavigation(const CString& url)
{
    // The program's own loads (the last one and those it replaced, whose decisions still come), and
    // addresses other than files, go their way.
    if (TakeUndecidedOwnLoad(url) || FilePathOfAddress(url).empty())
        return false;
    // A link to a place on the page shown ("#", as the pages' image buttons have): the page stays, and the
    // click has been reported by the bridge. The page shown is still the old one while the program's own
    // load has not committed (the click may have asked for that load).
    const char* shown = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(m_widget));
    if (IsPlaceOn(url, m_loadingUrl) || (shown && IsPlaceOn(url, shown)))
        return true;
    // A link or a script of the page going to another page file: loaded as the program loads pages.
    m_loadingNavigation = BeginPageNavigation();
    Queue(Report { Report::Kind::Begin, m_loadingNavigation, url, {}, {}, {}, {} });
    LoadAddress(url);
    return true;
}

bool WebKitHtmlView::TakeUndecidedOwnLoad(const CString& url)
{
    std::string path = FilePathOfAddress(url);
    auto same = [&](const CString& own) { return path.empty() ? own == url : FilePathOfAddress(own) == path; };
    auto found = std::find_if(m_undecidedOwnLoads.begin(), m_undecidedOwnLoads.end(), same);
    if (found == m_undecidedOwnLoads.end())
        return false;
    // The view decides loads in the order they were asked for.
    m_undecidedOwnLoads.erase(m_undecidedOwnLoads.begin(), found + 1);
    return true;
}

bool WebKitHtmlView::IsOwnLoad(const char* url) const
{
    if (!m_ownLoadPending || !url)
        return false;
    std::string path = FilePathOfAddress(url);
    return path.empty() ? m_ownLoadAddress == url : path == FilePathOfAddress(m_ownLoadAddress);
}

bool WebKitHtmlView::LoadFailed(bool cancelled)
{
    // A load that another replaced is not a failure of the page shown next.
    if (!cancelled && !m_ownLoadPending)
        m_loadFailed = true;
    if (!cancelled)
        PageReady();
    // No error page: the window shows nothing new.
    return true;
}

void WebKitHtmlView::ScriptMessage(void* data)
{
    std::optional<BridgeMessage> message = ReadBridgeMessage(static_cast<JSCValue*>(data), m_bridgeItems);
    if (!message)
        return;
    m_keysSeen = std::max(m_keysSeen, message->keys);
    if (message->buttons > m_buttonsSeen) {
        m_buttonsSeen = message->buttons;
        // The reports of the click are queued by now; the program has still to hand them over (and maybe
        // load the page the click asks for) before the keys after it go anywhere.
        m_reportsAwaited = HasReportsWaiting();
    }
    if (message->kind == BridgeMessage::Kind::Ready && !m_ownLoadPending)
        PageReady();
    ReplayHeldInput(false);
    if (message->kind == BridgeMessage::Kind::Focus) {
        m_textFieldFocused = message->textField;
        return;
    }
    if (message->kind == BridgeMessage::Kind::Button || message->kind == BridgeMessage::Kind::Ready)
        return;
    Report::Kind kind = message->kind == BridgeMessage::Kind::Click ? Report::Kind::Click
        : message->kind == BridgeMessage::Kind::External            ? Report::Kind::External
        : message->kind == BridgeMessage::Kind::TooLarge            ? Report::Kind::TooLarge
                                                                    : Report::Kind::Values;
    Queue(Report { kind, CurrentNavigation(), {}, std::move(message->element), std::move(message->method),
        std::move(message->args), std::move(message->values) });
}

bool WebKitHtmlView::HoldInput(void* data)
{
    // The view hands the page its keys one at a time, each once the page took the one before, and its
    // mouse buttons by another way: under load a click would reach the page while keys typed before it
    // are still on their way, and move the focus (to a button, a check box) before them, where they are
    // lost, or act (a search) on the first characters only. A button waits until the page has seen the
    // keys pressed before it; what comes after a held event waits behind it, in order.
    // Keys typed after a click wait until the page has answered it and the program has dealt with the
    // answer, and while a page the program loads is coming, until that page is there.
    auto* event = static_cast<GdkEvent*>(data);
    if (m_replaying)
        return false;
    bool button = event->type == GDK_BUTTON_PRESS || event->type == GDK_BUTTON_RELEASE;
    // A click on the page puts the keyboard where the learner wants it; a field with the keyboard takes
    // the text typed.
    if (button || m_textFieldFocused)
        m_typingAhead = false;
    // The first text typed on a page just come, before anything there has the keyboard, goes to its first
    // text field as the text typed while it was coming does: under load the page is often there before the
    // keys typed right after the click that brought it.
    if (m_typingAhead && m_heldInput.empty() && TypesText(event) && !KeysWait()) {
        m_heldInput.push_back(gdk_event_copy(event));
        WaitForInputAtMost(kKeysWait);
        FocusTypedAhead();
        return true;
    }
    if (m_heldInput.empty() && (button ? m_keysSeen >= m_keysToPage : !KeysWait())) {
        if (event->type == GDK_BUTTON_RELEASE)
            ++m_buttonsToPage;
        return false;
    }
    m_heldInput.push_back(gdk_event_copy(event));
    if (!m_keysWait)
        WaitForInputAtMost(m_pageComing ? kPageWait : kKeysWait);
    return true;
}

bool WebKitHtmlView::KeysWait() const
{
    // A page that never says it is there (its load went wrong) holds no key for longer than kPageWait.
    bool pageComing = m_pageComing && g_get_monotonic_time() - m_pageComingSince < gint64(kPageWait) * 1000;
    return pageComing || m_focusingTypedAhead || m_buttonsSeen < m_buttonsToPage || m_reportsAwaited;
}

void WebKitHtmlView::WaitForInputAtMost(unsigned ms)
{
    if (m_keysWait)
        g_source_remove(m_keysWait);
    m_keysWait = g_timeout_add(ms, G_SOURCE_FUNC(WebKitCallbacks::KeysWaitOver), this);
}

void WebKitHtmlView::ReportsHandedOver()
{
    if (!m_reportsAwaited)
        return;
    m_reportsAwaited = false;
    ReplayHeldInput(false);
}

void WebKitHtmlView::PageReady()
{
    if (!m_pageComing)
        return;
    m_pageComing = false;
    m_typingAhead = true;
    // Text typed ahead goes to a text field; other keys (arrows, Enter) to the page as they are.
    if (std::none_of(m_heldInput.begin(), m_heldInput.end(), TypesText)) {
        ReplayHeldInput(false);
        return;
    }
    FocusTypedAhead();
}

void WebKitHtmlView::FocusTypedAhead()
{
    m_typingAhead = false;
    m_focusingTypedAhead = true;
    RunScript("window.__studio && __studio.typedAhead()", [this](const CString&) {
        m_focusingTypedAhead = false;
        ReplayHeldInput(false);
    });
}

void WebKitHtmlView::ReplayHeldInput(bool all)
{
    if (all) {
        // Waited long enough: what the page or the program did not answer is taken as answered.
        m_pageComing = false;
        m_focusingTypedAhead = false;
        m_reportsAwaited = false;
        m_buttonsSeen = std::max(m_buttonsSeen, m_buttonsToPage);
    }
    while (!m_heldInput.empty()) {
        GdkEvent* event = m_heldInput.front();
        bool button = event->type == GDK_BUTTON_PRESS || event->type == GDK_BUTTON_RELEASE;
        if (!all && (button ? m_keysSeen < m_keysToPage : KeysWait()))
            return;
        m_heldInput.pop_front();
        m_replaying = true;
        if (event->type == GDK_KEY_PRESS)
            ++m_keysToPage;
        if (event->type == GDK_BUTTON_RELEASE)
            ++m_buttonsToPage;
        gtk_widget_event(m_widget, event);
        m_replaying = false;
        gdk_event_free(event);
    }
    if (m_keysWait) {
        g_source_remove(m_keysWait);
        m_keysWait = 0;
    }
}

namespace {

// The keys a text field edits with: select all, copy, cut, paste, undo and redo, and the older clipboard
// keys on Insert and Delete.
bool IsEditingKey(UINT vk, bool ctrl, bool shift, bool alt)
{
    if (alt)
        return false;
    if (ctrl && !shift)
        return vk == 'A' || vk == 'C' || vk == 'V' || vk == 'X' || vk == 'Z' || vk == 'Y' || vk == VK_INSERT;
    return shift && !ctrl && (vk == VK_INSERT || vk == VK_DELETE);
}

} // namespace

bool WebKitHtmlView::Key(void* data)
{
    auto* event = static_cast<GdkEventKey*>(data);
    UINT vk = VirtualKeyOf(event);
    if (!vk)
        return false;
    bool press = event->type == GDK_KEY_PRESS;
    bool ctrl = (event->state & GDK_CONTROL_MASK) != 0;
    bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    bool alt = (event->state & GDK_MOD1_MASK) != 0;
    // The editing keys go to the page, whose bridge keeps them from doing anything outside a text field;
    // while a text field has the keyboard they are the field's alone, not the program's.
    bool editing = IsEditingKey(vk, ctrl, shift, alt);
    bool toPage = editing || !((vk >= VK_F1 && vk <= VK_F12) || ctrl || alt || vk == VK_CONTROL || vk == VK_MENU);
    // A key replayed after a held click was told to the program when it came.
    if (m_replaying)
        return !toPage;
    if (!(editing && m_textFieldFocused)) {
        bool system = alt || vk == VK_F10 || vk == VK_MENU;
        UINT message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
        LPARAM flags = LPARAM(1 | (UINT(ScanCodeOf(event)) << 16) | (alt ? 1u << 29 : 0u) | (press ? 0u : 3u << 30));
        ::PostMessage(m_hWnd, message, vk, flags);
    }
    // Function keys and other shortcuts are the program's, never the page's (no reload, no printing, no
    // search).
    if (!toPage)
        return true;
    if (HoldInput(data))
        return true;
    if (press)
        ++m_keysToPage;
    return false;
}

void UseWebKitHtmlViews()
{
    // The views render in software. WebKit's renderer that shares buffers with the web process would have
    // this process start the display's GL driver before it even launches the first page's web process,
    // about 150 ms of the program's start; the views drawn through shared memory instead, the driver is
    // started after the launch, while the web process starts too. A choice made in the environment stands.
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
    SetHtmlViewFactory(
        [](HWND window) -> std::unique_ptr<HtmlView> { return std::make_unique<WebKitHtmlView>(window); });
}
