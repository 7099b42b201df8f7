#include "questions/kit/start_menu_properties.h"

// Choose an entry drawn on the Advanced tab, then confirm. The customise dialog's buttons stand a pixel
// further left and higher than the family's. On step 5 a press in the close box goes back to the
// properties dialog and any other press on the screenshot back to the entry: the first row that matches
// decides.
class CTM1026 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        const HotSpotAt ok = Moved(kCOk, -1, 0);
        const HotSpotAt cancel = Unclipped(Moved(kCCancel, -1, 0));
        const Box close = Xy(406, 426, 151, 172);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2)) }, Matching::First);
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), MethodNext(1)),
                    ClickOn(Unclipped(kPOk), ShowStep(1)),
                    ClickOn(Unclipped(kPCancel), ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking(Moved(kCAdvanced, -1, -1)), MethodNext(1)),
                    ClickOn(Unclipped(ok), ShowStep(2)),
                    ClickOn(cancel, ShowStep(2)),
                    PressIn(close, ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(kCGeneral, ShowStep(3)),
                    ClickOn(Unclipped(ok), ShowStep(2)),
                    ClickOn(cancel, ShowStep(2)),
                    PressIn(Xy(77, 170, 370, 386), MethodTo(1, 5)), // the entry to choose
                    PressIn(close, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(ok), MethodNext(1)), ClickOn(kCGeneral, ShowStep(3)), ClickOn(cancel, ShowStep(2)),
                    PressIn(close, ShowStep(2)), { .on = On::Press, .lead = ShowStep(4) }, // anywhere else
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), MethodNext(1)),
                    ClickOn(Unclipped(kPCustomize), ShowStep(3)),
                    ClickOn(Unclipped(kPCancel), ShowStep(1)),
                    ClickOn(Unclipped(kPApply), MethodNext(1)),
                    PressIn(Xy(377, 398, 121, 141), ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1026, CTM1026);
