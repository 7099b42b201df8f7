// The Network Setup Wizard: its pages with their preset options kept, the computer's description
// "svnserver" and the workgroup "soho" typed (any letter case), the last page's fourth option, Finish and
// No to the prompt. Back skips to the pages the wizard named; Cancel goes back to the folder window.

#include "questions/kit/step_tables.h"

namespace ctm1350 {

constexpr DialogFoot kWizardFoot {
    .cancel = { 504, 453, "btn_qx" }, .next = { 419, 453, "btn_next" }, .previous = { 344, 453, "btn_up" }
};

// A wizard page's foot: Next leading on while the gates hold, Cancel back to the folder window and, from
// the second page, Back to the page back names (0: no Back).
std::vector<Rule> WizardPage(std::vector<Gate> when, int back)
{
    std::vector<Rule> rows { kWizardFoot.BlinkingNext(MethodNext(1), std::move(when)),
        kWizardFoot.Cancel(ShowStep(1)) };
    if (back)
        rows.push_back(kWizardFoot.Previous(ShowStep(back)));
    return rows;
}

class CTM1350 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Span("[54,185]", "[212,235]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, WizardPage({}, 0));
            break;
        case 3:
            Rules(frame, n, WizardPage({}, 2));
            break;
        case 4: { // the connection: the preset second option
            CButtonEx* first = RadioButton(frame, { 113, 246, 126, 259 });
            CButtonEx* second = RadioButton(frame, { 113, 301, 126, 314 }, { .checked = true });
            CButtonEx* third = RadioButton(frame, { 113, 350, 126, 363 });
            Rules(frame, n,
                WizardPage({ { first, Gate::Unchecked }, { second, Gate::Checked }, { third, Gate::Unchecked } }, 3));
            break;
        }
        case 5: { // the computer's description; its name is shown, never read
            CEditEx* description = TableEdit(frame, { 245, 227, 531, 243 });
            TableEdit(frame, { 245, 270, 531, 287 }, "XPCLIENT200612");
            Rules(frame, n, WizardPage({ TextGate(description, { "svnserver" }, Fold::Lower) }, 4));
            break;
        }
        case 6: {
            CEditEx* workgroup = TableEdit(frame, { 245, 263, 531, 280 }, "MSHOME");
            Rules(frame, n, WizardPage({ TextGate(workgroup, { "soho" }, Fold::Lower) }, 4));
            break;
        }
        case 7: { // file and printer sharing: the preset second option
            CButtonEx* first = RadioButton(frame, { 113, 310, 126, 323 });
            CButtonEx* second = RadioButton(frame, { 113, 356, 126, 369 }, { .checked = true });
            Rules(frame, n, WizardPage({ { first, Gate::Unchecked }, { second, Gate::Checked } }, 6));
            break;
        }
        case 8:
            Rules(frame, n, WizardPage({}, 6));
            break;
        case 9: { // the last page: its fourth option, no Back or Cancel
            CButtonEx* options[] = {
                RadioButton(frame, { 69, 240, 81, 253 }, { .checked = true }),
                RadioButton(frame, { 69, 264, 81, 276 }),
                RadioButton(frame, { 69, 288, 81, 301 }),
                RadioButton(frame, { 69, 312, 81, 325 }),
            };
            Rules(frame, n,
                { GatedClickOn(Blinking({ 375, 395, "btn_next" }),
                    { { options[0], Gate::Unchecked }, { options[1], Gate::Unchecked }, { options[2], Gate::Unchecked },
                        { options[3], Gate::Checked } },
                    MethodNext(1)) });
            break;
        }
        case 10:
            Rules(frame, n,
                { ClickOn(Blinking({ 375, 395, "btn_finish" }), MethodNext(1)),
                    ClickOn({ 300, 395, "btn_up" }, ShowStep(9)) });
            break;
        case 11: // the prompt to restart: No
            Rules(frame, n,
                { ClickOn(Blinking({ 407, 346, "btn_no" }), MethodNext(1)), ShownOnly({ 326, 346, "btn_yes" }) });
            break;
        }
    }
};

STUDIO_QUESTION(1350, CTM1350);

} // namespace ctm1350
