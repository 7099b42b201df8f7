#include "questions/s07/folder_options_step.h"

// Folder Options > View: Apply to All Folders, Yes to the confirmation, then OK.
class CTM1217 : public CFolderOptionsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Rule closeBox = PressIn(Rect(484, 100, 505, 122), Back(1));
        switch (n) {
        case 1:
            BuildOpeningStep(frame);
            break;
        case 2:
            Rules(frame, n, { ViewTab(Next(1)), OkButton(Back(1)), CancelButton(Back(1)), closeBox });
            break;
        case 3:
            Rules(frame, n,
                { BlinkingButton(229, 213, "btn_apptofile", Next(1)), OkButton(Back(1)), CancelButton(Back(1)),
                    closeBox });
            break;
        case 4: // the confirmation
            Rules(frame, n, { BlinkingButton(327, 341, "btn_yes", Next(1)), Button(408, 341, "btn_no", Back(3)) });
            break;
        case 5:
            Rules(frame, n, { OkButton(Next(1), true), CancelButton(Back(1)), closeBox });
            break;
        }
    }
};
STUDIO_QUESTION(1217, CTM1217);
