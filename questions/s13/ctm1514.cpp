// A printer's properties through its icon, the page behind the tab "btn_zhiz", a row of its list and the
// page's default button "btn_symrz", then OK or Apply. The dialog's buttons and close box start again.
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1514 {

constexpr DialogFoot kSheetFoot { { 181, 450, "btn_ok" }, { 262, 450, "btn_qx" }, { 343, 450, "btn_app" },
    Xy(399, 420, 34, 54) };

// A step of the dialog before the last: onward, then OK, Cancel and the close box going to the start.
std::vector<Rule> SheetStep(std::vector<Rule> rows) { return kSheetFoot.Rows(std::move(rows), 1); }

class CTM1514 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(232, 297, 434, 469), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, SheetStep({ ClickOn(Blinking({ 82, 66, "btn_zhiz" }), MethodNext(1)) }));
            break;
        case 3:
            UnclippedRules(frame, n, SheetStep({ PressIn(Xy(46, 382, 238, 267), MethodNext(1)) }));
            break;
        case 4: // another row of the list goes back to the list unselected
            UnclippedRules(frame, n,
                SheetStep({
                    ClickOn(Blinking({ 231, 380, "btn_symrz" }), MethodNext(1)),
                    PressOffBand(Xy(46, 382, 202, 370), Xy(46, 382, 236, 271), 3),
                }));
            break;
        case 5:
            UnclippedRules(frame, n, Confirming(kSheetFoot, 1));
            break;
        }
    }
};

STUDIO_QUESTION(1514, CTM1514);

} // namespace ctm1514
