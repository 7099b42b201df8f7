// Move a slider to the bottom of its range and confirm with OK or Apply; any other position, Cancel and
// the close box go back a step.

#include "questions/s05/settings_slider_step.h"

namespace ctm1110 {

class CTM1110 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 2:
            Rules(frame, n, { SettingsDialogPress(n) });
            break;
        case 3: {
            m_pSlider = SettingsSlider(frame);
            const Gate atBottom { m_pSlider, Gate::PosIs, 1 };
            Rules(frame, n,
                {
                    kSettingsFoot.BlinkingOk(MethodNext(1), { atBottom }),
                    kSettingsFoot.BlinkingOk(ShowStep(2)),
                    kSettingsFoot.Cancel(ShowStep(2)),
                    kSettingsFoot.Apply(MethodNext(1), { atBottom }),
                    kSettingsFoot.Apply(ShowStep(2)),
                    kSettingsFoot.Close(ShowStep(2)),
                },
                Matching::First);
            break;
        }
        }
    }

    CSliderCtrlEx* m_pSlider { nullptr };
};
STUDIO_QUESTION(1110, CTM1110);

} // namespace ctm1110
