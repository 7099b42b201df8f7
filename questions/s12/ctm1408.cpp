// A file's properties from the File menu, its context menu or the toolbar: the first attribute ticked and the
// second clear, the four boxes behind "高级" set to ticked, ticked, clear, ticked, then OK or Apply. Its
// buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1408 {

// Walks through two nested property dialogs, checking the boxes of each before it lets the user go
// on. The switch fills one local list of rules, which goes to the frame in a single call at the
// end; an unknown number returns before that call. A wrong setting or an early exit leads back a
// step: from the outer dialog to step 2, from the inner one to step 3. Steps 3 and 5 share the
// outer dialog's foot.
constexpr DialogFoot kPropertiesFoot { .ok = Unclipped({ 378, 537, "btn_ok" }),
    .cancel = Unclipped({ 459, 537, "btn_qx" }),
    .apply = Unclipped({ 540, 537, "btn_app" }),
    .close = Xy(597, 617, 98, 119) };
constexpr DialogFoot kAdvancedFoot { .ok = Unclipped({ 491, 377, "btn_ok" }),
    .cancel = Unclipped({ 572, 377, "btn_qx" }),
    .close = Xy(631, 652, 142, 162) };

class CTM1408 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { PressIn(Xy(212, 308, 305, 371), MethodNext(1)) };
            break;
        case 2:
            rows = PropertiesTwoWays(
                FolderBar(frame, n), Xy(212, 311, 351, 372), MenuChoice { 269, { 32788 /* 属性(&R) */ } });
            // Method 3, a third way added to the two that PropertiesTwoWays supplies; all lead out
            // of the same step.
            rows.push_back(ClickOn(Unclipped(Blinking({ 464, 51, "btn_shuxin" })), MethodNext(3)));
            break;
        case 3: {
            CButtonEx* readOnly = CheckBox(frame, { 354, 438, 364, 449 });
            CButtonEx* hidden = CheckBox(frame, { 433, 438, 444, 449 });
            // Both gates must hold for the blinking button to lead on. With both boxes ticked, for
            // example, the Otherwise row for the same button shows step 2 again, so it has to stay
            // right behind the gated row.
            rows = {
                GatedClickOn(
                    Unclipped(Blinking({ 525, 435, "btn_gaoji" })), { Ticked(readOnly), Clear(hidden) }, MethodNext(1)),
                Otherwise(ClickOn(Unclipped({ 525, 435, "btn_gaoji" }), ShowStep(2))),
                kPropertiesFoot.Ok(ShowStep(2)),
                kPropertiesFoot.Cancel(ShowStep(2)),
                kPropertiesFoot.Close(ShowStep(2)),
            };
            break;
        }
        case 4: {
            CButtonEx* boxes[4] {};
            // RECT takes left, top, right, bottom, unlike Xy with its left, right, top, bottom.
            // The order here fixes which box each index in the gates below means.
            const RECT places[4]
                = { { 298, 242, 309, 253 }, { 298, 263, 309, 274 }, { 298, 320, 309, 331 }, { 298, 343, 309, 354 } };
            // Boxes 0 and 1 start ticked, 2 and 3 clear. OK wants ticked, ticked, clear, ticked,
            // so the step opens one tick short, at box 3.
            for (int i = 0; i < 4; ++i)
                boxes[i] = CheckBox(frame, places[i], { .checked = i < 2 });
            rows = kAdvancedFoot.Rows(
                {
                    kAdvancedFoot.BlinkingOk(
                        MethodNext(1), { Ticked(boxes[0]), Ticked(boxes[1]), Clear(boxes[2]), Ticked(boxes[3]) }),
                    Otherwise(kAdvancedFoot.Ok(ShowStep(3))),
                },
                3, false);
            break;
        }
        case 5:
            rows = OkAndApplyConfirm(kPropertiesFoot, 2);
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1408, CTM1408);

} // namespace ctm1408
