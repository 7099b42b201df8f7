/*
 * Walks through five steps in which the tab, the button and the final OK share one dialog foot,
 * while the confirmation has only its own two buttons.
 */
#include "questions/s07/folder_options_step.h"

namespace ctm1217 {

// Folder Options > View: Apply to All Folders, Yes to the confirmation, then OK.

constexpr DialogFoot kFoot = FolderOptionsFoot(Rect(484, 100, 505, 122));

class CTM1217 : public CFolderOptionsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildOpeningStep(frame);
            break;
        case 2:
            Rules(frame, n, kFoot.Rows(ViewTab(MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kFoot.Rows(ClickOn(Blinking({ 229, 213, "btn_apptofile" }), MethodNext(1)), 1));
            break;
        case 4: // the confirmation
            // No leads back to step 3, so the button there has to be pressed again before Yes can
            // be given.
            Rules(frame, n,
                { ClickOn(Blinking({ 327, 341, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 408, 341, "btn_no" }, ShowStep(3)) });
            break;
        case 5:
            // The row handed over is the foot's own OK, and this call alone passes false.
            Rules(frame, n, kFoot.Rows(kFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};
STUDIO_QUESTION(1217, CTM1217);

} // namespace ctm1217
