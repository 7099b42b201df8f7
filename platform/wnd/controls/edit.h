#pragma once
// The EDIT class: single-line and multi-line text fields with a blinking caret, selection by mouse and
// keys, a clipboard shared by the program's edits, passwords and the limits Windows applies: without
// ES_AUTOHSCROLL a single-line field refuses a character that would make its text wider than the field,
// and without ES_AUTOVSCROLL a multi-line one refuses text that would need more lines than it shows
// (EN_MAXTEXT tells the parent). A change by the user sends EN_UPDATE, repaints, then sends EN_CHANGE;
// SetWindowText does the same, except that a multi-line field sends no EN_CHANGE for it. Characters come
// with WM_CHAR, those an input method composes included.

#include "platform/wnd/controls/control.h"
#include "platform/wnd/controls/text_layout.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace wnd {

class Edit : public Control {
public:
    explicit Edit(HWND hwnd)
        : Control(hwnd)
    {
    }
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A control that owns this field (a combo box, an up-down control) sees its key-down and key-up
    // messages first; true takes the key. Asked with WM_GETDLGCODE, true claims the key from the dialog
    // manager.
    void SetKeyFilter(std::function<bool(UINT message, UINT vk)> filter) { m_keyFilter = std::move(filter); }

protected:
    void Paint(CDC& dc) override;
    void OnMouse(UINT message, UINT keys, CPoint pt) override;
    bool OnKey(UINT message, UINT vk, LPARAM flags) override;
    void OnChar(char32_t ch) override;
    void OnFocus(bool gained) override;
    void OnTimer(UINT_PTR id) override;
    void OnCaptureLost() override { m_selecting = false; }
    void OnFontChanged() override { ScrollToCaret(); }
    void OnSized() override { ScrollToCaret(); }
    LRESULT DialogCode(const MSG* msg) const override;

private:
    bool IsMultiLine() const { return (Style() & ES_MULTILINE) != 0; }
    bool IsReadOnly() const { return (Style() & ES_READONLY) != 0; }
    int SelStart() const { return std::min(m_caret, m_anchor); }
    int SelEnd() const { return std::max(m_caret, m_anchor); }
    // The rectangle the text is drawn in (the client area less the margins).
    CRect FormatRect() const;
    std::u32string Shown(const std::u32string& text) const;
    std::unique_ptr<TextLayout> Layout(const std::u32string& text) const;
    // Whether a text fits the field under the rules of its style.
    bool Fits(const std::u32string& text) const;

    void SetText(const std::u32string& text);
    // Replaces the selection by text, as typing and pasting do; false when nothing could be put in.
    bool ReplaceSelection(std::u32string text, bool byUser);
    void Commit(std::u32string text, int caret, bool byUser);
    void MoveCaret(int caret, bool extend);
    int Vertical(int caret, int lines) const;
    int WordStart(int index) const;
    int WordEnd(int index) const;
    void ScrollToCaret();
    void RestartBlink();
    void Copy() const;
    void SyncWindowText();

    std::u32string m_text;
    int m_caret { 0 };
    int m_anchor { 0 };
    int m_scrollX { 0 };
    int m_firstLine { 0 };
    size_t m_limit { 32767 };
    char32_t m_passwordChar { U'*' };
    bool m_modified { false };
    bool m_selecting { false };
    bool m_caretOn { false };
    std::function<bool(UINT, UINT)> m_keyFilter;
};

} // namespace wnd
