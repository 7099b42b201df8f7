// Run Notepad from Start > Run by its full path, in any letter case.

#include "questions/kit/start_menu_rows.h"
#include "questions/s05/typed_command_step.h"

namespace ctm1120 {

// Step 1 moves on to step 2 when item 17 is chosen, and step 2 waits for the typed path.
class CTM1120 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1120>);
            Rules(frame, n, { StartMenuItem(frame, m_pStartMenu, 17, MethodNext(1)), StartMenuClosesOnPress() });
            break;
        case 2:
            // The field has to be made before the rule, which takes its pointer; until then the
            // member is still null.
            m_pRunEdit = Edit(frame, { 75, 483, 317, 499 });
            Rules(frame, n, { OkWhenTyped({ 104, 536, "btn_ok", true }, m_pRunEdit, { "c:\\windows\\notepad.exe" }) });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
    CEditEx* m_pRunEdit { nullptr };
};
STUDIO_QUESTION(1120, CTM1120);

} // namespace ctm1120
