// Open a program from Accessories in All Programs of the Start menu.

#include "questions/kit/start_menu_rows.h"

namespace ctm1118 {

class CTM1118 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1118>);
        m_pStartMenu->BuildProgramsPanel();
        m_pStartMenu->BuildAccessoriesPanel();
        Rules(frame, n, { StartMenuItem(frame, m_pStartMenu, 51, MethodNext(1), { 6, 29 }), StartMenuClosesOnPress() });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1118, CTM1118);

} // namespace ctm1118
