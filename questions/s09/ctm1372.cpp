// In Sound Recorder: Edit's "delete before the current position", confirmed, then File > Revert,
// confirmed. Step 5 is the finish screen.

#include "questions/kit/sound_recorder_rows.h"

namespace ctm1372 {

const Box kFirstButton = Span("[325, 400]", "[340, 360]");
// Steps 2 and 4 share this area, but each sends a press in it back to its own menu step.
const Box kSecondButton = Span("[406, 481]", "[340, 360]");

class CTM1372 : public CFrameMgr {
public:
    // Menu steps 1 and 3 alternate with confirmation steps 2 and 4. Step 5 matches no case, so it
    // gets a frame but no rules.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            // Built before the item and title pointers are read for the rules below.
            bar->BuildMenu02();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem02_06, bar->m_pTitle02));
            break;
        }
        case 2:
            Rules(frame, n,
                {
                    PressIn(kFirstButton, MethodNext(1)),
                    PressIn(kSecondButton, ShowStep(1)),
                    PressIn(Span("[561, 581]", "[259, 279]"), ShowStep(1)),
                });
            break;
        case 3: {
            CMenu_RecordMain* bar = RecorderBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n, RecorderMenuStep(bar, bar->m_pItem01_05, bar->m_pTitle01));
            break;
        }
        case 4:
            // The top edge is 341, not the 340 of kFirstButton, so using that constant would
            // enlarge the area. Backing out returns to step 3, keeping the confirmed deletion.
            Rules(frame, n,
                { PressIn(Span("[325, 400]", "[341, 360]"), MethodNext(1)), PressIn(kSecondButton, ShowStep(3)) });
            break;
        }
    }
};

STUDIO_QUESTION(1372, CTM1372);

} // namespace ctm1372
