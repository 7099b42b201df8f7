#include "questions/kit/dialog_foot.h"
#include "questions/s08/user_accounts.h"

namespace ctm1301 {

// A new administrator account named Soventa, then its picture taken from a file through Browse and the
// Open dialog. A wrong name, the other account type or Cancel go back to the link that creates accounts.

// The Open dialog: Open and Cancel, and its close box.
constexpr DialogFoot kOpenFoot { { 518, 398, "btn_open" }, { 518, 425, "btn_qx1" }, {}, Xy(574, 595, 46, 66) };

class CTM1301 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // User Accounts
            Rules(frame, n, { PressIn(Xy(471, 577, 252, 289), MethodNext(1)) });
            break;
        case 2: // 创建一个新帐户
            Rules(frame, n, { PressIn(Xy(231, 343, 253, 273), MethodNext(1)) });
            break;
        case 3: {
            CEditEx* name = Edit(frame, { 265, 158, 502, 172 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 595, 233, "btn_next" }), { TextGate(name, { "Soventa" }) }, MethodNext(1)),
                    Otherwise(ClickOn({ 595, 233, "btn_next" }, ShowStep(2))),
                    ClickOn({ 702, 233, "btn_qx" }, ShowStep(2)),
                });
            break;
        }
        case 4: {
            auto [administrator, limited] = AccountTypes(frame);
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking({ 595, 388, "btn_create" }), { { administrator, Gate::Checked } }, MethodNext(1)),
                    Otherwise(ClickOn({ 595, 388, "btn_create" }, ShowStep(2))),
                    ClickOn({ 702, 388, "btn_qx" }, ShowStep(2)),
                    ClickOn({ 488, 388, "btn_up" }, ShowStep(3)),
                });
            break;
        }
        case 5: // the new account
            Rules(frame, n, { PressIn(Xy(280, 412, 446, 500), MethodNext(1)) });
            break;
        case 6: // 更改图片
            Rules(frame, n, { PressIn(Xy(272, 337, 223, 241), MethodNext(1)) });
            break;
        case 7: // 浏览图片
            Rules(frame, n,
                {
                    PressIn(Xy(263, 335, 318, 336), MethodNext(1)),
                    ClickOn({ 702, 363, "btn_qx" }, ShowStep(6)),
                });
            break;
        case 8: // the Open dialog: Open before a file is clicked goes back
            Rules(frame, n,
                {
                    PressIn(Xy(285, 379, 115, 210), MethodNext(1)),
                    kOpenFoot.Close(ShowStep(7)),
                    kOpenFoot.Ok(ShowStep(7)),
                    kOpenFoot.Cancel(ShowStep(7)),
                });
            break;
        case 9: // a second click on the file counts like Open
            Rules(frame, n,
                {
                    kOpenFoot.BlinkingOk(MethodNext(1)),
                    PressIn(Xy(285, 379, 115, 210), MethodNext(1)),
                    kOpenFoot.Cancel(ShowStep(7)),
                    kOpenFoot.Close(ShowStep(7)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1301, CTM1301);

} // namespace ctm1301
