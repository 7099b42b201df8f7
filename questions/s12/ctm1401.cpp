// Select three files by a click, a Ctrl+click and a Ctrl+Shift+click, delete them by their context menu or
// the Delete key, and confirm. Its buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1401 {

class CTM1401 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(208, 301, 347, 365), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(208, 294, 417, 435) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 3: // Ctrl is needed in a demonstration as well
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(208, 299, 485, 503) },
                    .mods = kCtrl | kShift | kShiftOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 4:
            Rules(frame, n,
                {
                    RightClickIn({ Xy(209, 306, 347, 369), Xy(205, 308, 415, 505) },
                        MenuChoice { 269, { 32900 /* 删除(&D) */ }, kMenuAbove }, MethodTo(1, 5)),
                    KeyPress(VK_DELETE, kKeyDown, MethodNext(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 415, 319, "btn_yes" })), MethodNext(1)),
                    ClickOn(Unclipped({ 509, 319, "btn_no" }), ShowStep(4)),
                    PressIn(Xy(583, 603, 225, 245), ShowStep(4)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1401, CTM1401);

} // namespace ctm1401
