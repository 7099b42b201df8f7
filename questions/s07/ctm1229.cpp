#include "questions/s07/recycle_bin_size.h"

// The Recycle Bin's Properties closed with OK while the upper check box is cleared; OK with it ticked
// sends back to the desktop.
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
                    GatedClickOn(Blinking({ 136, 537, "btn_ok" }), { { m_pUpperBox, Gate::Unchecked } }, MethodNext(1)),
                    GatedClickOn(Blinking({ 136, 537, "btn_ok" }), { { m_pUpperBox, Gate::Checked } }, ShowStep(1)),
                    ClickOn({ 217, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(Rect(354, 192, 375, 214), ShowStep(1)), // the close box
                });
            break;
        }
        }
    }

    CButtonEx* m_pUpperBox { nullptr };
};
STUDIO_QUESTION(1229, CTM1229);
