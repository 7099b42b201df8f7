/*
 * Paints the blue Windows XP look straight onto a CDC. The painters build on a few helpers: HLine
 * and VLine draw runs whose end is exclusive, Blend and Gradient shade a face, and Pattern plots
 * pictures made of letters. No state is kept between calls; rectangle, Look and colours come in as
 * arguments. Order matters inside a painter, because later strokes overwrite earlier ones: first
 * the face, then a glow, then frame and glyph. As usual for a RECT, right and bottom lie outside,
 * so the last column is right - 1.
 */
#include "platform/wnd/controls/xp_theme.h"

#include "platform/base/win_controls.h"

#include <algorithm>

namespace wnd::xp {

namespace {

    // Mixes each channel in signed arithmetic, so falling channels work as well as rising ones.
    // Step 0 gives a, and step equal to steps gives b. From 209 to 242, step 1 of 3 gives 209 + 33
    // * 1 / 3 = 220.
    COLORREF Blend(COLORREF a, COLORREF b, int step, int steps)
    {
        // Guards the integer division below against a zero divisor.
        if (steps <= 0)
            return a;
        auto mix = [&](BYTE x, BYTE y) { return BYTE(x + (int(y) - int(x)) * step / steps); };
        return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
    }

    // x2 is exclusive: a run from 3 to 7 covers pixels 3 to 6. An empty or reversed run draws
    // nothing, so the frame painters need no size check before they shorten a line.
    void HLine(CDC& dc, int x1, int x2, int y, COLORREF colour)
    {
        if (x2 > x1)
            dc.FillSolidRect(x1, y, x2 - x1, 1, colour);
    }

    // The upright counterpart of HLine, with y2 exclusive.
    void VLine(CDC& dc, int x, int y1, int y2, COLORREF colour)
    {
        if (y2 > y1)
            dc.FillSolidRect(x, y1, 1, y2 - y1, colour);
    }

    // A one-pixel frame with its four corner pixels left out and the next ones in, as the rounded faces
    // of the blue look have.
    void RoundFrame(CDC& dc, const RECT& rc, COLORREF colour)
    {
        // The lines stop two pixels short of the corners and a single dot closes each diagonal. At
        // the top left, (0,0), (1,0) and (0,1) keep the background while (1,1) takes the colour.
        HLine(dc, rc.left + 2, rc.right - 2, rc.top, colour);
        HLine(dc, rc.left + 2, rc.right - 2, rc.bottom - 1, colour);
        VLine(dc, rc.left, rc.top + 2, rc.bottom - 2, colour);
        VLine(dc, rc.right - 1, rc.top + 2, rc.bottom - 2, colour);
        dc.SetPixel(rc.left + 1, rc.top + 1, colour);
        dc.SetPixel(rc.right - 2, rc.top + 1, colour);
        dc.SetPixel(rc.left + 1, rc.bottom - 2, colour);
        dc.SetPixel(rc.right - 2, rc.bottom - 2, colour);
    }

    // The square counterpart of RoundFrame, corners included; the upright lines paint the corner
    // pixels a second time in the same colour.
    void Frame(CDC& dc, const RECT& rc, COLORREF colour)
    {
        HLine(dc, rc.left, rc.right, rc.top, colour);
        HLine(dc, rc.left, rc.right, rc.bottom - 1, colour);
        VLine(dc, rc.left, rc.top, rc.bottom, colour);
        VLine(dc, rc.right - 1, rc.top, rc.bottom, colour);
    }

    RECT Inset(const RECT& rc, int by) { return RECT { rc.left + by, rc.top + by, rc.right - by, rc.bottom - by }; }

    // The two-pixel inner glow of a hot or focused face: light at the top, strong at the bottom.
    void Glow(CDC& dc, const RECT& face, COLORREF light, COLORREF strong)
    {
        // The top gets one row and the bottom two, the inner one three quarters of the way to
        // strong. For the hot button's red values 255 and 229 that is 255 - 26 * 3 / 4 = 236.
        HLine(dc, face.left, face.right, face.top, light);
        HLine(dc, face.left, face.right, face.bottom - 1, strong);
        HLine(dc, face.left, face.right, face.bottom - 2, Blend(light, strong, 3, 4));
        // The side strips start below the top row and end above the two bottom rows, so they leave
        // those rows as drawn.
        RECT side { face.left, face.top + 1, face.left + 2, face.bottom - 2 };
        Gradient(dc, side, light, strong);
        side = RECT { face.right - 2, face.top + 1, face.right, face.bottom - 2 };
        Gradient(dc, side, light, strong);
    }

