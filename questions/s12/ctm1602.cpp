// In a folder window: the Edit menu's "反向选择", the selection sent to the desktop as a shortcut, then
// the window minimised (its taskbar button's menu or its minimise button).
#include "questions/s12/folder_steps.h"

namespace ctm1602 {

class CTM1602 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            Rules(frame, n, EditItemRows(bar, 9, MethodNext(1)));
            break;
        }
        case 2:
            Rules(frame, n,
                { RightClickIn(
                    Xy(213, 337, 169, 227), MenuChoice { 148, { 32804 /* 桌面快捷方式 */ } }, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    RightClickIn(Xy(178, 342, 570, 596), MenuChoice { 226, { 33421 /* 最小化(&N) */ } }, MethodNext(1)),
                    PressIn(Xy(730, 753, 1, 24), MethodNext(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1602, CTM1602);

} // namespace ctm1602
