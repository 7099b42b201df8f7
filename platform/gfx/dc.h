#pragma once
// Device contexts: drawing with pens, brushes, fonts and bitmaps on a cairo image surface, with the pixel
// rules of the screens' drawing (lines leave out their last pixel, rectangles their right and bottom
// edge, no anti-aliasing except for text). The window layer makes contexts on window surfaces; memory
// contexts draw on the bitmap selected into them.

#include "platform/base/win_types.h"
#include "platform/gfx/font.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/rgn.h"

#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int MM_TEXT = 1;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

constexpr UINT DST_BITMAP = 0x0004;
constexpr UINT DSS_NORMAL = 0x0000;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Draws on a surface whose pixel (origin.x, origin.y) is the context's (0, 0), inside the clip (in
    // surface pixels; nullptr for the whole surface). The context holds a reference to the surface.
    void AttachSurface(cairo_surface_t* surface, POINT origin, const cairo_region_t* clip);
    // Draws where another context draws (same surface, origin and clip).
    void AttachSurfaceOf(const CDC& other);
    static CDC* FromHandle(CDC* dc) { return dc; }
    CDC* GetSafeHdc() { return this; }
    // A memory context: it draws on the bitmap selected into it (at first a 1 x 1 monochrome one).
    BOOL CreateCompatibleDC(CDC* reference);
    BOOL DeleteDC();

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_pen; }
    CBrush* GetCurrentBrush() const { return m_brush; }
    CFont* GetCurrentFont() const { return m_font; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    int SetMapMode(int mode);
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return m_polyFillMode; }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT& rc) { return Rectangle(rc.left, rc.top, rc.right, rc.bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const RECT& rc) { return Ellipse(rc.left, rc.top, rc.right, rc.bottom); }
    // Counter-clockwise from the ray through (x1, y1) to the ray through (x2, y2); equal points draw the
    // whole ellipse.
    BOOL Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    // Also leaves the background colour set to the colour, as the framework's helper does.
    void FillSolidRect(const RECT& rc, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(const RECT& rc, CBrush* brush);
    void FrameRect(const RECT& rc, CBrush* brush);
    void Draw3dRect(const RECT& rc, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);
    BOOL DrawState(CPoint pt, CSize size, const HBITMAP& bitmap, UINT flags, CBrush* brush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* bitmap, UINT flags, CBrush* brush = nullptr);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF color);

    BOOL TextOut(int x, int y, const char* text);
    // Returns the height of the text; DT_CALCRECT only measures, widening or heightening rc.
    int DrawText(const char* text, RECT* rc, UINT format);
    CSize GetTextExtent(const char* text) const;
    // Draws a laid-out text with its top-left corner at (x, y), in the text colour where the layout's own
    // attributes give none.
    BOOL DrawLayout(PangoLayout* layout, int x, int y);
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure() { return TRUE; }
    // The closed figures recorded between BeginPath and EndPath, in logical coordinates.
    const std::vector<std::vector<POINT>>& PathFigures() const { return m_figures; }

    // The clip's bounding box in logical coordinates.
    int GetClipBox(RECT* rc) const;
    int IntersectClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(int left, int top, int right, int bottom);

    cairo_surface_t* Surface() const { return m_surface; }
    POINT Origin() const { return m_origin; }

private:
    void Release();
    void ResetContext();
    bool HasPen() const;
    void SetSourceColor(COLORREF color);
    void PlotPixels(const std::vector<POINT>& pixels, COLORREF color);
    void ThinLine(POINT from, POINT to, std::vector<POINT>& pixels) const;
    void StrokePolyline(const std::vector<POINT>& points, bool closed);
    void FillPolygon(const std::vector<POINT>& points);
    void EllipsePath(int left, int top, int right, int bottom);
    // Calls op(devicePixel, x, y) for every pixel of the logical rectangle inside the clip.
    template <typename Op> void ForEachPixel(int x, int y, int width, int height, Op op);
    bool TargetIsMonochrome() const;
    void FillLayoutBackground(int x, int y, int width, int height);

    cairo_surface_t* m_surface { nullptr };
    cairo_t* m_cr { nullptr };
    cairo_region_t* m_clip { nullptr };
    POINT m_origin {};
    bool m_memory { false };
    CBitmap m_defaultBitmap;
    CBitmap* m_bitmap { nullptr };
    CPen* m_pen { nullptr };
    CBrush* m_brush { nullptr };
    CFont* m_font { nullptr };
    COLORREF m_textColor { 0 };
    COLORREF m_bkColor { RGB(255, 255, 255) };
    int m_bkMode { OPAQUE };
    int m_polyFillMode { ALTERNATE };
    POINT m_position {};
    bool m_inPath { false };
    std::vector<std::vector<POINT>> m_figures;
};

using HDC = CDC*;
