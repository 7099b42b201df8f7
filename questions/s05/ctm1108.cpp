// Set the screen saver's wait time to 5 minutes: the desktop's Properties, the Screen Saver page, the
// wait time set with its spin control (or typed), then OK or Apply; any other time goes back to the
// desktop.

#include "questions/kit/context_menus.h"
#include "questions/kit/dialog_foot.h"

namespace ctm1108 {

// Display Properties as it opens, and where its Screen Saver page stands.
const DialogFoot kDisplayFoot { { 250, 537, "btn_ok" }, { 331, 537, "btn_cancel" }, {},
    Span("[469,489]", "[119,140]") };
const DialogFoot kScreenSaverFoot { { 206, 481, "btn_ok" }, { 287, 481, "btn_cancel" }, { 368, 481, "btn_app" },
    Span("[425,445]", "[63,83]") };

class CTM1108 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Span("[74,796]", "[1,565]") },
                    .menu = DesktopMenu(32788), // 属性(&R)
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 196, 151, "btn_protect", true }, .lead = MethodNext(1) },
                    kDisplayFoot.Cancel(ShowStep(1)),
                    kDisplayFoot.Ok(ShowStep(1)),
                    kDisplayFoot.Close(ShowStep(1)),
                });
            break;
        case 3: {
            m_pWaitEdit = Edit(frame, { 147, 347, 163, 362 });
            m_pWaitSpin = Spin(frame, { 165, 346, 181, 363 }, m_pWaitEdit, { .min = 0, .max = 60, .pos = 10 });
            // The spin's whole position: a text that is no number from 0 to 60 sets its error word.
            const Gate fiveMinutes { m_pWaitSpin, Gate::PosIs, 5 };
            Rules(frame, n,
                {
                    kScreenSaverFoot.BlinkingOk(MethodNext(1), { fiveMinutes }),
                    kScreenSaverFoot.BlinkingOk(ShowStep(1)),
                    kScreenSaverFoot.Cancel(ShowStep(1)),
                    kScreenSaverFoot.Apply(MethodNext(1), { fiveMinutes }),
                    kScreenSaverFoot.Apply(ShowStep(1)),
                    ClickOn({ 56, 95, "btn_top" }, ShowStep(2)),
                    kScreenSaverFoot.Close(ShowStep(1)),
                },
                Matching::First);
            break;
        }
        }
    }

    CEditEx* m_pWaitEdit { nullptr };
    CSpinButtonCtrlEx* m_pWaitSpin { nullptr };
};
STUDIO_QUESTION(1108, CTM1108);

} // namespace ctm1108
