// Add a program from CD or floppy: Add or Remove Programs, the add-programs page, CD or Floppy, Next, then
// the setup program's path "d:\winrar401sc.exe" typed (which jumps to the last page) or found with Browse
// in a file dialog, and Finish.
#include "questions/s13/add_remove_programs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1533 {

// The add-program wizard, and its Browse's file dialog with Open in OK's place.
constexpr DialogFoot kWizardFoot { .cancel = { 380, 360, "btn_qx" },
    .close = Xy(441, 461, 91, 111),
    .next = { 295, 360, "btn_next" },
    .previous = { 220, 360, "btn_up" } };
constexpr DialogFoot kFileFoot {
    .ok = { 502, 473, "btn_open" }, .cancel = { 502, 500, "btn_qx1" }, .close = Xy(559, 579, 121, 141)
};

class CTM1533 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { PressIn(Xy(233, 369, 312, 357), MethodNext(1)) };
            break;
        case 2:
            rows = { PressIn(Xy(8, 73, 157, 231), MethodNext(1)) };
            break;
        case 3:
            rows = { ClickOn(Blinking({ 687, 105, "btn_cdrp" }), MethodNext(1)) };
            break;
        case 4:
            rows = kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodNext(1)) }, 3);
            break;
        case 5: { // the path typed moves on the moment the field holds it
            CEditEx* path = Edit(frame, { 175, 207, 371, 224 });
            rows = { kWizardFoot.Close(ShowStep(3)),
                TextChangeTo(path, { "d:\\winrar401sc.exe" }, Fold::Lower, MethodTo(2, 9)),
                ClickOn(Blinking({ 380, 206, "btn_browse" }), MethodNext(1)), kWizardFoot.Cancel(ShowStep(3)),
                kWizardFoot.Previous(ShowStep(4)) };
            break;
        }
        case 6:
            rows = kFileFoot.Rows(DoubleClickIn(Xy(126, 213, 215, 233), MethodNext(1)), 5);
            break;
        case 7:
            rows = { kFileFoot.Ok(ShowStep(5)), PressIn(Xy(127, 225, 387, 404), MethodNext(1)),
                kFileFoot.Cancel(ShowStep(5)), kFileFoot.Close(ShowStep(5)) };
            break;
        case 8:
            rows = kFileFoot.Rows(kFileFoot.BlinkingOk(MethodNext(1)), 5, false);
            break;
        case 9:
            rows = { kFileFoot.Close(ShowStep(5)), ClickOn(Blinking({ 295, 360, "btn_finish" }), MethodNext(1)),
                kWizardFoot.Cancel(ShowStep(3)), kWizardFoot.Previous(ShowStep(5)) };
            break;
        default:
            return;
        }
        UnclippedRules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1533, CTM1533);

} // namespace ctm1533
