// Maximise the window: its Maximise button, a double-click on its title bar, or Maximise in the window menu
// of its title bar or of its taskbar button.
#include "questions/kit/context_menus.h"

namespace ctm1085 {

class CTM1085 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        constexpr Box kTitleBar { 52, 20, 670, 45 };
        Rules(StepFrame(n), n,
            {
                { .on = On::Click, .hotSpot = { 698, 23, "btn_extend", true, "" }, .lead = MethodNext(1) },
                { .on = On::DoubleClick, .area = { kTitleBar }, .lead = MethodNext(2) },
                { .on = On::RightPress,
                    .area = { kTitleBar },
                    .menu = WindowMenu(33422),
                    .lead = MethodTo(3, 2) }, // 最大化(&X)
                { .on = On::RightPress, // the taskbar button
                    .area = { { 189, 573, 353, 599 } },
                    .menu = WindowMenu(33422, kMenuAbove),
                    .lead = MethodTo(4, 2) },
            });
    }
};

STUDIO_QUESTION(1085, CTM1085);

} // namespace ctm1085
