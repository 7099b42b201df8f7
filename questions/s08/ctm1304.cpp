#include "questions/s08/user_accounts.h"

namespace ctm1304 {

// The guest account turned on; Cancel goes back to the accounts.
class CTM1304 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(kUserAccountsIcon, MethodNext(1)) });
            break;
        case 2: // the guest account
            Rules(frame, n, { PressIn(Xy(284, 437, 456, 506), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 560, 201, "btn_guest" }), MethodNext(1)),
                    ClickOn({ 703, 201, "btn_qx" }, ShowStep(2)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1304, CTM1304);

} // namespace ctm1304
