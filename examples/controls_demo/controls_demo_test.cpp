#include "platform/gfx/bitmap.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

HBITMAP Read(const TempFolder& folder, const char* name)
{
    std::string bytes = folder.Read(name);
    return Bitmap::Decode({ reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size() });
}

TEST(ControlsDemoTest, WritesTheDialogWithItsWorkedControlsAndItsOpenMenu)
{
    TempFolder folder;
    std::string command
        = std::string(CONTROLS_DEMO_PROGRAM) + " " + (folder / "demo.png") + " " + (folder / "menu.png");
    ASSERT_EQ(std::system(command.c_str()), 0);
    HBITMAP demo = Read(folder, "demo.png");
    HBITMAP menu = Read(folder, "menu.png");
    ASSERT_TRUE(demo);
    ASSERT_TRUE(menu);
    // The dialog stands at (20,20) with a 3-pixel frame and a 26-pixel caption: its client area begins at
    // (23,49). The check box (24,60)-(124,76) was ticked; the pointer rests on the push button
    // (24,26)-(99,49), whose tip shows 20 pixels below the pointer; the menu button (360,264)-(470,287)
    // opened its menu below it with the pointer on its fourth row.
    struct Case {
        const HBITMAP& picture;
        int x;
        int y;
        COLORREF expected;
    };
    for (const Case& c : {
             Case { demo, 300, 30, RGB(0, 84, 227) }, // active caption
             Case { demo, 50, 115, RGB(33, 161, 33) }, // the tick of the check box
             Case { demo, 86, 108, RGB(255, 255, 225) }, // inside the tooltip
             Case { menu, 390, 345, RGB(255, 255, 255) }, // the menu's first row
             Case { menu, 390, 395, RGB(49, 106, 197) }, // the highlighted fourth row
         })
        EXPECT_EQ(c.picture->GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

} // namespace
