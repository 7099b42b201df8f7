// The clock's time changed from 21:47:05 to 9:10:30 in its three fields, and OK.
#include "questions/kit/kit.h"

namespace ctm1520 {

class CTM1520 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(470, 692, 310, 360), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(376, 482, 372, 406), MethodNext(1)) });
            break;
        case 3: { // OK reads the three fields exactly; with another time it does nothing
            CEditEx* hours = Edit(frame, { 326, 274, 341, 288 }, { .text = "21" });
            CEditEx* minutes = Edit(frame, { 346, 274, 363, 288 }, { .text = "47" });
            CEditEx* seconds = Edit(frame, { 368, 274, 386, 288 }, { .text = "05" });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 203, 361, "btn_ok" }),
                    { TextGate(hours, { "9" }), TextGate(minutes, { "10" }), TextGate(seconds, { "30" }) },
                    MethodNext(1)) });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1520, CTM1520);

} // namespace ctm1520
