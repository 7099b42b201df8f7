#pragma once
// A text laid out in a font, as an edit shows it: on one line, or wrapped at a width; with the caret
// position of each character boundary, the boundary nearest a point, and drawing with a selected range
// in other colours. Positions are character (code point) indices.

#include "platform/gfx/dc.h"

#include <string>
#include <vector>

namespace wnd {

class TextLayout {
public:
    enum class Align { Left, Center, Right };

    // wrapWidth 0 keeps each line (up to a '\n') whole. linePitch, when above 0, sets lines that far apart (a
    // cell of the font, as the screens' 宋体 sets them), else as far as the face's own line height.
    TextLayout(
        const CFont& font, const std::u32string& text, int wrapWidth = 0, Align align = Align::Left, int linePitch = 0);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    SIZE Size() const;
    int LineCount() const;
    int LineHeight() const;
    int LineOf(int index) const;
    int LineStart(int line) const;
    // The index after the last character of the line, before its '\n'.
    int LineEnd(int line) const;
    // The caret before character index: x, and the top and bottom of its line.
    RECT CaretRect(int index) const;
    int IndexAt(POINT pt) const;
    // Draws with the top-left corner at (x, y) in the context's text colour; the characters of
    // [selStart, selEnd) are drawn in selText on selBack.
    void Draw(CDC& dc, int x, int y, int selStart, int selEnd, COLORREF selText, COLORREF selBack) const;

private:
    int ByteOf(int index) const;
    int IndexOf(int byte, int trailing = 0) const;

    // Laid out on a scratch surface, as fonts measure text.
    cairo_surface_t* m_scratch { nullptr };
    cairo_t* m_cr { nullptr };
    PangoLayout* m_layout { nullptr };
    std::string m_utf8;
    int m_linePitch { 0 };
    int m_letterShift { 0 }; // drawn this far lower than laid out (up, when negative)
    // The byte offset of every character, and of the end.
    std::vector<int> m_offsets;
};

// UTF-8 and UTF-32 conversions of the controls' texts.
std::u32string ToUtf32(const std::string& utf8);
std::string ToUtf8(const std::u32string& text);

} // namespace wnd
