#include "questions/kit/start_menu_rows.h"

namespace ctm1034 {

// Open the fourth document of My Recent Documents on the Start menu.
class CTM1034 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1034>);
        m_pStartMenu->BuildRecentDocumentsPanel();
        Rules(frame, n,
            {
                StartMenuItem(frame, m_pStartMenu, 23, MethodNext(1), { 8 }),
                StartMenuClosesOnPress(),
            });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1034, CTM1034);

} // namespace ctm1034
