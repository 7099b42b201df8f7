/*
 * Draws with a CDC on a small white bitmap and reads single pixels back to pin down GDI's drawing
 * rules. Canvas joins the context and the bitmap; shapes, text and block copies go through its dc,
 * while At reads the bitmap directly. The tests fix which edge pixels belong to a shape, how
 * one-bit masks turn into colours, where text may leave ink and how paths become regions.
 */
#include "platform/gfx/dc.h"
#include "platform/gfx/rgn.h"
#include "platform/gfx/sys_colors.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory context drawing on a white 40 x 40 bitmap.
struct Canvas {
    // Declared before dc so that the context, which has this bitmap selected, is destroyed first.
    CBitmap bitmap;
    CDC dc;
    Canvas(int width = 40, int height = 40)
    {
        // The order matters: the bitmap is made to match the context, and must be selected before
        // the fill has anything to draw on.
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(RECT { 0, 0, width, height }, kWhite);
    }
    COLORREF At(int x, int y) const { return bitmap.GetSafeHandle()->GetPixel(x, y); }
};

TEST(DcTest, OnePixelShapesLeaveOutTheirLastPixelAndTheRightAndBottomEdge)
{
    Canvas c;
    CPen red(PS_SOLID, 1, kRed);
    c.dc.SelectObject(&red);
    c.dc.SelectStockObject(HOLLOW_BRUSH);
    // Right and bottom are exclusive: the outline runs over x 10 to 19 and y 10 to 14. The line
    // from 0 to 5 likewise covers x 0 to 4.
    c.dc.Rectangle(10, 10, 20, 15);
    c.dc.MoveTo(0, 30);
    c.dc.LineTo(5, 30);
    struct Case {
        POINT at;
        COLORREF expected;
    };
    for (Case k : { Case { { 10, 10 }, kRed }, Case { { 19, 14 }, kRed }, Case { { 20, 14 }, kWhite },
             Case { { 19, 15 }, kWhite }, Case { { 15, 12 }, kWhite }, Case { { 0, 30 }, kRed },
             Case { { 4, 30 }, kRed }, Case { { 5, 30 }, kWhite } })
        EXPECT_EQ(c.At(k.at.x, k.at.y), k.expected) << k.at.x << "," << k.at.y;
}

TEST(DcTest, AThreePixelFrameIsCentredOnTheRectangleEdge)
{
    Canvas c;
    CPen thick(PS_SOLID, 3, kRed);
    c.dc.SelectObject(&thick);
    c.dc.SelectStockObject(NULL_BRUSH);
    // The 3-pixel pen straddles the edge at x = 10 and so covers x 9 to 11.
    c.dc.Rectangle(10, 10, 30, 30);
    EXPECT_EQ(c.At(9, 20), kRed);
    EXPECT_EQ(c.At(11, 20), kRed);
    EXPECT_EQ(c.At(8, 20), kWhite);
    EXPECT_EQ(c.At(12, 20), kWhite);
    EXPECT_EQ(c.At(20, 20), kWhite);
}

TEST(DcTest, Draw3dRectLightensTopLeftAndDarkensBottomRight)
{
    Canvas c;
    // The box covers 5 to 14 both ways. The second colour owns the top right and bottom left
    // corners, so red ends at x = 13. The call also leaves that colour as the background colour.
    c.dc.Draw3dRect(RECT { 5, 5, 15, 15 }, kRed, kBlue);
    EXPECT_EQ(c.At(5, 5), kRed);
    EXPECT_EQ(c.At(13, 5), kRed);
    EXPECT_EQ(c.At(14, 5), kBlue);
    EXPECT_EQ(c.At(5, 14), kBlue);
    EXPECT_EQ(c.At(14, 14), kBlue);
    EXPECT_EQ(c.At(10, 10), kWhite);
    EXPECT_EQ(c.dc.GetBkColor(), kBlue);
}

