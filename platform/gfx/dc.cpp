/*
 * Draws figures, text and pixel copies on a cairo image surface, following the conventions of a
 * GDI device context. AttachSurface, called directly or through selecting a bitmap into a memory
 * context, must come before drawing takes effect; it sets the surface, the origin and the clip,
 * and ResetContext passes these on to the cairo context. Figures and text go through cairo or
 * Pango in logical coordinates, while the raster operations and pixel access write surface memory
 * through ForEachPixel, which adds the origin and applies the clip itself. Both routes share
 * m_clip, kept in surface pixels, so a change of clip has to reach both. The selected pen, brush,
 * font and colours stay in force until replaced.
 */
#include "platform/gfx/dc.h"

#include "platform/gfx/sys_colors.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Turns a COLORREF, red in the low byte, into a surface pixel, red in the third byte, with alpha
// full: 0x00563412 becomes 0xFF123456.
std::uint32_t ToPixel(COLORREF c)
{
    return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// The inverse of ToPixel; the alpha byte is dropped.
COLORREF FromPixel(std::uint32_t p) { return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p)); }

// The stride is in bytes and may exceed the width times four, so the row is found on the byte
// pointer before the cast. Nothing is checked here: callers keep x and y inside the surface and
// flush cairo first.
std::uint32_t* PixelAt(cairo_surface_t* surface, int x, int y)
{
    unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface)) + x;
}

cairo_region_t* SurfaceBounds(cairo_surface_t* surface)
{
    cairo_rectangle_int_t all { 0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface) };
    return cairo_region_create_rectangle(&all);
}

// The result of a ternary raster operation on one pixel (pattern, source, destination), for the
// operations the program uses.
std::uint32_t Rop(DWORD rop, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    // Works on all 32 bits, so the high byte of the result means nothing (an inverted or xored
    // alpha may be 0) and callers set it again. An operation not listed leaves the destination
    // colour as it was.
    switch (rop) {
    case SRCCOPY:
        return s;
    case SRCPAINT:
        return s | d;
    case SRCAND:
        return s & d;
    case SRCINVERT:
        return s ^ d;
    case SRCERASE:
        return s & ~d;
    case NOTSRCCOPY:
        return ~s;
    case PATCOPY:
        return p;
    case PATINVERT:
        return p ^ d;
    case DSTINVERT:
        return ~d;
    case BLACKNESS:
        return 0;
    case WHITENESS:
        return 0xFFFFFF;
    default:
        return d;
    }
}

// Operations that Rop doesn't know count as using a source, so BitBlt asks for a valid source for
// them too.
bool UsesSource(DWORD rop)
{
    return rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS;
}

// Removes the mnemonic marks of a label ("&File" shows "File" with F underlined; "&&" shows "&").
std::string StripPrefix(const std::string& text, int& underlined)
{
    // The underlined position is a byte offset into the stripped text, or -1 for none: "Save &As"
    // gives "Save As" and 5. Only the first mark counts, and an ampersand at the very end is kept
    // as text.
    std::string out;
    underlined = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && underlined < 0)
                underlined = int(out.size());
        }
        out += text[i];
    }
    return out;
}

} // namespace

// Starts with stock objects selected, so that drawing works before the caller selects its own.
// There is no surface yet.
CDC::CDC()
{
    m_pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    m_brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    m_font = static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT));
}

CDC::~CDC() { Release(); }

// Drops the context's own references and clears the pointers, so a second call, as when the
// destructor follows DeleteDC, does nothing.
void CDC::Release()
{
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
    if (m_clip)
        cairo_region_destroy(m_clip);
    m_cr = nullptr;
    m_surface = nullptr;
    m_clip = nullptr;
}

void CDC::AttachSurface(cairo_surface_t* surface, POINT origin, const cairo_region_t* clip)
{
    Release();
    m_surface = cairo_surface_reference(surface);
    m_origin = origin;
    // The clip is copied, so the caller keeps ownership of its own region.
    m_clip = clip ? cairo_region_copy(clip) : SurfaceBounds(surface);
    cairo_region_t* bounds = SurfaceBounds(surface);
    // Cutting the clip to the surface is what lets ForEachPixel and GetPixel reach memory without
    // a bounds check. Later changes to the clip only shrink it, so this stays true.
    cairo_region_intersect(m_clip, bounds);
    cairo_region_destroy(bounds);
    m_cr = cairo_create(m_surface);
    ResetContext();
}

