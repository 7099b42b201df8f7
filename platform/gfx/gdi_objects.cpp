/*
 * Implements the pens, brushes and bitmaps, the shared table of stock objects, and the functions
 * that make and free objects by handle. Pens and brushes only record their settings, while CBitmap
 * holds a handle to pixels made by Bitmap. The stock mark ties the parts together: the table owns
 * its objects, and DeleteObject checks the mark before it frees anything.
 */
#include "platform/gfx/gdi_objects.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

#include <array>
#include <memory>

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    m_style = style;
    // A width of 0 or below is stored as 1, so Width never returns less than 1.
    m_width = width < 1 ? 1 : width;
    m_color = color;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    // A brush made hollow earlier becomes a filled one again.
    m_hollow = false;
    m_color = color;
    return TRUE;
}

BOOL CBitmap::Attach(HBITMAP bitmap)
{
    m_hBitmap = std::move(bitmap);
    return m_hBitmap ? TRUE : FALSE;
}

HBITMAP CBitmap::Detach()
{
    HBITMAP out = std::move(m_hBitmap);
    m_hBitmap.reset();
    return out;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    m_hBitmap = Bitmap::Create(width, height);
    return m_hBitmap ? TRUE : FALSE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel)
{
    m_hBitmap
        = planes == 1 && bitsPerPixel == 1 ? Bitmap::CreateMonochrome(width, height) : Bitmap::Create(width, height);
    return m_hBitmap ? TRUE : FALSE;
}

BOOL CBitmap::DeleteObject() { return ::DeleteObject(m_hBitmap); }

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_hBitmap || !info)
        return 0;
    info->bmWidth = m_hBitmap->Width();
    info->bmHeight = m_hBitmap->Height();
    info->bmBitsPixel = m_hBitmap->IsMonochrome() ? 1 : 32;
    // Monochrome rows are padded to whole 16-bit words: 17 pixels take (32 / 16) * 2 = 4 bytes.
    // Colour rows take 4 bytes a pixel.
    info->bmWidthBytes = info->bmBitsPixel == 1 ? ((info->bmWidth + 15) / 16) * 2 : info->bmWidth * 4;
    return int(sizeof(BITMAP));
}

namespace {

template <typename T, typename... Args> std::unique_ptr<T> MakeStock(Args... args)
{
    auto object = std::make_unique<T>(args...);
    object->MarkStock();
    return object;
}

std::unique_ptr<CBrush> MakeHollowBrush()
{
    auto brush = MakeStock<CBrush>();
    brush->MakeHollow();
    return brush;
}

std::unique_ptr<CPen> MakeNullPen()
{
    auto pen = MakeStock<CPen>();
    pen->CreatePen(PS_NULL, 1, 0);
    return pen;
}

} // namespace

CGdiObject* GetStockObject(int index)
{
    // Built once, on the first call, and kept until the process exits. The constants are the
    // indexes, the highest being DEFAULT_GUI_FONT at 17, hence 18 slots; unassigned ones such as 9
    // to 12 stay null and are returned as nullptr.
    static const std::array<std::unique_ptr<CGdiObject>, 18> stock = [] {
        std::array<std::unique_ptr<CGdiObject>, 18> objects;
        objects[WHITE_BRUSH] = MakeStock<CBrush>(RGB(255, 255, 255));
        objects[LTGRAY_BRUSH] = MakeStock<CBrush>(RGB(192, 192, 192));
        objects[GRAY_BRUSH] = MakeStock<CBrush>(RGB(128, 128, 128));
        objects[DKGRAY_BRUSH] = MakeStock<CBrush>(RGB(64, 64, 64));
        objects[BLACK_BRUSH] = MakeStock<CBrush>(RGB(0, 0, 0));
        objects[NULL_BRUSH] = MakeHollowBrush();
        objects[WHITE_PEN] = MakeStock<CPen>(PS_SOLID, 1, RGB(255, 255, 255));
        objects[BLACK_PEN] = MakeStock<CPen>(PS_SOLID, 1, RGB(0, 0, 0));
        objects[NULL_PEN] = MakeNullPen();
        objects[SYSTEM_FONT] = CFont::MakeStock("System", 16, 700);
        objects[DEFAULT_GUI_FONT] = CFont::MakeStock("宋体", 12, 400);
        return objects;
    }();
    if (index < 0 || index >= int(stock.size()))
        return nullptr;
    return stock[size_t(index)].get();
}

// The caller owns the new brush and gives it back through DeleteObject.
HBRUSH CreateSolidBrush(COLORREF color) { return new CBrush(color); }

HPEN CreatePen(int style, int width, COLORREF color) { return new CPen(style, width, color); }

BOOL DeleteObject(CGdiObject* object)
{
    // Stock objects belong to the table's unique_ptrs, so deleting one here would free it twice.
    if (!object || object->IsStock())
        return FALSE;
    delete object;
    return TRUE;
}
