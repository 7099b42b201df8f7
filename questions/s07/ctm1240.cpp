#include "questions/s07/dialog_rows.h"

// Select a file, delete it for good with Shift+Delete and confirm with Yes; No goes back to the selected
// file, where Shift+Delete must be pressed again.
class CTM1240 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(466, 302, 517, 348), Next(1)) });
            break;
        case 2:
            Rules(frame, n, { KeyPress(VK_DELETE, kShift, Next(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    BlinkingButton(431, 306, "btn_yes", Next(1)),
                    Button(518, 306, "btn_no", Back(2)),
                    PressIn(Rect(582, 203, 604, 226), Back(2)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1240, CTM1240);