void CDC::AttachSurfaceOf(const CDC& other)
{
    if (other.m_surface)
        AttachSurface(other.m_surface, other.m_origin, other.m_clip);
}

// Rebuilds the cairo state from m_clip and m_origin; needed after each change to either, since
// cairo keeps its own copy of the clip. Needs a live m_cr and m_clip.
void CDC::ResetContext()
{
    // The clip is in surface pixels, so it must be laid down under the identity matrix, before the
    // translation by the origin. The other way round it would be shifted by the origin.
    cairo_identity_matrix(m_cr);
    cairo_reset_clip(m_cr);
    int count = cairo_region_num_rectangles(m_clip);
    for (int i = 0; i < count; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(m_clip, i, &r);
        cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
    }
    // With an empty region no rectangle was added, and clipping to the empty path shuts out all
    // drawing, as it should.
    cairo_clip(m_cr);
    cairo_translate(m_cr, m_origin.x, m_origin.y);
    // No smoothing, for text as for figures: the screens' small 宋体 is drawn in whole pixels.
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(m_cr, options);
    cairo_font_options_destroy(options);
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    // Set before selecting, because SelectObject refuses bitmaps in a context that isn't a memory
    // one. With the default bitmap selected here, the caller's first SelectObject returns it as
    // the old bitmap, which can be selected back later.
    m_memory = true;
    m_defaultBitmap.CreateBitmap(1, 1, 1, 1);
    SelectObject(&m_defaultBitmap);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    Release();
    m_bitmap = nullptr;
    return TRUE;
}

// Returns the pen selected before, for the caller to put back. Null changes nothing. The context
// keeps the bare pointer, so the object must live as long as it is selected; brushes, fonts and
// bitmaps follow the same rule.
CPen* CDC::SelectObject(CPen* pen)
{
    CPen* old = m_pen;
    if (pen)
        m_pen = pen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_brush;
    if (brush)
        m_brush = brush;
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* old = m_font;
    // Null is refused here because the text methods use m_font without checking it.
    if (font)
        m_font = font;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Null also tells the caller that nothing was selected: a window's context, or a bitmap
    // without a handle, leaves the selection alone.
    if (!m_memory || !bitmap || !bitmap->GetSafeHandle())
        return nullptr;
    CBitmap* old = m_bitmap;
    m_bitmap = bitmap;
    // Attaching afresh puts the origin back to (0, 0) and the clip to the whole bitmap, so
    // clipping done for the previous bitmap is lost.
    AttachSurface(bitmap->GetSafeHandle()->Surface(), POINT {}, nullptr);
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    // The kind picks the overload, so the static casts rely on GetKind matching the object's real
    // class.
    switch (object->GetKind()) {
    case CGdiObject::Kind::Pen:
        return SelectObject(static_cast<CPen*>(object));
    case CGdiObject::Kind::Brush:
        return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Font:
        return SelectObject(static_cast<CFont*>(object));
    case CGdiObject::Kind::Bitmap:
        return SelectObject(static_cast<CBitmap*>(object));
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(GetStockObject(index)); }

// These setters hand back the previous value, so callers can save and restore it.
COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_textColor, color); }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_bkColor, color); }
int CDC::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }
// Logical units are pixels whatever mode is asked for.
int CDC::SetMapMode(int) { return MM_TEXT; }
int CDC::SetPolyFillMode(int mode) { return std::exchange(m_polyFillMode, mode); }

bool CDC::HasPen() const { return m_pen && m_pen->Style() != PS_NULL; }

