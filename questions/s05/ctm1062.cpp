// Remove an item from the Start menu's list of frequently used programs, from the item's context menu.
#include "questions/kit/start_menu_rows.h"

namespace ctm1062 {

class CTM1062 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1062>);
        m_pStartMenu->m_items[1]->SetBitmaps(
            SharedImage("menu_smenu\\btn_acr_in.jpg"), 0, SharedImage("menu_smenu\\btn_acr_out.jpg"), 0);
        const MenuChoice remove { 243, { 32900 }, kMenuBelow, { { MenuEdit::Default, 32794 } } }; // 从列表中删除(&F)
        Rules(frame, n, { StartMenuItemMenu(frame, m_pStartMenu, 1, remove, MethodNext(1)), StartMenuClosesOnPress() });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};

STUDIO_QUESTION(1062, CTM1062);

} // namespace ctm1062
