// Notepad's Help > About Notepad, then a press in the dialog; its OK and close box go back to Notepad. Its OK
// button is drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1547 {

// About Notepad: its OK and close box.
constexpr DialogFoot kAboutFoot { .ok = Unclipped({ 456, 535, "btn_ok" }), .close = Xy(515, 535, 189, 209) };

class CTM1547 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_Notepad>(frame, n, 92, 146);
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItemHelp02, { bar->m_pTitleHelp }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        case 2:
            Rules(frame, n,
                {
                    PressIn(Xy(235, 335, 407, 424), MethodNext(1)),
                    kAboutFoot.Ok(ShowStep(1)),
                    kAboutFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1547, CTM1547);

} // namespace ctm1547