void CDC::SetSourceColor(COLORREF c)
{
    cairo_set_source_rgb(m_cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void CDC::PlotPixels(const std::vector<POINT>& pixels, COLORREF color)
{
    if (!m_cr || pixels.empty())
        return;
    // The pixels form one path filled once. Under cairo's default winding rule a pixel listed
    // twice is still painted; an even-odd fill would cancel it out.
    for (const POINT& p : pixels)
        cairo_rectangle(m_cr, p.x, p.y, 1, 1);
    SetSourceColor(color);
    cairo_fill(m_cr);
}

// Bresenham's line from one point towards the other, leaving out the last point.
void CDC::ThinLine(POINT from, POINT to, std::vector<POINT>& pixels) const
{
    int dx = std::abs(to.x - from.x);
    int dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1;
    int sy = from.y < to.y ? 1 : -1;
    // The error term holds both axes' deviation, and each step may move x, y or both. From (0, 0)
    // to (3, 1) it starts at 3 - 1 = 2 and yields (0, 0), (1, 0), (2, 1), stopping at (3, 1)
    // without adding it. Equal points yield nothing.
    int error = dx + dy;
    POINT p = from;
    while (p.x != to.x || p.y != to.y) {
        pixels.push_back(p);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

void CDC::StrokePolyline(const std::vector<POINT>& points, bool closed)
{
    if (!m_cr || !HasPen() || points.size() < 2)
        return;
    // Thin pens are plotted pixel by pixel. As each segment leaves out its last point and the next
    // one starts there, a closed outline has its corners plotted once, and an open one lacks only
    // its final point.
    if (m_pen->Width() <= 1) {
        std::vector<POINT> pixels;
        for (size_t i = 0; i + 1 < points.size(); ++i)
            ThinLine(points[i], points[i + 1], pixels);
        if (closed)
            ThinLine(points.back(), points.front(), pixels);
        PlotPixels(pixels, m_pen->Color());
        return;
    }
    cairo_new_path(m_cr);
    // Half a pixel puts the line's middle on pixel centres. Round caps make a wide line cover both
    // of its end points, unlike a thin one.
    cairo_move_to(m_cr, points[0].x + 0.5, points[0].y + 0.5);
    for (size_t i = 1; i < points.size(); ++i)
        cairo_line_to(m_cr, points[i].x + 0.5, points[i].y + 0.5);
    if (closed)
        cairo_close_path(m_cr);
    cairo_set_line_width(m_cr, m_pen->Width());
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    SetSourceColor(m_pen->Color());
    cairo_stroke(m_cr);
}

void CDC::FillPolygon(const std::vector<POINT>& points)
{
    if (!m_cr || !m_brush || m_brush->IsHollow() || points.size() < 3)
        return;
    // The polygon is first turned into whole-pixel rectangles, with the polygon fill mode deciding
    // which overlapping parts count as inside.
    for (const RECT& r : RasterizePolygons({ points }, m_polyFillMode))
        cairo_rectangle(m_cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    SetSourceColor(m_brush->Color());
    cairo_fill(m_cr);
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old(m_position);
    m_position = POINT { x, y };
    // Inside a path each move opens a new figure; outside it only the position changes.
    if (m_inPath)
        m_figures.push_back({ m_position });
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    POINT to { x, y };
    if (m_inPath) {
        // A line drawn in a path before any MoveTo starts its figure at the current position, so
        // the first point isn't lost.
        if (m_figures.empty())
            m_figures.push_back({ m_position });
        m_figures.back().push_back(to);
    } else {
        StrokePolyline({ m_position, to }, false);
    }
    m_position = to;
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    if (m_inPath) {
        // The points become a figure of their own, and the current position isn't moved, in a path
        // or out of it.
        m_figures.emplace_back(points, points + count);
        return TRUE;
    }
    StrokePolyline(std::vector<POINT>(points, points + count), false);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    std::vector<POINT> polygon(points, points + count);
    // Filled first, so that the outline lies over the edge of the fill. With two points the fill
    // is skipped and only the outline is drawn.
    FillPolygon(polygon);
    StrokePolyline(polygon, true);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_cr)
        return FALSE;
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (m_brush && !m_brush->IsHollow()) {
        // Without a pen the figure is one pixel smaller each way: a box from 0 to 10 fills columns
        // 0 to 8. With a pen the fill covers 0 to 9, and the outline then takes columns 0 and 9.
        int shrink = HasPen() ? 0 : 1;
        cairo_rectangle(m_cr, left, top, right - left - shrink, bottom - top - shrink);
        SetSourceColor(m_brush->Color());
        cairo_fill(m_cr);
    }
    if (HasPen() && right - left > 0 && bottom - top > 0)
        StrokePolyline({ { left, top }, { right - 1, top }, { right - 1, bottom - 1 }, { left, bottom - 1 } }, true);
    return TRUE;
}

void CDC::EllipsePath(int left, int top, int right, int bottom)
{
    // The curve runs through the centres of the box's outermost pixels: for 0 to 11 the radius is
    // 5 and the centre 5.5, so it spans 0.5 to 10.5.
    double rx = (right - left - 1) / 2.0;
    double ry = (bottom - top - 1) / 2.0;
    cairo_new_path(m_cr);
    cairo_save(m_cr);
    cairo_translate(m_cr, left + 0.5 + rx, top + 0.5 + ry);
    // A floor on the radii, since a zero scale can't be inverted and would put the cairo context
    // in an error state.
    cairo_scale(m_cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * kPi);
    // The scale is undone while the path stays, so a later stroke has the pen's width and isn't
    // stretched with the ellipse.
    cairo_restore(m_cr);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (!m_cr)
        return FALSE;
    EllipsePath(left, top, right, bottom);
    if (m_brush && !m_brush->IsHollow()) {
        SetSourceColor(m_brush->Color());
        cairo_fill_preserve(m_cr);
    }
    if (HasPen()) {
        cairo_set_line_width(m_cr, m_pen->Width());
        SetSourceColor(m_pen->Color());
        cairo_stroke(m_cr);
    }
    // The fill kept the path for the pen; with no pen it would still be there and join the next
    // figure drawn.
    cairo_new_path(m_cr);
    return TRUE;
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (!m_cr || !HasPen())
        return FALSE;
    double rx = std::max((right - left - 1) / 2.0, 0.01);
    double ry = std::max((bottom - top - 1) / 2.0, 0.01);
    double cx = left + 0.5 + rx;
    double cy = top + 0.5 + ry;
    // Offsets are divided by the radii because the arc is drawn as a unit circle under a scale;
    // the angles are those of that circle. The points need only give a direction, not lie on the
    // ellipse.
    double start = std::atan2((y1 - cy) / ry, (x1 - cx) / rx);
    double end = std::atan2((y2 - cy) / ry, (x2 - cx) / rx);
    // Equal angles would give an empty arc, so a full turn is asked for.
    if (x1 == x2 && y1 == y2)
        end = start - 2 * kPi;
    cairo_new_path(m_cr);
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, rx, ry);
    // Counter-clockwise on the screen is the negative direction in cairo's y-down space.
    cairo_arc_negative(m_cr, 0, 0, 1, start, end);
    cairo_restore(m_cr);
    cairo_set_line_width(m_cr, m_pen->Width());
    SetSourceColor(m_pen->Color());
    cairo_stroke(m_cr);
    return TRUE;
}

void CDC::FillSolidRect(const RECT& rc, COLORREF color)
{
    // Done before the surface check, so the background colour changes even when there is nothing
    // to draw on.
    SetBkColor(color);
    if (!m_cr)
        return;
    cairo_rectangle(m_cr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    SetSourceColor(color);
    cairo_fill(m_cr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // A negative size extends to the left or upwards: x = 10 with cx = -1 covers column 9 alone.
    // Draw3dRect relies on this.
    RECT rc { std::min(x, x + cx), std::min(y, y + cy), std::max(x, x + cx), std::max(y, y + cy) };
    FillSolidRect(rc, color);
}

void CDC::FillRect(const RECT& rc, CBrush* brush)
{
    if (!m_cr || !brush || brush->IsHollow())
        return;
    cairo_rectangle(m_cr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    SetSourceColor(brush->Color());
    cairo_fill(m_cr);
}

void CDC::FrameRect(const RECT& rc, CBrush* brush)
{
    if (!brush || rc.right <= rc.left || rc.bottom <= rc.top)
        return;
    // Four strips one pixel thick, all inside rc; FillRect checks for a surface and a hollow
    // brush.
    FillRect(RECT { rc.left, rc.top, rc.right, rc.top + 1 }, brush);
    FillRect(RECT { rc.left, rc.bottom - 1, rc.right, rc.bottom }, brush);
    FillRect(RECT { rc.left, rc.top, rc.left + 1, rc.bottom }, brush);
    FillRect(RECT { rc.right - 1, rc.top, rc.right, rc.bottom }, brush);
}

void CDC::Draw3dRect(const RECT& rc, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left strips stop one pixel short, so the top-right and bottom-left corners take
    // the second colour. For a 10 x 5 box at (0, 0) the top covers columns 0 to 8, and the right
    // edge is column 9 in full height. The background colour ends up as bottomRight.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

template <typename Op> void CDC::ForEachPixel(int x, int y, int width, int height, Op op)
{
    if (!m_surface)
        return;
    // The rectangle is moved to surface pixels to meet the clip, and op gets logical coordinates
    // back, so callers can index their own data by them.
    cairo_rectangle_int_t area { x + m_origin.x, y + m_origin.y, width, height };
    cairo_region_t* region = cairo_region_create_rectangle(&area);
    cairo_region_intersect(region, m_clip);
    // Cairo must finish pending drawing before its memory is touched, and be told afterwards that
    // the pixels changed; without this pair it could work from stale contents.
    cairo_surface_flush(m_surface);
    int count = cairo_region_num_rectangles(region);
    for (int i = 0; i < count; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, i, &r);
        for (int py = r.y; py < r.y + r.height; ++py) {
            std::uint32_t* row = PixelAt(m_surface, 0, py);
            for (int px = r.x; px < r.x + r.width; ++px)
                op(row + px, px - m_origin.x, py - m_origin.y);
        }
    }
    cairo_region_destroy(region);
    cairo_surface_mark_dirty(m_surface);
}

// Contexts without a selected bitmap, such as window ones, count as colour. A selected bitmap must
// keep its handle while it is selected.
bool CDC::TargetIsMonochrome() const { return m_bitmap && m_bitmap->GetSafeHandle()->IsMonochrome(); }

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    // A negative size is turned round: x = 10, width = -4 becomes x = 6, width = 4, covering
    // columns 6 to 9.
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    if ((rop == PATCOPY || rop == PATINVERT) && (!m_brush || m_brush->IsHollow()))
        return TRUE;
    std::uint32_t pattern = m_brush ? ToPixel(m_brush->Color()) : 0;
    // Alpha is set again, as inverting or xoring would clear it.
    ForEachPixel(x, y, width, height, [&](std::uint32_t* d, int, int) { *d = 0xFF000000u | Rop(rop, pattern, 0, *d); });
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop)
{
    if (!UsesSource(rop))
        return PatBlt(x, y, width, height, rop);
    if (!source || !source->m_surface || !m_surface || width <= 0 || height <= 0)
        return FALSE;
    // The source pixels are read first, so a copy within one surface reads what was there before.
    cairo_surface_t* src = source->m_surface;
    cairo_surface_flush(src);
    int srcWidth = cairo_image_surface_get_width(src);
    int srcHeight = cairo_image_surface_get_height(src);
    // Source pixels outside the source surface stay 0, so they take part in the operation as
    // black. Colours are held as 24 bits here, without alpha, to compare equal with the masked
    // colours below.
    std::vector<std::uint32_t> pixels(size_t(width) * size_t(height), 0);
    for (int row = 0; row < height; ++row) {
        // Reading adds the source's origin but not its clip; only the destination is clipped.
        int py = sy + row + source->m_origin.y;
        if (py < 0 || py >= srcHeight)
            continue;
        const std::uint32_t* line = PixelAt(src, 0, py);
        for (int col = 0; col < width; ++col) {
            int px = sx + col + source->m_origin.x;
            if (px >= 0 && px < srcWidth)
                pixels[size_t(row) * size_t(width) + size_t(col)] = line[px] & 0xFFFFFF;
        }
    }
    bool fromMono = source->TargetIsMonochrome();
    bool toMono = TargetIsMonochrome();
    std::uint32_t white = 0xFFFFFF;
    std::uint32_t sourceBk = ToPixel(source->m_bkColor) & 0xFFFFFF;
    std::uint32_t text = ToPixel(m_textColor) & 0xFFFFFF;
    std::uint32_t bk = ToPixel(m_bkColor) & 0xFFFFFF;
    std::uint32_t pattern = m_brush && !m_brush->IsHollow() ? ToPixel(m_brush->Color()) & 0xFFFFFF : 0;
    if (rop == SRCCOPY && !fromMono && !toMono) {
        // The common plain copy, without choosing the operation and the colours at every pixel.
        ForEachPixel(x, y, width, height, [&](std::uint32_t* d, int lx, int ly) {
            *d = 0xFF000000u | pixels[size_t(ly - y) * size_t(width) + size_t(lx - x)];
        });
        return TRUE;
    }
    ForEachPixel(x, y, width, height, [&](std::uint32_t* d, int lx, int ly) {
        std::uint32_t s = pixels[size_t(ly - y) * size_t(width) + size_t(lx - x)];
        // Two-colour bitmaps meet colour ones through the text and background colours.
        if (fromMono && !toMono)
            s = s == white ? bk : text;
        else if (toMono && !fromMono)
            s = s == sourceBk ? white : 0;
        std::uint32_t out = Rop(rop, pattern, s, *d) & 0xFFFFFF;
        // Keeps a two-colour bitmap's pixels strictly black or white, whatever the operation gave.
        if (toMono)
            out = out == white ? white : 0;
        *d = 0xFF000000u | out;
    });
    return TRUE;
}

BOOL CDC::DrawState(CPoint pt, CSize size, const HBITMAP& bitmap, UINT, CBrush*)
{
    if (!bitmap || !m_cr)
        return FALSE;
    // A size of zero or less means the bitmap's own. The size can only crop the picture: 50 x 50
    // shows the top-left part of a larger bitmap, and 500 x 500 doesn't stretch a smaller one.
    int width = size.cx > 0 ? size.cx : bitmap->Width();
    int height = size.cy > 0 ? size.cy : bitmap->Height();
    cairo_save(m_cr);
    cairo_rectangle(m_cr, pt.x, pt.y, std::min(width, bitmap->Width()), std::min(height, bitmap->Height()));
    cairo_clip(m_cr);
    // Over what is there: an opaque bitmap replaces it, a keyed one (Bitmap::CreateKeyed) keeps it where
    // it is transparent.
    cairo_set_source_surface(m_cr, bitmap->Surface(), pt.x, pt.y);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
    cairo_paint(m_cr);
    // Brings back the earlier clip, source and operator, which later drawing depends on.
    cairo_restore(m_cr);
    return TRUE;
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* bitmap, UINT flags, CBrush* brush)
{
    return bitmap ? DrawState(pt, size, bitmap->GetSafeHandle(), flags, brush) : FALSE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_surface || !cairo_region_contains_point(m_clip, x + m_origin.x, y + m_origin.y))
        return CLR_INVALID;
    cairo_surface_flush(m_surface);
    return FromPixel(*PixelAt(m_surface, x + m_origin.x, y + m_origin.y));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    // Set only when the pixel passes the clip, so a clipped pixel or a missing surface gives
    // CLR_INVALID.
    bool inside = false;
    ForEachPixel(x, y, 1, 1, [&](std::uint32_t* d, int, int) {
        *d = ToPixel(color);
        inside = true;
    });
    return inside ? color : CLR_INVALID;
}

// Fills behind text in opaque mode. It replaces cairo's source colour and uses up the path, so
// callers set the text colour and position after it. They also check m_cr beforehand.
void CDC::FillLayoutBackground(int x, int y, int width, int height)
{
    if (m_bkMode != OPAQUE)
        return;
    cairo_rectangle(m_cr, x, y, width, height);
    SetSourceColor(m_bkColor);
    cairo_fill(m_cr);
}

BOOL CDC::TextOut(int x, int y, const char* text)
{
    if (!m_cr || !text)
        return FALSE;
    PangoLayout* layout = pango_cairo_create_layout(m_cr);
    m_font->ApplyTo(layout);
    pango_layout_set_text(layout, text, -1);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    FillLayoutBackground(x, y, width, height);
    SetSourceColor(m_textColor);
    cairo_move_to(m_cr, x, y);
    pango_cairo_show_layout(m_cr, layout);
    g_object_unref(layout);
    return TRUE;
}

int CDC::DrawText(const char* text, RECT* rc, UINT format)
{
    if (!text || !rc)
        return 0;
    int underlined = -1;
    std::string shown = (format & DT_NOPREFIX) ? std::string(text) : StripPrefix(text, underlined);
    // Line breaks become blanks byte for byte, so the underlined offset still fits.
    if (format & DT_SINGLELINE)
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // Without a surface the text can still be measured, on a throwaway 1 x 1 surface.
    cairo_surface_t* scratch = m_cr ? nullptr : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = m_cr ? m_cr : cairo_create(scratch);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    m_font->ApplyTo(layout);
    pango_layout_set_text(layout, shown.c_str(), -1);
    if (underlined >= 0) {
        // Works on a copy, so attributes already on the layout survive beside the underline.
        PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(layout));
        if (!attributes)
            attributes = pango_attr_list_new();
        PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        underline->start_index = guint(underlined);
        // Pango counts in bytes, so the range must end at the next UTF-8 character: one byte for a
        // Latin letter, three for a common Chinese character.
        underline->end_index = guint(g_utf8_next_char(shown.c_str() + underlined) - shown.c_str());
        pango_attr_list_insert(attributes, underline);
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    int boxWidth = rc->right - rc->left;
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && boxWidth > 0) {
        // Pango measures in 1/1024 pixel, so a 100-pixel box is 102400.
        pango_layout_set_width(layout, boxWidth * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    if (format & DT_CALCRECT) {
        // With word breaking the box never gets narrower: 40 pixels of text in a 100-pixel box
        // leaves 100, whereas without it the width becomes 40.
        rc->right = rc->left + std::max(width, (format & DT_WORDBREAK) ? boxWidth : 0);
        rc->bottom = rc->top + height;
    } else if (m_cr) {
        int x = rc->left;
        if (format & DT_CENTER)
            x = rc->left + (boxWidth - width) / 2;
        else if (format & DT_RIGHT)
            x = rc->right - width;
        int y = rc->top;
        // Vertical placing applies to single-line text only; other text starts at the top.
        if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
            y = rc->top + (rc->bottom - rc->top - height) / 2;
        else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
            y = rc->bottom - height;
        cairo_save(m_cr);
        if (!(format & DT_NOCLIP)) {
            cairo_rectangle(m_cr, rc->left, rc->top, boxWidth, rc->bottom - rc->top);
            cairo_clip(m_cr);
        }
        FillLayoutBackground(x, y, width, height);
        SetSourceColor(m_textColor);
        cairo_move_to(m_cr, x, y);
        pango_cairo_show_layout(m_cr, layout);
        cairo_restore(m_cr);
    }
    g_object_unref(layout);
    // Only the throwaway context is destroyed here; otherwise cr is m_cr, which the object still
    // owns.
    if (scratch) {
        cairo_destroy(cr);
        cairo_surface_destroy(scratch);
    }
    return height;
}

BOOL CDC::DrawLayout(PangoLayout* layout, int x, int y)
{
    if (!m_cr || !layout)
        return FALSE;
    // The layout may have been made for another context, so it is refitted to this one's
    // transformation and font options. No background is filled, even in opaque mode.
    pango_cairo_update_layout(m_cr, layout);
    SetSourceColor(m_textColor);
    cairo_move_to(m_cr, x, y);
    pango_cairo_show_layout(m_cr, layout);
    return TRUE;
}

CSize CDC::GetTextExtent(const char* text) const { return CSize(m_font->MeasureText(text ? text : "")); }

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics)
        return FALSE;
    *metrics = m_font->Metrics();
    return TRUE;
}

BOOL CDC::BeginPath()
{
    // From here MoveTo, LineTo and Polyline record into m_figures instead of drawing, until
    // EndPath or AbortPath.
    m_inPath = true;
    m_figures.clear();
    return TRUE;
}

BOOL CDC::EndPath()
{
    // The figures are kept for PathFigures until the next BeginPath or AbortPath clears them.
    m_inPath = false;
    return TRUE;
}

BOOL CDC::AbortPath()
{
    m_inPath = false;
    m_figures.clear();
    return TRUE;
}

int CDC::GetClipBox(RECT* rc) const
{
    if (!rc)
        return ERROR;
    if (!m_clip) {
        *rc = RECT {};
        return NULLREGION;
    }
    cairo_rectangle_int_t extents;
    // Taking off the origin gives logical coordinates: surface columns 50 to 150 with origin 30
    // give 20 to 120.
    cairo_region_get_extents(m_clip, &extents);
    *rc = RECT { extents.x - m_origin.x, extents.y - m_origin.y, extents.x + extents.width - m_origin.x,
        extents.y + extents.height - m_origin.y };
    return cairo_region_is_empty(m_clip) ? NULLREGION : COMPLEXREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    if (!m_clip)
        return ERROR;
    cairo_rectangle_int_t r { left + m_origin.x, top + m_origin.y, right - left, bottom - top };
    cairo_region_intersect_rectangle(m_clip, &r);
    // The region alone governs ForEachPixel; cairo's own clip must be rebuilt to match.
    ResetContext();
    return cairo_region_is_empty(m_clip) ? NULLREGION : COMPLEXREGION;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    if (!m_clip)
        return ERROR;
    cairo_rectangle_int_t r { left + m_origin.x, top + m_origin.y, right - left, bottom - top };
    cairo_region_subtract_rectangle(m_clip, &r);
    ResetContext();
    // Any clip that isn't empty is reported as COMPLEXREGION, even a single rectangle, so callers
    // can only tell empty from not empty.
    return cairo_region_is_empty(m_clip) ? NULLREGION : COMPLEXREGION;
}
