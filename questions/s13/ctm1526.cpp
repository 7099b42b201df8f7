// Display Properties' Screen Saver tab: the screen saver "飞跃星空", its Settings and the value 50 set with
// the spin button, and both dialogs confirmed.
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1526 {

// Builds the six numbered steps of a dialog walkthrough: each BuildStep call takes the frame for
// step n, creates the controls that step needs and hands its rules to UnclippedRules. The rules
// decide which step follows, MethodNext leading on and ShowStep back to a named step. The two feet
// keep button positions in one place, one for the outer dialog (steps 2 to 4 and 6) and one for
// the inner dialog (step 5).
constexpr DialogFoot kDisplayFoot { { 227, 510, "btn_ok" }, { 308, 510, "btn_qx" }, { 389, 510, "btn_app" },
    Xy(446, 466, 92, 112) };
// The empty third entry fills the slot where kDisplayFoot has its Apply button, so that the close
// box stays fourth.
constexpr DialogFoot kSettingsFoot { { 322, 182, "btn_ok1" }, { 322, 209, "btn_qx1" }, {}, Xy(369, 389, 145, 165) };

class CTM1526 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, TaskLinkOrDisplayIcon(Xy(230, 386, 284, 302), Xy(231, 297, 451, 481)));
            break;
        case 2:
            UnclippedRules(
                frame, n, kDisplayFoot.Rows({ ClickOn(Blinking({ 173, 124, "btn_pmbhcx" }), MethodNext(1)) }, 1));
            break;
        case 3: {
            // The index counts from zero, so 4 is the fifth entry of kScreenSaverList; reordering
            // that list would change the answer.
            CComboBox_Ex* saver = Combo(frame, { 100, 347, 270, 512 }, { .items = kScreenSaverList, .selected = 0 });
            UnclippedRules(frame, n, kDisplayFoot.Rows({ SelectionTo(saver, 4, MethodNext(1)) }, 1));
            break;
        }
        case 4:
            UnclippedRules(
                frame, n, kDisplayFoot.RowsWithApply({ ClickOn(Blinking({ 278, 344, "btn_set" }), MethodNext(1)) }, 1));
            break;
        case 5: { // OK reads the spin's number: 50 leads on, any other goes back to the page
            CEditEx* value = Edit(frame, { 245, 252, 271, 266 }, { .style = kEditPlain });
            CSpinButtonCtrlEx* spin = Spin(frame, { 273, 252, 288, 266 }, value, { .min = 0, .max = 100, .pos = 60 });
            // With the spin left at its initial 60 the PosIs gate fails and OK shows step 4 again;
            // at 50 the gated row leads to step 6.
            UnclippedRules(frame, n,
                {
                    kSettingsFoot.BlinkingOk(MethodNext(1), { { spin, Gate::PosIs, 50 } }),
                    Otherwise(kSettingsFoot.Ok(ShowStep(4))),
                    kSettingsFoot.Cancel(ShowStep(4)),
                    kSettingsFoot.Close(ShowStep(4)),
                });
            break;
        }
        case 6:
            UnclippedRules(frame, n, Confirming(kDisplayFoot, 1));
            break;
        }
    }
};

STUDIO_QUESTION(1526, CTM1526);

} // namespace ctm1526
