/*
 * Lays out text with Pango and answers where characters, lines and the caret lie, for controls
 * that show or edit text. Callers count in characters (UTF-32 code points) while Pango counts in
 * UTF-8 bytes; m_offsets, filled by the constructor, links the two through ByteOf and IndexOf.
 * Points and sizes are in pixels outside and in Pango units inside. The text and font are set
 * once, and Draw changes the layout's attributes just for the time of the drawing.
 */
#include "platform/wnd/controls/text_layout.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace wnd {

std::u32string ToUtf32(const std::string& utf8)
{
    std::u32string out;
    const char* end = utf8.data() + utf8.size();
    for (const char* p = utf8.data(); p < end;) {
        gunichar ch = g_utf8_get_char_validated(p, end - p);
        // The two values stand for an invalid and an incomplete sequence. A lone byte 0xE9 becomes
        // U+00E9, so malformed input loses no bytes.
        if (ch == gunichar(-1) || ch == gunichar(-2)) {
            // A byte that starts no character stands for itself.
            out.push_back(char32_t(static_cast<unsigned char>(*p)));
            ++p;
            continue;
        }
        out.push_back(char32_t(ch));
        p = g_utf8_next_char(p);
    }
    return out;
}

std::string ToUtf8(const std::u32string& text)
{
    std::string out;
    for (char32_t ch : text) {
        char buffer[6];
        int length = g_unichar_to_utf8(gunichar(ch), buffer);
        // The buffer is not null-terminated, so the returned length is needed.
        out.append(buffer, size_t(length));
    }
    return out;
}

// The surface, the context and the layout are each made from the one before, so the class must
// declare them in that order. The one-pixel surface is there because Pango needs a cairo context
// before there is anything to draw on.
TextLayout::TextLayout(const CFont& font, const std::u32string& text, int wrapWidth, Align align, int linePitch)
    : m_scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1))
    , m_cr(cairo_create(m_scratch))
    , m_layout(pango_cairo_create_layout(m_cr))
    , m_linePitch(linePitch)
{
    for (char32_t ch : text) {
        m_offsets.push_back(int(m_utf8.size()));
        char buffer[6];
        m_utf8.append(buffer, size_t(g_unichar_to_utf8(gunichar(ch), buffer)));
    }
    // One more entry than there are characters, so the caret position after the last one has an
    // offset too. For "aé€" the offsets are 0, 1, 3 and 6.
    m_offsets.push_back(int(m_utf8.size()));
    font.ApplyTo(m_layout);
    pango_layout_set_text(m_layout, m_utf8.c_str(), int(m_utf8.size()));
    // Without a width lines end at line breaks in the text alone. With one, a word is split if it
    // does not fit on a line by itself.
    if (wrapWidth > 0) {
        pango_layout_set_width(m_layout, wrapWidth * PANGO_SCALE);
        pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD_CHAR);
    }
    if (align != Align::Left)
        pango_layout_set_alignment(m_layout, align == Align::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
    if (m_linePitch > 0) {
        // The spacing is a share of the face's own line height.
        PangoRectangle logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(m_layout, 0), nullptr, &logical);
        // A pitch of 16 pixels with a face 20 pixels high gives a factor of 0.8. The test avoids a
        // division by zero.
        if (logical.height > 0)
            pango_layout_set_line_spacing(m_layout, float(m_linePitch * PANGO_SCALE) / float(logical.height));
    }
}

TextLayout::~TextLayout()
{
    g_object_unref(m_layout);
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_scratch);
}

// An index out of range is clamped to the start or the end of the text.
int TextLayout::ByteOf(int index) const { return m_offsets[size_t(std::clamp(index, 0, int(m_offsets.size()) - 1))]; }

// Finds the first character starting at or after the byte, then steps over trailing characters,
// stopping at the end of the text. With offsets 0, 1, 3 and 6, byte 3 is index 2.
int TextLayout::IndexOf(int byte, int trailing) const
{
    auto it = std::lower_bound(m_offsets.begin(), m_offsets.end(), byte);
    int index = int(it - m_offsets.begin());
    return std::min(index + trailing, int(m_offsets.size()) - 1);
}

SIZE TextLayout::Size() const
{
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(m_layout, &width, &height);
    return SIZE { width, height };
}

