// The paint program's client area under its menu bar: the tool box down the left, the colour box at the foot,
// the status line, and the grey work area with the canvas at its top left, or the picture alone on its place.

#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace mkcourse {

namespace {

    constexpr int kToolButton = 25; // a tool's square in the tool box, two a row
    constexpr int kSwatch = 16; // a swatch's pitch in the colour box, 14 a row

    // The colour box's swatches in their two rows.
    constexpr COLORREF kSwatches[2][14] = {
        { RGB(0, 0, 0), RGB(128, 128, 128), RGB(128, 0, 0), RGB(128, 128, 0), RGB(0, 128, 0), RGB(0, 128, 128),
            RGB(0, 0, 128), RGB(128, 0, 128), RGB(128, 128, 64), RGB(0, 64, 64), RGB(0, 128, 255), RGB(0, 64, 128),
            RGB(128, 0, 255), RGB(128, 64, 0) },
        { RGB(255, 255, 255), RGB(192, 192, 192), RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255),
            RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 255, 128), RGB(0, 255, 128), RGB(128, 255, 255),
            RGB(128, 128, 255), RGB(255, 0, 128), RGB(255, 128, 64) },
    };

    // The tools' pictures, drawn in black with a pen of 1 on 16 x 16 from the button's corner.

    void SelectTool(cairo_t* cr, bool freeForm) // a dashed loop, or a dashed box
    {
        const double dash[] = { 2 };
        cairo_set_dash(cr, dash, 1, 0);
        if (freeForm)
            cairo_arc(cr, 8, 8, 6, 0, 2 * M_PI);
        else
            cairo_rectangle(cr, 2, 2, 12, 12);
        cairo_stroke(cr);
    }
    void FreeFormSelectTool(cairo_t* cr) { SelectTool(cr, true); }
    void BoxSelectTool(cairo_t* cr) { SelectTool(cr, false); }

    void EraserTool(cairo_t* cr)
    {
        SetColour(cr, 240, 200, 120);
        cairo_rectangle(cr, 3, 5, 10, 7);
        cairo_fill_preserve(cr);
        SetColour(cr, 0, 0, 0);
        cairo_stroke(cr);
    }

    void FillTool(cairo_t* cr) // a tipped can pouring
    {
        cairo_rectangle(cr, 3, 4, 8, 8);
        cairo_stroke(cr);
        FillBox(cr, 0, 0, 255, 12, 9, 3, 6);
    }

    void PickColourTool(cairo_t* cr) // a dropper
    {
        cairo_move_to(cr, 2, 14);
        cairo_line_to(cr, 11, 5);
        cairo_stroke(cr);
        cairo_arc(cr, 12, 4, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    void MagnifierTool(cairo_t* cr)
    {
        cairo_arc(cr, 7, 7, 4.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 10, 10);
        cairo_line_to(cr, 14, 14);
        cairo_stroke(cr);
    }

    void DrawingTool(cairo_t* cr, bool brush) // a yellow pencil, or a brown brush, and its black tip
    {
        SetColour(cr, brush ? 110 : 230, brush ? 70 : 180, brush ? 30 : 40);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 4, 12);
        cairo_line_to(cr, 13, 3);
        cairo_stroke(cr);
        SetColour(cr, 0, 0, 0);
        cairo_arc(cr, 3, 13, brush ? 2.2 : 1.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    void PencilTool(cairo_t* cr) { DrawingTool(cr, false); }
    void BrushTool(cairo_t* cr) { DrawingTool(cr, true); }

    void AirbrushTool(cairo_t* cr) // a can and its spray
    {
        cairo_rectangle(cr, 8, 6, 5, 9);
        cairo_fill(cr);
        for (const auto& [x, y] : { std::pair { 3, 3 }, { 5, 6 }, { 2, 8 }, { 5, 2 }, { 1, 5 } })
            cairo_rectangle(cr, x, y, 1, 1);
        cairo_fill(cr);
    }

    void LineTool(cairo_t* cr)
    {
        cairo_move_to(cr, 2, 14);
        cairo_line_to(cr, 14, 2);
        cairo_stroke(cr);
    }

    void CurveTool(cairo_t* cr)
    {
        cairo_move_to(cr, 2, 13);
        cairo_curve_to(cr, 4, 0, 12, 16, 14, 3);
        cairo_stroke(cr);
    }

    void RectangleTool(cairo_t* cr)
    {
        cairo_rectangle(cr, 2, 4, 12, 9);
        cairo_stroke(cr);
    }

    void PolygonTool(cairo_t* cr)
    {
        PolygonPath(cr, { { 2, 13 }, { 5, 3 }, { 14, 6 }, { 10, 13 } });
        cairo_stroke(cr);
    }

    void EllipseTool(cairo_t* cr)
    {
        EllipsePath(cr, 8, 8, 6.5, 4.5);
        cairo_stroke(cr);
    }

    void RoundedRectangleTool(cairo_t* cr)
    {
        RoundedRectPath(cr, 2, 4, 12, 9, 3);
        cairo_stroke(cr);
    }

    // Each tool's picture in the tool box's order (kPaintTools); the text tool's is its letter, written as text.
    using ToolPicture = void (*)(cairo_t*);
    constexpr ToolPicture kToolPictures[] = { FreeFormSelectTool, BoxSelectTool, EraserTool, FillTool, PickColourTool,
        MagnifierTool, PencilTool, BrushTool, AirbrushTool, nullptr, LineTool, CurveTool, RectangleTool, PolygonTool,
        EllipseTool, RoundedRectangleTool };
    static_assert(std::size(kToolPictures) == std::size(kPaintTools));
    constexpr int kTextTool = 9;

} // namespace

PaintLayout PaintLayoutOf(const ScreenItem& paint)
{
    const ScreenRect r = ExtentOf(paint);
    const PaintLine line = PaintLineOf(paint);
    const bool screenCopy = line.picture == PaintPicture::ScreenCopy;
    const bool quarter = line.turn == PaintTurn::Quarter;
    const int width = line.size ? line.size->first : kPaintPictureWidth;
    const int height = line.size ? line.size->second : kPaintPictureHeight;
    const int pictureWidth = screenCopy ? kScreenWidth : (quarter ? height : width) * line.zoom;
    const int pictureHeight = screenCopy ? kScreenHeight : (quarter ? width : height) * line.zoom;
    constexpr int kToolBox = 56;
    constexpr int kColourBox = 48;
    constexpr int kStatus = 20;
    constexpr int kSwatches = 26 + 14 * kSwatch; // the current colours, then 14 swatches a row
    if (line.alone != PaintAlone::No) // the picture alone on the place
        return { .tools = { r.x, r.y, 0, 0 },
            .colours = { r.x, r.y, 0, 0 },
            .status = { r.x, r.y + r.height, r.width, 0 },
            .work = r,
            .canvas = line.alone == PaintAlone::Tiled
                ? r
                : ScreenRect { r.x, r.y, std::min(pictureWidth, r.width), std::min(pictureHeight, r.height) } };
    const int foot = r.y + r.height - kStatus - kColourBox;
    const ScreenRect work { r.x + kToolBox + 1, r.y, r.width - kToolBox - 1, foot - r.y };
    return { .tools = { r.x, r.y, kToolBox, foot - r.y },
        .colours = { r.x, foot, std::min(kSwatches, r.width), kColourBox },
        .status = { r.x, r.y + r.height - kStatus, r.width, kStatus },
        .work = work,
        .canvas = { work.x + 3, work.y + 3, std::min(pictureWidth, work.width - 6),
            std::min(pictureHeight, work.height - 6) } };
}

// A paint program's client area under its menu bar: the tool box down the left (two columns of tools,
// the pencil chosen, the tool's options below), the colour box at the foot with the current colours and
// 28 swatches, the status line, and the grey work area with the white canvas at its top left. The text
// names the picture on the canvas ("" for a blank one), then "大尺寸" where it is shown four times its
// size and "网格" where the grid is on.
void Painter::PaintItem(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    const PaintLine line = PaintLineOf(item);
    const PaintLayout layout = PaintLayoutOf(item);
    if (line.alone != PaintAlone::No)
        return PaintPictureAlone(r, line, layout.canvas);
    Fill(r, kFace);
    PaintToolBox(r, line.chosenTool);
    PaintColourBox(r, layout.colours.y, line);
    const ScreenRect& status = layout.status;
    Fill({ status.x, status.y, status.width, 1 }, kShadowGrey);
    Text("要获得帮助，请在“帮助”菜单中，单击“帮助主题”。", { status.x + 4, status.y, status.width - 8, status.height },
        kBlack);
    // The work area, and the canvas in it: the picture at its size, or as much of it as the area shows.
    Fill(layout.work, kShadowGrey);
    PaintCanvas(layout.canvas, line);
    for (const PaintPlaced& placed : line.placed)
        PaintPlacedOn(layout.canvas, placed, line.zoom);
    if (line.grid)
        PaintGrid(layout.canvas, line.zoom);
    PaintSizingHandles(layout.canvas, layout.work);
}

// The picture without the program around it: repeated over the place from its corner (the desktop's
// wallpaper), or once at its corner on the work area's grey.
void Painter::PaintPictureAlone(const ScreenRect& r, const PaintLine& line, const ScreenRect& canvas)
{
    Fill(r, kShadowGrey);
    const bool blank = line.picture == PaintPicture::Blank;
    const bool tiled = line.alone == PaintAlone::Tiled;
    const int width = blank ? canvas.width : std::max(1, kPaintPictureWidth * line.zoom);
    const int height = blank ? canvas.height : std::max(1, kPaintPictureHeight * line.zoom);
    for (int y = canvas.y; y < canvas.y + canvas.height; y += tiled ? height : canvas.height)
        for (int x = canvas.x; x < canvas.x + canvas.width; x += tiled ? width : canvas.width)
            PaintCanvas(
                { x, y, std::min(width, canvas.x + canvas.width - x), std::min(height, canvas.y + canvas.height - y) },
                line);
}

// The canvas's white and the line's picture on it.
void Painter::PaintCanvas(const ScreenRect& canvas, const PaintLine& line)
{
    Fill(canvas, kWhite);
    if (line.picture == PaintPicture::ScreenCopy)
        PaintScreenCopy(canvas);
    else if (line.picture != PaintPicture::Blank)
        PaintSample(canvas, canvas, line.picture,
            { .zoom = line.zoom, .size = line.size, .mirrorX = false, .mirrorY = false, .turn = line.turn });
}

ScreenRect PaintToolOf(const ScreenRect& place, int tool)
{
    return { place.x + (tool % 2) * kToolButton, place.y + 5 + (tool / 2) * kToolButton, kToolButton, kToolButton };
}

std::vector<std::pair<ScreenRect, COLORREF>> PaintSwatchesOf(const ScreenRect& colours)
{
    std::vector<std::pair<ScreenRect, COLORREF>> swatches;
    if (colours.width <= 0)
        return swatches;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 14; ++column)
            swatches.push_back({ { colours.x + 26 + column * kSwatch, colours.y + 3 + row * 18, kSwatch, 17 },
                kSwatches[row][column] });
    return swatches;
}

// The tool box: the sixteen tools two a row, the chosen one pressed, and the sunken box of the tool's options.
void Painter::PaintToolBox(const ScreenRect& r, int chosen)
{
    for (int tool = 0; tool < int(std::size(kPaintTools)); ++tool)
        PaintTool(tool, PaintToolOf(r, tool), tool == chosen);
    Bevel({ r.x + 7, r.y + 5 + 8 * kToolButton + 4, 41, 66 }, kShadowGrey, kWhite);
}

void Painter::PaintTool(int tool, const ScreenRect& b, bool chosen)
{
    if (chosen) {
        Fill(b, RGB(245, 244, 240));
        Bevel(b, kShadowGrey, kWhite);
    } else {
        Bevel(b, kWhite, kShadowGrey);
    }
    if (tool == kTextTool)
        return Text("A", b, kBlack, DT_CENTER | DT_VCENTER, &TheFonts().bold);
    cairo_save(m_cr);
    cairo_translate(m_cr, b.x + 4.5, b.y + 4.5);
    cairo_set_line_width(m_cr, 1);
    Colour(0, 0, 0);
    kToolPictures[tool](m_cr);
    cairo_restore(m_cr);
}

// The colour box at foot: the current colours (the foreground's square over the background's), then the
// swatches in two rows.
void Painter::PaintColourBox(const ScreenRect& r, int foot, const PaintLine& line)
{
    Fill({ r.x, foot, r.width, 1 }, kWhite);
    const ScreenRect current { r.x + 1, foot + 2, 22, 37 };
    Bevel(current, kShadowGrey, kWhite);
    OutlinedBox({ current.x + 8, current.y + 19, 11, 11 }, line.background, kShadowGrey);
    OutlinedBox({ current.x + 3, current.y + 4, 11, 11 }, line.foreground, kShadowGrey);
    for (const auto& [swatch, colour] : PaintSwatchesOf({ r.x, foot, r.width, 1 })) {
        Fill(swatch, colour);
        Bevel(swatch, kShadowGrey, kWhite);
    }
}

// What is placed on the canvas after its picture, cut to the canvas: another picture, a white area or a
// selection's dotted frame.
void Painter::PaintPlacedOn(const ScreenRect& canvas, const PaintPlaced& placed, int zoom)
{
    // A negative width or height mirrors the picture (flipped horizontally or vertically) in its place.
    const bool mirrorX = placed.place.width < 0;
    const bool mirrorY = placed.place.height < 0;
    const int width = std::abs(placed.place.width);
    const int height = std::abs(placed.place.height);
    const ScreenRect at { canvas.x + placed.place.x * zoom, canvas.y + placed.place.y * zoom, width * zoom,
        height * zoom };
    cairo_save(m_cr);
    ClipTo(canvas);
    if (placed.name == kSelectionFrame) {
        const double dash[] = { 4 };
        cairo_set_dash(m_cr, dash, 1, 0);
        cairo_set_line_width(m_cr, 1);
        Colour(0, 0, 0);
        cairo_rectangle(m_cr, at.x + 0.5, at.y + 0.5, at.width - 1, at.height - 1);
        cairo_stroke(m_cr);
    } else if (placed.name.empty()) {
        Fill(at, kWhite);
    } else {
        PaintSample(canvas, at, PaintSampleOf(placed.name),
            { .zoom = zoom, .size = std::pair { width, height }, .mirrorX = mirrorX, .mirrorY = mirrorY });
    }
    cairo_restore(m_cr);
}

// The grid over the canvas, a line between every two of the picture's pixels.
void Painter::PaintGrid(const ScreenRect& canvas, int zoom)
{
    for (int at = zoom; at < std::max(canvas.width, canvas.height); at += zoom) {
        if (at < canvas.width)
            Fill({ canvas.x + at, canvas.y, 1, canvas.height }, kShadowGrey);
        if (at < canvas.height)
            Fill({ canvas.x, canvas.y + at, canvas.width, 1 }, kShadowGrey);
    }
}

// The canvas's sizing handles: at its right, its foot and its corner, where the work area shows them.
void Painter::PaintSizingHandles(const ScreenRect& canvas, const ScreenRect& work)
{
    const int right = canvas.x + canvas.width;
    const int bottom = canvas.y + canvas.height;
    for (const auto& [x, y] : { std::pair { right, canvas.y + canvas.height / 2 },
             std::pair { canvas.x + canvas.width / 2, bottom }, std::pair { right, bottom } })
        if (x < work.x + work.width && y < work.y + work.height)
            Fill({ x, y, 3, 3 }, RGB(0, 0, 128));
}

} // namespace mkcourse
