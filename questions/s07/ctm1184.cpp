#include "questions/kit/explorer_rows.h"

namespace ctm1184 {

// Select the item "测试" and rename it "test": context menu, a second click or F2, then the new name.
class CTM1184 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(kItem, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    RightClickIn(kItem, FileIconMenu(32932 /* 重命名(&M) */), MethodNext(1)),
                    PressIn(kItem, MethodNext(3)),
                    KeyPress(VK_F2, kKeyDown, MethodNext(2)),
                });
            break;
        case 3:
            m_pNameEdit = NameEdit(frame, { 619, 519, 647, 531 }, "测试");
            Rules(frame, n, NameTyped(m_pNameEdit, Fold::Lower, "test"));
            break;
        }
    }

    static constexpr Box kItem = Rect(616, 490, 645, 525);
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1184, CTM1184);

} // namespace ctm1184
