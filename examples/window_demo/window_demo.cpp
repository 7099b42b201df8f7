// Draws nested windows of the window layer (a captioned frame, a panel with a bitmap and figures, a label
// with text, an arrow-shaped pop-up) on the headless screen and writes the screen to a PNG file.
//
//     window_demo OUTPUT.png

#include "platform/gfx/sys_colors.h"
#include "platform/host/headless/headless_host.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/paint_dc.h"

#include <cstdio>

namespace {

// A 64 x 64 picture of four coloured squares, made with a memory context.
HBITMAP MakePicture()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&dc, 64, 64);
    dc.SelectObject(&picture);
    dc.FillSolidRect(RECT { 0, 0, 32, 32 }, RGB(220, 40, 40));
    dc.FillSolidRect(RECT { 32, 0, 64, 32 }, RGB(40, 160, 60));
    dc.FillSolidRect(RECT { 0, 32, 32, 64 }, RGB(40, 80, 200));
    dc.FillSolidRect(RECT { 32, 32, 64, 64 }, RGB(240, 200, 40));
    // Detach hands the bitmap to the caller; without it the destructor of `picture` would delete
    // the handle being returned.
    return picture.Detach();
}

// Paints in two layers: OnEraseBkgnd lays down the background and the picture, and OnPaint then
// draws the figures over them.
class Panel : public CWnd {
public:
    Panel()
        : m_picture(MakePicture())
    {
    }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override
    {
        RECT rc;
        GetClientRect(&rc);
        dc->FillSolidRect(rc, RGB(250, 250, 245));
        dc->DrawState(CPoint(20, 20), CSize(64, 64), m_picture, DST_BITMAP | DSS_NORMAL);
        // TRUE reports the background as done, so no default erase with a class brush is wanted.
        return TRUE;
    }
    void OnPaint() override
    {
        CPaintDC dc(this);
        CPen frame(PS_SOLID, 3, RGB(255, 0, 0));
        CPen thin(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush fill(RGB(120, 180, 255));
        CPen* oldPen = dc.SelectObject(&frame);
        // A hollow brush leaves the inside of the rectangle unpainted, so the panel's background
        // shows through. This call also yields the brush to put back at the end; the later
        // selections drop their results.
        CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
        dc.Rectangle(110, 20, 230, 90);
        dc.SelectObject(&thin);
        dc.SelectObject(&fill);
        dc.Ellipse(250, 20, 330, 90);
        dc.SelectObject(&frame);
        // Start and end are the same point, the middle of the right edge (y = (20 + 90) / 2 = 55),
        // which makes the arc a full ellipse.
        dc.Arc(350, 20, 430, 90, 430, 55, 430, 55);
        POINT zigzag[] = { { 20, 120 }, { 60, 160 }, { 100, 120 }, { 140, 160 }, { 180, 120 } };
        dc.Polyline(zigzag, 5);
        dc.Draw3dRect(RECT { 220, 115, 320, 165 }, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        // The pens and the brush are declared after `dc` and so destroyed before it; they have to
        // be out of the context by then.
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }

private:
    HBITMAP m_picture;
};

class Label : public CWnd {
protected:
    BOOL OnEraseBkgnd(CDC* dc) override
    {
        RECT rc;
        GetClientRect(&rc);
        dc->FillSolidRect(rc, RGB(255, 255, 200));
        return TRUE;
    }
    void OnPaint() override
    {
        CPaintDC dc(this);
        CFont font;
        font.CreateFont(12, 0, 0, 0, FW_LIGHT, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, "宋体");
        dc.SelectObject(&font);
        // Keeps the pale yellow fill visible between the strokes of the text.
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 128));
        RECT rc;
        GetClientRect(&rc);
        // DT_VCENTER takes effect only together with DT_SINGLELINE.
        dc.DrawText("你好，窗口！ Hello, windows.", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // Takes `font` out of the context before its destructor runs, which is ahead of that of
        // `dc`.
        dc.SelectStockObject(DEFAULT_GUI_FONT);
    }
};

// Records the outline as a path, turns it into a region and clips the window to it. The points are
// relative to the window's own corner and fit its 14 x 21 size: (2, 5) lies inside the arrow, (12,
// 2) outside, where the window below shows.
void ShapeAsArrow(CWnd& pointer)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.BeginPath();
    POINT outline[]
        = { { 1, 1 }, { 1, 18 }, { 5, 15 }, { 8, 20 }, { 10, 20 }, { 10, 18 }, { 9, 15 }, { 12, 15 }, { 12, 13 } };
    dc.MoveTo(outline[0]);
    for (const POINT& p : outline)
        dc.LineTo(p);
    dc.EndPath();
    CRgn shape;
    shape.CreateFromPath(&dc);
    pointer.SetWindowRgn(&shape, TRUE);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_demo OUTPUT.png\n");
        return 2;
    }
    // Declared before the windows, so it outlives them; each child is likewise declared after its
    // parent and destroyed first.
    HeadlessHost host(SIZE { 640, 480 });
    CWnd frame;
    frame.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "窗口层演示",
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 20, 20, 600, 440, nullptr, 0);
    Panel panel;
    panel.Create(nullptr, "", WS_VISIBLE, RECT { 10, 10, 460, 190 }, &frame, 1);
    Label label;
    label.Create(nullptr, "", WS_VISIBLE | WS_BORDER, RECT { 240, 135, 440, 170 }, &panel, 2);
    CWnd pointer;
    pointer.CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE,
        AfxRegisterWndClass(0, nullptr, static_cast<CBrush*>(GetStockObject(BLACK_BRUSH))), "", WS_POPUP | WS_VISIBLE,
        300, 300, 14, 21, frame.m_hWnd, 0);
    ShapeAsArrow(pointer);
    // No message loop runs, so the windows must still exist here to be in the picture.
    return host.SavePng(argv[1]) ? 0 : 1;
}
