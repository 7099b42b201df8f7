/*
 * Passes input between a WebKit page and a GTK input method. WebKit calls the functions set in
 * page_input_method_class_init, which forward to the method; the method's signals come back
 * through the On... handlers, which emit the matching WebKit signals on the context. Both
 * directions share the client window and the last text around the caret. The client is looked up
 * again at each focus-in and key press, and let go when the view moves, so it follows the view
 * from window to window.
 */
#include "platform/html/page_input_method.h"

#include <webkit2/webkit2.h>

#include <string>

namespace {

// GObject allocates this struct zeroed and runs no C++ constructor, so the string is a pointer,
// made in page_input_method_init and deleted in page_input_method_finalize.
struct PageInputMethod {
    // Must stay the first member: GObject casts between the parent type and this one by address.
    WebKitInputMethodContext parent;
    GtkIMContext* method;
    GtkWidget* view; // weak
    GdkWindow* client; // weak: the view's top-level window while the method has it
    std::string* surrounding; // the text around the caret, as the page last gave it
    int surroundingCursor;
};

struct PageInputMethodClass {
    WebKitInputMethodContextClass parent_class;
};

GType page_input_method_get_type();
#define PAGE_INPUT_METHOD(object) (G_TYPE_CHECK_INSTANCE_CAST((object), page_input_method_get_type(), PageInputMethod))

// Generates page_input_method_get_type and page_input_method_parent_class, and finds
// page_input_method_init and page_input_method_class_init by their names.
G_DEFINE_TYPE(PageInputMethod, page_input_method, WEBKIT_TYPE_INPUT_METHOD_CONTEXT)

GtkWidget* TopLevelOf(PageInputMethod* self)
{
    // The weak pointer turns null once the view is gone.
    if (!self->view)
        return nullptr;
    // GTK returns the topmost ancestor even when it is no window, for a view without a parent the
    // view itself, hence the second test.
    GtkWidget* top = gtk_widget_get_toplevel(self->view);
    return gtk_widget_is_toplevel(top) ? top : nullptr;
}

// The weak pointer is taken off the old window before the field changes, since GObject knows it by
// the field's address and would otherwise later write null over the new client. An unchanged
// client returns early, which keeps the call on each key press cheap.
void SetClient(PageInputMethod* self, GdkWindow* client)
{
    if (client == self->client)
        return;
    if (self->client)
        g_object_remove_weak_pointer(G_OBJECT(self->client), reinterpret_cast<gpointer*>(&self->client));
    self->client = client;
    if (self->client)
        g_object_add_weak_pointer(G_OBJECT(self->client), reinterpret_cast<gpointer*>(&self->client));
    gtk_im_context_set_client_window(self->method, client);
}

// The method's client is the top-level window the view is shown in now.
void FollowTopLevel(PageInputMethod* self)
{
    GtkWidget* top = TopLevelOf(self);
    // A top-level that isn't realized has no GdkWindow yet, so the method gets no client until a
    // later call finds one.
    SetClient(self, top && gtk_widget_get_realized(top) ? gtk_widget_get_window(top) : nullptr);
}

GtkInputPurpose GtkPurposeOf(WebKitInputPurpose purpose)
{
    switch (purpose) {
    case WEBKIT_INPUT_PURPOSE_DIGITS:
        return GTK_INPUT_PURPOSE_DIGITS;
    case WEBKIT_INPUT_PURPOSE_NUMBER:
        return GTK_INPUT_PURPOSE_NUMBER;
    case WEBKIT_INPUT_PURPOSE_PHONE:
        return GTK_INPUT_PURPOSE_PHONE;
    case WEBKIT_INPUT_PURPOSE_URL:
        return GTK_INPUT_PURPOSE_URL;
    case WEBKIT_INPUT_PURPOSE_EMAIL:
        return GTK_INPUT_PURPOSE_EMAIL;
    case WEBKIT_INPUT_PURPOSE_PASSWORD:
        return GTK_INPUT_PURPOSE_PASSWORD;
    default:
        return GTK_INPUT_PURPOSE_FREE_FORM;
    }
}

// ---- What the page asks of the method

void SetEnablePreedit(WebKitInputMethodContext* context, gboolean enabled)
{
    gtk_im_context_set_use_preedit(PAGE_INPUT_METHOD(context)->method, enabled);
}

// Each output may be null. The text passes to the caller, who frees it, or is freed here when
// nobody wants it. Underline and caret count characters, not bytes: two Chinese characters take
// six bytes in UTF-8 but are underlined from 0 to 2. Empty text gives no underline.
void GetPreedit(WebKitInputMethodContext* context, gchar** text, GList** underlines, guint* cursorOffset)
{
    gchar* preedit = nullptr;
    int cursor = 0;
    gtk_im_context_get_preedit_string(PAGE_INPUT_METHOD(context)->method, &preedit, nullptr, &cursor);
    // The composed text is underlined as a whole, as the method's own window shows it.
    glong length = preedit ? g_utf8_strlen(preedit, -1) : 0;
    if (underlines)
        *underlines
            = length > 0 ? g_list_prepend(nullptr, webkit_input_method_underline_new(0, guint(length))) : nullptr;
    if (cursorOffset)
        *cursorOffset = guint(cursor);
    if (text)
        *text = preedit;
    else
        g_free(preedit);
}

gboolean FilterKeyEvent(WebKitInputMethodContext* context, GdkEventKey* event)
{
    PageInputMethod* self = PAGE_INPUT_METHOD(context);
    // OnViewMoved may have dropped the client since the last focus-in, so it is set again before
    // the method sees the key. TRUE means that the method took the key.
    FollowTopLevel(self);
    return gtk_im_context_filter_keypress(self->method, event);
}

void NotifyFocusIn(WebKitInputMethodContext* context)
{
    PageInputMethod* self = PAGE_INPUT_METHOD(context);
    // The client comes first, so that the method gains focus with a window to work for.
    FollowTopLevel(self);
    gtk_im_context_focus_in(self->method);
}

void NotifyFocusOut(WebKitInputMethodContext* context) { gtk_im_context_focus_out(PAGE_INPUT_METHOD(context)->method); }

// The caret arrives in the view's coordinates. With the view at (10, 40) in its window, a caret at
// (5, 8) is passed on as (15, 48). When GTK can't translate, as before either widget is realized,
// the method keeps its last position; without a top-level the numbers go through unchanged.
void NotifyCursorArea(WebKitInputMethodContext* context, int x, int y, int width, int height)
{
    PageInputMethod* self = PAGE_INPUT_METHOD(context);
    GtkWidget* top = TopLevelOf(self);
    int atX = x, atY = y;
    if (top && !gtk_widget_translate_coordinates(self->view, top, x, y, &atX, &atY))
        return;
    GdkRectangle area { atX, atY, width, height };
    gtk_im_context_set_cursor_location(self->method, &area);
}

void NotifySurrounding(
    WebKitInputMethodContext* context, const gchar* text, guint length, guint cursorIndex, guint /*selectionIndex*/)
{
    PageInputMethod* self = PAGE_INPUT_METHOD(context);
    // Copied, because the method may ask for it long after this call, through
    // OnRetrieveSurrounding. The length and the caret index are in bytes, as GTK expects them;
    // null text counts as empty.
    self->surrounding->assign(text ? text : "", text ? length : 0);
    self->surroundingCursor = int(cursorIndex);
    gtk_im_context_set_surrounding(
        self->method, self->surrounding->c_str(), int(self->surrounding->size()), self->surroundingCursor);
}

void Reset(WebKitInputMethodContext* context) { gtk_im_context_reset(PAGE_INPUT_METHOD(context)->method); }

// ---- What the method gives the page

void OnCommit(GtkIMContext*, const char* text, PageInputMethod* self)
{
    g_signal_emit_by_name(self, "committed", text);
}

// The signals carry no text: the page fetches the composition through GetPreedit when it hears of
// a change.
void OnPreeditStart(GtkIMContext*, PageInputMethod* self) { g_signal_emit_by_name(self, "preedit-started"); }
void OnPreeditChanged(GtkIMContext*, PageInputMethod* self) { g_signal_emit_by_name(self, "preedit-changed"); }
void OnPreeditEnd(GtkIMContext*, PageInputMethod* self) { g_signal_emit_by_name(self, "preedit-finished"); }

// Answers from the stored copy, without asking the page; before the first NotifySurrounding that
// is an empty text with the caret at 0. TRUE tells the method that it was answered.
gboolean OnRetrieveSurrounding(GtkIMContext* method, PageInputMethod* self)
{
    gtk_im_context_set_surrounding(
        method, self->surrounding->c_str(), int(self->surrounding->size()), self->surroundingCursor);
    return TRUE;
}

// Offset and count are in characters, the offset relative to the caret: -1 and 1 delete the
// character just before it.
gboolean OnDeleteSurrounding(GtkIMContext*, int offset, int count, PageInputMethod* self)
{
    g_signal_emit_by_name(self, "delete-surrounding", offset, guint(count));
    return TRUE;
}

// Passes the kind of field on, so that the method can adapt, for example to a password field.
void OnPurposeChanged(PageInputMethod* self)
{
    WebKitInputPurpose purpose = webkit_input_method_context_get_input_purpose(WEBKIT_INPUT_METHOD_CONTEXT(self));
    g_object_set(self->method, "input-purpose", GtkPurposeOf(purpose), nullptr);
}

// The view went to another window, or away: the method lets go of the old one.
void OnViewMoved(PageInputMethod* self) { SetClient(self, nullptr); }

// Runs inside g_object_new, before NewPageInputMethod sets the view. The handlers get self without
// a reference, so page_input_method_dispose must disconnect them.
void page_input_method_init(PageInputMethod* self)
{
    self->method = gtk_im_multicontext_new();
    self->surrounding = new std::string;
    g_signal_connect(self->method, "commit", G_CALLBACK(OnCommit), self);
    g_signal_connect(self->method, "preedit-start", G_CALLBACK(OnPreeditStart), self);
    g_signal_connect(self->method, "preedit-changed", G_CALLBACK(OnPreeditChanged), self);
    g_signal_connect(self->method, "preedit-end", G_CALLBACK(OnPreeditEnd), self);
    g_signal_connect(self->method, "retrieve-surrounding", G_CALLBACK(OnRetrieveSurrounding), self);
    g_signal_connect(self->method, "delete-surrounding", G_CALLBACK(OnDeleteSurrounding), self);
    // The lambda drops the arguments of the notify signal. This handler sits on the object itself
    // and goes away with it.
    g_signal_connect(self, "notify::input-purpose", G_CALLBACK(+[](GObject*, GParamSpec*, gpointer data) {
        OnPurposeChanged(static_cast<PageInputMethod*>(data));
    }),
        self);
}

// GObject may dispose an object more than once, so each part is tested and then cleared. The view
// can outlive this context; without the disconnect its signals would call OnViewMoved with a dead
// pointer.
void page_input_method_dispose(GObject* object)
{
    PageInputMethod* self = PAGE_INPUT_METHOD(object);
    if (self->view) {
        g_signal_handlers_disconnect_by_data(self->view, self);
        g_object_remove_weak_pointer(G_OBJECT(self->view), reinterpret_cast<gpointer*>(&self->view));
        self->view = nullptr;
    }
    if (self->method) {
        // Has to come before the method is released, because SetClient still calls it.
        SetClient(self, nullptr);
        g_signal_handlers_disconnect_by_data(self->method, self);
        g_clear_object(&self->method);
    }
    G_OBJECT_CLASS(page_input_method_parent_class)->dispose(object);
}

void page_input_method_finalize(GObject* object)
{
    // Finalize runs just once, after dispose has cut off the handlers that read the string.
    delete PAGE_INPUT_METHOD(object)->surrounding;
    G_OBJECT_CLASS(page_input_method_parent_class)->finalize(object);
}

void page_input_method_class_init(PageInputMethodClass* klass)
{
    // Both replacements call the parent class's function at their end, which WebKit's own clean-up
    // depends on.
    G_OBJECT_CLASS(klass)->dispose = page_input_method_dispose;
    G_OBJECT_CLASS(klass)->finalize = page_input_method_finalize;
    WebKitInputMethodContextClass* context = WEBKIT_INPUT_METHOD_CONTEXT_CLASS(klass);
    context->set_enable_preedit = SetEnablePreedit;
    context->get_preedit = GetPreedit;
    context->filter_key_event = FilterKeyEvent;
    context->notify_focus_in = NotifyFocusIn;
    context->notify_focus_out = NotifyFocusOut;
    context->notify_cursor_area = NotifyCursorArea;
    context->notify_surrounding = NotifySurrounding;
    context->reset = Reset;
}

} // namespace

WebKitInputMethodContext* NewPageInputMethod(GtkWidget* view)
{
    auto* self = static_cast<PageInputMethod*>(g_object_new(page_input_method_get_type(), nullptr));
    self->view = view;
    // A weak pointer instead of a reference: the view holds this context once it is given to it,
    // and a reference back would keep both alive for good.
    g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&self->view));
    // Connected swapped, so self arrives as the first argument of OnViewMoved. The next focus-in
    // or key press finds the new window.
    for (const char* signal : { "hierarchy-changed", "unrealize" })
        g_signal_connect_swapped(view, signal, G_CALLBACK(OnViewMoved), self);
    return WEBKIT_INPUT_METHOD_CONTEXT(self);
}
