/*
 * Runs from the desktop through Explorer into two dialogs and a last question. The drive dialog
 * and the clean-up dialog each have their own foot, and the rules of each step name the step that
 * follows.
 */
#include "questions/kit/dialog_foot.h"
#include "questions/kit/folder_question.h"

namespace ctm1246 {

// Explorer from My Computer's context menu, a drive's Properties from its context menu in the folder tree,
// the clean-up button, OK and Yes.

constexpr DialogFoot kDriveFoot { { 188, 508, "btn_ok" }, { 269, 508, "btn_qx" }, {}, Rect(405, 91, 427, 114) };
constexpr DialogFoot kCleanupFoot { { 303, 533, "btn_ok" }, { 384, 533, "btn_qx" }, {}, Rect(439, 120, 461, 143) };

class CTM1246 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            // MethodTo carries its target step as the second argument, here 2, so adding or moving
            // a step means changing these numbers as well as those in ShowStep.
            Rules(frame, n, { ExplorerFromMyComputer(Rect(10, 83, 61, 131), MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { ContextMenu({ Rect(117, 268, 189, 281) }, 222, 33253, 32876 /* 属性(&R) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, kDriveFoot.Rows(ClickOn(Blinking({ 329, 395, "btn_clear" }), MethodNext(1)), 2));
            break;
        case 4:
            // False goes with a row that is already the foot's OK; step 3 hands in a separate
            // button and omits it.
            Rules(frame, n, kCleanupFoot.Rows(kCleanupFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        case 5:
            Rules(frame, n,
                { ClickOn(Blinking({ 326, 341, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 407, 341, "btn_no" }, ShowStep(4)) });
            break;
        }
    }
};
STUDIO_QUESTION(1246, CTM1246);

} // namespace ctm1246
