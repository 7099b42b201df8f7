// Start Notepad from the Start menu, type "vudu", then save it as cq.txt through File item 04 and the Save
// As dialog (My Computer, a double-click in the file list, the name). Step 7 is the finish screen.
#include "questions/s09/accessory_steps.h"

namespace {

const Box kCloseBox = Span("[585, 605]", "[116, 136]"); // of Save As

class CTM1321 : public CFrameMgr {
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
        case 2: { // the text, taken the moment it is whole
            CEditEx* text = Edit(frame, { 51, 112, 622, 441 });
            Rules(frame, n, { TextTyped(text, { "vudu" }, MethodNext(1)) });
            break;
        }
        case 3:
            Rules(frame, n, NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::File, 4 }));
            break;
        case 4: // Save As: My Computer
            Rules(frame, n,
                {
                    BlinkingButton(60, 348, "btn_mcomputer", MethodNext(1)),
                    Button(528, 468, "btn_baocun", ShowStep(3)),
                    Button(528, 495, "btn_qx", ShowStep(3)),
                    CloseBox(kCloseBox, 3),
                });
            break;
        case 5: // the drive
            Rules(frame, n,
                {
                    DoubleClickIn(Span("[154, 223]", "[213, 223]"), MethodNext(1)),
                    Button(528, 468, "btn_baocun", ShowStep(3)),
                    Button(528, 495, "btn_qx", ShowStep(3)),
                    CloseBox(kCloseBox, 3),
                });
            break;
        case 6: { // the name, in any letter case, with or without its extension
            CEditEx* name = Edit(frame, { 250, 468, 474, 485 });
            Rules(frame, n,
                {
                    GatedButton(528, 468, "btn_baocun", { TextGate(name, { "cq.txt", "cq" }, Fold::Lower) },
                        MethodNext(1), true),
                    Button(528, 495, "btn_qx", ShowStep(3)),
                    CloseBox(kCloseBox, 3),
                });
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1321, CTM1321);
