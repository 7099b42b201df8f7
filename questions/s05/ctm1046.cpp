#include "questions/kit/dialog_foot.h"
#include "questions/kit/start_menu_properties.h"

namespace ctm1046 {

// 这是什么(&W)? from the context menu (155) of an option of Taskbar and Start Menu Properties.

// Taskbar and Start Menu Properties, its Cancel drawn with the other pictures.
constexpr DialogFoot kTaskbarPropertiesFoot { kPOk, kPCancelAlt, {}, Xy(378, 399, 120, 142) };

class CTM1046 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    RightMenuIn(Xy(39, 153, 458, 472), 155, kMenuBelow, 32846 /* 这是什么(&W)? */, MethodTo(1, 3)),
                    kTaskbarPropertiesFoot.Close(ShowStep(1)),
                    kTaskbarPropertiesFoot.Ok(ShowStep(1)),
                    kTaskbarPropertiesFoot.Cancel(ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1046, CTM1046);

} // namespace ctm1046
