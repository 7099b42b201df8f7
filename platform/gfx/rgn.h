#pragma once
// Regions: sets of whole pixels, as windows use them for their shape (hit testing and painting clip to
// them) and device contexts for clipping. Polygons are filled by pixel centres, so the rectangle from
// (0,0) to (10,10) holds the pixels 0 to 9 on each axis, as a rectangle region does.

#include "platform/base/win_types.h"

#include <vector>

typedef struct _cairo_region cairo_region_t;
class CDC;

constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

class CRgn {
public:
    CRgn();
    ~CRgn();
    CRgn(const CRgn& other);
    CRgn& operator=(const CRgn& other);

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT& rect) { return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom); }
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // The union of rectangles (an image's opaque pixels, row by row).
    BOOL CreateFromRects(const std::vector<RECT>& rects);
    // The figures of the path the device context recorded between BeginPath and EndPath.
    BOOL CreateFromPath(CDC* dc);
    // Combines a and b into this region; returns the kind of the result.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int OffsetRgn(int dx, int dy);
    BOOL PtInRegion(int x, int y) const;
    int GetRgnBox(RECT* box) const;
    bool IsEmpty() const;

    // The rectangles that make the region, in rows from the top.
    std::vector<RECT> Rectangles() const;
    const cairo_region_t* Region() const { return m_region; }
    operator CRgn*() { return this; }

private:
    cairo_region_t* m_region { nullptr };
};

using HRGN = CRgn*;

// Fills polygons by pixel centres: the rectangles of the pixels inside the polygons with the fill rule.
std::vector<RECT> RasterizePolygons(const std::vector<std::vector<POINT>>& polygons, int fillMode);
