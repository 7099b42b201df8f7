#pragma once
// Pens, brushes and bitmaps as device contexts select them. A handle (HPEN, HBRUSH) is a pointer to the
// object; objects made by CreateSolidBrush and the like are freed with DeleteObject, stock objects never.

#include "platform/base/win_types.h"
#include "platform/gfx/bitmap.h"

class CDC;

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap };

    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    virtual Kind GetKind() const = 0;
    bool IsStock() const { return m_bStock; }
    void MarkStock() { m_bStock = true; }

private:
    bool m_bStock { false };
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);

    Kind GetKind() const override { return Kind::Pen; }
    int Style() const { return m_style; }
    // Width in pixels; 0 and 1 both draw one pixel wide.
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }
    operator CPen*() { return this; }

private:
    int m_style { PS_SOLID };
    int m_width { 1 };
    COLORREF m_color { 0 };
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    void MakeHollow() { m_hollow = true; }

    Kind GetKind() const override { return Kind::Brush; }
    bool IsHollow() const { return m_hollow; }
    COLORREF Color() const { return m_color; }

private:
    bool m_hollow { false };
    COLORREF m_color { 0xFFFFFF };
};

struct BITMAP {
    LONG bmType { 0 };
    LONG bmWidth { 0 };
    LONG bmHeight { 0 };
    LONG bmWidthBytes { 0 };
    WORD bmPlanes { 1 };
    WORD bmBitsPixel { 32 };
};

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    Kind GetKind() const override { return Kind::Bitmap; }

    BOOL Attach(HBITMAP bitmap);
    HBITMAP Detach();
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Two-colour bitmaps (planes and bits 1) are monochrome; every other depth is a colour bitmap.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel);
    BOOL DeleteObject();
    int GetBitmap(BITMAP* info) const;
    const HBITMAP& GetSafeHandle() const { return m_hBitmap; }
    operator HBITMAP() const { return m_hBitmap; }

private:
    HBITMAP m_hBitmap;
};

using HPEN = CPen*;
using HBRUSH = CBrush*;

// The stock objects above (fonts included); nullptr for an unknown index.
CGdiObject* GetStockObject(int index);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
// Frees an object made by a Create function; stock objects stay.
BOOL DeleteObject(CGdiObject* object);
