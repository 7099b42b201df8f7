// Open a document by typing its path into the address bar of My Computer. The Go button takes the path in
// any letter case; Enter takes it only exactly as written.
#include "questions/s07/address_bar.h"

namespace ctm1150 {

class CTM1150 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        Rules(frame, n,
            AddressBarOpens(frame,
                { .edit = { 160, 136, 645, 150 },
                    .go = { 668, 131 },
                    .goTip = "C:\\考试\\考试大纲.doc",
                    .goPath = "C:\\考试\\考试大纲.DOC",
                    .enterPath = "C:\\考试\\考试大纲.doc" },
                &m_pAddress));
        m_pGo = RuleRecord(this)->front().button;
    }

    CEditEx* m_pAddress { nullptr };
    CWnd* m_pGo { nullptr };
};

STUDIO_QUESTION(1150, CTM1150);

} // namespace ctm1150
