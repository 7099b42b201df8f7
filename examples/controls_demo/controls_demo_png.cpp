// Shows the controls demonstration dialog on the headless screen, works a few of its controls as a user
// would (ticks the check box, types into the text field, rests the pointer on the push button until its
// tooltip shows) and writes the screen to a PNG file.
//
//     controls_demo_png OUTPUT.png

#include "examples/controls_demo/controls_demo.h"
#include "platform/host/headless/headless_host.h"

#include <cstdio>

namespace {

POINT CentreOf(HWND dialog, UINT id)
{
    RECT rc;
    GetWindowRect(GetDlgItem(dialog, int(id)), &rc);
    return POINT { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: controls_demo_png OUTPUT.png\n");
        return 2;
    }
    HeadlessHost host(SIZE { 620, 440 });
    HWND dialog = controls_demo::Create(POINT { 20, 20 });
    if (!dialog)
        return 1;
    RECT box;
    GetWindowRect(GetDlgItem(dialog, controls_demo::kCheckBox), &box);
    host.Click(POINT { box.left + 6, box.top + 8 });
    RECT edit;
    GetWindowRect(GetDlgItem(dialog, controls_demo::kEdit), &edit);
    host.Click(POINT { edit.right - 4, (edit.top + edit.bottom) / 2 });
    host.TypeText("，你好");
    host.MouseMove(CentreOf(dialog, controls_demo::kPushButton));
    host.Advance(600);
    return host.SavePng(argv[1]) ? 0 : 1;
}