TEST(DcTest, AMaskAndTwoRasterOperationsDrawAnImageWithATransparentColour)
{
    constexpr COLORREF kKey = RGB(255, 238, 255);
    Canvas image(4, 1);
    image.dc.SetPixel(0, 0, kKey);
    image.dc.SetPixel(1, 0, kRed);
    image.dc.SetPixel(2, 0, kKey);
    image.dc.SetPixel(3, 0, kBlue);
    // The mask is white where the image has the key colour.
    CDC maskDc;
    maskDc.CreateCompatibleDC(nullptr);
    CBitmap mask;
    mask.CreateBitmap(4, 1, 1, 1);
    maskDc.SelectObject(&mask);
    // Copying colour to one bit turns pixels equal to the source's background colour white and the
    // others black. The mask becomes white, black, white, black.
    image.dc.SetBkColor(kKey);
    maskDc.BitBlt(0, 0, 4, 1, &image.dc, 0, 0, SRCCOPY);
    // The image's key pixels turn black, so OR leaves the destination there.
    image.dc.SetBkColor(RGB(0, 0, 0));
    image.dc.SetTextColor(kWhite);
    image.dc.BitBlt(0, 0, 4, 1, &maskDc, 0, 0, SRCAND);
    Canvas target(4, 1);
    target.dc.FillSolidRect(RECT { 0, 0, 4, 1 }, RGB(10, 20, 30));
    // Copying one bit to colour maps white to the destination's background colour and black to its
    // text colour. AND with white keeps the target under the key pixels; AND with black clears the
    // places for red and blue.
    target.dc.SetBkColor(kWhite);
    target.dc.SetTextColor(RGB(0, 0, 0));
    target.dc.BitBlt(0, 0, 4, 1, &maskDc, 0, 0, SRCAND);
    // OR fills the cleared places: black OR red is red, while (10,20,30) OR black stays as it was.
    target.dc.BitBlt(0, 0, 4, 1, &image.dc, 0, 0, SRCPAINT);
    EXPECT_EQ(target.At(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(target.At(1, 0), kRed);
    EXPECT_EQ(target.At(2, 0), RGB(10, 20, 30));
    EXPECT_EQ(target.At(3, 0), kBlue);
}

TEST(DcTest, TextIsDrawnInTheTextColourInsideItsExtent)
{
    Canvas c(120, 30);
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_LIGHT, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, "宋体");
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.SetTextColor(kBlue);
    const char* text = "中文 Text";
    c.dc.TextOut(2, 2, text);
    CSize extent = c.dc.GetTextExtent(text);
    EXPECT_GT(extent.cx, 30);
    EXPECT_GE(extent.cy, 12);
    int blue = 0;
    int outside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
            // Smoothed edges give shades between white and blue, so any non-white pixel counts as
            // ink, but only pure blue counts as the text colour.
            bool inked = c.At(x, y) != kWhite;
            bool inside = x >= 2 && x < 2 + extent.cx && y >= 2 && y < 2 + extent.cy;
            blue += c.At(x, y) == kBlue;
            outside += inked && !inside;
        }
    EXPECT_GT(blue, 10);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(font.Family(), "WenQuanYi Zen Hei");
}

TEST(DcTest, PathsBecomeRegionsFilledByPixelCentres)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.BeginPath();
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    dc.LineTo(10, 10);
    dc.LineTo(0, 10);
    dc.EndPath();
    CRgn square;
    // The path stops at (0,10) without a line back to the start; making the region closes it.
    ASSERT_TRUE(square.CreateFromPath(&dc));
    RECT box;
    square.GetRgnBox(&box);
    EXPECT_EQ(box, (RECT { 0, 0, 10, 10 }));
    CRgn ellipse;
    ellipse.CreateEllipticRgn(0, 0, 10, 10);
    EXPECT_TRUE(ellipse.PtInRegion(5, 5));
    EXPECT_FALSE(ellipse.PtInRegion(0, 0));
    CRgn both;
    // The square less the ellipse leaves its four corners, which no single rectangle can describe,
    // hence COMPLEXREGION.
    EXPECT_EQ(both.CombineRgn(&square, &ellipse, RGN_DIFF), COMPLEXREGION);
    EXPECT_TRUE(both.PtInRegion(0, 0));
    EXPECT_FALSE(both.PtInRegion(5, 5));
}

} // namespace
