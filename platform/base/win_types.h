/*
 * Gives the code Windows' types at fixed widths, with inline helpers that pack words, colours and
 * coordinates and compute with rectangles. The integer types keep their 32 bits even where long
 * has 64, while WPARAM, LPARAM and LRESULT are as wide as a pointer, which is why the packing
 * helpers take care of the sign. The C-prefixed classes derive from the plain records, add no
 * fields and forward rectangle work to the free functions.
 */
#pragma once
// The Windows scalar types, geometry records and handle types the trainer's code is written in, with
// Win32's sizes and values, so that message packing and stored numbers keep their meaning.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using COLORREF = DWORD;
using LPCSTR = const char*;
using LPSTR = char*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Handles are opaque numbers, as on Windows: the layer that owns the objects maps them.
struct HWND__;
using HWND = HWND__*;
// Each handle points to a struct of its own that is only declared, so the compiler refuses a menu
// handle where a window handle is wanted.
struct HMENU__;
using HMENU = HMENU__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
struct HHOOK__;
using HHOOK = HHOOK__*;

struct POINT {
    LONG x { 0 };
    LONG y { 0 };
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    LONG cx { 0 };
    LONG cy { 0 };
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
    LONG left { 0 };
    LONG top { 0 };
    LONG right { 0 };
    LONG bottom { 0 };
    friend bool operator==(const RECT&, const RECT&) = default;
};

// Red is the lowest byte: RGB(255, 128, 0) is 0x000080FF.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16); }
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

constexpr WORD LOWORD(UINT_PTR v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(UINT_PTR v) { return WORD((v >> 16) & 0xFFFF); }
// A hi of 0x8000 or more gives a negative LONG.
constexpr LONG MAKELONG(WORD lo, WORD hi) { return LONG(DWORD(lo) | (DWORD(hi) << 16)); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return LPARAM(MAKELONG(lo, hi)); }
// The step through DWORD keeps the upper half of a 64-bit WPARAM zero: a hi of 0x8000 gives
// 0x80000000, where MAKELPARAM extends the sign.
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return WPARAM(DWORD(MAKELONG(lo, hi))); }
// Signed coordinates packed in an lParam (mouse messages), as GET_X_LPARAM and GET_Y_LPARAM read them.
constexpr int GET_X_LPARAM(LPARAM lp) { return int(std::int16_t(LOWORD(UINT_PTR(lp)))); }
// The cast to 16 signed bits brings back negative coordinates, as on a monitor left of or above
// the main one.
constexpr int GET_Y_LPARAM(LPARAM lp) { return int(std::int16_t(HIWORD(UINT_PTR(lp)))); }
// -5 is packed as 0xFFFB and read back as -5; values outside -32768 to 32767 wrap.
constexpr LPARAM MAKEPOINTLPARAM(int x, int y) { return MAKELPARAM(WORD(std::int16_t(x)), WORD(std::int16_t(y))); }

// Rectangle helpers with Win32's rules: the right and bottom edges are outside the rectangle.
inline BOOL PtInRect(const RECT& rc, POINT pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}
// A rectangle with its edges swapped counts as empty too.
inline BOOL IsRectEmpty(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }
inline void SetRect(RECT& rc, int l, int t, int r, int b) { rc = RECT { l, t, r, b }; }
inline void OffsetRect(RECT& rc, int dx, int dy)
{
    rc.left += dx;
    rc.right += dx;
    rc.top += dy;
    rc.bottom += dy;
}
// Each side moves, so the width grows by twice dx; negative amounts shrink it and can swap the
// edges.
inline void InflateRect(RECT& rc, int dx, int dy)
{
    rc.left -= dx;
    rc.right += dx;
    rc.top -= dy;
    rc.bottom += dy;
}
BOOL IntersectRect(RECT& out, const RECT& a, const RECT& b);
BOOL UnionRect(RECT& out, const RECT& a, const RECT& b);
inline LONG RectWidth(const RECT& rc) { return rc.right - rc.left; }
inline LONG RectHeight(const RECT& rc) { return rc.bottom - rc.top; }

// The framework's geometry classes: the records above with the members the trainer's code uses.
struct CPoint : POINT {
    CPoint() = default;
    CPoint(int px, int py)
        : POINT { px, py }
    {
    }
    CPoint(POINT p)
        : POINT(p)
    {
    }
    // Explicit, so that a plain number does not turn into a point unnoticed.
    explicit CPoint(LPARAM lp)
        : POINT { GET_X_LPARAM(lp), GET_Y_LPARAM(lp) }
    {
    }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    CPoint operator+(POINT p) const { return CPoint(x + p.x, y + p.y); }
    CPoint operator-(POINT p) const { return CPoint(x - p.x, y - p.y); }
};

struct CSize : SIZE {
    CSize() = default;
    CSize(int w, int h)
        : SIZE { w, h }
    {
    }
    CSize(SIZE s)
        : SIZE(s)
    {
    }
};

struct CRect : RECT {
    CRect() = default;
    CRect(int l, int t, int r, int b)
        : RECT { l, t, r, b }
    {
    }
    CRect(const RECT& rc)
        : RECT(rc)
    {
    }
    // The right edge is exclusive: left 10 and width 5 give right 15, and 14 is the last column
    // inside.
    CRect(POINT topLeft, SIZE size)
        : RECT { topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy }
    {
    }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Division drops the fraction towards zero: 0 and 5 give 2, -5 and 0 give -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // The :: reaches the free function, which the member of the same name hides.
    BOOL IsRectEmpty() const { return ::IsRectEmpty(*this); }
    BOOL PtInRect(POINT p) const { return ::PtInRect(*this, p); }
    void OffsetRect(int dx, int dy) { ::OffsetRect(*this, dx, dy); }
    void InflateRect(int dx, int dy) { ::InflateRect(*this, dx, dy); }
    void DeflateRect(int dx, int dy) { ::InflateRect(*this, -dx, -dy); }
    void SetRect(int l, int t, int r, int b) { ::SetRect(*this, l, t, r, b); }
    // Lets a CRect go where a RECT pointer is asked for; the pointer is to this object, so writes
    // change it.
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }
};
