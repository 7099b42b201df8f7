// The desktop cleanup wizard: Display Properties from the desktop's menu, its Desktop tab, Customize Desktop,
// Clean Desktop Now, the wizard's pages (the middle and bottom boxes ticked, the top one clear), Finish, and
// both dialogs confirmed.
#include "questions/s13/display_properties.h"

namespace ctm1530 {

// Runs nine steps down through nested dialogs and back out again. Steps 2 and 3 lead through the
// outer dialog, step 4 through the items dialog and steps 5 to 7 through the wizard; steps 8 and 9
// then return to the items and outer dialogs to confirm them. The same dialog therefore appears
// twice with different rules: on the way in its OK goes back, on the way out its OK leads on. The
// feet and hot-spots are shared by both visits, so moving one here moves it in every step that
// uses it.
constexpr DialogFoot kDisplayFoot { { 205, 481, "btn_ok" }, { 286, 481, "btn_cancel" } };
constexpr DialogFoot kItemsFoot { { 286, 537, "btn_ok" }, { 367, 537, "btn_cancel" } };
// Blinks in step 3 as the way on, and is plain in step 9, where it reopens the items dialog at
// step 4.
constexpr HotSpotAt kCustomize { 69, 415, "btn_zdyzm" };
// Blinks in step 4, and is plain in step 8, where it starts the wizard again at step 5.
constexpr HotSpotAt kCleanNow { 297, 478, "btn_xzksql" };
// The Desktop Cleanup wizard, Finish in Next's place on its last page; Cancel and the close box go back to
// Desktop Items.
constexpr DialogFoot kWizardFoot { .cancel = { 482, 442, "btn_cancel" },
    .close = Xy(542, 564, 91, 113),
    .next = { 397, 442, "btn_next" },
    .previous = { 322, 442, "btn_up" } };
// Xy takes both x bounds before both y bounds, so this box spans x 423 to 444 and y 121 to 142.
// The check box rectangles in step 6 run left, top, right, bottom instead.
constexpr Box kItemsClose = Xy(423, 444, 121, 142);

class CTM1530 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RightMenuIn(Xy(66, 794, 2, 568), 154, kMenuBelow, 32788, MethodTo(1, 2)) });
            break;
        case 2:
            // OK returns to step 1 just as Cancel does, since nothing has been done in the dialog
            // yet. This foot has no close box, so its rectangle is given as a separate PressIn
            // rule.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 104, 95, "btn_desktop" }), MethodNext(1)),
                    kDisplayFoot.Ok(ShowStep(1)),
                    kDisplayFoot.Cancel(ShowStep(1)),
                    PressIn(Xy(423, 444, 63, 83), ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    kDisplayFoot.Ok(ShowStep(1)),
                    kDisplayFoot.Cancel(ShowStep(1)),
                    PressIn(Xy(423, 444, 63, 83), ShowStep(1)),
                    ClickOn(Blinking(kCustomize), MethodNext(1)),
                    ClickOn({ 55, 95, "btn_top" }, ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCleanNow), MethodNext(1)),
                    kItemsFoot.Ok(ShowStep(3)),
                    kItemsFoot.Cancel(ShowStep(3)),
                    PressIn(kItemsClose, ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n, kWizardFoot.Rows(kWizardFoot.BlinkingNext(MethodNext(1)), 4));
            break;
        case 6: { // the middle box is drawn pressed but starts clear
            CButtonEx* middle = CheckBox(frame, { 120, 286, 131, 297 });
            CButtonEx* bottom = CheckBox(frame, { 120, 304, 131, 314 });
            CButtonEx* top = CheckBox(frame, { 120, 269, 131, 280 });
            // BM_SETSTATE changes only the button's highlight and leaves its check state alone, so
            // the Gate::Checked test on this box still fails until the user ticks it.
            middle->SendMessage(BM_SETSTATE, TRUE);
            // Next leads on only when all three gates hold at once. Ticking all three boxes, for
            // example, fails on the top one, and with no Otherwise row none of these rules then
            // answers Next.
            Rules(frame, n,
                {
                    kWizardFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Close(ShowStep(4)),
                    kWizardFoot.BlinkingNext(MethodNext(1),
                        { { middle, Gate::Checked }, { bottom, Gate::Checked }, { top, Gate::Unchecked } }),
                    kWizardFoot.Previous(ShowStep(5)),
                });
            break;
        }
        case 7:
            Rules(frame, n,
                {
                    kWizardFoot.Cancel(ShowStep(4)),
                    kWizardFoot.Close(ShowStep(4)),
                    ClickOn(Blinking({ 397, 442, "btn_finish" }), MethodNext(1)),
                    kWizardFoot.Previous(ShowStep(6)),
                });
            break;
        case 8: // Desktop Items again
            // Step 4 sent OK back to step 3; here, after the wizard, OK leads on to step 9, while
            // Cancel and the close box still fall back to step 3.
            Rules(frame, n,
                {
                    PressIn(kItemsClose, ShowStep(3)),
                    kItemsFoot.BlinkingOk(MethodNext(1)),
                    ClickOn(kCleanNow, ShowStep(5)),
                    kItemsFoot.Cancel(ShowStep(3)),
                });
            break;
        case 9: // Display Properties again
            Rules(frame, n,
                {
                    kDisplayFoot.BlinkingOk(MethodNext(1)),
                    ClickOn(kCustomize, ShowStep(4)),
                    kDisplayFoot.Cancel(ShowStep(1)),
                    PressIn(Xy(423, 444, 63, 84), ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1530, CTM1530);

} // namespace ctm1530
