// Open a program from a second-level folder of All Programs of the Start menu.

#include "questions/kit/start_menu_rows.h"

namespace ctm1119 {

class CTM1119 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1119>);
        m_pStartMenu->BuildProgramsPanel();
        m_pStartMenu->BuildProgramsSubpanel16();
        m_pStartMenu->BuildProgramsSubpanel16_01();
        Rule program = StartMenuItem(frame, m_pStartMenu, 90, MethodNext(1), { 6, 39 });
        program.through.push_back(m_pStartMenu->m_items[89]); // on the way, though the hint does not point at it
        Rules(frame, n, { program, StartMenuClosesOnPress() });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1119, CTM1119);

} // namespace ctm1119
