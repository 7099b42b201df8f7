#include "questions/s07/properties_steps.h"

namespace ctm1200 {

// Select the file, open Properties (File menu or context menu), clear the attribute and press OK; OK with
// the box still ticked does nothing.
class CTM1200 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(448, 331, 516, 397), MethodNext(1)) });
            break;
        case 2:
            m_pMenuBar = MakeMenuBar(frame, 93, 88, MenuBarOf<CTM1200>);
            Rules(frame, n, PropertiesTwoWaysRows(m_pMenuBar, Rect(455, 336, 504, 387)));
            break;
        case 3:
            m_pAttribute = CheckBox(frame, { 611, 438, 623, 449 }, { .checked = true });
            Rules(frame, n, { GatedClickOn(Blinking({ 556, 537, "btn_ok" }), { Clear(m_pAttribute) }, MethodNext(1)) });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CButtonEx* m_pAttribute { nullptr };
};
STUDIO_QUESTION(1200, CTM1200);

} // namespace ctm1200
