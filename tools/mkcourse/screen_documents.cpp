// What a document shows: the text of an editor's page, and the shapes, lines and typed text on a canvas.

#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

namespace mkcourse {

// A part of a line of a document's page, as its line marks it: selected (between '[' and ']', white on
// the selection's blue) and struck through (between '{' and '}'). The marks hold on across the lines.
struct PageRun {
    std::string text;
    bool selected { false };
    bool struck { false };
};

struct PageLine {
    std::vector<PageRun> runs;
    bool centred { false }; // the line starts with '^'
};

namespace {

    // The colour the field at of a figure's line gives ("#ff0000"); none where it gives none.
    std::optional<COLORREF> ColourField(const std::vector<std::string>& entries, size_t at)
    {
        if (at >= entries.size() || entries[at].size() != 7 || entries[at][0] != '#')
            return std::nullopt;
        return ColourOfHex(entries[at].c_str() + 1);
    }

    std::vector<PageLine> PageLinesOf(const ScreenItem& item)
    {
        std::vector<PageLine> lines;
        bool selected = false;
        bool struck = false;
        for (std::string entry : item.Entries()) {
            PageLine line;
            if (entry.starts_with("^")) {
                line.centred = true;
                entry.erase(0, 1);
            }
            PageRun run { .text = {}, .selected = selected, .struck = struck };
            for (char c : entry) {
                if (c != '[' && c != ']' && c != '{' && c != '}') {
                    run.text += c;
                    continue;
                }
                if (!run.text.empty())
                    line.runs.push_back(run);
                selected = c == '[' ? true : c == ']' ? false : selected;
                struck = c == '{' ? true : c == '}' ? false : struck;
                run = PageRun { .text = {}, .selected = selected, .struck = struck };
            }
            if (!run.text.empty())
                line.runs.push_back(run);
            lines.push_back(std::move(line));
        }
        return lines;
    }

} // namespace

// A document's text in an editor's page, a line a row from the place's top (the rows share the place's
// height, and the letters take two thirds of a row), each line from the place's left or centred in its
// width: the selected parts on the selection's blue, the struck parts with a line through their middle.
void Painter::PageItem(const ScreenItem& item)
{
    const ScreenRect page = ExtentOf(item);
    const std::vector<PageLine> lines = PageLinesOf(item);
    // The lines share the height the sheet gives, so that they stand where the class's regions take them
    // (a small editor's font as well as a large one).
    const int row = PageRowOf(item);
    CFont font;
    CreateScreenFont(font, LetterHeightOf(item));
    int top = page.y;
    for (const PageLine& line : lines) {
        PageLineAt(line, { page.x, top, page.width, row }, font);
        top += row;
    }
}

void Painter::PageLineAt(const PageLine& line, const ScreenRect& row, CFont& font)
{
    int width = 0;
    for (const PageRun& run : line.runs)
        width += TextWidth(run.text, font);
    int x = line.centred ? row.x + std::max(0, (row.width - width) / 2) : row.x;
    for (const PageRun& run : line.runs) {
        const ScreenRect r { x, row.y, TextWidth(run.text, font), row.height };
        if (run.selected)
            Fill(r, kSelection);
        const COLORREF ink = run.selected ? kWhite : kBlack;
        Text(run.text, r, ink, DT_LEFT | DT_VCENTER, &font);
        if (run.struck)
            Fill({ r.x, r.y + row.height / 2, r.width, std::max(1, row.height / 20) }, ink);
        x += r.width;
    }
}

// A shape on a canvas: a line across its place, typed text, or an ellipse, a rounded rectangle or a rectangle
// in its box, outlined, filled where the sheet says.
void Painter::FigureItem(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    const std::vector<std::string> entries = item.Entries();
    const std::string& shape = entries.front();
    if (shape == "直线" || shape == "直线/")
        return FigureLine(r, entries);
    if (shape == "文字")
        return FigureText(r, entries);
    if (shape == "椭圆")
        EllipsePath(m_cr, r.x + r.width / 2.0, r.y + r.height / 2.0, std::max(r.width - 1, 1) / 2.0,
            std::max(r.height - 1, 1) / 2.0);
    else if (shape == "圆角矩形")
        RoundedRectPath(m_cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, std::min(r.width, r.height) / 8.0);
    else
        cairo_rectangle(m_cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1);
    if (const std::optional<COLORREF> fill = ColourField(entries, 2)) {
        Colour(*fill);
        cairo_fill_preserve(m_cr);
    }
    Colour(ColourField(entries, 1).value_or(kBlack));
    cairo_set_line_width(m_cr, 1);
    cairo_stroke(m_cr);
}

// A line across the place: from its top left to its bottom right, or rising from its bottom left ("直线/"), in
// its colour and width.
void Painter::FigureLine(const ScreenRect& r, const std::vector<std::string>& entries)
{
    Colour(ColourField(entries, 1).value_or(kBlack));
    cairo_set_line_width(m_cr, entries.size() > 2 ? std::max(1, std::atoi(entries[2].c_str())) : 2);
    const bool rising = entries.front() == "直线/";
    cairo_move_to(m_cr, r.x + 0.5, r.y + (rising ? r.height - 0.5 : 0.5));
    cairo_line_to(m_cr, r.x + r.width - 0.5, r.y + (rising ? 0.5 : r.height - 0.5));
    cairo_stroke(m_cr);
}

// Text typed on a canvas: its colour, its ground (none: the canvas shows through), its words, the letters two
// thirds of the place's height, as a page's lines.
void Painter::FigureText(const ScreenRect& r, const std::vector<std::string>& entries)
{
    if (const std::optional<COLORREF> ground = ColourField(entries, 2))
        Fill(r, *ground);
    if (entries.size() <= 3)
        return;
    CFont font;
    CreateScreenFont(font, std::max(r.height * 2 / 3, kTextHeight));
    Text(entries[3], { r.x + 2, r.y, r.width - 4, r.height }, ColourField(entries, 1).value_or(kBlack),
        DT_LEFT | DT_VCENTER | DT_SINGLELINE, &font);
}

} // namespace mkcourse
