#include "questions/s07/explorer_rows.h"

// Select the item "测试" and rename it "test": context menu, a second click or F2, then the new name.
class CTM1184 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(kItem, Next(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    RightMenu(kItem, FileIconMenu(32932 /* 重命名(&M) */), Next(1)),
                    PressIn(kItem, Next(3)),
                    KeyPress(VK_F2, 0, Next(2)),
                });
            break;
        case 3:
            m_pNameEdit = Edit(frame, { 619, 519, 647, 531 }, { .text = "测试", .style = kEditMultiLine });
            Rules(frame, n, NameCheckRows(m_pNameEdit, "test"));
            break;
        }
    }

    static constexpr Box kItem = Within(616, 490, 645, 525);
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1184, CTM1184);
