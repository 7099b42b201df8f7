/*
 * Builds pixel regions from shapes and keeps them as cairo regions. Curved and polygonal shapes
 * are first cut into rectangles one pixel high, which a shared helper unites into a new region; a
 * plain rectangle goes to that helper directly. Each object owns its cairo region, so every
 * operation that builds a new one destroys the old one. Right and bottom edges are exclusive
 * throughout.
 */
#include "platform/gfx/rgn.h"

#include "platform/gfx/dc.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Where an edge meets the centre line of a pixel row: winding is 1 for an edge running down the
// screen, -1 for one running up.
struct Crossing {
    double x;
    int winding;
};

// The caller owns the result. Rectangles may overlap or repeat, since a union counts a pixel once.
cairo_region_t* RegionOf(const std::vector<RECT>& rects)
{
    cairo_region_t* region = cairo_region_create();
    for (const RECT& r : rects) {
        cairo_rectangle_int_t rect { r.left, r.top, r.right - r.left, r.bottom - r.top };
        cairo_region_union_rectangle(region, &rect);
    }
    return region;
}

} // namespace

// Works row by row: collects the edges that cross the row's centre line, sorts them by x and fills
// the spans the rule calls inside. Without points, top stays above bottom and no row is visited.
std::vector<RECT> RasterizePolygons(const std::vector<std::vector<POINT>>& polygons, int fillMode)
{
    std::vector<RECT> rows;
    int top = INT32_MAX;
    int bottom = INT32_MIN;
    for (const auto& polygon : polygons)
        for (const POINT& p : polygon) {
            top = std::min(top, int(p.y));
            bottom = std::max(bottom, int(p.y));
        }
    for (int y = top; y < bottom; ++y) {
        double cy = y + 0.5;
        std::vector<Crossing> crossings;
        for (const auto& polygon : polygons) {
            for (size_t i = 0; i < polygon.size(); ++i) {
                POINT a = polygon[i];
                // The last point joins the first, so a figure need not repeat its start.
                POINT b = polygon[(i + 1) % polygon.size()];
                if (a.y == b.y || cy < std::min(a.y, b.y) || cy >= std::max(a.y, b.y))
                    continue;
                // For the triangle (0,0), (10,0), (0,10), row 0 has cy 0.5 and its slanted edge
                // gives 10 + 0.5 * -10 / 10 = 9.5.
                double x = a.x + (cy - a.y) * double(b.x - a.x) / double(b.y - a.y);
                crossings.push_back({ x, b.y > a.y ? 1 : -1 });
            }
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            // Where two squares of the same direction overlap the count is 2: inside for WINDING,
            // a hole for ALTERNATE.
            winding += fillMode == WINDING ? crossings[i].winding : 1;
            bool inside = fillMode == WINDING ? winding != 0 : (winding % 2) != 0;
            if (!inside)
                continue;
            // Pixels whose centre lies between the two crossings.
            int from = int(std::ceil(crossings[i].x - 0.5));
            // A centre on the left crossing is in, one on the right crossing is out, so shapes
            // sharing an edge never share a pixel. Crossings at 0 and 9.5 give from 0 and to 9:
            // pixels 0 to 8.
            int to = int(std::ceil(crossings[i + 1].x - 0.5));
            if (to > from)
                rows.push_back(RECT { from, y, to, y + 1 });
        }
    }
    return rows;
}

CRgn::CRgn()
    : m_region(cairo_region_create())
{
}

CRgn::~CRgn() { cairo_region_destroy(m_region); }

CRgn::CRgn(const CRgn& other)
    : m_region(cairo_region_copy(other.m_region))
{
}

CRgn& CRgn::operator=(const CRgn& other)
{
    // Assigning a region to itself would otherwise destroy the source before it is copied.
    if (this != &other) {
        cairo_region_destroy(m_region);
        m_region = cairo_region_copy(other.m_region);
    }
    return *this;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    cairo_region_destroy(m_region);
    m_region = RegionOf(
        { RECT { std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom) } });
    return TRUE;
}

