// Start Notepad from the Start menu, insert the time and date through Edit item 11 or F5, then save the text
// as date.txt in My Documents through File item 04 and the Save As dialog. Step 6 is the finish screen.
#include "questions/s09/accessory_steps.h"

namespace {

const Box kCloseBox = Span("[585, 605]", "[114, 134]"); // of Save As

class CTM1325 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
            Rules(frame, n, { AccessoriesItem(frame, menu, kNotepad, MethodNext(1)), StartMenuClosesOnPress() });
            break;
        }
        case 2:
            Rules(frame, n,
                NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::Edit, 11 }, { KeyPress(VK_F5, 0, MethodNext(2)) }));
            break;
        case 3:
            Rules(frame, n, NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::File, 4 }));
            break;
        case 4: // Save As: My Documents
            Rules(frame, n,
                {
                    BlinkingButton(60, 283, "btn_mywd", MethodNext(1)),
                    Button(528, 466, "btn_baocun", ShowStep(3)),
                    Button(528, 493, "btn_qx", ShowStep(3)),
                    CloseBox(kCloseBox, 3),
                });
            break;
        case 5: { // the name, in any letter case, with or without its extension
            CEditEx* name = Edit(frame, { 250, 468, 474, 485 });
            Rules(frame, n,
                {
                    GatedButton(528, 466, "btn_baocun", { TextGate(name, { "date.txt", "date" }, Fold::Lower) },
                        MethodNext(1), true),
                    Button(528, 493, "btn_qx", ShowStep(3)),
                    CloseBox(kCloseBox, 3),
                });
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1325, CTM1325);
