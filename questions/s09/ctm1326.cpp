// Open a text file by double-clicking it, open Replace through Edit item 08 or Ctrl+H, and replace "重大"
// by "vudu" with Replace All. Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1326 {

// Replace: no OK, its Cancel and close box go back to Notepad.
const DialogFoot kReplaceFoot { .cancel = { 386, 287, "btn_qx" }, .close = Span("[464, 484]", "[179, 199]") };

class CTM1326 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the file
            Rules(frame, n, { DoubleClickIn(Span("[422, 481]", "[465, 521]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::Edit, 8 }, { KeyPress('H', kCtrl, MethodNext(2)) }));
            break;
        case 3: { // Replace: both texts exact, then Replace All
            CEditEx* find = Edit(frame, { 202, 215, 370, 230 });
            CEditEx* replacement = Edit(frame, { 203, 240, 370, 255 });
            Rules(frame, n,
                kReplaceFoot.Rows(GatedClickOn(Blinking({ 386, 261, "btn_thall" }),
                                      { TextGate(find, { "重大" }), TextGate(replacement, { "vudu" }) }, MethodNext(1)),
                    2));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1326, CTM1326);

} // namespace ctm1326
