// Shows the controls demonstration dialog on the headless screen, works a few of its controls as a user
// would (ticks the check box, types into the text field, rests the pointer on the push button until its
// tooltip shows) and writes the screen to a PNG file. With a second file it also opens the pop-up menu
// and its submenu and writes that screen too.
//
//     controls_demo_png OUTPUT.png [MENU.png]

#include "examples/controls_demo/controls_demo.h"
#include "platform/host/headless/headless_host.h"

#include <cstdio>
#include <string>

namespace {

RECT RectOf(HWND dialog, UINT id)
{
    RECT rc {};
    GetWindowRect(GetDlgItem(dialog, int(id)), &rc);
    return rc;
}

POINT CentreOf(const RECT& rc) { return POINT { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 }; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: controls_demo_png OUTPUT.png [MENU.png]\n");
        return 2;
    }
    HeadlessHost host(SIZE { 620, 480 });
    HWND dialog = controls_demo::Create(POINT { 20, 20 });
    if (!dialog)
        return 1;
    RECT box = RectOf(dialog, controls_demo::kCheckBox);
    host.Click(POINT { box.left + 6, box.top + 8 });
    RECT edit = RectOf(dialog, controls_demo::kEdit);
    host.Click(POINT { edit.right - 4, (edit.top + edit.bottom) / 2 });
    host.TypeText("，你好");
    host.MouseMove(CentreOf(RectOf(dialog, controls_demo::kPushButton)));
    host.Advance(600);
    if (!host.SavePng(argv[1]))
        return 1;
    if (argc == 2)
        return 0;
    // The menu opens under its button; its fourth row (after two items of 19 pixels and a separator of
    // 9, below a frame of 3) opens a submenu beside the menu, level with the row: on its left here, for
    // want of room on the right.
    RECT button = RectOf(dialog, controls_demo::kMenuButton);
    bool saved = false;
    host.WhenIdle([&] {
        int submenuRow = button.bottom + 3 + 19 + 19 + 9;
        host.MouseMove(POINT { button.left + 30, submenuRow + 9 });
        host.Advance(500);
        host.MouseMove(POINT { button.left - 50, submenuRow + 19 + 9 });
        host.Advance(500);
        saved = host.SavePng(argv[2]);
        host.PressKey(VK_ESCAPE);
        host.PressKey(VK_ESCAPE);
    });
    host.Click(CentreOf(button));
    return saved ? 0 : 1;
}
