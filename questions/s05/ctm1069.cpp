// Open Notepad from the Start menu and type six letters, all small or all capital.
#include "questions/s05/notepad_from_start_menu.h"

namespace ctm1069 {

class CTM1069 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildNotepadFromStartMenu(*this, frame, n);
            break;
        case 2:
            m_pEdit = Edit(frame, { 82, 126, 236, 141 });
            Rules(frame, n, { TextChangeTo(m_pEdit, { "qazwsx", "QAZWSX" }, Fold::Exact, MethodNext(1)) });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1069, CTM1069);

} // namespace ctm1069
