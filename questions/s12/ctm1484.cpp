// An item opened by a double-click, its slider dragged from 7 down to its lowest position 1, then OK or
// Apply.
#include "questions/s12/folder_steps.h"

namespace ctm1484 {

// Takes an item's dialog through three steps: a double-click opens it, the slider has to reach 1,
// and OK or Apply confirms. A press on the title strip in steps 2 and 3 shows step 1 again.
constexpr Box kTitle = Xy(181, 450, 34, 54);
constexpr DialogFoot kPropertiesFoot { { 181, 450, "btn_ok" }, { 262, 450, "btn_qx" }, { 343, 450, "btn_app" } };

class CTM1484 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(304, 339, 278, 331), MethodNext(1)) });
            break;
        case 2: {
            // The slider starts at 7 each time this case runs, so the step cannot pass without a
            // move. PosIs asks for exactly 1: stopping at 2 does not lead on.
            CSliderCtrlEx* slider = Slider(frame, { 138, 278, 243, 305 }, { .min = 1, .max = 11, .pos = 7 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = slider,
                        .when = { { slider, Gate::PosIs, 1 } },
                        .lead = MethodNext(1) },
                    PressIn(kTitle, ShowStep(1)),
                });
            break;
        }
        case 3: {
            std::vector<Rule> rows = OkAndApplyConfirm(kPropertiesFoot, 2);
            rows.push_back(PressIn(kTitle, ShowStep(1)));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1484, CTM1484);

} // namespace ctm1484
