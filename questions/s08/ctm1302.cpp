#include "questions/s08/user_accounts.h"

namespace ctm1302 {

// An account deleted with its files: Delete Files, then Delete Account; Cancel goes back to the link.
class CTM1302 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the User Accounts icon
            Rules(frame, n, { DoubleClickIn(Xy(282, 325, 480, 522), MethodNext(1)) });
            break;
        case 2: // the account
            Rules(frame, n, { PressIn(Xy(508, 626, 390, 437), MethodNext(1)) });
            break;
        case 3: // 删除帐户
            Rules(frame, n, { PressIn(Xy(272, 336, 314, 328), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 596, 215, "btn_dfile" }), MethodNext(1)),
                    ClickOn({ 703, 215, "btn_qx" }, ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 596, 187, "btn_duser" }), MethodNext(1)),
                    ClickOn({ 703, 187, "btn_qx" }, ShowStep(3)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1302, CTM1302);

} // namespace ctm1302
