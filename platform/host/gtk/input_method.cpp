#include "platform/host/gtk/input_method.h"

#include "platform/wnd/host.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <utility>

InputMethod::InputMethod() = default;

InputMethod::~InputMethod()
{
    Follow(nullptr, nullptr);
    if (!m_context)
        return;
    g_signal_handlers_disconnect_by_data(m_context, this);
    g_object_unref(m_context);
}

GtkIMContext* InputMethod::Context()
{
    // Made when an edit first needs it: choosing and starting the desktop's method (a connection to its
    // server) takes tens of milliseconds that the program's start, with no edit yet, need not wait for.
    if (m_context)
        return m_context;
    m_context = gtk_im_multicontext_new();
    // The edits draw no pre-edit text: the method shows it in its own window.
    gtk_im_context_set_use_preedit(m_context, FALSE);
    g_signal_connect(m_context, "commit", G_CALLBACK(OnCommit), this);
    SetPassword(m_password);
    return m_context;
}

void InputMethod::Follow(HWND edit, GdkWindow* client)
{
    if (edit == m_edit && client == m_client)
        return;
    if (m_client) {
        gtk_im_context_reset(m_context);
        gtk_im_context_focus_out(m_context);
    }
    m_edit = edit;
    m_caret = RECT {};
    if (client != m_client) {
        if (client || m_context)
            gtk_im_context_set_client_window(Context(), client);
        if (m_client)
            g_object_remove_weak_pointer(G_OBJECT(m_client), reinterpret_cast<gpointer*>(&m_client));
        m_client = client;
        if (m_client)
            g_object_add_weak_pointer(G_OBJECT(m_client), reinterpret_cast<gpointer*>(&m_client));
    }
    if (m_client)
        gtk_im_context_focus_in(m_context);
}

void InputMethod::SetPassword(bool password)
{
    m_password = password;
    if (!m_context)
        return;
    GtkInputPurpose purpose = password ? GTK_INPUT_PURPOSE_PASSWORD : GTK_INPUT_PURPOSE_FREE_FORM;
    GtkInputPurpose now = GTK_INPUT_PURPOSE_FREE_FORM;
    g_object_get(m_context, "input-purpose", &now, nullptr);
    if (now != purpose)
        g_object_set(m_context, "input-purpose", purpose, nullptr);
}

void InputMethod::SetCaret(const RECT& caret)
{
    if (!m_client || caret == m_caret)
        return;
    m_caret = caret;
    GdkRectangle area { caret.left, caret.top, std::max<LONG>(RectWidth(caret), 1),
        std::max<LONG>(RectHeight(caret), 1) };
    gtk_im_context_set_cursor_location(m_context, &area);
}

bool InputMethod::Take(GdkEventKey* event)
{
    bool press = event->type == GDK_KEY_PRESS;
    // A key whose press went to the layer has its release go there too; the method sees it all the same
    // (a method may end a composition when a modifier comes up).
    bool pressPassed = !press && m_keysPassed.erase(event->hardware_keycode) > 0;
    if (!m_client) {
        if (press)
            m_keysPassed.insert(event->hardware_keycode);
        return false;
    }
    m_filtering = true;
    m_committed.clear();
    bool taken = gtk_im_context_filter_keypress(m_context, event);
    m_filtering = false;
    std::string committed = std::exchange(m_committed, std::string());
    if (!press) {
        QueueText(committed);
        return taken && !pressPassed;
    }
    // A plain key whose own character is all the method gives back is typed as a key, so that the edit
    // sees WM_KEYDOWN, WM_CHAR and WM_KEYUP as from any keyboard.
    gunichar own = gdk_keyval_to_unicode(event->keyval);
    bool ownCharacter = own >= 0x20 && own < 0x7F && committed.size() == 1 && gunichar(committed[0]) == own;
    if (!taken || ownCharacter) {
        m_keysPassed.insert(event->hardware_keycode);
        return false;
    }
    QueueText(committed);
    return true;
}

void InputMethod::OnCommit(GtkIMContext*, const char* text, void* self)
{
    auto* method = static_cast<InputMethod*>(self);
    if (method->m_filtering)
        method->m_committed += text;
    else
        method->QueueText(text);
}

void InputMethod::QueueText(const std::string& utf8)
{
    if (!g_utf8_validate(utf8.c_str(), gssize(utf8.size()), nullptr))
        return;
    for (const char* p = utf8.c_str(); *p; p = g_utf8_next_char(p))
        wnd::QueueCharacter(char32_t(g_utf8_get_char(p)));
}
