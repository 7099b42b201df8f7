/*
 * Turns hint lines written as HTML fragments into Pango layouts, then measures or paints them.
 * Markup rewrites a fragment as balanced Pango markup, and LayOut wraps it to the window's width,
 * less the room for a tick. HeightFor and Paint both go through LayOut and move down by the same
 * row rule, so the height measured is the height painted. No layout is kept between calls: each
 * measure and each paint builds its own and releases it.
 */
#include "engine/hint_page.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font_config.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr COLORREF kGround = RGB(0xdb, 0xe0, 0xe1);
constexpr COLORREF kFrame = RGB(0xc5, 0x18, 0x18);
constexpr const char* kTextColour = "#173985";
constexpr const char* kFace = "楷体";
constexpr int kTextPixels = 16; // 12 points

std::string Lower(std::string_view text)
{
    // The copy keeps the length of the text, so a position found in it holds in the original too;
    // AttributeOf relies on that. The cast to unsigned char is needed because tolower is undefined
    // for the negative values that bytes of Chinese text can have.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// The value of an attribute of a tag's text ("font color=red" -> "red"), "" when it has none.
std::string AttributeOf(std::string_view tag, std::string_view name)
{
    std::string lower = Lower(tag);
    // Searches the lowered copy but cuts the value from the tag itself, so the value keeps its
    // case. For "font color=red" the name is found at 5, the value starts at 5 + 5 + 1 = 11 and
    // runs to the end, 14.
    size_t at = lower.find(std::string(name) + "=");
    if (at == std::string::npos)
        return "";
    size_t start = at + name.size() + 1;
    char quote = start < tag.size() && (tag[start] == '"' || tag[start] == '\'') ? tag[start] : 0;
    if (quote)
        ++start;
    size_t end = start;
    while (end < tag.size() && (quote ? tag[end] != quote : !std::isspace(static_cast<unsigned char>(tag[end]))))
        ++end;
    return std::string(tag.substr(start, end - start));
}

// A colour Pango reads: a name or #rgb / #rrggbb, nothing else.
bool IsColour(const std::string& colour)
{
    // The value goes between quotes in the span tag, so letting through only letters or hex digits
    // keeps a stray quote or bracket from breaking the markup. A word that names no colour passes
    // here; Pango then refuses the markup and LayOut falls back to plain text.
    if (colour.empty())
        return false;
    if (colour[0] == '#')
        return (colour.size() == 4 || colour.size() == 7)
            && std::all_of(colour.begin() + 1, colour.end(), [](unsigned char c) { return std::isxdigit(c); });
    return std::all_of(colour.begin(), colour.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The run a tag opens in Pango's terms ("b", "span foreground=..."), its closing tag's name, or none.
struct Run {
    std::string open;
    std::string close;
};
Run RunOf(const std::string& name, std::string_view tag)
{
    if (name == "b" || name == "strong")
        return { "b", "b" };
    if (name == "i" || name == "em")
        return { "i", "i" };
    if (name == "u")
        return { "u", "u" };
    if (name == "font") {
        std::string colour = AttributeOf(tag, "color");
        // Without a usable colour a bare span is still opened, so that the closing font tag finds
        // its partner in Markup.
        return { IsColour(colour) ? "span foreground=\"" + colour + "\"" : "span", "span" };
    }
    return {};
}

// An entity at the start of text ("&amp;...") as Pango takes it, and its length; none for a lone '&'.
std::pair<std::string, size_t> Entity(std::string_view text)
{
    // The limit of 10 keeps a semicolon further along the sentence from being taken for the end of
    // an entity. A '&' that starts none is escaped and counts as one character, so the text after
    // it is read as usual.
    size_t end = text.find(';');
    if (end == std::string_view::npos || end > 10)
        return { "&amp;", 1 };
    std::string name = Lower(text.substr(1, end - 1));
    // Pango's markup knows only the five names below and numeric references, so nbsp must become
    // the character itself.
    if (name == "nbsp")
        return { "\u00a0", end + 1 };
    static const char* const kKept[] = { "amp", "lt", "gt", "quot", "apos" };
    bool kept = std::find(std::begin(kKept), std::end(kKept), name) != std::end(kKept);
    bool numeric = name.size() > 1 && name[0] == '#'
        && std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isxdigit(c) || c == 'x'; });
    if (kept || numeric)
        return { std::string(text.substr(0, end + 1)), end + 1 };
    return { "&amp;", 1 };
}

HBITMAP ScaledToHeight(const HBITMAP& picture, int height)
{
    if (!picture || picture->Height() <= 0 || picture->Height() == height)
        return picture;
    // Multiplies before dividing to keep the proportions in whole numbers: 24 x 32 brought to
    // height 16 gives 24 * 16 / 32 = 12. A very narrow picture keeps at least one pixel.
    int width = std::max(1, picture->Width() * height / picture->Height());
    HBITMAP scaled = Bitmap::Create(width, height);
    if (!scaled)
        return picture;
    cairo_t* cr = cairo_create(scaled->Surface());
    // The scale has to be set before the source, because cairo places a source by the
    // transformation in force when it is set.
    cairo_scale(cr, double(width) / picture->Width(), double(height) / picture->Height());
    cairo_set_source_surface(cr, picture->Surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(scaled->Surface());
    return scaled;
}

} // namespace

HintPage::HintPage(std::vector<Line> lines, HBITMAP tick)
    : m_lines(std::move(lines))
    , m_tick(ScaledToHeight(tick, kTickHeight))
{
}

std::string HintPage::Markup(std::string_view html)
{
    // The stack makes the output balanced whatever the order of the tags: "<b>a<i>b</b>c" becomes
    // "<b>a<i>b</i></b>c", and runs still open at the end are closed there.
    std::string out;
    std::vector<std::string> open; // the closing names of the runs open now, innermost last
    size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '&') {
            auto [entity, length] = Entity(html.substr(i));
            out += entity;
            i += length;
            continue;
        }
        if (c != '<') {
            out += c == '>' ? std::string("&gt;") : std::string(1, c);
            ++i;
            continue;
        }
        // A '<' with no '>' after it is text: "a < b" becomes "a &lt; b".
        size_t end = html.find('>', i);
        if (end == std::string_view::npos) {
            out += "&lt;";
            ++i;
            continue;
        }
        std::string_view tag = html.substr(i + 1, end - i - 1);
        i = end + 1;
        bool closing = !tag.empty() && tag[0] == '/';
        size_t nameStart = closing ? 1 : 0;
        size_t nameEnd = nameStart;
        // The name stops at the first character that is no letter or digit, so "br/" reads as
        // "br". A comment tag yields an empty name and is dropped below.
        while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd])))
            ++nameEnd;
        std::string name = Lower(tag.substr(nameStart, nameEnd - nameStart));
        if (name == "br") {
            out += '\n';
            continue;
        }
        Run run = RunOf(name, tag);
        if (run.close.empty())
            continue;
        if (!closing) {
            out += "<" + run.open + ">";
            open.push_back(run.close);
            continue;
        }
        // A closing tag ends its run and the runs opened inside it; one that closes nothing open is dropped.
        auto found = std::find(open.rbegin(), open.rend(), run.close);
        if (found == open.rend())
            continue;
        // The number of outer runs that stay open. With b, span, i open and a closing span, rend -
        // found is 2, so keep is 1: i and span are closed and b stays.
        size_t keep = size_t(open.rend() - found) - 1;
        while (open.size() > keep) {
            out += "</" + open.back() + ">";
            open.pop_back();
        }
    }
    while (!open.empty()) {
        out += "</" + open.back() + ">";
        open.pop_back();
    }
    return out;
}

