#include "questions/kit/dialog_foot.h"
#include "questions/s07/system_tools_step.h"

namespace ctm1251 {

// The backup wizard from System Tools: through its pages, the fourth option of the third page, the item at
// (215,225)-(274,284), the destination DSK1_VOL4 (G:) and the name 我的备份, then Finish. Every page's
// Cancel and close box send back to the desktop.

constexpr DialogFoot kWizardFoot { .cancel = { 566, 451, "btn_qx" }, .close = Rect(626, 91, 648, 112) };

class CTM1251 : public CSystemToolsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            BuildSystemToolsStep(frame, kBackupItem);
            return;
        case 2:
            rows = { NextButton(MethodNext(1)) };
            break;
        case 3:
            rows = { NextButton(MethodNext(1)), BackButton(2) };
            break;
        case 4: {
            static constexpr RECT kOptions[]
                = { { 192, 211, 206, 227 }, { 192, 250, 206, 267 }, { 192, 304, 206, 322 }, { 192, 362, 206, 376 } };
            std::vector<Gate> fourth;
            for (const RECT& rc : kOptions) {
                CButtonEx* option = RadioButton(frame, rc, { .checked = fourth.empty() });
                fourth.push_back({ option, fourth.size() < 3 ? Gate::Unchecked : Gate::Checked });
            }
            rows = { NextButton(MethodNext(1), fourth), BackButton(3) };
            break;
        }
        case 5:
            rows = { ShownOnly({ 481, 451, "btn_next" }), PressIn(Rect(215, 225, 274, 284), MethodNext(1)),
                BackButton(4) };
            break;
        case 6:
            rows = { NextButton(MethodNext(1)), PressIn(Rect(215, 225, 274, 284), MethodNext(1)), BackButton(4) };
            break;
        case 7: {
            CComboBox_Ex* destination = Combo(
                frame, { 194, 275, 492, 340 }, { .items = { "3.5 软盘 (A:)", "DSK1_VOL4 (G:)" }, .selected = 0 });
            CEditEx* name = Edit(frame, { 195, 328, 491, 345 }, { .text = "Backup" });
            rows = { NextButton(MethodTo(1, 9),
                         { { destination, Gate::Selected, 1 },
                             { .control = name, .test = Gate::TextIs, .texts = { "我的备份" } } }),
                BackButton(6) };
            break;
        }
        case 9:
            rows = { ClickOn(Blinking({ 481, 450, "btn_finish" }), MethodNext(1)), BackButton(7) };
            break;
        default:
            return;
        }
        Rules(frame, n, kWizardFoot.Rows(std::move(rows), 1));
    }

private:
    static Rule NextButton(Lead lead, std::vector<Gate> when = {})
    {
        return GatedClickOn(Blinking({ 481, 451, "btn_next" }), std::move(when), lead);
    }
    static Rule BackButton(int step) { return ClickOn({ 406, 451, "btn_up" }, ShowStep(step)); }
};
STUDIO_QUESTION(1251, CTM1251);

} // namespace ctm1251
