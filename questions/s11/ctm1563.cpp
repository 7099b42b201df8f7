// Clear one option of the taskbar's properties and confirm, then minimise a window by its minimise button
// or its window menu. Only the fifth box is read by OK and Apply.

#include "questions/kit/start_menu_properties.h"
#include "questions/kit/step_tables.h"

#include <utility>

namespace ctm1563 {

constexpr DialogFoot kTaskbarFoot { .ok = kPOk, .cancel = kPCancel, .apply = kPApply };

// The dialog's option boxes in the order they are made, with their first states; OK and Apply read kOption.
constexpr RECT kOption { 33, 290, 44, 300 };
constexpr std::pair<RECT, bool> kOptions[] = {
    { { 33, 485, 46, 496 }, true },
    { { 33, 333, 44, 343 }, false },
    { { 33, 249, 44, 259 }, true },
    { { 33, 270, 44, 280 }, false },
    { kOption, true },
    { { 33, 311, 44, 322 }, true },
    { { 33, 423, 44, 434 }, true },
};

class CTM1563 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(25, 135, 177, 195), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { DoubleClickIn(Xy(590, 654, 204, 264), MethodNext(1)), PressIn(Xy(20, 135, 177, 195), ShowStep(1)) });
            break;
        case 3: {
            CButtonEx* option = nullptr;
            for (const auto& [rc, checked] : kOptions) {
                CButtonEx* box = CheckBox(frame, rc, { .checked = checked });
                if (rc.top == kOption.top)
                    option = box;
            }
            const std::vector<Gate> cleared { { option, Gate::Unchecked } };
            Rules(frame, n,
                {
                    kTaskbarFoot.BlinkingOk(MethodNext(1), cleared),
                    kTaskbarFoot.Cancel(ShowStep(2)),
                    kTaskbarFoot.Apply(MethodNext(1), cleared),
                });
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(730, 754, 3, 23), MethodNext(1)),
                    RightMenuIn(Xy(78, 727, 1, 25), 226, kMenuBelow, 33421 /* 最小化(&N) */, MethodNext(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1563, CTM1563);

} // namespace ctm1563
