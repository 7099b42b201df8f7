#pragma once
// The desktop's input method for the layer's focused edit: key events are offered to a GtkIMContext
// first, and the text it composes (Chinese typed with pinyin, say) reaches the edit as WM_CHAR
// characters. Keys the method does not take, and plain keys whose character it only gives back, go to
// the layer as keys, so that key messages stay as a keyboard makes them.

#include "platform/base/win_types.h"

#include <set>
#include <string>

typedef struct _GdkWindow GdkWindow;
typedef struct _GdkEventKey GdkEventKey;
typedef struct _GtkIMContext GtkIMContext;

class InputMethod {
public:
    InputMethod();
    ~InputMethod();
    InputMethod(const InputMethod&) = delete;
    InputMethod& operator=(const InputMethod&) = delete;

    // The edit that takes composed text now and the GdkWindow that shows it; nullptr for none.
    void Follow(HWND edit, GdkWindow* client);
    HWND Edit() const { return m_edit; }
    // Where the caret stands, in the client window's coordinates; the candidate window opens there.
    void SetCaret(const RECT& caret);
    // Tells the toolkit whether the focused field is a password (the method is not engaged there).
    void SetPassword(bool password);
    // Offers a key event to the method. False when the key goes on to the layer as a key.
    bool Take(GdkEventKey* event);

private:
    GtkIMContext* Context();
    static void OnCommit(GtkIMContext* context, const char* text, void* self);
    void QueueText(const std::string& utf8);

    GtkIMContext* m_context { nullptr }; // see Context()
    bool m_password { false };
    HWND m_edit { nullptr };
    GdkWindow* m_client { nullptr };
    RECT m_caret {};
    bool m_filtering { false };
    std::string m_committed;
    // Keys whose press went to the layer: their release follows it there.
    std::set<unsigned> m_keysPassed;
};
