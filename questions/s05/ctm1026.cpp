#include "questions/s05/start_menu_dialogs.h"

namespace ctm1026 {

// Choose an entry drawn on the Advanced tab, then confirm. The customise dialog's buttons stand a pixel
// further left and higher than the family's. On step 5 a press in the close box goes back to the
// properties dialog and any other press on the screenshot back to the entry: the first row that matches
// decides.

constexpr DialogFoot kCustomizeFoot { Unclipped(Moved(kCOk, -1, 0)), Unclipped(Moved(kCCancel, -1, 0)), {},
    kUnclippedCustomizeFoot.close };

class CTM1026 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2)) }, Matching::First);
            break;
        case 2:
            Rules(frame, n, kUnclippedPropertiesFoot.Rows(ClickOn(Blinking(kPCustomize), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kCustomizeFoot.Rows(ClickOn(Blinking(Moved(kCAdvanced, -1, -1)), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(kCGeneral, ShowStep(3)),
                    kCustomizeFoot.Ok(ShowStep(2)),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    PressIn(Xy(77, 170, 370, 386), MethodTo(1, 5)), // the entry to choose
                    kCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(Moved(kCOk, -1, 0)), MethodNext(1)), // drawn clipped here
                    ClickOn(kCGeneral, ShowStep(3)), kCustomizeFoot.Cancel(ShowStep(2)),
                    kCustomizeFoot.Close(ShowStep(2)), { .on = On::Press, .lead = ShowStep(4) }, // anywhere else
                });
            break;
        case 6:
            Rules(frame, n, PropertiesAfterCustomize(Blinking(kPOk), ApplyRow::AfterCancel));
            break;
        }
    }
};
STUDIO_QUESTION(1026, CTM1026);

} // namespace ctm1026
