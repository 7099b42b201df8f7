#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1417 {

// Power Options: the scheme 家用/办公桌 and the monitor turned off after 10 分钟之后, then OK. OK with
// other choices does nothing; Cancel and the close box go back to the Control Panel.

constexpr DialogFoot kPowerFoot { { 181, 446, "btn_ok" }, { 262, 446, "btn_qx" }, {}, Xy(400, 421, 34, 54) };

class CTM1417 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the switch of the Control Panel's view
            Rules(frame, n, { PressIn(Xy(47, 138, 161, 182), MethodNext(1)) });
            break;
        case 2: // the same switch goes back; the Power Options icon
            Rules(frame, n,
                {
                    PressIn(Xy(47, 138, 161, 182), ShowStep(1)),
                    DoubleClickIn(Xy(672, 725, 114, 167), MethodNext(1)),
                });
            break;
        case 3: {
            CComboBox_Ex* scheme = Combo(frame, { 56, 155, 391, 273 },
                { .items
                    = { "家用/办公桌", "便携/袖珍式", "演示", "一直开着", "文件夹", "最少电源管理", "最大电池模式" },
                    .selected = 5 });
            CComboBox_Ex* monitor = Combo(frame, { 172, 234, 392, 403 }, { .items = kTimes, .selected = 5 });
            Combo(frame, { 172, 258, 392, 420 }, { .items = kTimes, .selected = 15 }); // the hard disks: not read
            Rules(frame, n,
                kPowerFoot.Rows(kPowerFoot.BlinkingOk(
                                    MethodNext(1), { { scheme, Gate::Selected, 0 }, { monitor, Gate::Selected, 4 } }),
                    2, false));
            break;
        }
        }
    }

private:
    inline static const std::vector<const char*> kTimes = { "1 分钟之后", "2 分钟之后", "3 分钟之后", "5 分钟之后",
        "10 分钟之后", "15 分钟之后", "20 分钟之后", "25 分钟之后", "30 分钟之后", "45 分钟之后", "1 小时之后",
        "2 小时之后", "3 小时之后", "4 小时之后", "5 小时之后", "从不" };
};
STUDIO_QUESTION(1417, CTM1417);

} // namespace ctm1417