int TextLayout::LineCount() const { return pango_layout_get_line_count(m_layout); }

int TextLayout::LineHeight() const
{
    if (m_linePitch > 0)
        return m_linePitch;
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(pango_layout_get_line_readonly(m_layout, 0), nullptr, &logical);
    // At least 1, so that callers may divide by it.
    return std::max(logical.height, 1);
}

int TextLayout::LineOf(int index) const
{
    int line = 0;
    int x = 0;
    pango_layout_index_to_line_x(m_layout, ByteOf(index), FALSE, &line, &x);
    return line;
}

int TextLayout::LineStart(int line) const
{
    // A line number out of range gives the first or the last line.
    PangoLayoutLine* l = pango_layout_get_line_readonly(m_layout, std::clamp(line, 0, LineCount() - 1));
    return IndexOf(l->start_index);
}

int TextLayout::LineEnd(int line) const
{
    PangoLayoutLine* l = pango_layout_get_line_readonly(m_layout, std::clamp(line, 0, LineCount() - 1));
    // The length of a line leaves out the '\n' that ends it.
    return IndexOf(l->start_index + l->length);
}

RECT TextLayout::CaretRect(int index) const
{
    PangoRectangle pos;
    pango_layout_index_to_pos(m_layout, ByteOf(index), &pos);
    int x = PANGO_PIXELS(pos.x);
    int top = PANGO_PIXELS(pos.y);
    // One pixel wide and at least a line high.
    return RECT { x, top, x + 1, top + std::max(PANGO_PIXELS(pos.height), LineHeight()) };
}

int TextLayout::IndexAt(POINT pt) const
{
    int byte = 0;
    int trailing = 0;
    pango_layout_xy_to_index(m_layout, pt.x * PANGO_SCALE, pt.y * PANGO_SCALE, &byte, &trailing);
    // On the far half of a character trailing is not zero, so the caret goes to the edge nearer
    // the pointer.
    return IndexOf(byte, trailing);
}

void TextLayout::Draw(CDC& dc, int x, int y, int selStart, int selEnd, COLORREF selText, COLORREF selBack) const
{
    if (selStart >= selEnd) {
        dc.DrawLayout(m_layout, x, y);
        return;
    }
    int from = ByteOf(selStart);
    int to = ByteOf(selEnd);
    // The selection's background is filled first, line by line, since the text is drawn over it.
    PangoLayoutIter* iter = pango_layout_get_iter(m_layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        int lineTop = 0;
        int lineBottom = 0;
        pango_layout_iter_get_line_yrange(iter, &lineTop, &lineBottom);
        int* ranges = nullptr;
        int count = 0;
        // In text of mixed direction one selection can cover several separate stretches of a line,
        // hence an array of pairs, which the caller frees.
        pango_layout_line_get_x_ranges(line, from, to, &ranges, &count);
        for (int i = 0; i < count; ++i) {
            int left = PANGO_PIXELS(ranges[2 * i]);
            int right = PANGO_PIXELS(ranges[2 * i + 1]);
            dc.FillSolidRect(
                RECT { x + left, y + PANGO_PIXELS(lineTop), x + right, y + PANGO_PIXELS(lineBottom) }, selBack);
        }
        g_free(ranges);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    // Works on a copy so that the layout's own attributes survive and still apply to the selected
    // text.
    PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(m_layout));
    if (!attributes)
        attributes = pango_attr_list_new();
    // Pango's colours have 16 bits a channel: 255 * 257 is 65535, full intensity.
    PangoAttribute* colour = pango_attr_foreground_new(
        guint16(GetRValue(selText) * 257), guint16(GetGValue(selText) * 257), guint16(GetBValue(selText) * 257));
    colour->start_index = guint(from);
    colour->end_index = guint(to);
    // The list takes ownership of the attribute, so it is not freed here.
    pango_attr_list_insert(attributes, colour);
    // Holds a reference because setting the new list makes the layout drop its own; the old list
    // is put back after drawing.
    PangoAttrList* saved = pango_attr_list_ref(pango_layout_get_attributes(m_layout));
    pango_layout_set_attributes(m_layout, attributes);
    dc.DrawLayout(m_layout, x, y);
    pango_layout_set_attributes(m_layout, saved);
    pango_attr_list_unref(saved);
    pango_attr_list_unref(attributes);
}

} // namespace wnd
