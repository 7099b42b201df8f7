#include "questions/s07/folder_options_step.h"

// Folder Options > View: Apply to All Folders, Yes to the confirmation, then OK.
class CTM1217 : public CFolderOptionsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Rule closeBox = PressIn(Rect(484, 100, 505, 122), ShowStep(1));
        switch (n) {
        case 1:
            BuildOpeningStep(frame);
            break;
        case 2:
            Rules(frame, n, { ViewTab(MethodNext(1)), OkButton(ShowStep(1)), CancelButton(ShowStep(1)), closeBox });
            break;
        case 3:
            Rules(frame, n,
                { ClickOn(Blinking({ 229, 213, "btn_apptofile" }), MethodNext(1)), OkButton(ShowStep(1)),
                    CancelButton(ShowStep(1)), closeBox });
            break;
        case 4: // the confirmation
            Rules(frame, n,
                { ClickOn(Blinking({ 327, 341, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 408, 341, "btn_no" }, ShowStep(3)) });
            break;
        case 5:
            Rules(frame, n, { OkButton(MethodNext(1), true), CancelButton(ShowStep(1)), closeBox });
            break;
        }
    }
};
STUDIO_QUESTION(1217, CTM1217);
