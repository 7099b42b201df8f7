// The input-method status bar: six buttons in turn, Enter, one more hot-spot, and the digits 1234 typed in
// half or full width.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1532 {

// Steps through nine single-action screens, each with one rule that leads to the next. Steps 1 to
// 6 share one case and differ only in the hot-spot they take from a table; the last three wait for
// a key, a press and typed text.
class CTM1532 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // The order of the entries is the order of the steps: step n uses entry n - 1, so step 1
        // takes btn_lock and step 6 btn_close.
        static constexpr HotSpotAt kButtons[]
            = { { 100, 500, "btn_lock", true }, { 154, 500, "btn_a", true }, { 274, 522, "btn_b", true },
                  { 220, 522, "btn_c", true }, { 208, 500, "btn_d", true }, { 680, 380, "btn_close", true } };
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            UnclippedRules(frame, n, { ClickOn(kButtons[n - 1], MethodNext(1)) });
            break;
        case 7:
            UnclippedRules(frame, n, { KeyPress(VK_RETURN, kKeyDown, MethodNext(1)) });
            break;
        case 8:
            UnclippedRules(frame, n, { PressIn(Xy(79, 99, 547, 566), MethodNext(1)) });
            break;
        case 9: {
            CEditEx* digits = Edit(frame, { 14, 128, 127, 147 }, { .style = kEditPlain });
            // No button confirms the text; the step moves on once the field holds either spelling.
            UnclippedRules(frame, n, { TextChangeTo(digits, { "1234", "１２３４" }, Fold::Exact, MethodNext(1)) });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1532, CTM1532);

} // namespace ctm1532
