// Start WordPad from the Start menu and insert the date and time in the format chosen in the Date and Time
// dialog. Step 5 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1311 {

// Date and Time: once a format is chosen the table puts OK and Cancel a pixel further right.
const Box kDateTimeClose = Span("[438, 458]", "[136, 156]");
const DialogFoot kChoosingFoot {
    .ok = { 376, 187, "btn_ok" }, .cancel = { 376, 212, "btn_qx" }, .close = kDateTimeClose
};
const DialogFoot kChosenFoot {
    .ok = { 377, 187, "btn_ok" }, .cancel = { 377, 212, "btn_qx" }, .close = kDateTimeClose
};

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
                    kChoosingFoot.Close(ShowStep(2)),
                    kChoosingFoot.Ok(ShowStep(2)),
                    kChoosingFoot.Cancel(ShowStep(2)),
                });
            break;
        case 4: // confirm; another format goes back to the choice
            Rules(frame, n,
                {
                    kChosenFoot.BlinkingOk(MethodNext(1)),
                    kChosenFoot.Cancel(ShowStep(2)),
                    { .on = On::Press,
                        .area = { Span("[197, 346]", "[187, 316]") },
                        .except = Span("[197, 346]", "[236, 248]"),
                        .lead = ShowStep(3) },
                    kChosenFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1311, CTM1311);

} // namespace ctm1311
