#include "questions/s07/recycle_bin_size.h"

namespace ctm1229 {

// The Recycle Bin's Properties closed with OK while the upper check box is cleared; OK with it ticked
// sends back to the desktop.

constexpr DialogFoot kFoot = RecycleBinFoot(136, Rect(354, 192, 375, 214));

class CTM1229 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RecycleBinProperties(Rect(19, 247, 57, 291)) });
            break;
        case 2: {
            m_pUpperBox = CheckBox(frame, { 70, 302, 82, 314 });
            CheckBox(frame, { 70, 440, 82, 452 }, { .checked = true }); // never read
            Rules(frame, n,
                {
                    kFoot.BlinkingOk(MethodNext(1), { { m_pUpperBox, Gate::Unchecked } }),
                    kFoot.BlinkingOk(ShowStep(1), { { m_pUpperBox, Gate::Checked } }),
                    kFoot.Cancel(ShowStep(1)),
                    kFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }

    CButtonEx* m_pUpperBox { nullptr };
};
STUDIO_QUESTION(1229, CTM1229);

} // namespace ctm1229
