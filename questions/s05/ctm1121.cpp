// Open drive D from Start > Run: "d:" or "d:\", in either letter case.

#include "questions/kit/start_menu_rows.h"
#include "questions/s05/typed_command_step.h"

namespace ctm1121 {

// Control passes from the Start menu of step 1 to the typed field of step 2; any other step number
// builds no rules.
class CTM1121 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1121>);
            Rules(frame, n, { StartMenuItem(frame, m_pStartMenu, 17, MethodNext(1)), StartMenuClosesOnPress() });
            break;
        case 2:
            m_pRunEdit = Edit(frame, { 75, 482, 317, 499 });
            Rules(frame, n, { OkWhenTyped({ 104, 535, "btn_ok", true }, m_pRunEdit, { "d:", "d:\\" }) });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
    CEditEx* m_pRunEdit { nullptr };
};
STUDIO_QUESTION(1121, CTM1121);

} // namespace ctm1121