    struct BlueFace {
        COLORREF frame;
        COLORREF top;
        COLORREF bottom;
        COLORREF glyph;
    };

    // Focused has no case here and shares the default colours with Normal. Only Disabled changes
    // the glyph colour.
    BlueFace BlueFaceFor(Look look)
    {
        switch (look) {
        case Look::Hot:
            return { RGB(152, 180, 240), RGB(253, 255, 255), RGB(182, 213, 253), RGB(77, 97, 133) };
        case Look::Pressed:
            return { RGB(131, 158, 216), RGB(110, 142, 241), RGB(165, 187, 246), RGB(77, 97, 133) };
        case Look::Disabled:
            return { RGB(232, 232, 223), RGB(244, 243, 238), RGB(238, 237, 229), RGB(201, 199, 186) };
        default:
            return { RGB(193, 211, 251), RGB(225, 234, 254), RGB(174, 200, 247), RGB(77, 97, 133) };
        }
    }

    // The gradient also fills the inner corner pixels, so the frame has to come second: its four
    // diagonal dots lie there.
    void BlueButtonFace(CDC& dc, const RECT& rc, Look look)
    {
        BlueFace face = BlueFaceFor(look);
        Gradient(dc, Inset(rc, 1), face.top, face.bottom);
        RoundFrame(dc, rc, face.frame);
    }

} // namespace

// Draws one-pixel strips. Dividing by steps - 1 makes the last strip reach the end colour exactly:
// with 5 rows, i runs from 0 to 4 over 4. No extent along the chosen axis means no strips.
void Gradient(CDC& dc, const RECT& rc, COLORREF from, COLORREF to, bool vertical)
{
    int steps = vertical ? RectHeight(rc) : RectWidth(rc);
    for (int i = 0; i < steps; ++i) {
        // A single strip would give a divisor of 0; with the floor of 1 it is painted in the start
        // colour.
        COLORREF colour = Blend(from, to, i, std::max(steps - 1, 1));
        if (vertical)
            dc.FillSolidRect(rc.left, rc.top + i, RectWidth(rc), 1, colour);
        else
            dc.FillSolidRect(rc.left + i, rc.top, 1, RectHeight(rc), colour);
    }
}

// The rows set the picture's size, and (x, y) is its top left pixel. A '.' has no test of its own:
// a letter not listed in colours is skipped. The search doesn't stop at a match, so a letter
// listed twice ends up in its later colour.
void Pattern(CDC& dc, int x, int y, std::initializer_list<const char*> rows,
    std::initializer_list<std::pair<char, COLORREF>> colours)
{
    int row = 0;
    for (const char* line : rows) {
        for (int col = 0; line[col]; ++col)
            for (const auto& [letter, colour] : colours)
                if (line[col] == letter)
                    dc.SetPixel(x + col, y + row, colour);
        ++row;
    }
}

// Sets every second pixel, counted from the left and top edges, so opposite sides stay in step. On
// a width of 9 the dots fall at 0, 2, 4, 6 and 8.
void FocusRect(CDC& dc, const RECT& rc)
{
    COLORREF colour = RGB(0, 0, 0);
    for (int x = rc.left; x < rc.right; x += 2) {
        dc.SetPixel(x, rc.top, colour);
        dc.SetPixel(x, rc.bottom - 1, colour);
    }
    for (int y = rc.top; y < rc.bottom; y += 2) {
        dc.SetPixel(rc.left, y, colour);
        dc.SetPixel(rc.right - 1, y, colour);
    }
}

void FieldFrame(CDC& dc, const RECT& rc) { Frame(dc, rc, kFieldBorder); }

// Hot and Focused take the default face and differ only by the glow laid over it. The frame goes
// last because its diagonal dots fall on face corners that are already filled.
void PushButton(CDC& dc, const RECT& rc, Look look)
{
    RECT face = Inset(rc, 1);
    switch (look) {
    case Look::Pressed:
        Gradient(dc, face, RGB(209, 204, 193), RGB(242, 241, 238));
        break;
    case Look::Disabled:
        dc.FillSolidRect(face, RGB(245, 244, 234));
        break;
    default: {
        // The lowest three rows get a darker gradient of their own. For a button 23 high starting
        // at 0, the upper part covers rows 1 to 18 and the lower one rows 19 to 21.
        RECT upper { face.left, face.top, face.right, face.bottom - 3 };
        Gradient(dc, upper, RGB(255, 255, 255), RGB(236, 235, 230));
        Gradient(
            dc, RECT { face.left, face.bottom - 3, face.right, face.bottom }, RGB(226, 223, 214), RGB(214, 208, 197));
        break;
    }
    }
    if (look == Look::Hot)
        Glow(dc, face, RGB(255, 240, 207), RGB(229, 151, 0));
    else if (look == Look::Focused)
        Glow(dc, face, RGB(206, 231, 255), RGB(105, 130, 238));
    RoundFrame(dc, rc, look == Look::Disabled ? RGB(201, 199, 186) : RGB(0, 60, 116));
}

// The mark is drawn last, over face, hot rings and border. A check value other than BST_CHECKED or
// BST_INDETERMINATE leaves the box empty. In a box of 13 the indeterminate square covers pixels 3
// to 9, the same 7 by 7 area that CheckGlyph uses.
void CheckBox(CDC& dc, const RECT& box, WPARAM check, Look look)
{
    RECT inner = Inset(box, 1);
    bool disabled = look == Look::Disabled;
    if (disabled)
        dc.FillSolidRect(inner, RGB(255, 255, 255));
    else if (look == Look::Pressed)
        Gradient(dc, inner, RGB(176, 176, 167), RGB(241, 239, 226));
    else
        Gradient(dc, inner, RGB(220, 220, 215), RGB(255, 255, 255));
    if (look == Look::Hot) {
        Frame(dc, inner, RGB(255, 240, 207));
        Frame(dc, Inset(inner, 1), RGB(248, 179, 48));
    }
    Frame(dc, box, disabled ? RGB(202, 200, 187) : RGB(28, 81, 128));
    COLORREF mark = disabled ? RGB(202, 200, 187) : RGB(33, 161, 33);
    if (check == BST_CHECKED)
        CheckGlyph(dc, box, mark);
    else if (check == BST_INDETERMINATE)
        dc.FillSolidRect(
            RECT { box.left + 3, box.top + 3, box.right - 3, box.bottom - 3 }, disabled ? mark : RGB(73, 183, 73));
}

// The picture is fixed at 13 by 13 pixels from the top left corner; box.right and box.bottom have
// no effect.
void RadioButton(CDC& dc, const RECT& box, bool checked, Look look)
{
    bool disabled = look == Look::Disabled;
    COLORREF ring = disabled ? RGB(202, 200, 187) : RGB(28, 81, 128);
    COLORREF fill = disabled ? RGB(255, 255, 255) : (look == Look::Pressed ? RGB(190, 190, 180) : RGB(240, 240, 234));
    // Unless hot, the 'g' pixels take the fill colour and merge into the face, so one picture
    // serves both cases.
    COLORREF glow = look == Look::Hot ? RGB(248, 179, 48) : fill;
    Pattern(dc, box.left, box.top,
        { "....rrrrr....", "..rrgggggrr..", ".rggffffgggr.", ".rgfffffffgr.", "rgfffffffffgr", "rgfffffffffgr",
            "rgfffffffffgr", "rgfffffffffgr", "rgfffffffffgr", ".rgfffffffgr.", ".rggffffgggr.", "..rrgggggrr..",
            "....rrrrr...." },
        { { 'r', ring }, { 'g', glow }, { 'f', fill } });
    if (!checked)
        return;
    COLORREF dot = disabled ? RGB(202, 200, 187) : RGB(33, 161, 33);
    COLORREF light = disabled ? dot : RGB(85, 210, 85);
    // Five pixels at an offset of 4 leave 4 on either side of the 13. When disabled, both letters
    // have the same colour and the highlight disappears.
    Pattern(dc, box.left + 4, box.top + 4, { ".ddd.", "dlldd", "dlddd", "ddddd", ".ddd." },
        { { 'd', dot }, { 'l', light } });
}

void ArrowGlyph(CDC& dc, const RECT& rc, Arrow arrow, COLORREF colour)
{
    int cx = (rc.left + rc.right) / 2;
    int cy = (rc.top + rc.bottom) / 2;
    // A triangle four pixels deep.
    for (int i = 0; i < 4; ++i) {
        // The run loses a pixel at both ends per step: 7, 5, 3, then 1. Down has its wide row at
        // cy - 2 and its tip at cy + 1; the other directions mirror or turn that shape.
        switch (arrow) {
        case Arrow::Down:
            HLine(dc, cx - 3 + i, cx + 4 - i, cy - 2 + i, colour);
            break;
        case Arrow::Up:
            HLine(dc, cx - 3 + i, cx + 4 - i, cy + 1 - i, colour);
            break;
        case Arrow::Right:
            VLine(dc, cx - 2 + i, cy - 3 + i, cy + 4 - i, colour);
            break;
        case Arrow::Left:
            VLine(dc, cx + 1 - i, cy - 3 + i, cy + 4 - i, colour);
            break;
        }
    }
}

void CheckGlyph(CDC& dc, const RECT& rc, COLORREF colour)
{
    // Seven columns, each three pixels tall, falling then rising.
    static constexpr int kTops[7] = { 2, 3, 4, 3, 2, 1, 0 };
    // The tops go from 0 to 4 and a column is 3 tall, so the mark fills 7 by 7 pixels. In a box of
    // 13 the margin is (13 - 7) / 2 = 3.
    int x = rc.left + (RectWidth(rc) - 7) / 2;
    int y = rc.top + (RectHeight(rc) - 7) / 2;
    for (int i = 0; i < 7; ++i)
        VLine(dc, x + i, y + kTops[i], y + kTops[i] + 3, colour);
}

void ArrowButton(CDC& dc, const RECT& rc, Arrow arrow, Look look)
{
    BlueButtonFace(dc, rc, look);
    COLORREF glyph = BlueFaceFor(look).glyph;
    int cx = (rc.left + rc.right) / 2;
    int cy = (rc.top + rc.bottom) / 2;
    // A chevron two pixels thick, as the blue look draws it.
    for (int i = 0; i < 4; ++i) {
        // Two runs of two pixels move towards each other. For Up, step 0 covers cx - 3, cx - 2 and
        // cx + 2, cx + 3; at steps 2 and 3 the runs overlap and form a tip three pixels wide, cx -
        // 1 to cx + 1.
        switch (arrow) {
        case Arrow::Up:
            HLine(dc, cx - 3 + i, cx - 1 + i, cy + 1 - i, glyph);
            HLine(dc, cx + 2 - i, cx + 4 - i, cy + 1 - i, glyph);
            break;
        case Arrow::Down:
            HLine(dc, cx - 3 + i, cx - 1 + i, cy - 2 + i, glyph);
            HLine(dc, cx + 2 - i, cx + 4 - i, cy - 2 + i, glyph);
            break;
        case Arrow::Left:
            VLine(dc, cx + 1 - i, cy - 3 + i, cy - 1 + i, glyph);
            VLine(dc, cx + 1 - i, cy + 2 - i, cy + 4 - i, glyph);
            break;
        case Arrow::Right:
            VLine(dc, cx - 2 + i, cy - 3 + i, cy - 1 + i, glyph);
            VLine(dc, cx - 2 + i, cy + 2 - i, cy + 4 - i, glyph);
            break;
        }
    }
}

void ScrollTrack(CDC& dc, const RECT& rc, bool vertical)
{
    // The shading runs across the bar, not along it, hence the negated flag: a vertical track
    // blends from left to right.
    Gradient(dc, rc, RGB(238, 237, 229), RGB(252, 252, 254), !vertical);
}

void ScrollThumb(CDC& dc, const RECT& rc, bool vertical, Look look)
{
    BlueButtonFace(dc, rc, look);
    // Four grip lines in the middle when the thumb is long enough.
    int length = vertical ? RectHeight(rc) : RectWidth(rc);
    if (length < 14)
        return;
    int cx = (rc.left + rc.right) / 2;
    int cy = (rc.top + rc.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        // The offsets are -4, -2, 0 and 2. Each light line is followed by a dark one, shifted a
        // pixel along its length, so the grip fills the 8 pixels from -4 to 3 around the middle.
        int offset = -4 + 2 * i;
        if (vertical) {
            HLine(dc, cx - 3, cx + 3, cy + offset, RGB(238, 244, 254));
            HLine(dc, cx - 2, cx + 4, cy + offset + 1, RGB(140, 176, 248));
        } else {
            VLine(dc, cx + offset, cy - 3, cy + 3, RGB(238, 244, 254));
            VLine(dc, cx + offset + 1, cy - 2, cy + 4, RGB(140, 176, 248));
        }
    }
}

void TrackbarChannel(CDC& dc, const RECT& rc)
{
    // Dark top and left edges against white bottom and right ones make the channel look sunken.
    // The lines leave out the top right and bottom left pixels, which keep the fill colour where
    // the two tones meet.
    dc.FillSolidRect(rc, RGB(244, 243, 238));
    HLine(dc, rc.left, rc.right - 1, rc.top, RGB(157, 156, 153));
    VLine(dc, rc.left, rc.top, rc.bottom - 1, RGB(157, 156, 153));
    HLine(dc, rc.left + 1, rc.right, rc.bottom - 1, RGB(255, 255, 255));
    VLine(dc, rc.right - 1, rc.top + 1, rc.bottom, RGB(255, 255, 255));
}

void TrackbarThumb(CDC& dc, const RECT& rc, bool vertical, Look look)
{
    COLORREF edge = look == Look::Disabled ? RGB(201, 199, 186) : RGB(118, 130, 146);
    COLORREF band = look == Look::Hot || look == Look::Pressed ? RGB(248, 179, 48) : RGB(33, 161, 33);
    if (look == Look::Disabled)
        band = RGB(224, 223, 214);
    int width = RectWidth(rc);
    int height = RectHeight(rc);
    // The body, then the point (a triangle as deep as half the thumb's breadth).
    int breadth = vertical ? height : width;
    // For a horizontal bar with a thumb 11 wide and 21 high the point is 5 deep and the body 16
    // high; the point's rows are then 11, 9, 7, 5 and 3 pixels wide.
    int point = breadth / 2;
    RECT body = vertical ? RECT { rc.left, rc.top, rc.right - point, rc.bottom }
                         : RECT { rc.left, rc.top, rc.right, rc.bottom - point };
    Gradient(dc, body, RGB(255, 255, 255), RGB(231, 230, 224), !vertical);
    for (int i = 0; i < point; ++i) {
        if (vertical) {
            VLine(dc, body.right + i, rc.top + i, rc.bottom - i, RGB(231, 230, 224));
            dc.SetPixel(body.right + i, rc.top + i, edge);
            dc.SetPixel(body.right + i, rc.bottom - 1 - i, edge);
        } else {
            HLine(dc, rc.left + i, rc.right - i, body.bottom + i, RGB(231, 230, 224));
            dc.SetPixel(rc.left + i, body.bottom + i, edge);
            dc.SetPixel(rc.right - 1 - i, body.bottom + i, edge);
        }
    }
    // The side where the point joins gets no edge line, so body and point read as one shape. The
    // coloured band lies two pixels before that joint.
    if (vertical) {
        HLine(dc, rc.left, body.right, rc.top, edge);
        HLine(dc, rc.left, body.right, rc.bottom - 1, edge);
        VLine(dc, rc.left, rc.top, rc.bottom, edge);
        VLine(dc, body.right - 2, rc.top + 1, rc.bottom - 1, band);
    } else {
        VLine(dc, rc.left, rc.top, body.bottom, edge);
        VLine(dc, rc.right - 1, rc.top, body.bottom, edge);
        HLine(dc, rc.left, rc.right, rc.top, edge);
        HLine(dc, rc.left + 1, rc.right - 1, body.bottom - 2, band);
    }
}

} // namespace wnd::xp
