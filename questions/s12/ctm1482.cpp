// A ten-step click sequence: the Delete button of step 5, then a file dialog whose Open button counts only
// once a file is chosen.
#include "questions/s12/folder_steps.h"

namespace ctm1482 {

// The file dialog: Open in OK's place.
constexpr DialogFoot kFileFoot {
    .ok = { 518, 398, "btn_open" }, .cancel = { 518, 425, "btn_qx1" }, .close = Xy(574, 595, 45, 65)
};

// Progress lies in the step number alone: BuildStep sets up the rules of step n, and the lead of
// the rule that is met either moves on or names the step to show again. Xy takes left, right, top,
// bottom, so step 1 waits for a press at x 470 to 578, y 240 to 280.
class CTM1482 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(470, 578, 240, 280), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(227, 324, 370, 405), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(502, 626, 384, 439), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(268, 341, 221, 243), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                { ClickOn(Blinking({ 559, 257, "btn_delete" }), MethodNext(1)),
                    ClickOn({ 666, 257, "btn_qx2" }, ShowStep(4)) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Xy(268, 339, 221, 243), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n,
                { PressIn(Xy(285, 335, 316, 337), MethodNext(1)), ClickOn({ 702, 363, "btn_qx" }, ShowStep(6)) });
            break;
        case 8:
            Rules(frame, n, kFileFoot.Rows(DoubleClickIn(Xy(158, 253, 114, 209), MethodNext(1)), 7));
            break;
        case 9:
            Rules(frame, n, kFileFoot.Rows(PressIn(Xy(284, 379, 113, 207), MethodNext(1)), 7));
            break;
        case 10:
            // No gate tests for a chosen file here, because the leads reach this step only through
            // step 9's press on it. The false goes with a row list that brings its own OK row, and
            // 7 is the step from which the dialog was opened, the same in steps 8 to 10.
            Rules(frame, n, kFileFoot.Rows(kFileFoot.BlinkingOk(MethodNext(1)), 7, false));
            break;
        }
    }
};

STUDIO_QUESTION(1482, CTM1482);

} // namespace ctm1482
