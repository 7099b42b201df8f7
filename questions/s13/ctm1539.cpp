// The date and time: two hot-spots open it, the year set to 2008 and then the month "八月" (which moves on to
// the day), the day, the time 8 (or 08) : 08 : 08, and OK or Apply. No action leads to step 4.
#include "questions/kit/kit.h"

namespace ctm1539 {

constexpr DialogFoot kDateFoot { { 225, 390, "btn_ok" }, { 306, 390, "btn_qx" }, { 387, 390, "btn_app" } };
constexpr Box kDateClose = Xy(444, 464, 92, 112);

class CTM1539 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(471, 693, 310, 357), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(378, 481, 372, 405), MethodNext(1)) });
            break;
        case 3: { // the year is read when the month changes, from the number its field shows
            CEditEx* yearField = Edit(frame, { 183, 171, 241, 186 }, { .style = kEditPlain });
            CSpinButtonCtrlEx* year = Spin(frame, { 245, 170, 259, 186 }, yearField,
                { .min = 1980, .max = 2099, .pos = 2010, .style = 0x50000082 }); // UDS_SETBUDDYINT | UDS_NOTHOUSANDS
            CComboBox_Ex* month = Combo(frame, { 97, 170, 169, 333 },
                { .items = { "一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月",
                      "十二月" },
                    .selected = 9 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = month,
                        .when = { { year, Gate::PosIs, 2008 }, { month, Gate::Selected, 7 } }, // the year first
                        .lead = MethodTo(1, 5) },
                    kDateFoot.Cancel(ShowStep(2)),
                    kDateFoot.Ok(ShowStep(2)),
                    PressIn(kDateClose, ShowStep(2)),
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    kDateFoot.Cancel(ShowStep(2)),
                    kDateFoot.Ok(ShowStep(2)),
                    kDateFoot.Apply(ShowStep(2)),
                    PressIn(Xy(214, 230, 236, 248), MethodNext(1)), // the day
                    PressIn(kDateClose, ShowStep(2)),
                });
            break;
        case 6: { // the time is read by OK and Apply; the calendar off the chosen day sends back to it
            CEditEx* hour = Edit(frame, { 351, 303, 363, 316 }, { .text = "3", .style = kEditPlain });
            CEditEx* minute = Edit(frame, { 369, 303, 385, 316 }, { .text = "08", .style = kEditPlain });
            CEditEx* second = Edit(frame, { 391, 303, 408, 316 }, { .text = "27", .style = kEditPlain });
            const std::vector<Gate> time { TextGate(hour, { "8", "08" }), TextGate(minute, { "08" }),
                TextGate(second, { "08" }) };
            Rules(frame, n,
                {
                    kDateFoot.Cancel(ShowStep(2)),
                    { .on = On::Press,
                        .area = { Xy(98, 256, 217, 317) },
                        .except = Xy(214, 227, 236, 249),
                        .lead = ShowStep(5) },
                    PressIn(kDateClose, ShowStep(2)),
                    kDateFoot.BlinkingOk(MethodNext(1), time),
                    kDateFoot.Apply(MethodNext(1), time),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1539, CTM1539);

} // namespace ctm1539
