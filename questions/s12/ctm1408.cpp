// A file's properties from the File menu, its context menu or the toolbar: the first attribute ticked and the
// second clear, the four boxes behind "高级" set to ticked, ticked, clear, ticked, then OK or Apply. Its
// buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kPropertiesClose = Xy(597, 617, 98, 119);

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
            rows.push_back(ClickOn(Unclipped(Blinking({ 464, 51, "btn_shuxin" })), MethodNext(3)));
            break;
        case 3: {
            CButtonEx* readOnly = CheckBox(frame, { 354, 438, 364, 449 });
            CButtonEx* hidden = CheckBox(frame, { 433, 438, 444, 449 });
            rows = {
                GatedClickOn(
                    Unclipped(Blinking({ 525, 435, "btn_gaoji" })), { Ticked(readOnly), Clear(hidden) }, MethodNext(1)),
                Otherwise(ClickOn(Unclipped({ 525, 435, "btn_gaoji" }), ShowStep(2))),
                ClickOn(Unclipped({ 378, 537, "btn_ok" }), ShowStep(2)),
                ClickOn(Unclipped({ 459, 537, "btn_qx" }), ShowStep(2)),
                PressIn(kPropertiesClose, ShowStep(2)),
            };
            break;
        }
        case 4: {
            CButtonEx* boxes[4] {};
            const RECT places[4]
                = { { 298, 242, 309, 253 }, { 298, 263, 309, 274 }, { 298, 320, 309, 331 }, { 298, 343, 309, 354 } };
            for (int i = 0; i < 4; ++i)
                boxes[i] = CheckBox(frame, places[i], { .checked = i < 2 });
            rows = {
                GatedClickOn(Unclipped(Blinking({ 491, 377, "btn_ok" })),
                    { Ticked(boxes[0]), Ticked(boxes[1]), Clear(boxes[2]), Ticked(boxes[3]) }, MethodNext(1)),
                Otherwise(ClickOn(Unclipped({ 491, 377, "btn_ok" }), ShowStep(3))),
                ClickOn(Unclipped({ 572, 377, "btn_qx" }), ShowStep(3)),
                PressIn(Xy(631, 652, 142, 162), ShowStep(3)),
            };
            break;
        }
        case 5:
            rows = OkCancelApply(378, 537, 2, kUnclippedStyle);
            rows.push_back(PressIn(kPropertiesClose, ShowStep(2)));
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }
};

} // namespace

STUDIO_QUESTION(1408, CTM1408);
