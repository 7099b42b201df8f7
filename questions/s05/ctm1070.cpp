// Open Notepad from the Start menu, click the area at the bottom of the screen and type four digits.
#include "questions/s05/notepad_from_start_menu.h"

namespace ctm1070 {

class CTM1070 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildNotepadFromStartMenu(*this, frame, n);
            break;
        case 2:
            Rules(frame, n, { { .on = On::Press, .area = { { 113, 546, 133, 567 } }, .lead = MethodNext(1) } });
            break;
        case 3:
            m_pEdit = Edit(frame, { 53, 112, 180, 126 });
            Rules(frame, n, { TextChangeTo(m_pEdit, { "1234" }, Fold::Exact, MethodNext(1)) });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1070, CTM1070);

} // namespace ctm1070
