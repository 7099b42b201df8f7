// The pictures a paint canvas shows: the sample pictures drawn by code (a landscape, a flower, mountains, a
// kitten), zoomed, stretched, mirrored or turned as the line says, and the screen as Print Screen copied it.

#include "tools/mkcourse/screen_painter.h"

#include <cairo.h>

#include <cmath>

namespace mkcourse {

namespace {

    // The sample pictures, drawn on kPaintPictureWidth by kPaintPictureHeight.

    // The whole picture filled with one colour, the ground the sample pictures are drawn on.
    void Ground(cairo_t* cr, double r, double g, double b)
    {
        FillBox(cr, r, g, b, 0, 0, kPaintPictureWidth, kPaintPictureHeight);
    }

    // The sky, the sun, two hills and a tree.
    void Landscape(cairo_t* cr)
    {
        Ground(cr, 120, 180, 240);
        SetColour(cr, 255, 210, 60);
        cairo_arc(cr, 250, 50, 22, 0, 2 * M_PI);
        cairo_fill(cr);
        SetColour(cr, 70, 150, 60);
        cairo_arc(cr, 70, 250, 120, M_PI, 2 * M_PI);
        cairo_fill(cr);
        SetColour(cr, 40, 120, 50);
        cairo_arc(cr, 260, 270, 130, M_PI, 2 * M_PI);
        cairo_fill(cr);
        FillBox(cr, 110, 70, 30, 90, 95, 10, 60);
        SetColour(cr, 30, 100, 40);
        cairo_arc(cr, 95, 85, 24, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    // Grey peaks with snow on their tops under a pale sky, a lake at their foot.
    void Mountains(cairo_t* cr)
    {
        Ground(cr, 200, 225, 245);
        const double peaks[][3] = { { 90, 60, 110 }, { 210, 35, 130 }, { 300, 90, 90 } }; // top's x, y, half width
        for (const auto& [x, y, half] : peaks) {
            SetColour(cr, 110, 115, 130);
            PolygonPath(cr, { { x - half, 190 }, { x, y }, { x + half, 190 } });
            cairo_fill(cr);
            SetColour(cr, 250, 250, 250);
            PolygonPath(cr, { { x - half * 0.25, y + 30 }, { x, y }, { x + half * 0.25, y + 30 } });
            cairo_fill(cr);
        }
        FillBox(cr, 60, 120, 190, 0, 190, kPaintPictureWidth, kPaintPictureHeight - 190);
    }

    // A grey kitten's head on a warm ground: its ears, green eyes, pink nose and whiskers.
    void Kitten(cairo_t* cr)
    {
        Ground(cr, 250, 235, 205);
        SetColour(cr, 150, 150, 155);
        for (const double side : { -1.0, 1.0 }) {
            PolygonPath(cr, { { 160 + side * 75, 95 }, { 160 + side * 70, 25 }, { 160 + side * 25, 70 } });
            cairo_fill(cr);
        }
        EllipsePath(cr, 160, 135, 90, 75);
        cairo_fill(cr);
        for (const double side : { -1.0, 1.0 }) {
            SetColour(cr, 90, 180, 80);
            cairo_arc(cr, 160 + side * 35, 120, 12, 0, 2 * M_PI);
            cairo_fill(cr);
            FillBox(cr, 20, 20, 20, 160 + side * 35 - 2, 110, 4, 20);
            cairo_set_line_width(cr, 1.5);
            for (const double rise : { -8.0, 0.0, 8.0 }) {
                cairo_move_to(cr, 160 + side * 20, 160);
                cairo_line_to(cr, 160 + side * 80, 160 + rise);
            }
            cairo_stroke(cr);
        }
        SetColour(cr, 235, 130, 150);
        PolygonPath(cr, { { 150, 145 }, { 170, 145 }, { 160, 157 } });
        cairo_fill(cr);
    }

    // A red flower on a pale ground: its stem and two leaves, five petals round a yellow heart.
    void Flower(cairo_t* cr)
    {
        Ground(cr, 250, 245, 225);
        FillBox(cr, 50, 140, 50, 157, 110, 6, 130);
        for (const double side : { -1.0, 1.0 }) {
            EllipsePath(cr, 160 + side * 22, 185, 24, 9);
            cairo_fill(cr);
        }
        SetColour(cr, 220, 40, 60);
        for (int petal = 0; petal < 5; ++petal) {
            const double angle = petal * 2 * M_PI / 5 - M_PI / 2;
            cairo_arc(cr, 160 + 30 * std::cos(angle), 85 + 30 * std::sin(angle), 24, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        SetColour(cr, 250, 210, 40);
        cairo_arc(cr, 160, 85, 16, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    void SamplePicture(cairo_t* cr, PaintPicture picture)
    {
        switch (picture) {
        case PaintPicture::Flower:
            return Flower(cr);
        case PaintPicture::Mountain:
            return Mountains(cr);
        case PaintPicture::Kitten:
            return Kitten(cr);
        default:
            return Landscape(cr);
        }
    }

    // Turns the picture's space as the line says: a quarter turn makes the picture's left edge its top.
    void Turn(cairo_t* cr, PaintTurn turn)
    {
        if (turn == PaintTurn::Quarter) {
            cairo_translate(cr, kPaintPictureHeight, 0);
            cairo_rotate(cr, M_PI / 2);
        } else if (turn == PaintTurn::Horizontal) {
            cairo_translate(cr, kPaintPictureWidth, 0);
            cairo_scale(cr, -1, 1);
        } else if (turn == PaintTurn::Vertical) {
            cairo_translate(cr, 0, kPaintPictureHeight);
            cairo_scale(cr, 1, -1);
        }
    }

} // namespace

// A sample picture, kPaintPictureWidth by kPaintPictureHeight or stretched to the size given, drawn as the view
// says from the corner of place and cut to the canvas.
void Painter::PaintSample(
    const ScreenRect& canvas, const ScreenRect& place, PaintPicture picture, const SampleView& view)
{
    cairo_save(m_cr);
    ClipTo(canvas);
    ClipTo(place);
    cairo_translate(m_cr, place.x + (view.mirrorX ? place.width : 0), place.y + (view.mirrorY ? place.height : 0));
    cairo_scale(m_cr, view.mirrorX ? -view.zoom : view.zoom, view.mirrorY ? -view.zoom : view.zoom);
    if (view.size)
        cairo_scale(
            m_cr, double(view.size->first) / kPaintPictureWidth, double(view.size->second) / kPaintPictureHeight);
    Turn(m_cr, view.turn);
    SamplePicture(m_cr, picture);
    cairo_restore(m_cr);
}

// The screen as Print Screen copied it, the desktop with its icons and taskbar, at its size from the
// canvas's corner and cut to the canvas.
void Painter::PaintScreenCopy(const ScreenRect& canvas)
{
    const HBITMAP copy = DrawStepScreen(ScreenPlan {});
    if (!copy)
        return;
    cairo_save(m_cr);
    ClipTo(canvas);
    DrawPicture(copy, canvas.x, canvas.y);
    cairo_restore(m_cr);
}

} // namespace mkcourse
