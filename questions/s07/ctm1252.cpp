#include "questions/kit/dialog_foot.h"
#include "questions/kit/folder_question.h"

namespace ctm1252 {

// The backup wizard from the screen: two places of the screen, Next with the first option kept (Next with
// the options changed sends back), the item at (428,252)-(630,266), and Next twice.

// The wizard's Cancel; its last page stands a few pixels higher.
constexpr DialogFoot WizardFoot(int y) { return { .cancel = { 639, y, "btn_qx" } }; }

class CTM1252 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(228, 423, 351, 467), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(24, 175, 95, 193), MethodNext(1)) });
            break;
        case 3: {
            CButtonEx* first = RadioButton(frame, { 437, 172, 450, 184 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 437, 198, 450, 210 });
            Rules(frame, n,
                WizardFoot(522).Rows(
                    {
                        GatedClickOn(Blinking({ 503, 522, "btn_next" }),
                            { { first, Gate::Checked }, { second, Gate::Unchecked } }, MethodNext(1)),
                        ClickOn(Blinking({ 503, 522, "btn_next" }), ShowStep(2)),
                    },
                    2),
                Matching::First);
            break;
        }
        case 4:
            Rules(frame, n,
                WizardFoot(522).Rows(
                    { PressIn(Rect(428, 252, 630, 266), MethodNext(1)), ShownOnly({ 503, 522, "btn_next" }),
                        ClickOn({ 368, 522, "btn_up" }, ShowStep(3)) },
                    2));
            break;
        case 5:
        case 6: {
            const int y = n == 5 ? 522 : 518;
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 503, y, "btn_next" }), MethodNext(1)),
                    WizardFoot(y).Cancel(ShowStep(2)),
                    ClickOn({ 368, y, "btn_up" }, ShowStep(n - 1)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1252, CTM1252);

} // namespace ctm1252
