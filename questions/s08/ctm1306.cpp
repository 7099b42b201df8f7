#include "questions/s08/user_accounts.h"

namespace ctm1306 {

// An account's password removed, confirmed with the current password 73159264. A wrong password or
// Cancel goes back to the link that removes it.
class CTM1306 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n <= 3)
            return PasswordTaskOpening(frame, n, Xy(273, 360, 225, 240)); // 删除密码
        switch (n) {
        case 4: {
            CEditEx* password = Edit(frame, { 265, 183, 689, 198 }, { .style = kEditPassword });
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking({ 560, 237, "btn_dpassword" }), { TextGate(password, { "73159264" }) }, MethodNext(1)),
                    Otherwise(ClickOn({ 560, 237, "btn_dpassword" }, ShowStep(3))),
                    ClickOn({ 667, 237, "btn_qx2" }, ShowStep(3)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1306, CTM1306);

} // namespace ctm1306
