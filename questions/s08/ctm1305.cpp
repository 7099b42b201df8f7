#include "questions/s08/user_accounts.h"

namespace ctm1305 {

// A password created for an account: 73159264 typed twice, the hint left empty. Anything else, or
// Cancel, goes back to the link that creates a password.
class CTM1305 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n <= 3)
            return PasswordTaskOpening(frame, n, Xy(273, 338, 181, 195)); // 创建密码
        switch (n) {
        case 4: {
            CEditEx* password = Edit(frame, { 265, 157, 689, 172 }, { .style = kEditPassword });
            CEditEx* again = Edit(frame, { 265, 207, 689, 221 }, { .style = kEditPassword });
            CEditEx* hint = Edit(frame, { 265, 283, 689, 298 }, { .style = kEditPassword });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 596, 375, "btn_cpassword" }),
                        { TextGate(password, { "73159264" }), TextGate(again, { "73159264" }), TextGate(hint, { "" }) },
                        MethodNext(1)),
                    Otherwise(ClickOn({ 596, 375, "btn_cpassword" }, ShowStep(3))),
                    ClickOn({ 703, 375, "btn_qx" }, ShowStep(3)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1305, CTM1305);

} // namespace ctm1305