// Unlike the rectangle, the corners are not put in order: a reversed or empty box gives an empty
// region.
BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    std::vector<RECT> rows;
    double cx = (left + right) / 2.0;
    double cy = (top + bottom) / 2.0;
    double rx = (right - left) / 2.0;
    double ry = (bottom - top) / 2.0;
    for (int y = top; y < bottom && rx > 0 && ry > 0; ++y) {
        double dy = (y + 0.5 - cy) / ry;
        if (dy * dy >= 1)
            continue;
        // Half the ellipse's width at this row's centre. In a 4 by 4 box, row 0 has dy -0.75 and
        // half about 1.32, which fills pixels 1 and 2; row 1 fills 0 to 3.
        double half = rx * std::sqrt(1 - dy * dy);
        int from = int(std::ceil(cx - half - 0.5));
        int to = int(std::ceil(cx + half - 0.5));
        if (to > from)
            rows.push_back(RECT { from, y, to, y + 1 });
    }
    cairo_region_destroy(m_region);
    m_region = RegionOf(rows);
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    // A refusal comes before the destroy, so the old region stays.
    if (!points || count < 3)
        return FALSE;
    cairo_region_destroy(m_region);
    m_region = RegionOf(RasterizePolygons({ std::vector<POINT>(points, points + count) }, fillMode));
    return TRUE;
}

BOOL CRgn::CreateFromRects(const std::vector<RECT>& rects)
{
    cairo_region_destroy(m_region);
    m_region = RegionOf(rects);
    return TRUE;
}

BOOL CRgn::CreateFromPath(CDC* dc)
{
    if (!dc || dc->PathFigures().empty())
        return FALSE;
    cairo_region_destroy(m_region);
    m_region = RegionOf(RasterizePolygons(dc->PathFigures(), dc->GetPolyFillMode()));
    // The path is dropped only once its figures are rasterized; a refused call leaves it alone.
    dc->AbortPath();
    return TRUE;
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!a || (!b && mode != RGN_COPY))
        return ERROR;
    // Working on a copy lets this region also be a or b, and leaves it unchanged when the mode is
    // unknown.
    cairo_region_t* result = cairo_region_copy(a->m_region);
    switch (mode) {
    case RGN_AND:
        cairo_region_intersect(result, b->m_region);
        break;
    case RGN_OR:
        cairo_region_union(result, b->m_region);
        break;
    case RGN_XOR:
        cairo_region_xor(result, b->m_region);
        break;
    case RGN_DIFF:
        cairo_region_subtract(result, b->m_region);
        break;
    case RGN_COPY:
        break;
    default:
        cairo_region_destroy(result);
        return ERROR;
    }
    cairo_region_destroy(m_region);
    m_region = result;
    if (IsEmpty())
        return NULLREGION;
    return cairo_region_num_rectangles(m_region) == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CRgn::OffsetRgn(int dx, int dy)
{
    cairo_region_translate(m_region, dx, dy);
    return IsEmpty() ? NULLREGION : COMPLEXREGION;
}

BOOL CRgn::PtInRegion(int x, int y) const { return cairo_region_contains_point(m_region, x, y) ? TRUE : FALSE; }

int CRgn::GetRgnBox(RECT* box) const
{
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(m_region, &extents);
    if (box)
        *box = RECT { extents.x, extents.y, extents.x + extents.width, extents.y + extents.height };
    return IsEmpty() ? NULLREGION : COMPLEXREGION;
}

bool CRgn::IsEmpty() const { return cairo_region_is_empty(m_region); }

std::vector<RECT> CRgn::Rectangles() const
{
    std::vector<RECT> out;
    int count = cairo_region_num_rectangles(m_region);
    for (int i = 0; i < count; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(m_region, i, &r);
        out.push_back(RECT { r.x, r.y, r.x + r.width, r.y + r.height });
    }
    return out;
}
