// Open a program from All Programs of the Start menu.

#include "questions/kit/start_menu_rows.h"

namespace ctm1116 {

class CTM1116 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1116>);
        m_pStartMenu->BuildProgramsPanel();
        Rules(frame, n, { StartMenuItem(frame, m_pStartMenu, 33, MethodNext(1), { 6 }), StartMenuClosesOnPress() });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1116, CTM1116);

} // namespace ctm1116
