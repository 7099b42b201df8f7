// Control Panel from the Start menu, an item opened by a double-click, a task chosen, then in the wizard
// the list scrolled to position 7, an entry chosen, its details opened, a sub-entry ticked and confirmed,
// Next and Finish. Back and Next show on the wizard's first pages but do nothing there.
#include "questions/kit/kit.h"

namespace ctm1573 {

// The wizard (its Back and Next idle ones, without a tip) and the details dialog.
constexpr DialogFoot kWizardFoot { .cancel = { 504, 470, "btn_qx" },
    .close = Xy(565, 585, 121, 141),
    .next = Tipless({ 419, 470, "btn_next" }),
    .previous = Tipless({ 344, 470, "btn_up" }) };
constexpr DialogFoot kDetailsFoot { { 329, 468, "btn_ok1" }, { 434, 468, "btn_qx1" }, {}, Xy(514, 534, 150, 170) };

// A page of the wizard on steps 4 to 6: the step's row, Back and Next idle, Cancel and the close box back to
// the task list.
std::vector<Rule> IdlePage(Rule row)
{
    return kWizardFoot.Rows({ std::move(row), ShownOnly(kWizardFoot.previous), ShownOnly(kWizardFoot.next) }, 3);
}

class CTM1573 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            rows = { StartMenuItem(frame, menu, 12, MethodNext(1)), StartMenuClosesOnPress() };
            break;
        }
        case 2: // no double-click mode: the double-click's first press does nothing
            rows = { DoubleClickIn(Xy(440, 503, 278, 341), MethodNext(1)) };
            break;
        case 3:
            rows = { PressIn(Xy(7, 77, 237, 319), MethodNext(1)) };
            break;
        case 4: { // exactly 7: a move past it does nothing until the bar comes back
            CScrollBarEx* bar = ScrollBar(frame, { 527, 302, 541, 376 }, { .max = 10, .pos = 0 });
            rows = IdlePage(PositionTo(bar, 7, MethodTo(1, 5)));
            break;
        }
        case 5:
            rows = IdlePage(PressIn(Xy(151, 262, 319, 336), MethodNext(1)));
            break;
        case 6:
            rows = IdlePage(ClickOn(Blinking({ 453, 421, "btn_xiangxi" }), MethodNext(1)));
            break;
        case 7: // the details with the sub-entry clear
            rows = kDetailsFoot.Rows(PressIn(Xy(108, 121, 254, 269), MethodNext(1)), 6);
            break;
        case 8: // ticked; a press off its row (and off the close box) shows it clear again
            rows = { kDetailsFoot.BlinkingOk(MethodNext(1)), kDetailsFoot.Cancel(ShowStep(6)),
                kDetailsFoot.Close(ShowStep(6)), PressOutside(Xy(107, 508, 252, 271), ShowStep(7)) };
            Rules(frame, n, std::move(rows), Matching::First);
            return;
        case 9: // Next at work, with its tip
            rows = kWizardFoot.Rows(
                { ClickOn(Blinking({ 419, 470, "btn_next" }), MethodNext(1)), ShownOnly(kWizardFoot.previous) }, 3);
            break;
        case 10:
            rows = { ClickOn(Blinking({ 353, 383, "btn_finish" }), MethodNext(1)) };
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1573, CTM1573);

} // namespace ctm1573
