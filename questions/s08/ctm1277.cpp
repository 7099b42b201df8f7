#include "questions/s08/control_panel_rows.h"

namespace ctm1277 {

// Date and Time: the year 2008 typed over 2007, the month 四月, a day of the calendar, then OK. Nothing
// goes back.
class CTM1277 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(472, 528, 324, 367), MethodNext(1)) });
            break;
        case 2: {
            CEditEx* year = Edit(frame, { 183, 172, 243, 187 }, { .text = "2007" });
            Rules(frame, n, { TextChangeTo(year, { "2008" }, Fold::Exact, MethodNext(1)) });
            break;
        }
        case 3: {
            CComboBox_Ex* month = Combo(frame, { 96, 169, 170, 310 },
                { .items = { "一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月",
                      "十二月" },
                    .selected = 5 });
            Rules(frame, n, { SelectionTo(month, 3, MethodNext(1)) });
            break;
        }
        case 4: // a day of the calendar
            Rules(frame, n, { PressIn(Xy(104, 114, 235, 245), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { kDateTimeFoot.BlinkingOk(MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1277, CTM1277);

} // namespace ctm1277
