// Open a program from the Start menu: its entry in All Programs or the first entry of the main panel.

#include "questions/kit/start_menu_rows.h"

namespace ctm1117 {

class CTM1117 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1117>);
        m_pStartMenu->BuildProgramsPanel();
        Rules(frame, n,
            {
                StartMenuItem(frame, m_pStartMenu, 31, MethodNext(1), { 6 }),
                // The same program pinned first on the main panel, which the hint does not point at.
                { .on = On::Click,
                    .control = m_pStartMenu->m_items[0],
                    .through = { m_pStartMenu->m_pStartButton },
                    .effect = CloseXPStartMenu,
                    .lead = MethodNext(1) },
                StartMenuClosesOnPress(),
            });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1117, CTM1117);

} // namespace ctm1117
