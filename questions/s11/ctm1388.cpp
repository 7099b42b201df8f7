// Make Outlook Express the Start menu's e-mail program: one of two hot-spots, a double-click on the
// Taskbar and Start Menu icon, the Start Menu tab and its Customize, the e-mail combo's item 1 and OK, then
// OK or Apply. The combo counts only when its OK is clicked.

#include "questions/kit/start_menu_properties.h"

namespace {

constexpr HotSpotAt kCancel { 240, 537, "btn_cancel" };
constexpr Box kPropertiesClose = Xy(377, 398, 121, 141);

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
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 60, 153, "btn_start" }), MethodNext(1)),
                    ClickOn(kPOk, ShowStep(2)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), MethodNext(1)),
                    ClickOn(kPOk, ShowStep(2)),
                    ClickOn(kCancel, ShowStep(2)),
                    ClickOn(kTTaskbar, ShowStep(3)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 5: {
            CComboBox_Ex* mail = Combo(frame, { 189, 455, 398, 574 },
                { .items = { "Microsoft Office Outlook", "Outlook Express" }, .selected = 0 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 268, 537, "btn_ok" }), { { mail, Gate::Selected, 1 } }, MethodNext(1)),
                    Otherwise(ClickOn({ 268, 537, "btn_ok" }, ShowStep(4))),
                    ClickOn({ 349, 537, "btn_cancel" }, ShowStep(4)),
                    PressIn(Xy(405, 426, 152, 172), ShowStep(4)),
                });
            break;
        }
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(5)),
                    ClickOn(kCancel, ShowStep(2)),
                    ClickOn(kPApply, MethodNext(1)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1388, CTM1388);
