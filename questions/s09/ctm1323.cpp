// Notepad: open Find through Edit item 06 or Ctrl+F, type "重庆" and press Find Next. Step 4 is the finish
// screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1323 {

const DialogFoot kFindFoot { .cancel = { 380, 288, "btn_qx" }, .close = Span("[455, 475]", "[225, 245]") };

class CTM1323 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::Edit, 6 }, { KeyPress('F', kCtrl, MethodNext(2)) }));
            break;
        case 2: { // the text to find, taken the moment it is whole
            CEditEx* find = Edit(frame, { 190, 261, 366, 275 });
            Rules(frame, n, kFindFoot.Rows(TextChangeTo(find, { "重庆" }, Fold::Exact, MethodNext(1)), 1));
            break;
        }
        case 3:
            Rules(frame, n, kFindFoot.Rows(ClickOn(Blinking({ 380, 258, "btn_fnext" }), MethodNext(1)), 1));
            break;
        }
    }
};

STUDIO_QUESTION(1323, CTM1323);

} // namespace ctm1323
