// Change a program with its setup wizard's second option, and Install.
#include "questions/s13/add_remove_programs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1637 {

constexpr ChangeProgramPlaces kPlaces {
    .item = Xy(233, 372, 298, 347), .program = Xy(93, 368, 258, 280), .buttonsY = 276, .close = Xy(632, 652, 65, 85)
};
// Derived from kPlaces.close, so step 5's close box moves with the shared one.
constexpr DialogFoot kWizardFoot = SetupFoot(kPlaces.close);

class CTM1637 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows = ChangeProgramRows(frame, n, kPlaces, On::Press, 2);
        // Step 5 drops the rows it was given for its own four: btn_anzhuang leads on, Cancel and
        // the close box go to step 3, Previous to step 4.
        if (n == 5)
            rows = { kWizardFoot.Cancel(ShowStep(3)), kWizardFoot.Close(ShowStep(3)),
                ClickOn(Blinking({ 470, 478, "btn_anzhuang" }), MethodNext(1)), kWizardFoot.Previous(ShowStep(4)) };
        // A step without rows installs nothing.
        if (!rows.empty())
            UnclippedRules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1637, CTM1637);

} // namespace ctm1637
