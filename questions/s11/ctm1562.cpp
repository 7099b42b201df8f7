// Tick an option of the taskbar's properties and confirm, press the screen's top right corner, then show
// the desktop by the taskbar's button or by its menu. Only the sixth box is read by OK and Apply.

#include "questions/kit/start_menu_properties.h"
#include "questions/kit/step_tables.h"

#include <utility>

namespace ctm1562 {

constexpr DialogFoot kTaskbarFoot { .ok = kPOk, .cancel = kPCancel, .apply = kPApply, .close = Xy(377, 399, 121, 141) };

// The dialog's option boxes in the order they are made, with their first states; OK and Apply read kOption.
constexpr RECT kOption { 33, 311, 44, 322 };
constexpr std::pair<RECT, bool> kOptions[] = {
    { { 33, 485, 46, 496 }, true },
    { { 33, 333, 44, 343 }, false },
    { { 33, 249, 44, 259 }, true },
    { { 33, 270, 44, 280 }, false },
    { { 33, 290, 44, 300 }, true },
    { kOption, false },
    { { 33, 423, 44, 434 }, true },
};

class CTM1562 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Xy(593, 605, 571, 599), Xy(97, 181, 571, 599) },
                    .menu = MenuChoice { .resource = 137, .commands = { 32788 /* 属性(R) */ }, .flags = kMenuAbove },
                    .lead = MethodTo(1, 2) } });
            break;
        case 2: {
            CButtonEx* option = nullptr;
            for (const auto& [rc, checked] : kOptions) {
                CButtonEx* box = CheckBox(frame, rc, { .checked = checked });
                if (rc.top == kOption.top)
                    option = box;
            }
            const std::vector<Gate> ticked { { option, Gate::Checked } };
            Rules(frame, n,
                {
                    kTaskbarFoot.BlinkingOk(MethodNext(1), ticked),
                    kTaskbarFoot.Apply(MethodNext(1), ticked),
                    Otherwise(kTaskbarFoot.Ok(ShowStep(1))),
                    Otherwise(kTaskbarFoot.Apply(ShowStep(1))),
                    kTaskbarFoot.Cancel(ShowStep(1)),
                    kTaskbarFoot.Close(ShowStep(1)),
                });
            break;
        }
        case 3:
            Rules(frame, n, { PressIn(Xy(778, 798, 2, 23), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(151, 175, 571, 597), MethodNext(1)),
                    RightMenuIn(Xy(342, 600, 570, 599), 137, kMenuBelow, 32785 /* 显示桌面(S) */, MethodNext(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1562, CTM1562);

} // namespace ctm1562
