// Add a program to the classic Start menu: properties from the Start button, Customize, Add, the program's
// path typed (any case) and Next, a folder picked, Next, Finish, then the Start button. The hot-spots do
// not clip their siblings.

#include "questions/kit/step_tables.h"

namespace ctm1469 {

// The taskbar's properties, Customize Classic Start Menu and its wizard.
constexpr DialogFoot kTaskbarFoot { .ok = Unclipped({ 159, 537, "btn_ok" }),
    .cancel = Unclipped({ 240, 537, "btn_qx" }),
    .close = Xy(378, 398, 121, 141) };
constexpr DialogFoot kCustomizeFoot { .ok = Unclipped({ 190, 534, "btn_ok1" }),
    .cancel = Unclipped({ 271, 534, "btn_cancel" }),
    .close = Xy(331, 351, 149, 170) };
constexpr DialogFoot kWizardFoot { .cancel = Unclipped({ 379, 434, "btn_qx" }),
    .close = Xy(440, 460, 164, 185),
    .next = Unclipped({ 294, 434, "btn_next" }),
    .previous = Unclipped({ 219, 434, "btn_up" }) };

// A wizard page's rows: its way on, Back to step back, Cancel and the close box to the customise dialog.
std::vector<Rule> WizardPage(Rule on, int back)
{
    return { std::move(on), kWizardFoot.Previous(ShowStep(back)), kWizardFoot.Cancel(ShowStep(3)),
        kWizardFoot.Close(ShowStep(3)) };
}

class CTM1469 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RightMenuIn(Xy(1, 96, 568, 595), 145, kMenuAbove, 32788 /* 属性 */, MethodNext(1)) });
            break;
        case 2:
            Rules(
                frame, n, kTaskbarFoot.Rows(ClickOn(Unclipped(Blinking({ 302, 454, "btn_zdy" })), MethodTo(1, 3)), 1));
            break;
        case 3:
            Rules(frame, n,
                kCustomizeFoot.Rows(ClickOn(Unclipped(Blinking({ 250, 203, "btn_add" })), MethodTo(1, 4)), 2));
            break;
        case 4: {
            CEditEx* path = TableEdit(frame, { 174, 262, 369, 278 }, "", kEditText);
            Rules(frame, n, // this page's Next stands a pixel lower
                kWizardFoot.Rows(
                    { .on = On::Click,
                        .hotSpot = Unclipped(Blinking({ 294, 435, "btn_next" })),
                        .when = { TextGate(path, { "c:\\program files\\movie maker\\moviemk.exe" }, Fold::Lower) },
                        .lead = MethodNext(1) },
                    3));
            break;
        }
        case 5: // Next asks for the step already shown
            Rules(frame, n,
                {
                    PressIn(Xy(176, 273, 215, 233), MethodNext(1)),
                    kWizardFoot.Previous(ShowStep(4)),
                    ClickOn(kWizardFoot.next, Nothing()),
                    kWizardFoot.Cancel(ShowStep(3)),
                    kWizardFoot.Close(ShowStep(3)),
                });
            break;
        case 6:
            Rules(frame, n, WizardPage(kWizardFoot.BlinkingNext(MethodTo(1, 7)), 5));
            break;
        case 7:
            Rules(frame, n, WizardPage(ClickOn(Unclipped(Blinking({ 294, 434, "btn_finish" })), MethodTo(1, 8)), 6));
            break;
        case 8: // the customise dialog again: the Start button ends the question
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 0, 572, "btn_start" })), MethodTo(1, 9)),
                    kCustomizeFoot.Ok(ShowStep(2)),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    ClickOn(Unclipped({ 250, 203, "btn_add" }), ShowStep(4)),
                    kCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1469, CTM1469);

} // namespace ctm1469
