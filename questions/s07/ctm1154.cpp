// Start a program of the Accessories menu: Start, All Programs, Accessories, its sixth entry.
#include "questions/kit/folder_question.h"
#include "questions/kit/start_menu_rows.h"

namespace ctm1154 {

class CTM1154 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1154>);
        m_pStartMenu->BuildProgramsPanel();
        m_pStartMenu->BuildAccessoriesPanel();
        Rules(frame, n,
            { StartMenuItem(frame, m_pStartMenu, 52, MethodNext(1), { kAllPrograms, kAccessories }),
                StartMenuClosesOnPress() });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};

STUDIO_QUESTION(1154, CTM1154);

} // namespace ctm1154
