#pragma once
// Where the caret of the focused edit stands, for the desktop's input method: its candidate window opens
// beside the text being typed. An edit reports its caret whenever it moves while the edit has the focus;
// the host listens. Header only, so that the edits and the host meet without a library between them.

#include "platform/base/win_types.h"

#include <functional>
#include <utility>

namespace wnd {

// The caret rectangle is in the client coordinates of the edit.
using ImeCaretListener = std::function<void(HWND edit, const RECT& caret)>;

inline ImeCaretListener& ImeCaretListenerSlot()
{
    static ImeCaretListener listener;
    return listener;
}

// The host's listener; an empty one removes it. User-interface thread only.
inline void SetImeCaretListener(ImeCaretListener listener) { ImeCaretListenerSlot() = std::move(listener); }

// Called by an edit (or any window that takes typed text) when its caret moves while it has the focus.
inline void SetImeCaretRect(HWND edit, const RECT& caret)
{
    if (const ImeCaretListener& listener = ImeCaretListenerSlot())
        listener(edit, caret);
}

} // namespace wnd
