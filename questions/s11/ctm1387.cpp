// A folder's Properties from the window's File menu (item 05) or from the folder's context menu (195),
// its Customize tab's Change Icon, an icon chosen and OK, the properties confirmed by OK or Apply, and a
// click on the window that follows.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 233, 537, "btn_ok" };
constexpr HotSpotAt kCancel { 314, 537, "btn_qx" };
constexpr HotSpotAt kIconOk { 300, 526, "btn_ok2" };
constexpr HotSpotAt kIconCancel { 381, 526, "btn_qx1" };
constexpr Box kPropertiesClose = Xy(452, 472, 121, 142);
constexpr Box kIconClose = Xy(443, 464, 210, 231);

class CTM1387 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(295, 347, 195, 239), MethodNext(1)) });
            break;
        case 2: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile05, { bar->m_pTitleFile }, MethodNext(1)),
                    ContextMenu(
                        { Xy(295, 350, 193, 242) }, 195, 32794 /* 打开(&O) */, 32876 /* 属性(&R) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 3:
        case 4: // the Customize tab's Customize, then its Change Icon
            Rules(frame, n,
                {
                    n == 3 ? ClickOn(Blinking({ 218, 153, "btn_zidingyi" }), MethodNext(1))
                           : ClickOn(Blinking({ 146, 488, "btn_change" }), MethodNext(1)),
                    ClickOn(kOk, ShowStep(2)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 5: // neither button blinks: the icon must be chosen first
            Rules(frame, n,
                {
                    PressIn(Xy(333, 370, 449, 483), MethodNext(1)),
                    PressIn(kIconClose, ShowStep(4)),
                    ClickOn(kIconOk, ShowStep(4)),
                    ClickOn(kIconCancel, ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kIconOk), MethodNext(1)),
                    ClickOn(kIconCancel, ShowStep(4)),
                    PressIn(kIconClose, ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOk), MethodNext(1)),
                    ClickOn({ 395, 537, "btn_app" }, MethodNext(1)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 8:
            Rules(frame, n, { PressIn(Xy(210, 798, 114, 546), MethodNext(1)) });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1387, CTM1387);
