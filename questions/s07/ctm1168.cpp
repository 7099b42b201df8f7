#include "questions/kit/copy_paste_steps.h"

namespace ctm1168 {

// Copy one file through the copy dialog, opened by the toolbar's Copy To button or a click in the folder
// window; one click chooses the target folder, the copy button finishes.
class CTM1168 : public CFrameMgr {
public:
    static constexpr FolderDialog kDialog { "btn_copy", { 389, 409 }, { 470, 409 }, Rect(534, 129, 556, 151), 2 };

    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(324, 235, 382, 295), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn({ 448, 118, "btn_copyto", true, "移至到" }, MethodNext(1)),
                    PressIn(Rect(127, 237, 233, 260), MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n, FolderDialogChoiceRows(kDialog, Rect(284, 250, 397, 261)));
            break;
        case 4:
            Rules(frame, n, FolderDialogFinishRows(kDialog));
            break;
        }
    }
};
STUDIO_QUESTION(1168, CTM1168);

} // namespace ctm1168
