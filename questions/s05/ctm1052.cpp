// Rename the Internet Explorer desktop icon: select it, start the rename (its context menu, F2 or a second
// click on its label), type the new name and leave the box (a press beside it, or Enter).
#include "engine/question_rules.h"

namespace ctm1052 {

class CTM1052 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(
                frame, n, { { .on = On::Press, .area = { { 12, 325, 66, 389 } }, .lead = MethodNext(1) } }); // the icon
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::RightPress,
                        .area = { { 14, 326, 75, 393 } },
                        .menu = MenuChoice { 193, { 32932 } }, // 重命名(M)
                        .lead = MethodNext(1) },
                    { .on = On::Press,
                        .area = { { 18, 352, 69, 378 } },
                        .lead = MethodNext(3) }, // the label, clicked again
                    { .on = On::Key, .key = VK_F2, .mods = kKeyDown, .lead = MethodNext(2) },
                });
            break;
        case 3: {
            m_pEdit = Edit(frame, { 16, 361, 66, 386 }, { .text = "Internet Explorer", .style = kEditMultiLine });
            const Gate named { .control = m_pEdit, .test = Gate::TextIs, .texts = { "网络助手" } };
            Rules(frame, n,
                {
                    { .on = On::Press, .when = { named }, .lead = MethodNext(1) }, // a press anywhere beside the box
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(2) },
                });
            break;
        }
        }
    }

    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1052, CTM1052);

} // namespace ctm1052
