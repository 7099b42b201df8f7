// Add an item to the classic Start menu: properties from the Start button, the classic option and its
// Customize, Add, the wizard's browse dialog with two clicks and OK, Next, a folder, Next, Finish, then the
// customise and properties dialogs confirmed.

#include "questions/s11/classic_start_menu.h"

namespace ctm1391 {

// The tables put each dialog's foot a pixel or two apart from step to step: the properties dialog as the
// option, as its Customize and as the last confirmation are chosen; Customize Classic Start Menu before
// and after the item is added. The wizard's Browse dialog sends its close box back to the wizard's first
// page, as the wizard's own close box does on that page.
constexpr DialogFoot kOptionFoot { .ok = kPOk, .cancel = { 242, 537, "btn_qx" }, .close = Xy(377, 398, 121, 141) };
constexpr DialogFoot kCustomizingFoot {
    .ok = kPOk, .cancel = { 241, 537, "btn_qx" }, .apply = { 322, 537, "btn_app" }, .close = Xy(377, 398, 121, 141)
};
constexpr DialogFoot kConfirmFoot {
    .ok = kPOk, .cancel = kCustomizingFoot.cancel, .apply = kCustomizingFoot.apply, .close = kPropertiesClose
};
constexpr DialogFoot kCustomizeFoot {
    .ok = { 190, 534, "btn_ok2" }, .cancel = { 273, 534, "btn_cancel" }, .close = Xy(330, 352, 149, 170)
};
constexpr DialogFoot kCustomizedFoot {
    .ok = kCustomizeFoot.ok, .cancel = { 272, 534, "btn_cancel" }, .close = Xy(330, 350, 149, 169)
};
constexpr DialogFoot kWizardFoot { .cancel = { 380, 434, "btn_qx" },
    .close = Xy(439, 460, 165, 185),
    .next = { 294, 434, "btn_next" },
    .previous = { 220, 434, "btn_up" } };
constexpr DialogFoot kBrowseFoot {
    .ok = { 389, 409, "btn_ok2" }, .cancel = { 471, 409, "btn_cancel" }, .close = Xy(535, 557, 129, 149)
};
constexpr HotSpotAt kBrowse { 379, 261, "btn_liunan" };

class CTM1391 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ClassicStartButton(Xy(1, 96, 570, 596)));
            break;
        case 2:
            Rules(frame, n, ClassicOptionStep(kOptionFoot));
            break;
        case 3: // a press anywhere else on the dialog goes back to the option
            Rules(frame, n, ClassicCustomizeStep(kCustomizingFoot, 2));
            break;
        case 4:
            Rules(frame, n, kCustomizeFoot.Rows(ClickOn(Blinking({ 252, 203, "btn_add" }), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kBrowse), MethodNext(1)), kWizardFoot.Cancel(ShowStep(4)),
                    kBrowseFoot.Close(ShowStep(4)), // as the table writes it, before Browse has opened
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    PressIn(Xy(281, 350, 229, 248), MethodNext(1)),
                    kBrowseFoot.Cancel(ShowStep(5)),
                    kBrowseFoot.Close(ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    PressIn(Xy(298, 372, 283, 299), MethodNext(1)),
                    kBrowseFoot.Ok(ShowStep(5)),
                    kBrowseFoot.Cancel(ShowStep(5)),
                    kBrowseFoot.Close(ShowStep(4)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    kBrowseFoot.BlinkingOk(MethodNext(1)), kBrowseFoot.Cancel(ShowStep(5)),
                    kWizardFoot.Close(ShowStep(4)), // as the table writes it
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    kWizardFoot.BlinkingNext(MethodNext(1)),
                    kWizardFoot.Cancel(ShowStep(4)),
                    ClickOn(kBrowse, ShowStep(6)),
                    kWizardFoot.Close(ShowStep(4)),
                });
            break;
        case 10: // Next before the folder is picked goes back to the customise dialog
            Rules(frame, n,
                {
                    PressIn(Xy(232, 282, 278, 299), MethodNext(1)),
                    ClickOn(kWizardFoot.next, ShowStep(4)),
                    kWizardFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Previous(ShowStep(9)),
                    kWizardFoot.Close(ShowStep(4)),
                });
            break;
        case 11:
            Rules(frame, n,
                {
                    kWizardFoot.BlinkingNext(MethodNext(1)),
                    kWizardFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Previous(ShowStep(10)),
                    kWizardFoot.Close(ShowStep(4)),
                    Otherwise({ .on = On::Press, .lead = ShowStep(10) }),
                });
            break;
        case 12:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 294, 434, "btn_finish" }), MethodNext(1)),
                    kWizardFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Previous(ShowStep(11)),
                    kWizardFoot.Close(ShowStep(4)),
                });
            break;
        case 13:
            Rules(frame, n,
                {
                    kCustomizedFoot.BlinkingOk(MethodNext(1)),
                    kCustomizedFoot.Cancel(ShowStep(3)),
                    kCustomizedFoot.Close(ShowStep(3)),
                });
            break;
        case 14:
            Rules(frame, n, ClassicConfirmStep(kConfirmFoot, 4));
            break;
        }
    }
};

STUDIO_QUESTION(1391, CTM1391);

} // namespace ctm1391
