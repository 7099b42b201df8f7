// Open Notepad from the Start menu and type four punctuation marks, half-width or full-width.
#include "questions/s05/notepad_from_start_menu.h"

namespace ctm1068 {

class CTM1068 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Press, .area = { { 84, 547, 100, 565 } }, .lead = MethodNext(1) } });
            break;
        case 2:
            BuildNotepadFromStartMenu(*this, frame, n);
            break;
        case 3:
            m_pEdit = Edit(frame, { 82, 126, 236, 141 });
            Rules(frame, n, { TextChangeTo(m_pEdit, { ",.;:", "，。；：" }, Fold::Exact, MethodNext(1)) });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1068, CTM1068);

} // namespace ctm1068
