// The privacy level raised to its top: Control Panel from the Start menu, Internet Options, the Privacy
// tab, the slider let go at its top position, then OK or Apply.

#include "questions/kit/step_tables.h"

namespace ctm1346 {

// Internet Options; on the Privacy tab's first step the table puts OK and Cancel a pixel higher.
const Box kOptionsClose = Span("[453,473]", "[89,109]");
const DialogFoot kOptionsFoot { .ok = { 234, 537, "btn_ok" },
    .cancel = { 315, 537, "btn_qx" },
    .apply = { 396, 537, "btn_app" },
    .close = kOptionsClose };
const DialogFoot kPrivacyFoot {
    .ok = { 234, 536, "btn_ok" }, .cancel = { 315, 536, "btn_qx" }, .close = kOptionsClose
};

class CTM1346 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kControlPanelItem, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Span("[212,282]", "[116,177]"), MethodNext(1)) });
            break;
        case 3: // the General tab: Privacy
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 173, 121, "btn_ys" }), MethodNext(1)), 2));
            break;
        case 4: { // the Privacy tab: the slider (vertical, 1 at its top) let go at 1
            CSliderCtrlEx* level
                = Slider(frame, { 97, 206, 140, 316 }, { .min = 1, .max = 6, .pos = 3, .style = 0x50000003 });
            Rules(frame, n, kPrivacyFoot.Rows(PositionTo(level, 1, MethodNext(1)), 2));
            break;
        }
        case 5: // the new level: OK or Apply
            Rules(frame, n,
                {
                    kOptionsFoot.BlinkingOk(MethodNext(1)),
                    kOptionsFoot.Apply(MethodNext(1)),
                    kOptionsFoot.Cancel(ShowStep(2)),
                    kOptionsFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1346, CTM1346);

} // namespace ctm1346
