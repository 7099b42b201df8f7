// Accessibility: the dialog opened by a double-click, btn_font, an entry of its list and OK, btn_fzgn, the
// second of four boxes ticked and OK, and the first dialog's OK.
#include "questions/kit/kit.h"

namespace ctm1536 {

// Leads through a main dialog and two dialogs opened from it, in seven steps. The main dialog
// returns in steps 2, 5 and 7, each time with a different control as the way on: first the button
// to the list dialog (steps 3 and 4), then the button to the boxes dialog (step 6), and last its
// own OK. Until step 7, the main dialog's OK, Cancel and close box all go back to step 1.
constexpr DialogFoot kMainFoot { { 252, 510, "btn_ok" }, { 333, 510, "btn_qx" } };
constexpr DialogFoot kListFoot { { 225, 358, "btn_ok" }, { 307, 358, "btn_qx" } };
constexpr Box kMainClose = Xy(471, 491, 92, 112);
// kept apart from kListFoot, which has no close box of its own, so steps 3 and 4 each add a press
// rule for it.
constexpr Box kListClose = Xy(369, 390, 121, 141);
// The dialog btn_fzgn opens, with its four boxes.
constexpr DialogFoot kBoxesFoot { { 244, 358, "btn_ok" }, { 327, 358, "btn_qx" }, {}, Xy(388, 408, 121, 141) };

class CTM1536 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(212, 282, 129, 192), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 185, 464, "btn_font" }), MethodNext(1)),
                    kMainFoot.Ok(ShowStep(1)),
                    kMainFoot.Cancel(ShowStep(1)),
                    PressIn(kMainClose, ShowStep(1)),
                });
            break;
        case 3:
            // OK before an entry is chosen counts as leaving: it returns to step 2, as Cancel
            // does. Only a press on the entry reaches step 4, where OK leads on.
            Rules(frame, n,
                {
                    PressIn(Xy(83, 208, 266, 277), MethodNext(1)), // the entry
                    kListFoot.Ok(ShowStep(2)),
                    kListFoot.Cancel(ShowStep(2)),
                    PressIn(kListClose, ShowStep(2)),
                });
            break;
        case 4:
            // The entry is already chosen in this step. Its row ended at y 277, where the next one
            // starts, and a press on that next row undoes the choice by showing step 3.
            Rules(frame, n,
                {
                    kListFoot.Cancel(ShowStep(2)),
                    PressIn(kListClose, ShowStep(2)),
                    PressIn(Xy(83, 208, 277, 291), ShowStep(3)), // the entry below the chosen one
                    kListFoot.BlinkingOk(MethodNext(1)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    kMainFoot.Ok(ShowStep(1)),
                    kMainFoot.Cancel(ShowStep(1)),
                    PressIn(kMainClose, ShowStep(1)),
                    ClickOn(Blinking({ 374, 464, "btn_fzgn" }), MethodNext(1)),
                });
            break;
        case 6: { // only the second box is read
            // The other three boxes are created only so that they can be clicked; their pointers
            // are not kept, so ticking the second and the fourth passes just as the second alone
            // does.
            CheckBox(frame, { 98, 178, 110, 190 });
            CButtonEx* second = CheckBox(frame, { 98, 199, 110, 211 });
            CheckBox(frame, { 98, 221, 110, 233 });
            CheckBox(frame, { 98, 275, 110, 287 });
            // This list covers both outcomes of OK itself: step 7 with the second box ticked,
            // otherwise back to step 5.
            Rules(frame, n,
                kBoxesFoot.Rows(
                    {
                        kBoxesFoot.BlinkingOk(MethodNext(1), { { second, Gate::Checked } }),
                        Otherwise(kBoxesFoot.Ok(ShowStep(5))),
                    },
                    5, false));
            break;
        }
        case 7:
            Rules(frame, n,
                {
                    kMainFoot.Cancel(ShowStep(1)),
                    PressIn(kMainClose, ShowStep(1)),
                    kMainFoot.BlinkingOk(MethodNext(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1536, CTM1536);

} // namespace ctm1536
