// Drag the first desktop icon to another place, then switch on the automatic arrangement of the icons.
#include "questions/kit/context_menus.h"

namespace ctm1053 {

class CTM1053 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Press, .area = { { 14, 1, 64, 48 } }, .lead = MethodNext(1) } }); // the icon
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { { 3, 296, 66, 325 } },
                    .drag = DragOf { .from = { { 17, 4, 61, 48 } }, .imageSize = { 53, 54 } },
                    .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 64, 0, 795, 565 } },
                    .menu = DesktopMenu(32819),
                    .lead = MethodTo(1, 4) } }); // 自动排列(&A)
            break;
        }
    }
};

STUDIO_QUESTION(1053, CTM1053);

} // namespace ctm1053
