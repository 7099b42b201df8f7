/*
 * Checks an image list's masked drawing and its drag image. The fixture cuts one bitmap into two
 * images, and the tests read back single pixels, from a drawing surface or from a snapshot of the
 * screen.
 */
#include "tests/platform/wnd/recorder.h"

#include "platform/wnd/controls/cimagelist.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kKey = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kBlue = RGB(30, 30, 220);

// Two 4 x 4 images side by side: the first red with a black (transparent) left half, the second blue.
HBITMAP TwoImages()
{
    HBITMAP bitmap = Bitmap::Create(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            bitmap->SetPixel(x, y, x < 2 ? kKey : (x < 4 ? kRed : kBlue));
    return bitmap;
}

class ImageListTest : public ::testing::Test, protected test::LayerFixture {
protected:
    ImageListTest()
    {
        list.Create(4, 4, ILC_COLOR24 | ILC_MASK, 1, 1);
        source = TwoImages();
        // The strip is 8 pixels wide and each image 4, so this one call adds two images, and the
        // list grows beyond the single one it was created for.
        first = list.Add(source, kKey);
    }
    // A drag belongs to no one list, so one left running would make BeginDrag fail in the next
    // test.
    ~ImageListTest() override { CImageList::EndDrag(); }

    CImageList list;
    HBITMAP source;
    int first { -1 };
};

TEST_F(ImageListTest, AMaskColourMakesItsPixelsTransparentInTheListsOwnCopy)
{
    EXPECT_EQ(first, 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap target;
    target.CreateCompatibleBitmap(&dc, 10, 4);
    dc.SelectObject(&target);
    dc.FillSolidRect(RECT { 0, 0, 10, 4 }, RGB(0, 200, 0));
    EXPECT_TRUE(list.Draw(&dc, 0, POINT { 0, 0 }, ILD_TRANSPARENT));
    EXPECT_TRUE(list.Draw(&dc, 1, POINT { 5, 0 }, ILD_NORMAL));
    struct Case {
        int x;
        COLORREF expected;
    };
    // Image 0 covers x 0 to 3 and image 1 x 5 to 8. Green shows through the masked half at 0 and 1
    // and in the uncovered columns 4 and 9.
    for (Case c : { Case { 0, RGB(0, 200, 0) }, Case { 1, RGB(0, 200, 0) }, Case { 2, kRed }, Case { 3, kRed },
             Case { 4, RGB(0, 200, 0) }, Case { 5, kBlue }, Case { 8, kBlue }, Case { 9, RGB(0, 200, 0) } })
        EXPECT_EQ(dc.GetPixel(c.x, 1), c.expected) << c.x;
    // The bitmap given stays as it was.
    EXPECT_EQ(source->GetPixel(0, 0), kKey);
    EXPECT_EQ(source->GetPixel(2, 0), kRed);
}

TEST_F(ImageListTest, ADraggedImageFollowsThePointerOverTheScreenAndLetsTheMouseThrough)
{
    HWND top = TopLevel(RECT { 50, 50, 350, 350 });
    CWnd* lock = CWnd::FromHandle(top);
    ASSERT_TRUE(list.BeginDrag(0, CPoint(1, 1)));
    // Only one drag can run at a time.
    EXPECT_FALSE(list.BeginDrag(1, CPoint(0, 0)));
    ASSERT_TRUE(CImageList::DragEnter(lock, CPoint(100, 100)));
    HBITMAP screen = host.Snapshot();
    // The image's top-left corner is at the lock window's corner plus the point less the hot spot.
    EXPECT_EQ(screen->GetPixel(149 + 2, 149), kRed);
    // The pointer is over the image here, yet the window below is found.
    EXPECT_EQ(WindowFromPoint(POINT { 151, 150 }), top);
    CImageList::DragMove(CPoint(200, 20));
    screen = host.Snapshot();
    // Across, 50 + 200 - 1 = 249; down, 50 + 20 - 1 = 69. Adding 3 to each reaches the image's
    // last pixel.
    EXPECT_EQ(screen->GetPixel(249 + 3, 69 + 3), kRed);
    EXPECT_NE(screen->GetPixel(149 + 2, 149), kRed);
    // The transparent half shows what lies below.
    EXPECT_NE(screen->GetPixel(249, 69), kKey);
    CImageList::DragLeave(lock);
    EXPECT_NE(host.Snapshot()->GetPixel(249 + 3, 69 + 3), kRed);
    CImageList::EndDrag();
    EXPECT_TRUE(list.BeginDrag(1, CPoint(0, 0)));
}

} // namespace
