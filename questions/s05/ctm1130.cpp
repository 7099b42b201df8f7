// Show the four items of the Customize Desktop dialog: the desktop's Properties, the Desktop page,
// Customize Desktop, tick all four boxes, OK, then OK or Apply. Cancel and OK of the unchanged pages go
// back.

#include "questions/kit/context_menus.h"
#include "questions/kit/dialog_foot.h"

namespace ctm1130 {

// Display Properties as it opens, and on its Desktop page; Desktop Items on top of it.
constexpr DialogFoot kDisplayFoot { { 249, 537, "btn_ok" }, { 330, 537, "btn_cancel" } };
constexpr DialogFoot kDesktopFoot { { 250, 537, "btn_ok" }, { 331, 537, "btn_cancel" }, { 412, 537, "btn_app" } };
constexpr DialogFoot kItemsFoot { { 331, 537, "btn_ok" }, { 412, 537, "btn_cancel" } };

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
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 148, 151, "btn_desktop" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 114, 471, "btn_zidyi" }), MethodNext(1)),
                    kDesktopFoot.Ok(ShowStep(1)),
                    kDesktopFoot.Cancel(ShowStep(1)),
                    ClickOn({ 100, 151, "btn_top" }, ShowStep(2)),
                });
            break;
        case 4:
            m_pCheck1 = CheckBox(frame, { 151, 203, 162, 214 }, { .checked = true, .caption = "" });
            m_pCheck2 = CheckBox(frame, { 311, 203, 322, 214 }, { .checked = true, .caption = "" });
            m_pCheck3 = CheckBox(frame, { 151, 224, 162, 235 }, { .caption = "" });
            m_pCheck4 = CheckBox(frame, { 311, 224, 322, 235 }, { .checked = true, .caption = "" });
            Rules(frame, n,
                {
                    kItemsFoot.BlinkingOk(
                        MethodNext(1), { { m_pCheck1 }, { m_pCheck2 }, { m_pCheck3 }, { m_pCheck4 } }),
                    kItemsFoot.Cancel(ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    kDesktopFoot.BlinkingOk(MethodNext(1)),
                    kDesktopFoot.Cancel(ShowStep(1)),
                    kDesktopFoot.Apply(MethodNext(1)),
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

} // namespace ctm1130
