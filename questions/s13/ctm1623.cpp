// Two policy settings one after the other, each chosen by a click, a double-click or its menu, and each
// dialog's second option confirmed; then a click on the result.
#include "questions/s13/policy_editor.h"

namespace ctm1623 {

// Nine steps set two policies in the same pattern: steps 3 to 5 for the first and 6 to 8 for the
// second. A single press on a setting leads to the step for its row, while a double-click skips
// that step and goes straight to the dialog. The Setting boxes are narrower than the Row boxes, x
// 390 to 562 against 388 to 799 for the first.
constexpr Box kFirstSetting = Xy(390, 562, 168, 184);
constexpr Box kFirstRow = Xy(388, 799, 168, 186);
constexpr Box kSecondSetting = Xy(388, 590, 270, 288);
constexpr Box kSecondRow = Xy(388, 799, 270, 288);
constexpr Box kDialogClose = Xy(584, 604, 64, 84);

class CTM1623 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(58, 127, 176, 190), Xy(43, 54, 178, 190) },
                    .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(75, 123, 209, 222), MethodNext(1)), DoubleClickIn(Xy(391, 433, 152, 167), MethodNext(2)) },
                kSingleOrDouble);
            break;
        case 3:
            // A press goes to step 4 as method 1, and a double-click jumps to step 5 as method 2.
            // Both rows use one area, so kSingleOrDouble is passed to tell them apart.
            Rules(frame, n, { PressIn(kFirstSetting, MethodNext(1)), DoubleClickIn(kFirstSetting, MethodTo(2, 5)) },
                kSingleOrDouble);
            break;
        case 4:
            Rules(frame, n, SettingRowRows(kFirstRow, MethodNext(1), MethodNext(2)));
            break;
        case 5:
            Rules(frame, n, PolicyDialogRows(frame, 4, kDialogClose));
            break;
        case 6:
            Rules(frame, n, { PressIn(kSecondSetting, MethodNext(1)), DoubleClickIn(kSecondSetting, MethodTo(2, 8)) },
                kSingleOrDouble);
            break;
        case 7:
            // MethodTo(1, 8) names the following step outright, the same target that MethodNext(1)
            // has in step 4. Inserting a step means renumbering such calls.
            Rules(frame, n, SettingRowRows(kSecondRow, MethodTo(1, 8), MethodNext(2)));
            break;
        case 8:
            Rules(frame, n, PolicyDialogRows(frame, 7, kDialogClose));
            break;
        case 9:
            Rules(frame, n, { PressIn(Xy(2, 799, 416, 532), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1623, CTM1623);

} // namespace ctm1623
