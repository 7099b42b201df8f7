// A network connection's properties, reached through three clicks and opened by the folder's File menu
// (item 05), the connection's context menu (184) or the task pane's link; an item's properties changed and
// confirmed, then Close. The item dialog's two states swap with its two boxes; only the second's OK leads on.

#include "questions/kit/step_tables.h"

namespace ctm1438 {

// The connection's properties, and the item's on top of them.
constexpr DialogFoot kConnectionFoot {
    .ok = { 250, 420, "btn_ok" }, .cancel = { 331, 420, "btn_qx" }, .close = Xy(388, 408, 34, 54)
};
constexpr DialogFoot kItemFoot {
    .ok = { 313, 537, "btn_ok" }, .cancel = { 394, 537, "btn_qx" }, .close = Xy(451, 471, 121, 141)
};

class CTM1438 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(229, 424, 234, 282), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(393, 483, 469, 499), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(232, 286, 142, 194), MethodNext(1)) });
            break;
        case 4: { // every press closes the File menu first
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarClosesOnPress(bar),
                    MenuBarItem(bar, bar->m_pItemFile05, { bar->m_pTitleFile }, MethodNext(1)),
                    RightMenuIn(Xy(229, 290, 141, 198), 184, kMenuBelow, 32918 /* 属性(&R) */, MethodNext(2)),
                    PressIn(Xy(24, 150, 310, 333), MethodNext(3)),
                });
            break;
        }
        case 5: // OK goes back before an item is chosen
            Rules(frame, n, kConnectionFoot.Rows(PressIn(Xy(67, 223, 221, 237), MethodNext(1)), 4));
            break;
        case 6:
            Rules(frame, n, kConnectionFoot.Rows(ClickOn(Blinking({ 266, 253, "btn_shuxin" }), MethodNext(1)), 4));
            break;
        case 7:
            Rules(frame, n, kItemFoot.Rows(PressIn(Xy(104, 237, 242, 260), MethodTo(1, 8)), 6));
            break;
        case 8:
            Rules(frame, n,
                {
                    kItemFoot.BlinkingOk(MethodNext(1)),
                    kItemFoot.Cancel(ShowStep(6)),
                    kItemFoot.Close(ShowStep(6)),
                    PressIn(Xy(104, 253, 265, 280), ShowStep(7)),
                });
            break;
        case 9:
            Rules(frame, n,
                { ClickOn(Blinking({ 272, 449, "btn_close" }), MethodNext(1)), kConnectionFoot.Close(ShowStep(4)) });
            break;
        }
    }
};

STUDIO_QUESTION(1438, CTM1438);

} // namespace ctm1438
