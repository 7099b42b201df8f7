// The language bar's settings: its menu 152 from the taskbar, 设置(&E), Language Bar, the second box ticked,
// and both dialogs confirmed.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1639 {

constexpr DialogFoot kServicesFoot { { 237, 537, "btn_ok" }, { 318, 537, "btn_qx" } };
constexpr Box kServicesClose = Xy(456, 476, 91, 111);
// The empty third entry is the foot's Apply, which this dialog lacks; it has to stay so that the
// fourth entry lands on the close box.
constexpr DialogFoot kBarSettingsFoot { { 297, 315, "btn_ok1" }, { 376, 315, "btn_qx1" }, {}, Xy(439, 460, 150, 170) };

class CTM1639 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            // The menu opens upwards from the taskbar icon, and the choice records method 1 and
            // shows step 2.
            UnclippedRules(frame, n, { RightMenuIn(Xy(628, 673, 573, 596), 152, kMenuAbove, 32836, MethodTo(1, 2)) });
            break;
        case 2:
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 101, 455, "btn_yyl" }), MethodNext(1)),
                    kServicesFoot.Ok(ShowStep(1)),
                    kServicesFoot.Cancel(ShowStep(1)),
                    PressIn(kServicesClose, ShowStep(1)),
                });
            break;
        // The braces give second a scope of its own; without them the jump to case 4 would cross
        // its initialisation, which C++ rejects.
        case 3: { // Language Bar Settings: the first box is not read
            CheckBox(frame, { 128, 205, 140, 217 }, { .checked = true });
            CButtonEx* second = CheckBox(frame, { 128, 253, 140, 265 });
            // OK has two rows. With the second box ticked it leads on to step 4; with it clear, as
            // at the start, the Otherwise row shows step 2.
            UnclippedRules(frame, n,
                kBarSettingsFoot.Rows(
                    {
                        kBarSettingsFoot.BlinkingOk(MethodNext(1), { { second, Gate::Checked } }),
                        Otherwise(kBarSettingsFoot.Ok(ShowStep(2))),
                    },
                    2, false));
            break;
        }
        // The same dialog as step 2, but here OK leads on, while Cancel and the close box still go
        // back to step 1.
        case 4:
            UnclippedRules(frame, n,
                {
                    kServicesFoot.Cancel(ShowStep(1)),
                    PressIn(kServicesClose, ShowStep(1)),
                    kServicesFoot.BlinkingOk(MethodNext(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1639, CTM1639);

} // namespace ctm1639
