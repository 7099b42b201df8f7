// The privacy level raised to its top: Control Panel from the Start menu, Internet Options, the Privacy
// tab, the slider let go at its top position, then OK or Apply.

#include "questions/kit/step_tables.h"

namespace {

const Box kOptionsClose = Span("[453,473]", "[89,109]");

class CTM1346 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kControlPanelItem, MethodNext(1)));
            return;
        case 2:
            Rules(frame, n, { DoubleClickIn(Span("[212,282]", "[116,177]"), MethodNext(1)) });
            return;
        case 3: // the General tab: Privacy
            rows = {
                ClickOn(Blinking({ 173, 121, "btn_ys" }), MethodNext(1)),
                ClickOn({ 234, 537, "btn_ok" }, ShowStep(2)),
                ClickOn({ 315, 537, "btn_qx" }, ShowStep(2)),
            };
            break;
        case 4: { // the Privacy tab: the slider (vertical, 1 at its top) let go at 1
            CSliderCtrlEx* level
                = Slider(frame, { 97, 206, 140, 316 }, { .min = 1, .max = 6, .pos = 3, .style = 0x50000003 });
            rows = {
                PositionTo(level, 1, MethodNext(1)),
                ClickOn({ 234, 536, "btn_ok" }, ShowStep(2)),
                ClickOn({ 315, 536, "btn_qx" }, ShowStep(2)),
            };
            break;
        }
        case 5: // the new level: OK or Apply
            rows = {
                ClickOn(Blinking({ 234, 537, "btn_ok" }), MethodNext(1)),
                ClickOn({ 396, 537, "btn_app" }, MethodNext(1)),
                ClickOn({ 315, 537, "btn_qx" }, ShowStep(2)),
            };
            break;
        default:
            return;
        }
        rows.push_back(PressIn(kOptionsClose, ShowStep(2)));
        Rules(frame, n, std::move(rows));
    }
};

} // namespace

STUDIO_QUESTION(1346, CTM1346);
