// Start WordPad from the Start menu and insert the date and time in the format chosen in the Date and Time
// dialog. Step 5 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace {

class CTM1311 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessoriesLaunch(frame, n, kWordpad, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 28, 59 }, { Wordpad::Insert, 1 }, MethodNext(1),
                    { ToolbarButton(293, 82, "btn_time", MethodNext(2), "日期/时间") }));
            break;
        case 3: // Date and Time: the format
            Rules(frame, n,
                {
                    PressIn(Span("[197, 346]", "[236, 248]"), MethodNext(1)),
                    PressIn(Span("[438, 458]", "[136, 156]"), ShowStep(2)),
                    ClickOn({ 376, 187, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 376, 212, "btn_qx" }, ShowStep(2)),
                });
            break;
        case 4: // confirm; another format goes back to the choice
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 377, 187, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 377, 212, "btn_qx" }, ShowStep(2)),
                    { .on = On::Press,
                        .area = { Span("[197, 346]", "[187, 316]") },
                        .except = Span("[197, 346]", "[236, 248]"),
                        .lead = ShowStep(3) },
                    PressIn(Span("[438, 458]", "[136, 156]"), ShowStep(2)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1311, CTM1311);
