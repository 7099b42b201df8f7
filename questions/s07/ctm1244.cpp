#include "questions/kit/folder_question.h"

namespace ctm1244 {

// Share a drive: its Properties from the context menu, the Sharing tab, two places of the tab, the check
// box cleared and OK, which does nothing while the box is ticked.
class CTM1244 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ContextMenu({ Rect(277, 299, 369, 315) }, 219, 32794, 32788 /* 属性(&R) */, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 479, 153, "btn_share" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Rect(357, 211, 670, 225), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Rect(406, 346, 419, 358), MethodNext(1)) });
            break;
        case 5:
            m_pBox = CheckBox(frame, { 385, 392, 397, 403 }, { .checked = true });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 434, 537, "btn_ok" }), { { m_pBox, Gate::Unchecked } }, MethodNext(1)) });
            break;
        }
    }

    CButtonEx* m_pBox { nullptr };
};
STUDIO_QUESTION(1244, CTM1244);

} // namespace ctm1244
