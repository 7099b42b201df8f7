// Set the screen saver's wait time to 5 minutes: the desktop's Properties, the Screen Saver page, the
// wait time set with its spin control (or typed), then OK or Apply; any other time goes back to the
// desktop.

#include "questions/kit/context_menus.h"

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
                    { .on = On::Click, .hotSpot = { 331, 537, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 250, 537, "btn_ok" }, .lead = ShowStep(1) },
                    { .on = On::Press, .area = { Span("[469,489]", "[119,140]") }, .lead = ShowStep(1) },
                });
            break;
        case 3: {
            m_pWaitEdit = Edit(frame, { 147, 347, 163, 362 });
            m_pWaitSpin = Spin(frame, { 165, 346, 181, 363 }, m_pWaitEdit, { .min = 0, .max = 60, .pos = 10 });
            // The spin's whole position: a text that is no number from 0 to 60 sets its error word.
            const Gate fiveMinutes { m_pWaitSpin, Gate::PosIs, 5 };
            const HotSpotAt ok { 206, 481, "btn_ok", true };
            const HotSpotAt apply { 368, 481, "btn_app" };
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = ok, .when = { fiveMinutes }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = ok, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 287, 481, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = apply, .when = { fiveMinutes }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = apply, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 56, 95, "btn_top" }, .lead = ShowStep(2) },
                    { .on = On::Press, .area = { Span("[425,445]", "[63,83]") }, .lead = ShowStep(1) },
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