int HintPage::TickWidth() const { return m_tick ? m_tick->Width() : kTickHeight; }

PangoLayout* HintPage::LayOut(const Line& line, int width) const
{
    UseProgramFonts();
    // The tiny surface only serves to create the layout, which does not need it afterwards, so
    // both cairo objects can go at once.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFace);
    pango_font_description_set_absolute_size(font, kTextPixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    std::string markup
        = "<span foreground=\"" + std::string(kTextColour) + "\">" + Markup(line.html.view()) + "</span>";
    // A fragment Pango cannot read shows as its plain text rather than not at all.
    if (!pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) {
        gchar* plain = g_markup_escape_text(line.html.GetString(), -1);
        markup = "<span foreground=\"" + std::string(kTextColour) + "\">" + plain + "</span>";
        g_free(plain);
    }
    pango_layout_set_markup(layout, markup.c_str(), -1);
    // At width 200 a ticked line with a tick 16 wide gets 200 - 12 - 16 = 172 pixels. The minimum
    // of 1 matters in a very narrow window, since Pango takes a width of -1 as no wrapping.
    int room = width - 2 * kInset - (line.ticked ? TickWidth() : 0);
    pango_layout_set_width(layout, std::max(room, 1) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    return layout;
}

int HintPage::HeightFor(int width) const
{
    int height = 2 * kInset;
    for (const Line& line : m_lines) {
        PangoLayout* layout = LayOut(line, width);
        int lineWidth = 0;
        int lineHeight = 0;
        pango_layout_get_pixel_size(layout, &lineWidth, &lineHeight);
        g_object_unref(layout);
        // A ticked line is at least as high as the tick: rows of 20 and, ticked, 14 give 12 + 20 +
        // 16 = 48. Paint advances by the same expression, so change both together.
        height += line.ticked ? std::max(lineHeight, kTickHeight) : lineHeight;
    }
    return height;
}

void HintPage::Paint(CDC* dc, const RECT& client) const
{
    int width = RectWidth(client);
    int height = RectHeight(client);
    dc->FillSolidRect(client, kGround);
    // 6 - 2 - 2 = 2: the frame covers pixels 2 and 3 and the text starts at 6. Frame and lines are
    // placed from 0,0, so client must start there.
    const int frame = kInset - HintPage::kFrameWidth - 2; // the margin outside the frame
    dc->FillSolidRect(frame, frame, width - 2 * frame, kFrameWidth, kFrame);
    dc->FillSolidRect(frame, height - frame - kFrameWidth, width - 2 * frame, kFrameWidth, kFrame);
    dc->FillSolidRect(frame, frame, kFrameWidth, height - 2 * frame, kFrame);
    dc->FillSolidRect(width - frame - kFrameWidth, frame, kFrameWidth, height - 2 * frame, kFrame);
    int y = kInset;
    for (const Line& line : m_lines) {
        PangoLayout* layout = LayOut(line, width);
        int lineWidth = 0;
        int lineHeight = 0;
        pango_layout_get_pixel_size(layout, &lineWidth, &lineHeight);
        dc->DrawLayout(layout, kInset, y);
        if (line.ticked && m_tick) {
            // After the last character, on its row.
            PangoRectangle end {};
            // The index counts bytes of the layout's own text, without the markup. The position
            // after the last one lies on the last row of a wrapped line, in Pango units.
            pango_layout_index_to_pos(layout, int(std::char_traits<char>::length(pango_layout_get_text(layout))), &end);
            int rowTop = y + end.y / PANGO_SCALE;
            int rowHeight = std::max(end.height / PANGO_SCALE, 1);
            // Centres the tick on its row: 2 pixels down in a row of 20, 1 pixel above the top in
            // a row of 14.
            dc->DrawState(CPoint(kInset + end.x / PANGO_SCALE, rowTop + (rowHeight - m_tick->Height()) / 2),
                CSize(m_tick->Width(), m_tick->Height()), m_tick, DST_BITMAP | DSS_NORMAL);
        }
        g_object_unref(layout);
        y += line.ticked ? std::max(lineHeight, kTickHeight) : lineHeight;
    }
}
