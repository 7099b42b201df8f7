/*
 * Builds an eight-step exercise in which the main dialog is left for a second one on steps 3 and
 * 4, returns on steps 5 and 6, gives way to another window on step 7 and is confirmed on step 8.
 * The two feet hold the button positions shared by those steps. Only step 4 tests several controls
 * together before it lets OK lead on.
 */
#include "questions/s08/regional_options.h"

// Regional and Language Options: Customize, the time format HH:mm:ss with the first separator and day-half
// symbols, OK; then the Advanced tab, a box ticked, OK in the window that follows, and OK or Apply.
namespace ctm1271 {

const DialogFoot kRegionalFoot { .ok = { 181, 450, "btn_ok" },
    .cancel = { 262, 450, "btn_qx" },
    .apply = { 343, 450, "btn_app" },
    .close = Xy(400, 420, 34, 54) };
// This dialog has no apply entry, so its steps use Rows and not RowsWithApply.
const DialogFoot kCustomizeFoot {
    .ok = { 210, 522, "btn_ok" }, .cancel = { 291, 522, "btn_qx" }, .close = Xy(429, 449, 106, 126)
};

class CTM1271 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the icon stands elsewhere on this Control Panel
            Rules(frame, n, { OpenRegionalOptions(Xy(366, 427, 192, 252)) });
            break;
        case 2:
            Rules(frame, n, kRegionalFoot.Rows(ClickOn(Blinking({ 312, 167, "btn_zdy" }), MethodNext(1)), 1));
            break;
        case 3:
            // Leaving from here leads back to step 2, where the main dialog is shown, not to step
            // 1.
            Rules(frame, n, kCustomizeFoot.Rows(ClickOn(Blinking({ 158, 138, "btn_time" }), MethodNext(1)), 2));
            break;
        case 4: {
            CComboBox_Ex* format = Combo(frame, { 187, 232, 313, 351 },
                { .items = { "H:mm:ss", "HH:mm:ss", "tt h:mm:ss", "tt hh:mm:ss" }, .selected = 0 });
            CComboBox_Ex* separator = Combo(frame, { 187, 258, 312, 300 }, { .items = { ":" }, .selected = 0 });
            CComboBox_Ex* am = Combo(frame, { 187, 283, 312, 340 }, { .items = { "上午", "AM" }, .selected = 0 });
            CComboBox_Ex* pm = Combo(frame, { 187, 310, 312, 380 }, { .items = { "下午", "PM" }, .selected = 0 });
            // All four gates must hold for OK to lead on. Only the format starts out wrong: it
            // opens on 0, H:mm:ss, and has to reach 1, HH:mm:ss. The other three already stand at
            // 0, so they fail only if changed, for example 上午 to AM. Any failing gate leaves OK to
            // the Otherwise row, which shows step 2.
            Rules(frame, n,
                kCustomizeFoot.Rows(
                    {
                        kCustomizeFoot.BlinkingOk(MethodNext(1),
                            { { format, Gate::Selected, 1 }, { separator, Gate::Selected, 0 },
                                { am, Gate::Selected, 0 }, { pm, Gate::Selected, 0 } }),
                        Otherwise(kCustomizeFoot.Ok(ShowStep(2))),
                    },
                    2, false));
            break;
        }
        case 5:
            Rules(frame, n, kRegionalFoot.RowsWithApply(ClickOn(Blinking({ 141, 66, "btn_gaoji" }), MethodNext(1)), 1));
            break;
        case 6: {
            // The box starts clear, so a click that leaves it checked is what leads on.
            CButtonEx* option = CheckBox(frame, { 57, 392, 67, 402 }, { .checked = false });
            Rules(frame, n, kRegionalFoot.RowsWithApply(ClickLeavingChecked(option, MethodNext(1)), 1));
            break;
        }
        case 7:
            // The close box of this window returns to step 6, where the box is built clear again
            // and has to be ticked once more.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 366, 353, "btn_ok" }), MethodNext(1)),
                    PressIn(Xy(618, 638, 247, 267), ShowStep(6)),
                });
            break;
        case 8:
            Rules(frame, n, ConfirmRows(kRegionalFoot, ApplyRow::AfterCancel));
            break;
        }
    }
};
STUDIO_QUESTION(1271, CTM1271);

} // namespace ctm1271
