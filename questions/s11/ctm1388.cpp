// Make Outlook Express the Start menu's e-mail program: one of two hot-spots, a double-click on the
// Taskbar and Start Menu icon, the Start Menu tab and its Customize, the e-mail combo's item 1 and OK, then
// OK or Apply. The combo counts only when its OK is clicked.

#include "questions/kit/start_menu_properties.h"

namespace ctm1388 {

// The taskbar's properties and Customize Start Menu, their close boxes a pixel left of the family's.
constexpr DialogFoot kTaskbarFoot {
    .ok = kPOk, .cancel = kPCancelAlt, .apply = kPApply, .close = Xy(377, 398, 121, 141)
};
constexpr DialogFoot kCustomizeFoot { .ok = kCOk, .cancel = kCCancelAlt, .close = Xy(405, 426, 152, 172) };

class CTM1388 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 23, 196, "btn_change" }), MethodNext(1)),
                    ClickOn(Blinking({ 23, 335, "btn_ctrl" }), MethodNext(2)),
                });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Xy(588, 651, 189, 251), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, kTaskbarFoot.Rows(ClickOn(Blinking({ 60, 153, "btn_start" }), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), MethodNext(1)),
                    kTaskbarFoot.Ok(ShowStep(2)),
                    kTaskbarFoot.Cancel(ShowStep(2)),
                    ClickOn(kTTaskbar, ShowStep(3)),
                    kTaskbarFoot.Close(ShowStep(2)),
                });
            break;
        case 5: {
            CComboBox_Ex* mail = Combo(frame, { 189, 455, 398, 574 },
                { .items = { "Microsoft Office Outlook", "Outlook Express" }, .selected = 0 });
            Rules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodNext(1), { { mail, Gate::Selected, 1 } }),
                    Otherwise(kCustomizeFoot.Ok(ShowStep(4))),
                    kCustomizeFoot.Cancel(ShowStep(4)),
                    kCustomizeFoot.Close(ShowStep(4)),
                });
            break;
        }
        case 6:
            Rules(frame, n,
                {
                    kTaskbarFoot.BlinkingOk(MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(5)),
                    kTaskbarFoot.Cancel(ShowStep(2)),
                    kTaskbarFoot.Apply(MethodNext(1)),
                    kTaskbarFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1388, CTM1388);

} // namespace ctm1388
