// Move a slider to the top of its range and confirm with OK.

#include "questions/s05/settings_slider_step.h"

namespace ctm1109 {

class CTM1109 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 2:
            Rules(frame, n, { SettingsDialogPress(n) });
            break;
        case 3:
            m_pSlider = SettingsSlider(frame);
            Rules(frame, n, { kSettingsFoot.BlinkingOk(MethodNext(1), { { m_pSlider, Gate::PosIs, 10 } }) });
            break;
        }
    }

    CSliderCtrlEx* m_pSlider { nullptr };
};
STUDIO_QUESTION(1109, CTM1109);

} // namespace ctm1109
