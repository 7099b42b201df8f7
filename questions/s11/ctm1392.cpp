// Add an item to the classic Start menu with one click in the wizard's browse dialog: properties from the
// Start button, the classic option and its Customize, Add, browse, the program and OK, Next, a folder,
// Next, Finish, then the customise and properties dialogs confirmed.

#include "questions/s11/classic_start_menu.h"

namespace ctm1392 {

// The tables put each dialog's foot a pixel or two apart from step to step: the properties dialog as the
// option and as its Customize are chosen; Customize Classic Start Menu before and after the item is added;
// the wizard on its first page, on its later pages and on its last; its Browse dialog before and after
// the program is chosen.
constexpr DialogFoot kOptionFoot { .ok = kPOk, .cancel = { 241, 538, "btn_qx" }, .close = Xy(378, 399, 121, 141) };
constexpr DialogFoot kCustomizingFoot {
    .ok = kPOk, .cancel = kPCancel, .apply = kPApply, .close = Xy(378, 399, 121, 141)
};
constexpr DialogFoot kCustomizeFoot {
    .ok = { 190, 534, "btn_ok2" }, .cancel = { 271, 534, "btn_cancel" }, .close = Xy(330, 351, 149, 170)
};
constexpr DialogFoot kCustomizedFoot {
    .ok = kCustomizeFoot.ok, .cancel = kCustomizeFoot.cancel, .close = Xy(330, 351, 149, 169)
};
constexpr DialogFoot kFirstPageFoot { .cancel = { 379, 435, "btn_qx" }, .close = Xy(439, 460, 165, 185) };
constexpr DialogFoot kWizardFoot { .cancel = { 379, 434, "btn_cancel" },
    .close = Xy(439, 460, 165, 186),
    .next = { 294, 434, "btn_next" },
    .previous = { 219, 435, "btn_up" } };
constexpr DialogFoot kLastPageFoot { .cancel = kFirstPageFoot.cancel, .close = kWizardFoot.close };
constexpr DialogFoot kBrowseFoot { .cancel = { 468, 409, "btn_cancel" }, .close = Xy(536, 556, 130, 150) };
constexpr DialogFoot kChosenFoot { .ok = { 389, 409, "btn_ok2" }, .cancel = { 470, 410, "btn_cancel" } };
constexpr HotSpotAt kBrowse { 379, 261, "btn_liunan" };

class CTM1392 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ClassicStartButton(Xy(1, 95, 570, 596)));
            break;
        case 2:
            Rules(frame, n, ClassicOptionStep(kOptionFoot));
            break;
        case 3: // a press anywhere else on the dialog goes back to the option
            Rules(frame, n, ClassicCustomizeStep(kCustomizingFoot, 2));
            break;
        case 4:
            Rules(frame, n, kCustomizeFoot.Rows(ClickOn(Blinking({ 250, 204, "btn_add" }), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n, kFirstPageFoot.Rows(ClickOn(Blinking(kBrowse), MethodNext(1)), 4));
            break;
        case 6:
            Rules(frame, n, kBrowseFoot.Rows(PressIn(Xy(280, 371, 281, 301), MethodNext(1)), 5));
            break;
        case 7: // any press on the dialog goes back to the wizard
            Rules(frame, n,
                {
                    kChosenFoot.BlinkingOk(MethodNext(1)),
                    kChosenFoot.Cancel(ShowStep(5)),
                    { .on = On::Press, .lead = ShowStep(5) },
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    kWizardFoot.BlinkingNext(MethodNext(1)),
                    kWizardFoot.Cancel(ShowStep(5)),
                    ClickOn(kBrowse, ShowStep(6)),
                    kWizardFoot.Close(ShowStep(4)),
                });
            break;
        case 9: // Next before the folder is picked goes back to the customise dialog
            Rules(frame, n,
                {
                    PressIn(Xy(176, 273, 217, 232), MethodNext(1)),
                    ClickOn(kWizardFoot.next, ShowStep(4)),
                    kWizardFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Previous(ShowStep(8)),
                    kWizardFoot.Close(ShowStep(4)),
                });
            break;
        case 10:
            Rules(frame, n,
                {
                    kWizardFoot.BlinkingNext(MethodNext(1)),
                    kWizardFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Previous(ShowStep(9)),
                    kWizardFoot.Close(ShowStep(4)),
                    Otherwise({ .on = On::Press, .lead = ShowStep(9) }),
                });
            break;
        case 11:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 294, 434, "btn_finish" }), MethodNext(1)),
                    kLastPageFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Previous(ShowStep(10)),
                    kLastPageFoot.Close(ShowStep(4)),
                });
            break;
        case 12:
            Rules(frame, n,
                {
                    kCustomizedFoot.BlinkingOk(MethodNext(1)),
                    kCustomizedFoot.Cancel(ShowStep(3)),
                    kCustomizedFoot.Close(ShowStep(3)),
                });
            break;
        case 13:
            Rules(frame, n, ClassicConfirmStep(kClassicPropertiesFoot, 4));
            break;
        }
    }
};

STUDIO_QUESTION(1392, CTM1392);

} // namespace ctm1392
