#include "questions/s08/control_panel_rows.h"

namespace ctm1278 {

// Date and Time from the taskbar clock's menu: the time 11:06:06 typed into its three fields, then OK. A
// wrong time, Cancel or the close box go back to the clock.
class CTM1278 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the clock's menu opens upward and to the left of the pointer
            Rules(frame, n,
                { RightMenuIn(Xy(705, 797, 572, 595), 206, kMenuAboveLeft, 33032 /* 调整日期/时间(&A) */,
                    MethodTo(1, 2),
                    { { MenuEdit::Grey, 33033 }, { MenuEdit::Grey, 33034 }, { MenuEdit::Grey, 32784 } }) });
            break;
        case 2: {
            CEditEx* hour = Edit(frame, { 348, 303, 365, 315 }, { .text = "15" });
            CEditEx* minute = Edit(frame, { 368, 303, 385, 315 }, { .text = "13" });
            CEditEx* second = Edit(frame, { 392, 303, 407, 315 }, { .text = "29" });
            Rules(frame, n,
                kDateTimeFoot.Rows(
                    {
                        kDateTimeFoot.BlinkingOk(MethodNext(1),
                            { TextGate(hour, { "11" }), TextGate(minute, { "06" }), TextGate(second, { "06" }) }),
                        Otherwise(kDateTimeFoot.Ok(ShowStep(1))),
                    },
                    1, false));
            break;
        }
        }
    }
};
STUDIO_QUESTION(1278, CTM1278);

} // namespace ctm1278
