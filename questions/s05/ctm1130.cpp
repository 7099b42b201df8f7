// Show the four items of the Customize Desktop dialog: the desktop's Properties, the Desktop page,
// Customize Desktop, tick all four boxes, OK, then OK or Apply. Cancel and OK of the unchanged pages go
// back.

#include "questions/kit/context_menus.h"

class CTM1130 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Span("[70,800]", "[0,567]") },
                    .menu = DesktopMenu(32788), // 属性(&R)
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 148, 151, "btn_desktop", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 249, 537, "btn_ok" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 330, 537, "btn_cancel" }, .lead = ShowStep(1) },
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 114, 471, "btn_zidyi", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 250, 537, "btn_ok" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 331, 537, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 100, 151, "btn_top" }, .lead = ShowStep(2) },
                });
            break;
        case 4:
            m_pCheck1 = CheckBox(frame, { 151, 203, 162, 214 }, { .checked = true, .caption = "" });
            m_pCheck2 = CheckBox(frame, { 311, 203, 322, 214 }, { .checked = true, .caption = "" });
            m_pCheck3 = CheckBox(frame, { 151, 224, 162, 235 }, { .caption = "" });
            m_pCheck4 = CheckBox(frame, { 311, 224, 322, 235 }, { .checked = true, .caption = "" });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = { 331, 537, "btn_ok", true },
                        .when = { { m_pCheck1 }, { m_pCheck2 }, { m_pCheck3 }, { m_pCheck4 } },
                        .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 412, 537, "btn_cancel" }, .lead = ShowStep(3) },
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 250, 537, "btn_ok", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 331, 537, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 412, 537, "btn_app" }, .lead = MethodNext(1) },
                });
            break;
        }
    }

    CButtonEx* m_pCheck1 { nullptr };
    CButtonEx* m_pCheck2 { nullptr };
    CButtonEx* m_pCheck3 { nullptr };
    CButtonEx* m_pCheck4 { nullptr };
};
STUDIO_QUESTION(1130, CTM1130);
