// Speech: two hot-spots open it, the voice tab, its box ticked (which moves on at once), and OK or Apply.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1621 {

// Two presses on screen areas open the dialog, which then stays up for steps 3 to 5 with the same
// buttons and close box. Within it a wrong exit returns to step 2, the second of those presses,
// and not to the start. The meaning of OK depends on the step: it goes back in steps 3 and 4 and
// leads on in step 5.
constexpr DialogFoot kSpeechFoot { { 144, 446, "btn_ok" }, { 225, 446, "btn_qx" }, { 306, 446, "btn_app" } };
constexpr Box kSpeechClose = Xy(363, 383, 34, 54);

class CTM1621 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(471, 605, 360, 410), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(227, 354, 330, 368), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 82, 66, "btn_voice" }), MethodNext(1)),
                    kSpeechFoot.Ok(ShowStep(2)),
                    kSpeechFoot.Cancel(ShowStep(2)),
                    PressIn(kSpeechClose, ShowStep(2)),
                });
            break;
        case 4:
            // A click that leaves the box ticked leads on by itself, so no button has to confirm
            // it in this step; OK pressed before that returns to step 2.
            UnclippedRules(frame, n,
                {
                    kSpeechFoot.Ok(ShowStep(2)),
                    kSpeechFoot.Cancel(ShowStep(2)),
                    PressIn(kSpeechClose, ShowStep(2)),
                    ClickLeavingChecked(CheckBox(frame, { 57, 152, 67, 162 }), MethodNext(1)),
                });
            break;
        case 5:
            UnclippedRules(frame, n,
                {
                    PressIn(kSpeechClose, ShowStep(2)),
                    kSpeechFoot.BlinkingOk(MethodNext(1)),
                    kSpeechFoot.Apply(MethodNext(1)),
                    kSpeechFoot.Cancel(ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1621, CTM1621);

} // namespace ctm1621
