// Customise a folder window's toolbar: open Customize Toolbar from View > Toolbars or the toolbar's context
// menu, add two buttons, choose the text option "选择性的将文字置于右侧" and close the dialog. Its Close
// button and close box abandon the dialog until the last step, where they end the question.

#include "questions/kit/step_tables.h"

namespace ctm1593 {

constexpr HotSpotAt kClose { 481, 159, "btn_close" };
constexpr HotSpotAt kAdd { 216, 213, "btn_add" };
constexpr Box kCloseBox = Xy(531, 552, 125, 146);

class CTM1593 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildViewMenu();
            bar->BuildView01Submenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemView01_06, { bar->m_pTitleView, bar->m_pItemView01 }, MethodNext(1)),
                    RightMenuIn(Xy(0, 799, 25, 100), 192, kMenuBelow, 32928 /* 自定义...(C) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2:
            Rules(frame, n,
                {
                    ClickOn(kClose, ShowStep(1)),
                    PressIn(Xy(25, 185, 280, 307), MethodNext(1)),
                    PressIn(kCloseBox, ShowStep(1)),
                });
            break;
        case 3:
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kAdd), MethodTo(1, n + 1)),
                    ClickOn(kClose, ShowStep(1)),
                    PressIn(kCloseBox, ShowStep(1)),
                });
            break;
        case 5: {
            CComboBox_Ex* labels = Combo(frame, { 103, 338, 286, 400 },
                { .items = { "显示文字标签", "选择性的将文字置于右侧", "无文字标签" }, .selected = 0 });
            Rules(frame, n,
                {
                    SelectionTo(labels, 1, MethodNext(1)),
                    ClickOn(kClose, ShowStep(1)),
                    PressIn(kCloseBox, ShowStep(1)),
                });
            break;
        }
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kClose), MethodTo(1, 7)), PressIn(kCloseBox, MethodTo(1, 7)) });
            break;
        }
    }
};

STUDIO_QUESTION(1593, CTM1593);

} // namespace ctm1593
