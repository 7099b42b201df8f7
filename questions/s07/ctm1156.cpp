// Make a new folder on the desktop through its context menu and name it "测试".
#include "questions/kit/context_menus.h"
#include "questions/kit/folder_question.h"

namespace ctm1156 {

class CTM1156 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(
                frame, n, { RightClickIn(Rect(68, 0, 796, 566), DesktopMenu(32825 /* 文件夹(&F) */), MethodNext(1)) });
            break;
        case 2:
            m_pName = NameEdit(frame, { 172, 280, 232, 293 }, "新建文件夹");
            Rules(frame, n, NameTyped(m_pName, Fold::Exact, "测试"));
            break;
        }
    }

    CEditEx* m_pName { nullptr };
};

STUDIO_QUESTION(1156, CTM1156);

} // namespace ctm1156
