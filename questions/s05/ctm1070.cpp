// Open Notepad from the Start menu, click the area at the bottom of the screen and type four digits.
#include "questions/kit/start_menu_rows.h"

namespace {

class CTM1070 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1070>);
            m_pStartMenu->BuildProgramsPanel();
            m_pStartMenu->BuildAccessoriesPanel();
            Rules(frame, n,
                { StartMenuItem(frame, m_pStartMenu, kNotepad, MethodNext(1), { kAllPrograms, kAccessories }),
                    StartMenuClosesOnPress() });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Press, .area = { { 113, 546, 133, 567 } }, .lead = MethodNext(1) } });
            break;
        case 3:
            m_pEdit = Edit(frame, { 53, 112, 180, 126 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = m_pEdit,
                    .when = { { .control = m_pEdit, .test = Gate::TextIs, .texts = { "1234" } } },
                    .lead = MethodNext(1) } });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
};

} // namespace

STUDIO_QUESTION(1070, CTM1070);
