#include "tools/mkcourse/screen_painter.h"

#include <cairo.h>

#include <cmath>

namespace mkcourse {

void SetColour(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r / 255, g / 255, b / 255); }

void FillBox(cairo_t* cr, double r, double g, double b, double left, double top, double width, double height)
{
    SetColour(cr, r, g, b);
    cairo_rectangle(cr, left, top, width, height);
    cairo_fill(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> corners)
{
    bool first = true;
    for (const auto& [x, y] : corners) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

Painter::Painter(const HBITMAP& target)
    : m_cr(cairo_create(target->Surface()))
{
    m_bitmap.Attach(target);
    m_dc.CreateCompatibleDC(nullptr);
    m_dc.SelectObject(&m_bitmap);
    m_dc.SetBkMode(TRANSPARENT);
}

Painter::~Painter()
{
    cairo_destroy(m_cr);
    cairo_surface_flush(m_bitmap.GetSafeHandle()->Surface());
}

// One item in a frame or on the desktop, by its kind; frames, menu bars drawn as an application's and the Start
// menu are drawn by DrawStepScreen itself.
void Painter::Item(const ScreenItem& item, bool hot, bool onDesktop)
{
    switch (item.kind) {
    case ScreenKind::Button:
        return ButtonItem(item, hot);
    case ScreenKind::Check:
    case ScreenKind::Radio:
        return CheckItem(item, hot, item.kind == ScreenKind::Radio);
    case ScreenKind::Edit:
    case ScreenKind::Combo:
        return FieldItem(item, item.kind == ScreenKind::Combo);
    case ScreenKind::Tabs:
        return TabsItem(item, hot);
    case ScreenKind::Group:
        return GroupItem(item, onDesktop);
    case ScreenKind::List:
        return ListItem(item);
    case ScreenKind::Menu:
        return MenuItem(item, hot);
    case ScreenKind::MenuBar:
        return MenuBarItem(item, hot);
    case ScreenKind::TaskBox:
        return TaskBoxItem(item);
    case ScreenKind::Figure:
        return FigureItem(item);
    case ScreenKind::Page:
        return PageItem(item);
    case ScreenKind::ScrollBar:
        return ScrollBarItem(item);
    case ScreenKind::Slider:
        return SliderItem(item);
    case ScreenKind::Monitor:
        return MonitorItem(item);
    case ScreenKind::Paint:
        return PaintItem(item);
    case ScreenKind::Icon:
        return IconItem(item, hot, onDesktop);
    case ScreenKind::File:
        return FileItem(item, hot, onDesktop);
    case ScreenKind::Text:
        return NameText(item.text, TextAreaOf(item), false, onDesktop, DT_LEFT | DT_TOP | DT_WORDBREAK);
    default:
        return;
    }
}

void Painter::Text(const std::string& text, const ScreenRect& r, COLORREF colour, UINT format, CFont* font)
{
    if (text.empty())
        return;
    m_dc.SelectObject(font ? font : &TheFonts().normal);
    m_dc.SetTextColor(colour);
    RECT rc = ToRect(r);
    if (!(format & DT_WORDBREAK))
        format |= DT_SINGLELINE;
    m_dc.DrawText(text.c_str(), &rc, format | DT_NOPREFIX | DT_NOCLIP);
}

// A line of text cut at its area's edges, as a field shows the start of a content longer than itself.
void Painter::ClippedText(const std::string& text, const ScreenRect& r, COLORREF colour)
{
    if (text.empty())
        return;
    m_dc.SelectObject(&TheFonts().normal);
    m_dc.SetTextColor(colour);
    RECT rc = ToRect(r);
    m_dc.DrawText(text.c_str(), &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// White text over its shadow a pixel down and to the right, as the desktop writes its icons' names and a title
// bar its title.
void Painter::ShadowedText(const std::string& text, const ScreenRect& r, UINT format, COLORREF shadow, CFont* font)
{
    Text(text, Moved(r, 1, 1), shadow, format, font);
    Text(text, r, kWhite, format, font);
}

// A name as a list, a folder or the desktop writes it: white on the selection where it is selected, in white
// over its shadow on the desktop's blue, else black.
void Painter::NameText(const std::string& text, const ScreenRect& r, bool selected, bool onDesktop, UINT format)
{
    if (onDesktop && !selected)
        ShadowedText(text, r, format);
    else
        Text(text, r, selected ? kWhite : kBlack, format);
}

void Painter::DottedFrame(const ScreenRect& r, COLORREF colour)
{
    for (int x = r.x; x < r.x + r.width; x += 2) {
        m_dc.SetPixel(x, r.y, colour);
        m_dc.SetPixel(x, r.y + r.height - 1, colour);
    }
    for (int y = r.y; y < r.y + r.height; y += 2) {
        m_dc.SetPixel(r.x, y, colour);
        m_dc.SetPixel(r.x + r.width - 1, y, colour);
    }
}

void Painter::DrawPicture(const HBITMAP& picture, double x, double y)
{
    cairo_save(m_cr);
    cairo_set_source_surface(m_cr, picture->Surface(), x, y);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void Painter::ClipTo(const ScreenRect& r)
{
    cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
    cairo_clip(m_cr);
}

} // namespace mkcourse
