// The Network Setup Wizard: opened by a double-click and a click, then its pages, whose Next leads on only
// when the page's choices hold (a radio chosen, a name typed in any case); Cancel goes back to its
// opening screen and Back one page.

#include "questions/kit/step_tables.h"

namespace ctm1476 {

constexpr DialogFoot kWizardFoot {
    .cancel = { 438, 366, "btn_qx" }, .next = { 353, 366, "btn_next" }, .previous = { 278, 366, "btn_up" }
};

// A wizard page n: Next (blinking) leads on while every gate holds, Cancel goes back to the opening
// screen, Back (from the second page on) to page n - 1.
std::vector<Rule> WizardPage(int n, std::vector<Gate> when = {})
{
    std::vector<Rule> rows { kWizardFoot.BlinkingNext(MethodNext(1), std::move(when)),
        kWizardFoot.Cancel(ShowStep(2)) };
    if (n >= 4)
        rows.push_back(kWizardFoot.Previous(ShowStep(n - 1)));
    return rows;
}

// The radios of a page, one group, in the order the page makes them: checked says which starts chosen.
std::vector<CButtonEx*> Radios(CFrame* frame, std::vector<RECT> boxes, size_t checked)
{
    std::vector<CButtonEx*> radios;
    for (size_t i = 0; i < boxes.size(); ++i)
        radios.push_back(RadioButton(frame, boxes[i], { .checked = i == checked }));
    return radios;
}

class CTM1476 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(675, 725, 266, 317), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(25, 171, 175, 202), MethodNext(1)) });
            break;
        case 3:
        case 4:
        case 10:
            Rules(frame, n, WizardPage(n));
            break;
        case 5: {
            auto r = Radios(frame, { { 47, 160, 59, 173 }, { 47, 214, 59, 227 }, { 47, 263, 59, 273 } }, 1);
            Rules(frame, n,
                WizardPage(n, { { r[0], Gate::Unchecked }, { r[1], Gate::Unchecked }, { r[2], Gate::Checked } }));
            break;
        }
        case 6: {
            auto r = Radios(frame, { { 46, 160, 59, 173 }, { 46, 209, 59, 222 }, { 46, 248, 59, 261 } }, 0);
            Rules(frame, n,
                WizardPage(n, { { r[0], Gate::Unchecked }, { r[1], Gate::Unchecked }, { r[2], Gate::Checked } }));
            break;
        }
        case 7: // the computer's description
            Rules(frame, n,
                WizardPage(n, { TextGate(TableEdit(frame, { 179, 139, 464, 157 }), { "abcd" }, Fold::Lower) }));
            break;
        case 8: // the workgroup's name, typed over the preset one
            Rules(frame, n,
                WizardPage(
                    n, { TextGate(TableEdit(frame, { 179, 176, 463, 193 }, "MSHOME"), { "QDW" }, Fold::Upper) }));
            break;
        case 9: {
            auto r = Radios(frame, { { 47, 224, 59, 235 }, { 47, 269, 59, 282 } }, 1);
            Rules(frame, n, WizardPage(n, { { r[0], Gate::Checked }, { r[1], Gate::Unchecked } }));
            break;
        }
        case 11: { // neither Back nor Cancel
            auto r = Radios(
                frame, { { 47, 211, 59, 224 }, { 47, 235, 59, 249 }, { 47, 259, 59, 272 }, { 47, 283, 59, 296 } }, 0);
            Rules(frame, n,
                { kWizardFoot.BlinkingNext(MethodNext(1), { { r[0], Gate::Unchecked }, { r[3], Gate::Checked } }) });
            break;
        }
        case 12: // no Cancel
            Rules(frame, n,
                { ClickOn(Blinking({ 353, 366, "btn_finish" }), MethodNext(1)), kWizardFoot.Previous(ShowStep(11)) });
            break;
        }
    }
};

STUDIO_QUESTION(1476, CTM1476);

} // namespace ctm1476
