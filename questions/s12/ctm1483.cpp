// A ten-step click sequence through the buttons Change, Home, Delete and Delete again.
#include "questions/s12/folder_steps.h"

namespace ctm1483 {

// Sets up one screen of the sequence at a time, each with the gestures that lead on and, where a
// dialog or a toolbar offers a way back, the rows that show an earlier step. One gesture leads on
// from each step except step 6, which accepts two. Nothing is kept between steps, so a new step
// inserted in the middle shifts the numbers given to ShowStep.
class CTM1483 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(520, 570, 341, 403), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(279, 414, 453, 503), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(267, 366, 267, 288), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(387, 446, 136, 155), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 559, 388, "btn_change" }), MethodNext(1)),
                    ClickOn({ 702, 388, "btn_qx" }, ShowStep(3)),
                    PressIn(Xy(266, 372, 136, 153), ShowStep(4)),
                });
            break;
        case 6:
            // The button and the press in the area beside it both lead to step 7; the 1 and 2 only
            // tell the two ways apart.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 143, 40, "btn_zhuye" }), MethodNext(1)),
                    PressIn(Xy(53, 148, 114, 132), MethodNext(2)),
                    ClickOn({ 39, 40, "btn_up" }, ShowStep(5)),
                });
            break;
        case 7:
            Rules(frame, n, { PressIn(Xy(502, 627, 384, 425), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n, { PressIn(Xy(268, 340, 310, 333), MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n,
                { ClickOn(Blinking({ 595, 215, "btn_delete" }), MethodNext(1)),
                    ClickOn({ 702, 215, "btn_qx" }, ShowStep(8)) });
            break;
        case 10:
            // Cancel shows step 8, not step 9: it drops the whole deletion, so the first Delete
            // has to be pressed again.
            Rules(frame, n,
                { ClickOn(Blinking({ 595, 187, "btn_delete1" }), MethodNext(1)),
                    ClickOn({ 702, 187, "btn_qx" }, ShowStep(8)) });
            break;
        }
    }
};

STUDIO_QUESTION(1483, CTM1483);

} // namespace ctm1483
