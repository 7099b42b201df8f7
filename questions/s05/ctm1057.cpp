// Open a folder icon (double-click, Open from its context menu, or Enter) and maximise the opened window
// from its taskbar button's menu.
#include "engine/question_rules.h"

namespace ctm1057 {

class CTM1057 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        constexpr Box kIcon { 12, 1, 70, 54 };
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::Press, .area = { { 12, 2, 63, 48 } }, .lead = MethodNext(1) } }); // the folder icon
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::DoubleClick, .area = { kIcon }, .lead = MethodNext(1) },
                    { .on = On::RightPress,
                        .area = { kIcon },
                        .menu = MenuChoice { 261, { 33600 } },
                        .lead = MethodNext(2) },
                    { .on = On::Key, .key = VK_RETURN, .mods = kKeyDown, .lead = MethodNext(3) },
                });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 191, 574, 351, 597 } }, // the window's taskbar button
                    .menu = MenuChoice { 226, { 33316 }, kMenuAbove }, // 最大化(&X)
                    .lead = MethodTo(1, 4) } });
            break;
        }
    }
};

STUDIO_QUESTION(1057, CTM1057);

} // namespace ctm1057
