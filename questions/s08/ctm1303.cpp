#include "questions/s08/user_accounts.h"

namespace ctm1303 {

// A new limited account named 考试. A wrong name or the other account type does nothing.
class CTM1303 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the User Accounts icon
            Rules(frame, n, { DoubleClickIn(Xy(281, 324, 481, 522), MethodNext(1)) });
            break;
        case 2: // 创建一个新帐户
            Rules(frame, n, { PressIn(Xy(273, 373, 236, 252), MethodNext(1)) });
            break;
        case 3: {
            CEditEx* name = Edit(frame, { 265, 157, 502, 172 });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 596, 233, "btn_next" }), { TextGate(name, { "考试" }) }, MethodNext(1)) });
            break;
        }
        case 4: {
            CButtonEx* limited = AccountTypes(frame).second;
            Rules(frame, n,
                { GatedClickOn(Blinking({ 596, 388, "btn_create" }), { { limited, Gate::Checked } }, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1303, CTM1303);

} // namespace ctm1303
