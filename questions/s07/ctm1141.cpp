// Arrange the icons of a drive view by free space: View > Arrange Icons By on the menu bar, whose fourth
// entry this view names "可用空间", or the context menu of the window's background. The bar's entry leaves
// the step at once, so it does not close the menus first.
#include "questions/s07/arrange_icons.h"

namespace ctm1141 {

class CTM1141 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 110, 69, MenuBarOf<CTM1141>));
        std::vector<Rule> rows = ArrangeIcons(m_pMenuBar,
            { .item = 4,
                .background = Rect(305, 176, 719, 506),
                .command = 33602 /* 可用空间(&F) */,
                .byMenu = MethodTo(2, 2),
                .closesBar = false });
        ShowItemAs(m_pMenuBar->m_pItemView09_04, "menu_foldermain\\btn_view_09_04_2");
        Rules(frame, n, rows);
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1141, CTM1141);

} // namespace ctm1141
