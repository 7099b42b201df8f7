#include "questions/kit/start_menu_rows.h"

namespace ctm1035 {

// Open the second document of My Recent Documents on the Start menu.
class CTM1035 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1035>);
        m_pStartMenu->BuildRecentDocumentsPanel();
        Rules(frame, n,
            {
                StartMenuItem(frame, m_pStartMenu, 21, MethodNext(1), { 8 }),
                StartMenuClosesOnPress(),
            });
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1035, CTM1035);

} // namespace ctm1035
