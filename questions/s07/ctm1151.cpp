// Open a picture by typing its path into the address bar, in any letter case, with Go or Enter.
#include "questions/s07/address_bar.h"

namespace ctm1151 {

class CTM1151 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        Rules(frame, n,
            AddressBarOpens(frame,
                { .edit = { 83, 117, 655, 133 },
                    .go = { 678, 114 },
                    .goPath = "E:\\北大\\北大园.JPG",
                    .enterFold = Fold::Upper,
                    .enterPath = "E:\\北大\\北大园.JPG" },
                &m_pAddress));
        m_pGo = RuleRecord(this)->front().button;
    }

    CEditEx* m_pAddress { nullptr };
    CWnd* m_pGo { nullptr };
};

STUDIO_QUESTION(1151, CTM1151);

} // namespace ctm1151
