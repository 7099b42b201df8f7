// Pin Paint to the Start menu from its context menu in All Programs > Accessories.
#include "questions/kit/start_menu_rows.h"

namespace ctm1063 {

class CTM1063 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1063>);
        m_pStartMenu->BuildProgramsPanel();
        m_pStartMenu->BuildAccessoriesPanel();
        const MenuChoice pin { 213, { 33078 }, kMenuAbove }; // 附到[开始]菜单(&I)
        Rules(frame, n,
            { StartMenuItemMenu(frame, m_pStartMenu, kPaint, pin, MethodTo(1, 2), { kAllPrograms, kAccessories }),
                StartMenuClosesOnPress() });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};

STUDIO_QUESTION(1063, CTM1063);

} // namespace ctm1063
