#include "platform/gfx/bitmap.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(WindowDemoTest, WritesTheScreenWithItsNestedWindows)
{
    TempFolder folder;
    std::string png = folder / "demo.png";
    ASSERT_EQ(std::system((std::string(WINDOW_DEMO_PROGRAM) + " " + png).c_str()), 0);
    std::string bytes = folder.Read("demo.png");
    HBITMAP screen = Bitmap::Decode({ reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size() });
    ASSERT_TRUE(screen);
    EXPECT_EQ(GetBitmapSize(screen), (SIZE { 640, 480 }));
    // Frame at (20,20) with a 3-pixel border and 26-pixel caption; panel at (10,10) in its client area.
    const int panelX = 20 + 3 + 10;
    const int panelY = 20 + 3 + 26 + 10;
    struct Case {
        int x;
        int y;
        COLORREF expected;
    };
    for (Case c : {
             Case { 5, 5, RGB(0, 78, 152) }, // desktop
             Case { panelX + 30, panelY + 30, RGB(220, 40, 40) }, // picture, top-left square
             Case { panelX + 70, panelY + 70, RGB(240, 200, 40) }, // picture, bottom-right square
             Case { panelX + 150, panelY + 20, RGB(255, 0, 0) }, // 3-pixel red frame, top edge
             Case { panelX + 290, panelY + 55, RGB(120, 180, 255) }, // filled ellipse
             Case { panelX + 241, panelY + 137, RGB(255, 255, 200) }, // label background
             Case { 40, 30, RGB(0, 84, 227) }, // active caption
             Case { 302, 305, RGB(0, 0, 0) }, // arrow pop-up, inside its shape
             Case { 312, 302, RGB(236, 233, 216) }, // beside the arrow: the frame's face shows
         })
        EXPECT_EQ(screen->GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

} // namespace
