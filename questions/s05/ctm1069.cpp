// Open Notepad from the Start menu and type six letters, all small or all capital.
#include "questions/kit/start_menu_rows.h"

namespace {

class CTM1069 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pStartMenu = MakeStartMenu(frame, StartMenuOf<CTM1069>);
            m_pStartMenu->BuildProgramsPanel();
            m_pStartMenu->BuildAccessoriesPanel();
            Rules(frame, n,
                { StartMenuItem(frame, m_pStartMenu, kNotepad, MethodNext(1), { kAllPrograms, kAccessories }),
                    StartMenuClosesOnPress() });
            break;
        case 2:
            m_pEdit = Edit(frame, { 82, 126, 236, 141 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = m_pEdit,
                    .when = { { .control = m_pEdit, .test = Gate::TextIs, .texts = { "qazwsx", "QAZWSX" } } },
                    .lead = MethodNext(1) } });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
};

} // namespace

STUDIO_QUESTION(1069, CTM1069);
