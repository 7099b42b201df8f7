// Notepad: open a file through File item 02 or Ctrl+O and the Open dialog. Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1324 {

class CTM1324 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                NotepadMenuStep(frame, n, { 50, 89 }, { Notepad::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 2: // the file
            Rules(frame, n, { PressIn(Span("[156, 213]", "[330, 343]"), MethodNext(1)) });
            break;
        case 3: // Open, drawn without clipping its siblings, with an empty tooltip
            Rules(frame, n, { ClickOn(Blinking(Tipless(Unclipped({ 528, 466, "btn_open" }))), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1324, CTM1324);

} // namespace ctm1324
