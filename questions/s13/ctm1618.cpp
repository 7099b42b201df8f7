// Display settings: the colour quality "最高(32 位))", then Advanced: the third compatibility option, the
// hardware acceleration slider at its highest, OK, Yes to the confirmation, and Display Properties confirmed.
#include "questions/s13/display_properties.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1618 {

// The question runs through seven steps, each building its controls on the step's frame and
// handing them, with the outcome of each button, to UnclippedRules. MethodNext(1) leads on to the
// following step. A wrong exit in steps 3 to 5 falls back to step 2, so the colour choice has to
// be passed again, while refusing the confirmation in step 6 goes back only to step 5. Gates hold
// pointers to controls, so a control has to be created before the rules that read it.
class CTM1618 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { ClickOn(kSettingsTab, MethodNext(1)) });
            break;
        case 2: {
            // The list opens on index 1, "中 (16 位)", so the gate below on index 0 fails until the
            // first entry is picked. Reordering the items means changing that index too.
            CComboBox_Ex* colours
                = Combo(frame, { 239, 295, 391, 360 }, { .items = { "最高(32 位))", "中 (16 位)" }, .selected = 1 });
            UnclippedRules(frame, n,
                { GatedClickOn(
                    Blinking({ 324, 386, "btn_gaoji" }), { { colours, Gate::Selected, 0 } }, MethodNext(1)) });
            break;
        }
        case 3: { // the three options are one group; the second starts chosen
            CButtonEx* first = RadioButton(frame, { 71, 340, 84, 353 });
            CButtonEx* second = RadioButton(frame, { 71, 360, 84, 373 }, { .checked = true });
            CButtonEx* third = RadioButton(frame, { 71, 378, 84, 391 });
            // The gates test all three buttons when the tab is clicked. With the second still
            // chosen its Unchecked gate fails, and the Otherwise row for the same tab sends the
            // user to step 2.
            UnclippedRules(frame, n,
                {
                    GatedClickOn(kTroubleshootTab,
                        { { first, Gate::Unchecked }, { second, Gate::Unchecked }, { third, Gate::Checked } },
                        MethodNext(1)),
                    Otherwise(ClickOn(kTroubleshootTab, ShowStep(2))),
                    kAdvancedFoot.Ok(ShowStep(2)),
                    kAdvancedFoot.Cancel(ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        }
        case 4: {
            CSliderCtrlEx* acceleration = Slider(frame, { 253, 242, 370, 267 }, { .min = 1, .max = 6, .pos = 3 });
            // Reaching position 6 is the one way forward, three positions up from the starting 3.
            // OK and Apply count as leaving too early here and go back to step 2 just as Cancel
            // does.
            UnclippedRules(frame, n,
                {
                    kAdvancedFoot.Ok(ShowStep(2)),
                    kAdvancedFoot.Cancel(ShowStep(2)),
                    kAdvancedFoot.Apply(ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                    PositionTo(acceleration, 6, MethodNext(1)),
                });
            break;
        }
        case 5:
            // The slider has been set by now, so OK and Apply lead on, where in step 4 the same
            // two buttons went back.
            UnclippedRules(frame, n,
                {
                    PressIn(kClose, ShowStep(2)),
                    kAdvancedFoot.BlinkingOk(MethodNext(1)),
                    kAdvancedFoot.Apply(MethodNext(1)),
                    kAdvancedFoot.Cancel(ShowStep(2)),
                });
            break;
        case 6:
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 241, 187, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 322, 187, "btn_no" }, ShowStep(5)),
                    PressIn(Xy(385, 406, 108, 128), ShowStep(5)),
                });
            break;
        case 7: // Display Properties again; its Cancel does nothing
            UnclippedRules(frame, n,
                {
                    kPropertiesFoot.BlinkingOk(MethodNext(1)),
                    kPropertiesFoot.Apply(MethodNext(1)),
                    ShownOnly(kPropertiesFoot.cancel),
                });
            break;
        }
    }

private:
    // Xy takes both x values and then both y values, here x 416 to 436 and y 50 to 70. The boxes
    // given to controls, such as { 71, 340, 84, 353 }, run left, top, right, bottom instead.
    static constexpr Box kClose = Xy(416, 436, 50, 70); // the Advanced dialog's close box
};

STUDIO_QUESTION(1618, CTM1618);

} // namespace ctm1618
