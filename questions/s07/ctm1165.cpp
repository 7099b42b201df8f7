#include "questions/kit/copy_paste_steps.h"

namespace ctm1165 {

// Select every item and copy it through the copy dialog: a click in the folder window opens it, two clicks
// choose the target folder, its copy button finishes.
class CTM1165 : public CFrameMgr {
public:
    static constexpr FolderDialog kDialog { "btn_copy", { 390, 409 }, { 471, 409 }, Rect(535, 129, 557, 150), 2 };

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = MakeMenuBar(frame, 120, 84, MenuBarOf<CTM1165>);
            Rules(frame, n, SelectAllRows(m_pMenuBar));
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(137, 237, 229, 250), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, FolderDialogChoiceRows(kDialog, Rect(284, 252, 295, 260)));
            break;
        case 4:
            Rules(frame, n, FolderDialogChoiceRows(kDialog, Rect(320, 300, 362, 312)));
            break;
        case 5:
            Rules(frame, n, FolderDialogFinishRows(kDialog));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1165, CTM1165);

} // namespace ctm1165
