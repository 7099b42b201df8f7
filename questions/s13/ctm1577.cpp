// Regional options: the dialog opened by a double-click, Customize, the leading zero "0.7" and the metric
// system, then the sort order "笔划", and both dialogs confirmed.
#include "questions/s13/regional_options.h"

namespace ctm1577 {

// The two close boxes are separate constants, and the steps add them as PressIn rows of their own
// beside the rows taken from the shared feet. A new step needs its close row written out too.
constexpr Box kRegionalClose = Xy(400, 420, 34, 54);
constexpr Box kCustomizeClose = Xy(429, 449, 106, 126);

class CTM1577 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(443, 501, 204, 265), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 312, 167, "btn_zdy" }), MethodNext(1)),
                    PressIn(Xy(255, 271, 139, 154), MethodNext(1)),
                    kRegionalFoot.Ok(ShowStep(1)),
                    kRegionalFoot.Cancel(ShowStep(1)),
                    PressIn(kRegionalClose, ShowStep(1)),
                });
            break;
        case 3: { // the Numbers tab; the Sort tab's hot-spot reads the two lists as its picture does
            // The gates below compare positions in these item lists, so reordering the items
            // changes what is accepted. Both lists start on the wrong entry: this one must go from
            // 0 to 1 and the next from 1 to 0.
            CComboBox_Ex* leadingZero
                = Combo(frame, { 257, 391, 404, 460 }, { .items = { ".7", "0.7" }, .selected = 0 });
            CComboBox_Ex* measure
                = Combo(frame, { 257, 439, 404, 500 }, { .items = { "公制", "美国" }, .selected = 1 });
            // One set of gates serves both ways to the Sort tab, the picture and the plain press
            // area, so they cannot disagree. With "0.7" chosen but "美国" still selected, neither
            // leads on.
            const std::vector<Gate> set { { leadingZero, Gate::Selected, 1 }, { measure, Gate::Selected, 0 } };
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 254, 138, "btn_px" }), set, MethodNext(1)),
                    { .on = On::Press, .area = { Xy(339, 373, 258, 283) }, .when = set, .lead = MethodNext(1) },
                    kCustomizeFoot.Ok(ShowStep(2)),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    kCustomizeFoot.Apply(ShowStep(2)),
                    PressIn(kCustomizeClose, ShowStep(2)),
                });
            break;
        }
        case 4: {
            CComboBox_Ex* sort = Combo(frame, { 82, 230, 424, 290 }, { .items = { "发音", "笔划" }, .selected = 0 });
            const Gate strokes { sort, Gate::Selected, 1 };
            // OK and Apply each appear twice: gated on entry 1, "笔划", to lead on, and as Otherwise
            // rows that go back to step 2. Left on entry 0, either button therefore loses the
            // step, while Cancel and the close box go back whatever is selected.
            Rules(frame, n,
                {
                    PressIn(kCustomizeClose, ShowStep(2)),
                    kCustomizeFoot.BlinkingOk(MethodNext(1), { strokes }),
                    kCustomizeFoot.Apply(MethodNext(1), { strokes }),
                    Otherwise(kCustomizeFoot.Ok(ShowStep(2))),
                    Otherwise(kCustomizeFoot.Apply(ShowStep(2))),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                });
            break;
        }
        case 5:
            // Nothing is left to read here, so OK and Apply lead on without gates; Cancel and the
            // close box go right back to step 1.
            Rules(frame, n,
                {
                    PressIn(kRegionalClose, ShowStep(1)),
                    kRegionalFoot.BlinkingOk(MethodNext(1)),
                    kRegionalFoot.Apply(MethodNext(1)),
                    kRegionalFoot.Cancel(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1577, CTM1577);

} // namespace ctm1577
