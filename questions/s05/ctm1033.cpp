#include "questions/kit/start_menu_properties.h"

namespace ctm1033 {

// Copy a program's icon (its context menu or Ctrl+C), open the all-users Start-menu folder from the Start
// button's context menu, open its programs folder, paste (the folder's context menu or Ctrl+V), click
// Start and point at All Programs.
class CTM1033 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        const Box startButton = Xy(0, 100, 571, 598);
        const Box programs = Xy(228, 265, 120, 168);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn({ 10, 411, "btn_cuteftp.jpg", true }, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    RightMenuIn(Xy(10, 68, 411, 471), 148, kMenuAbove, 32808 /* 复制(&C) */, MethodTo(1, 3)),
                    KeyPress('C', kCtrl, MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n,
                { RightMenuIn(
                    startButton, kStartButtonMenu, kMenuAbove, 32797 /* 打开所有用户(&P) */, MethodTo(1, 4)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    DoubleClickIn(programs, MethodNext(2)),
                    RightMenuIn(programs, 219, kMenuBelow, 32794 /* 打开(&O) */, MethodNext(1)),
                });
            break;
        case 5: // the folder's empty area
            Rules(frame, n,
                {
                    RightMenuIn(Xy(286, 799, 183, 564), 149, kMenuBelow, 32822 /* 粘贴(&P) */, MethodNext(1)),
                    KeyPress('V', kCtrl, MethodNext(2)),
                });
            break;
        case 6:
            Rules(frame, n, { PressIn(startButton, MethodNext(1)) });
            break;
        case 7: {
            const HotSpotAt allPrograms {
                .x = 2, .y = 500, .stem = "Menu_SMenu\\btn_smenu_07", .blink = true, .id = 1006
            };
            Rules(frame, n, { ClickOn(allPrograms, MethodNext(1)), HoverOn(allPrograms, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1033, CTM1033);

} // namespace ctm1033
