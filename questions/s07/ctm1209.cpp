#include "questions/kit/properties_sheet.h"
#include "questions/s07/properties_steps.h"

namespace ctm1209 {

// Share the folder of the folder tree as "图片共享": "共享和安全(&H)..." of its context menu, sharing
// switched on, the name typed, OK or Apply. Cancel and the close box go back to step 1, the switch
// clicked again to step 2; a wrong name does nothing.
class CTM1209 : public CFrameMgr {
public:
    static constexpr Box kSwitch = Rect(138, 316, 303, 332);

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightClickIn(Rect(165, 355, 212, 372),
                    { 224, { 32924 /* 共享和安全(&H)... */ }, kMenuAbove, { { MenuEdit::Default, 33269 } } },
                    MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    PressIn(kSwitch, MethodNext(1)),
                    kLowerPropertiesSheetFoot.Close(ShowStep(1)),
                    kLowerPropertiesSheetFoot.Ok(ShowStep(1)),
                    kLowerPropertiesSheetFoot.Cancel(ShowStep(1)),
                });
            break;
        case 3: {
            m_pShareName = Edit(frame, { 212, 339, 396, 355 }, { .text = "北大" });
            const std::vector<Gate> named { Reads(m_pShareName, "图片共享") };
            Rules(frame, n,
                {
                    kLowerPropertiesSheetFoot.BlinkingOk(MethodNext(1), named),
                    kLowerPropertiesSheetFoot.Apply(MethodNext(1), named),
                    kLowerPropertiesSheetFoot.Cancel(ShowStep(1)),
                    PressIn(kSwitch, ShowStep(2)),
                    kLowerPropertiesSheetFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }

    CEditEx* m_pShareName { nullptr };
};
STUDIO_QUESTION(1209, CTM1209);

} // namespace ctm1209
