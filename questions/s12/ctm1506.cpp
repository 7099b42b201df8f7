// Arrange a folder's icons by type, choose two files with click and Ctrl+click, delete them for good
// (Shift+Delete, or the context menu's "删除" with Shift held) and confirm. Its buttons are drawn without
// WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1506 {

constexpr Box kConfirmClose = Xy(582, 603, 225, 245);

class CTM1506 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                ArrangeIconsRows(
                    FolderBar(frame, n), 3, Xy(212, 794, 125, 563), FolderBackgroundMenu(33187 /* 类型(&T) */)));
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(216, 318, 184, 232), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(392, 538, 185, 239) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 4: {
            const MenuChoice remove { 295, { 32900 /* 删除 (&D) */ } };
            Rules(frame, n,
                {
                    KeyPress(VK_DELETE, kShift, MethodNext(2)),
                    // the first file lets a demonstration off Shift, the second does not
                    { .on = On::RightPress,
                        .area = { Xy(214, 323, 184, 235) },
                        .mods = kShift | kOrDemo,
                        .menu = remove,
                        .lead = MethodNext(1) },
                    { .on = On::RightPress,
                        .area = { Xy(393, 535, 184, 234) },
                        .mods = kShift,
                        .menu = remove,
                        .lead = MethodNext(1) },
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 415, 319, "btn_yes" })), MethodNext(1)),
                    ClickOn(Unclipped({ 509, 319, "btn_no" }), ShowStep(4)),
                    PressIn(kConfirmClose, ShowStep(4)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1506, CTM1506);

} // namespace ctm1506
