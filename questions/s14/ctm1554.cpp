// A folder's sharing: selected, "共享和安全" from its context menu (or the Edit menu's third item), the
// Sharing tab's box ticked and the share name "lx" read by Customize, Change Icon, an icon chosen and
// confirmed, OK or Apply, then a click into the folder window.
#include "questions/s14/accessories_two.h"

namespace ctm1554 {

constexpr DialogFoot kFoot { { 188, 508, "btn_ok" }, { 269, 508, "btn_qx" }, { 350, 508, "btn_app" },
    Xy(407, 427, 92, 112) };
const Box kSharingTab = Xy(138, 303, 317, 332);
const Box kFolder = Xy(397, 471, 135, 174);
constexpr DialogFoot kIconFoot { { 255, 497, "btn_ok1" }, { 336, 497, "btn_qx1" }, {}, Xy(399, 419, 181, 201) };

// The properties' step before its last: its rows, then its foot and close box going back to the folder.
std::vector<Rule> PropertiesStep(std::vector<Rule> rows, bool apply)
{
    return apply ? kFoot.RowsWithApply(std::move(rows), 2) : kFoot.Rows(std::move(rows), 2);
}

class CTM1554 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(kFolder, MethodNext(1)) });
            break;
        case 2: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 2, 27);
            bar->BuildEditMenu();
            frame->LayoutChildren();
            Rules(frame, n,
                {
                    ContextMenu({ kFolder }, 195, 32794 /* 打开(&O) */, 32924 /* 共享和安全(&H)... */, MethodNext(1)),
                    MenuBarItem(bar, bar->m_pItemEdit03, { bar->m_pTitleEdit }, MethodNext(1), Blink::No),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 3:
            Rules(frame, n, PropertiesStep({ PressIn(kSharingTab, MethodNext(1)) }, false));
            break;
        case 4: { // the box and the share name are read by Customize
            CButtonEx* share = CheckBox(frame, { 140, 364, 150, 374 });
            CEditEx* name = Edit(frame, { 212, 339, 397, 356 }, { .text = "练习" });
            Rules(frame, n,
                PropertiesStep(
                    {
                        PressIn(kSharingTab, ShowStep(3)),
                        GatedClickOn(Blinking({ 174, 124, "btn_zdy" }),
                            { { share, Gate::Checked }, TextGate(name, { "lx" }) }, MethodNext(1)),
                    },
                    true));
            break;
        }
        case 5:
            Rules(frame, n, PropertiesStep({ ClickOn(Blinking({ 101, 459, "btn_ggtb" }), MethodNext(1)) }, true));
            break;
        case 6:
            Rules(frame, n, kIconFoot.Rows(PressIn(Xy(289, 324, 376, 412), MethodNext(1)), 5));
            break;
        case 7:
            Rules(frame, n,
                {
                    { .on = On::Press,
                        .area = { Xy(143, 410, 283, 462) },
                        .except = Xy(289, 324, 372, 416),
                        .lead = ShowStep(6) },
                    kIconFoot.BlinkingOk(MethodNext(1)),
                    kIconFoot.Cancel(ShowStep(5)),
                    kIconFoot.Close(ShowStep(5)),
                });
            break;
        case 8:
            Rules(frame, n,
                { kFoot.BlinkingOk(MethodNext(1)), kFoot.Apply(MethodNext(1)), kFoot.Cancel(ShowStep(2)),
                    kFoot.Close(ShowStep(2)) });
            break;
        case 9:
            Rules(frame, n, { PressIn(Xy(210, 798, 125, 547), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1554, CTM1554);

} // namespace ctm1554
