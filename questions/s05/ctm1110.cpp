// Move a slider to the bottom of its range and confirm with OK or Apply; any other position, Cancel and
// the close box go back a step.

#include "questions/s05/settings_slider_step.h"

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
            const HotSpotAt ok { 182, 423, "btn_ok", true };
            const HotSpotAt apply { 344, 423, "btn_app" };
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = ok, .when = { atBottom }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = ok, .lead = ShowStep(2) },
                    { .on = On::Click, .hotSpot = { 263, 423, "btn_cancel" }, .lead = ShowStep(2) },
                    { .on = On::Click, .hotSpot = apply, .when = { atBottom }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = apply, .lead = ShowStep(2) },
                    { .on = On::Press, .area = { Span("[401,421]", "[34,54]") }, .lead = ShowStep(2) },
                },
                Matching::First);
            break;
        }
        }
    }

    CSliderCtrlEx* m_pSlider { nullptr };
};
STUDIO_QUESTION(1110, CTM1110);
