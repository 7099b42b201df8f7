// Show the language bar from the taskbar's Toolbars menu, then open the Control Panel from the Start menu,
// go on to the taskbar's properties and tick its first option (the box's own click leads on), and confirm.

#include "questions/kit/step_tables.h"

#include <utility>

namespace ctm1589 {

// The taskbar's properties.
constexpr DialogFoot kTaskbarFoot { .ok = { 159, 533, "btn_ok" },
    .cancel = { 240, 533, "btn_qx" },
    .apply = { 321, 533, "btn_app" },
    .close = Xy(377, 398, 117, 137) };
// The dialog's option boxes in the order they are made, with their first states; the first one leads on.
constexpr std::pair<RECT, bool> kOptions[] = {
    { { 33, 328, 44, 339 }, false },
    { { 33, 244, 44, 255 }, false },
    { { 33, 265, 44, 276 }, false },
    { { 33, 286, 44, 297 }, true },
    { { 33, 307, 44, 318 }, true },
    { { 33, 419, 44, 430 }, true },
    { { 33, 481, 44, 492 }, true },
};

class CTM1589 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(108, 712, 572, 597), 277, kMenuAbove, 33744 /* 语言栏 (Q) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, StartMenuLaunch(frame, n, 12, MethodNext(1)));
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(46, 137, 173, 194), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                { PressIn(Xy(229, 357, 184, 239), MethodNext(1)), PressIn(Xy(26, 135, 175, 195), ShowStep(3)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(230, 403, 401, 439), MethodNext(1)) });
            break;
        case 6: {
            CButtonEx* first = nullptr;
            for (const auto& [rc, checked] : kOptions) {
                CButtonEx* box = CheckBox(frame, rc, { .checked = checked, .caption = "" });
                first = first ? first : box;
            }
            Rules(frame, n,
                {
                    ClickLeavingChecked(first, MethodNext(1)),
                    kTaskbarFoot.Cancel(ShowStep(5)),
                    kTaskbarFoot.Ok(ShowStep(5)),
                    kTaskbarFoot.Close(ShowStep(5)),
                });
            break;
        }
        case 7: // the first box's line goes back to it, still ticked
            Rules(frame, n,
                {
                    kTaskbarFoot.BlinkingOk(MethodTo(1, 8)),
                    kTaskbarFoot.Cancel(ShowStep(5)),
                    kTaskbarFoot.Apply(MethodTo(1, 8)),
                    kTaskbarFoot.Close(ShowStep(5)),
                    PressIn(Xy(33, 139, 327, 341), ShowStep(6)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1589, CTM1589);

} // namespace ctm1589
