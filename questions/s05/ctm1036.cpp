/*
 * Builds one step, a Start menu with its Programs and Accessories panels, where choosing item 56
 * records method 1 and moves on.
 */
#include "questions/kit/start_menu_rows.h"

namespace ctm1036 {

// Open Notepad from All Programs > Accessories on the Start menu.
class CTM1036 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // That choice leads to step 2, which gets no menu or rules here.
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1036>);
        m_pStartMenu->BuildProgramsPanel();
        m_pStartMenu->BuildAccessoriesPanel();
        Rules(frame, n,
            {
                StartMenuItem(frame, m_pStartMenu, 56, MethodNext(1), { 6, 29 }),
                StartMenuClosesOnPress(),
            });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1036, CTM1036);

} // namespace ctm1036
