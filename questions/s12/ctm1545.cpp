// A program file sent to the desktop as a shortcut, then the shortcut renamed "计算器.exe" (F2, a click on
// its label or its context menu). Enter takes the name in any case of its letters, a press outside the
// box only as typed exactly.
#include "questions/s12/folder_steps.h"

namespace ctm1545 {

class CTM1545 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(332, 400, 274, 292), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { ContextMenu({ Xy(334, 408, 274, 293) }, 292, 32794, 32804 /* 桌面快捷方式 */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(10, 70, 408, 464), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    KeyPress(VK_F2, 0, MethodNext(3)),
                    PressIn(Xy(4, 75, 442, 469), MethodNext(2)),
                    ContextMenu(
                        { Xy(5, 76, 407, 470) }, 292, 32794, 32932 /* 重命名(&M) */, MethodTo(1, 5), kMenuAbove),
                });
            break;
        case 5: {
            CEditEx* name
                = Edit(frame, { 7, 444, 75, 468 }, { .text = "快捷方式 到calc.exe", .style = kEditMultiLine });
            Rules(frame, n,
                {
                    { .on = On::Key,
                        .key = VK_RETURN,
                        .when = { Reads(name, "计算器.exe", Fold::Lower) },
                        .lead = MethodNext(2) },
                    { .on = On::Press,
                        .except = Xy(12, 67, 2, 456),
                        .when = { Reads(name, "计算器.exe") },
                        .lead = MethodNext(1) },
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1545, CTM1545);

} // namespace ctm1545
