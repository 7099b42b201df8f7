#include "questions/kit/start_menu_rows.h"

namespace ctm1037 {

// Open Paint from All Programs > Accessories (method 1) or from the Start menu's own list (method 2).
class CTM1037 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1037>);
        m_pStartMenu->BuildProgramsPanel();
        m_pStartMenu->BuildAccessoriesPanel();
        Rules(frame, n,
            {
                StartMenuItem(frame, m_pStartMenu, 54, MethodNext(1), { 6, 29 }),
                StartMenuItem(frame, m_pStartMenu, 4, MethodNext(2)),
                StartMenuClosesOnPress(),
            });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1037, CTM1037);

} // namespace ctm1037
