#include "questions/kit/explorer_rows.h"

namespace ctm1185 {

// Open the drive, select an item and delete it (File menu, context menu or Delete), then confirm; the
// confirmation's No and close box go back.
class CTM1185 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                {
                    DoubleClickIn(Rect(319, 487, 344, 525), MethodNext(1)),
                    RightClickIn(Rect(319, 487, 344, 525), { 219, { 32794 /* 打开(&O) */ } }, MethodNext(2)),
                });
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(305, 186, 359, 231), MethodNext(1)) });
            break;
        case 3: {
            m_pMenuBar = MakeMenuBar(frame, 93, 89, MenuBarOf<CTM1185>);
            std::vector<Rule> rows = FileItemRows(m_pMenuBar, 3, MethodNext(1)); // 删除
            rows.push_back(RightClickIn(Rect(304, 187, 357, 228), FileIconMenu(32930 /* 删除(&D) */), MethodTo(2, 4)));
            rows.push_back(KeyPress(VK_DELETE, kKeyDown, MethodNext(3)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn({ 431, 322, "btn_yes", true }, MethodTo(1, 5)),
                    ClickOn({ 518, 322, "btn_no" }, ShowStep(3)),
                    PressIn(Rect(582, 214, 604, 235), ShowStep(3)),
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1185, CTM1185);

} // namespace ctm1185
