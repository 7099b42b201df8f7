/*
 * Builds a five-step exercise that deletes a file twice, first from its folder and then from the
 * Recycle Bin. Each deletion is a context menu command followed by a confirmation, with step 3
 * opening the bin in between. The steps share no state, so the class keeps no members.
 */
#include "questions/kit/explorer_rows.h"

namespace ctm1186 {

// Delete a file, confirm, open the Recycle Bin and delete the file there too, confirming again.
class CTM1186 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightClickIn(Rect(600, 336, 664, 389),
                    { 218, { 32900 /* 删除(&D) */ }, kMenuBelow, { { MenuEdit::Default, 32794 } } }, MethodNext(1)) });
            break;
        // Both confirmations have their Yes button at the same place, so one rule serves them:
        // from step 2 it leads to step 3, and from step 5, the last one built here, it ends the
        // exercise.
        case 2:
        case 5:
            Rules(frame, n, { ClickOn({ 431, 306, "btn_yes", true }, MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    DoubleClickIn(Rect(21, 244, 54, 289), MethodNext(1)),
                    RightClickIn(Rect(21, 244, 54, 289),
                        { 196, { 32794 /* 打开(O) */ }, kMenuBelow, { { MenuEdit::Default, 32794 } } }, MethodNext(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                { RightClickIn(Rect(423, 297, 484, 349),
                    { 204, { 32900 /* 删除(D) */ }, kMenuBelow, { { MenuEdit::Default, 32788 /* 属性(R) */ } } },
                    MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1186, CTM1186);

} // namespace ctm1186
