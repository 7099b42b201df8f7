// A shortcut in the All Users Start menu: "打开所有用户" from the Start button's context menu, two folders
// opened, File > New > Shortcut (or the folder's context menu), the target typed (its case folded) or
// browsed for through six levels, and the shortcut named "图像处理".
#include "questions/s14/accessories_two.h"

namespace ctm1582 {

// The Create Shortcut wizard (Finish in Next's place on its last page) and the browse dialog.
constexpr DialogFoot kWizardFoot { .cancel = { 426, 361, "btn_qx" },
    .close = Xy(486, 507, 92, 113),
    .next = { 341, 361, "btn_next" },
    .previous = { 266, 361, "btn_up" } };
constexpr DialogFoot kLastPageFoot { .cancel = kWizardFoot.cancel,
    .close = kWizardFoot.close,
    .next = { 341, 361, "btn_finish" },
    .previous = kWizardFoot.previous };
constexpr DialogFoot kBrowseFoot { { 389, 409, "btn_ok1" }, { 470, 409, "btn_qx1" }, {}, Xy(536, 556, 130, 151) };

// The rows of the browse dialog's level: the entry leads on; Cancel, the close box and (where it shows
// one) OK go back to the wizard.
std::vector<Rule> BrowseLevel(Box entry, bool ok)
{
    std::vector<Rule> rows { PressIn(entry, MethodNext(1)), kBrowseFoot.Cancel(ShowStep(5)),
        kBrowseFoot.Close(ShowStep(5)) };
    if (ok)
        rows.push_back(kBrowseFoot.Ok(ShowStep(5)));
    return rows;
}

class CTM1582 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(1, 95, 570, 598), 145, kMenuAbove, 32797 /* 打开所有用户(&P) */, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Xy(220, 295, 136, 175), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(216, 317, 299, 347), MethodNext(1)) });
            break;
        case 4: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildFileMenu();
            bar->BuildFile01Submenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile01_02, { bar->m_pTitleFile, bar->m_pItemFile01 }, MethodNext(1)),
                    RightMenuIn(Xy(210, 799, 124, 548), 154, kMenuBelow, 32826 /* 快捷方式(&S) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 5: { // the typed target is read by Next, its case folded
            CEditEx* target = Edit(frame, { 221, 189, 416, 205 }, { .style = 0x50010080 });
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        kWizardFoot.BlinkingNext(MethodTo(1, 14),
                            { TextGate(
                                target, { "c:\\program files\\adobe\\photoshop 6.0\\photoshop.exe" }, Fold::Lower) }),
                        ClickOn(Blinking({ 426, 188, "btn_liulan" }), MethodNext(2)),
                    },
                    4));
            break;
        }
        case 6:
            Rules(frame, n, BrowseLevel(Xy(266, 353, 249, 266), false));
            break;
        case 7:
            Rules(frame, n, BrowseLevel(Xy(285, 399, 283, 300), false));
            break;
        case 8:
            Rules(frame, n, BrowseLevel(Xy(303, 419, 266, 282), true));
            break;
        case 9:
            Rules(frame, n, BrowseLevel(Xy(321, 392, 232, 248), true));
            break;
        case 10:
            Rules(frame, n, BrowseLevel(Xy(343, 459, 250, 267), true));
            break;
        case 11:
            Rules(frame, n, BrowseLevel(Xy(376, 470, 315, 332), true));
            break;
        case 12:
            Rules(frame, n, kBrowseFoot.Rows(kBrowseFoot.BlinkingOk(MethodNext(1)), 5, false));
            break;
        case 13:
            Rules(frame, n, kWizardFoot.Rows(kWizardFoot.BlinkingNext(MethodNext(1)), 4));
            break;
        case 14: {
            CEditEx* name = Edit(frame, { 221, 144, 498, 161 }, { .text = "Photoshop.exe", .style = kEditPlain });
            Rules(frame, n,
                kLastPageFoot.Rows(
                    {
                        kLastPageFoot.BlinkingNext(MethodNext(1), { TextGate(name, { "图像处理" }) }),
                        kLastPageFoot.Previous(ShowStep(13)),
                    },
                    4));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1582, CTM1582);

} // namespace ctm1582
