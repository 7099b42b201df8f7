// Add a program from CD or floppy: Add or Remove Programs, the add-programs page, CD or Floppy, Next, then
// the setup program's path "d:\winrar401sc.exe" typed (which jumps to the last page) or found with Browse
// in a file dialog, and Finish.
#include "questions/s13/add_remove_programs.h"
#include "questions/s13/unclipped_rules.h"

namespace {

constexpr HotSpotAt kWizardNext { 295, 360, "btn_next", true };
constexpr HotSpotAt kWizardCancel { 380, 360, "btn_qx" };
constexpr HotSpotAt kWizardBack { 220, 360, "btn_up" };
constexpr Box kWizardClose = Xy(441, 461, 91, 111);
constexpr HotSpotAt kOpen { 502, 473, "btn_open" };
constexpr HotSpotAt kFileCancel { 502, 500, "btn_qx1" };
constexpr Box kFileClose = Xy(559, 579, 121, 141);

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
            rows = { ClickOn(kWizardNext, MethodNext(1)), ClickOn(kWizardCancel, ShowStep(3)),
                PressIn(kWizardClose, ShowStep(3)) };
            break;
        case 5: { // the path typed moves on the moment the field holds it
            CEditEx* path = Edit(frame, { 175, 207, 371, 224 });
            rows = { PressIn(kWizardClose, ShowStep(3)),
                TextChangeTo(path, { "d:\\winrar401sc.exe" }, Fold::Lower, MethodTo(2, 9)),
                ClickOn(Blinking({ 380, 206, "btn_browse" }), MethodNext(1)), ClickOn(kWizardCancel, ShowStep(3)),
                ClickOn(kWizardBack, ShowStep(4)) };
            break;
        }
        case 6:
            rows = { DoubleClickIn(Xy(126, 213, 215, 233), MethodNext(1)), ClickOn(kOpen, ShowStep(5)) };
            break;
        case 7:
            rows = { ClickOn(kOpen, ShowStep(5)), PressIn(Xy(127, 225, 387, 404), MethodNext(1)) };
            break;
        case 8:
            rows = { ClickOn(Blinking(kOpen), MethodNext(1)) };
            break;
        case 9:
            rows = { PressIn(kFileClose, ShowStep(5)), ClickOn(Blinking({ 295, 360, "btn_finish" }), MethodNext(1)),
                ClickOn(kWizardCancel, ShowStep(3)), ClickOn(kWizardBack, ShowStep(5)) };
            break;
        default:
            return;
        }
        if (n >= 6 && n <= 8) { // the file dialog's Cancel and close box
            rows.push_back(ClickOn(kFileCancel, ShowStep(5)));
            rows.push_back(PressIn(kFileClose, ShowStep(5)));
        }
        UnclippedRules(frame, n, std::move(rows));
    }
};

} // namespace

STUDIO_QUESTION(1533, CTM1533);
