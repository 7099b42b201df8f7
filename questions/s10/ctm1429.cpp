// A device added by hand with the Add Hardware Wizard: the wizard started, the device said connected,
// the list scrolled to "add a new device", a manual choice, the list of types scrolled, the type and the
// model chosen, and Finish. Back skips to the pages the wizard named; Cancel closes the wizard.

#include "questions/kit/step_tables.h"

namespace ctm1429 {

constexpr DialogFoot kWizardFoot {
    .cancel = { 438, 390, "btn_qx" }, .next = { 353, 390, "btn_next" }, .previous = { 278, 390, "btn_up" }
};

// A wizard page: its way on, Cancel (back to the wizard's icon) and Back to back (0: none).
std::vector<Rule> Page(std::vector<Rule> wayOn, int back)
{
    wayOn.push_back(kWizardFoot.Cancel(ShowStep(1)));
    if (back)
        wayOn.push_back(kWizardFoot.Previous(ShowStep(back)));
    return wayOn;
}

// A list's scroll bar: any move off its top leads on to step to (the first arrow click already does).
Rule ScrolledOn(CScrollBarEx* bar, int to)
{
    return { .on = On::Change, .control = bar, .when = { { bar, Gate::PosAtLeast, 1 } }, .lead = MethodTo(1, to) };
}

class CTM1429 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Rule next = kWizardFoot.BlinkingNext(MethodNext(1));
        const Rule inactiveNext = ShownOnly(kWizardFoot.next);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[445,498]", "[267,318]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, Page({ next }, 0));
            break;
        case 3: { // connected already? choosing yes leads on
            CButtonEx* yes = RadioButton(frame, { 80, 162, 91, 173 });
            RadioButton(frame, { 80, 180, 91, 192 });
            Rules(frame, n, Page({ ClickLeavingChecked(yes, MethodNext(1)) }, 2));
            break;
        }
        case 4:
            Rules(frame, n, Page({ next }, 2));
            break;
        case 5: {
            CScrollBarEx* bar = ScrollBar(frame, { 463, 238, 478, 331 }, { .max = 5, .pos = 0 });
            Rules(frame, n, Page({ ScrolledOn(bar, 6) }, 4));
            break;
        }
        case 6:
            Rules(frame, n, Page({ PressIn(Span("[86,188]", "[304,323]"), MethodNext(1)) }, 4));
            break;
        case 7:
            Rules(frame, n, Page({ next }, 4));
            break;
        case 8: { // search, or choose by hand: the second
            CButtonEx* search = RadioButton(frame, { 80, 211, 93, 224 }, { .checked = true });
            CButtonEx* byHand = RadioButton(frame, { 80, 235, 93, 247 });
            Rules(frame, n,
                Page({ kWizardFoot.BlinkingNext(
                         MethodNext(1), { { search, Gate::Unchecked }, { byHand, Gate::Checked } }) },
                    5));
            break;
        }
        case 9: {
            CScrollBarEx* bar = ScrollBar(frame, { 463, 193, 478, 325 }, { .max = 3, .pos = 0 });
            Rules(frame, n, Page({ ScrolledOn(bar, 10), inactiveNext }, 8));
            break;
        }
        case 10:
            Rules(frame, n, Page({ PressIn(Span("[71,154]", "[258,275]"), MethodNext(1)), inactiveNext }, 8));
            break;
        case 11:
            Rules(frame, n, Page({ next }, 8));
            break;
        case 12:
            Rules(frame, n, Page({ PressIn(Span("[213,430]", "[228,249]"), MethodNext(1)), inactiveNext }, 9));
            break;
        case 13:
            Rules(frame, n, Page({ next }, 9));
            break;
        case 14:
            Rules(frame, n, Page({ next }, 12));
            break;
        case 15:
            Rules(frame, n, { ClickOn(Blinking({ 353, 390, "btn_finish" }), MethodTo(1, 16)) });
            break;
        }
    }
};

STUDIO_QUESTION(1429, CTM1429);

} // namespace ctm1429
