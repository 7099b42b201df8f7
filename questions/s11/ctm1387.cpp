// A folder's Properties from the window's File menu (item 05) or from the folder's context menu (195),
// its Customize tab's Change Icon, an icon chosen and OK, the properties confirmed by OK or Apply, and a
// click on the window that follows.

#include "questions/kit/step_tables.h"

namespace ctm1387 {

// The folder's properties, and Change Icon on top of them.
constexpr DialogFoot kFolderFoot { .ok = { 233, 537, "btn_ok" },
    .cancel = { 314, 537, "btn_qx" },
    .apply = { 395, 537, "btn_app" },
    .close = Xy(452, 472, 121, 142) };
constexpr DialogFoot kIconFoot {
    .ok = { 300, 526, "btn_ok2" }, .cancel = { 381, 526, "btn_qx1" }, .close = Xy(443, 464, 210, 231)
};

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
                kFolderFoot.Rows(n == 3 ? ClickOn(Blinking({ 218, 153, "btn_zidingyi" }), MethodNext(1))
                                        : ClickOn(Blinking({ 146, 488, "btn_change" }), MethodNext(1)),
                    2));
            break;
        case 5: // neither button blinks: the icon must be chosen first
            Rules(frame, n,
                {
                    PressIn(Xy(333, 370, 449, 483), MethodNext(1)),
                    kIconFoot.Close(ShowStep(4)),
                    kIconFoot.Ok(ShowStep(4)),
                    kIconFoot.Cancel(ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n, kIconFoot.Rows(kIconFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 7:
            Rules(frame, n,
                {
                    kFolderFoot.BlinkingOk(MethodNext(1)),
                    kFolderFoot.Apply(MethodNext(1)),
                    kFolderFoot.Cancel(ShowStep(2)),
                    kFolderFoot.Close(ShowStep(2)),
                });
            break;
        case 8:
            Rules(frame, n, { PressIn(Xy(210, 798, 114, 546), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1387, CTM1387);

} // namespace ctm1387
