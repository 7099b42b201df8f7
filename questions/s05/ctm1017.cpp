#include "questions/s05/taskbar_properties.h"

namespace ctm1017 {

// Show the Address toolbar and go to a web address: typed into its field, then Enter or Go. The address
// counts with or without "http://", in any letter case.
class CTM1017 : public CFrameMgr {
public:
    static constexpr const char* kAddress = "http://www.example.com";
    static constexpr const char* kHost = "www.example.com";
    static constexpr const char* kGoTip = "转到“http://www.example.com”";

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(296, 702, 570, 597), kTaskbarMenu, kMenuAbove, 32776 /* 地址(A) */, MethodNext(1)) });
            break;
        case 2: {
            m_pAddressEdit = Edit(frame, { 500, 575, 633, 594 });
            const Gate address {
                .control = m_pAddressEdit, .test = Gate::TextIs, .fold = Fold::Lower, .texts = { kAddress, kHost }
            };
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { address }, .lead = MethodNext(1) },
                    { .on = On::Click,
                        .hotSpot = { 637, 574, "btn_turn", true, kGoTip },
                        .when = { address },
                        .lead = MethodNext(2) },
                });
            m_pGoButton = RuleRecord(this)->back().button;
            break;
        }
        }
    }

    CEditEx* m_pAddressEdit { nullptr };
    CWnd* m_pGoButton { nullptr };
};
STUDIO_QUESTION(1017, CTM1017);

} // namespace ctm1017
