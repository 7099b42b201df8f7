// Unpin an item from the Start menu, from the item's context menu.
#include "questions/kit/start_menu_rows.h"

namespace ctm1064 {

class CTM1064 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1064>);
        const MenuChoice unpin { 243, { 33501 }, kMenuBelow, { { MenuEdit::Default, 32794 } } }; // 从[开始]菜单脱离(&I)
        Rules(frame, n, { StartMenuItemMenu(frame, m_pStartMenu, 4, unpin, MethodNext(1)), StartMenuClosesOnPress() });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};

STUDIO_QUESTION(1064, CTM1064);

} // namespace ctm1064
