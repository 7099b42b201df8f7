// Start Notepad from the Start menu, type "vudu", then save it as cq.txt through File item 04 and the Save
// As dialog (My Computer, a double-click in the file list, the name). Step 7 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1321 {

const SaveAsDialog kSaveAs { { 528, 468 }, Span("[585, 605]", "[116, 136]"), 3 };

class CTM1321 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessoriesLaunch(frame, n, kNotepad, MethodNext(1)));
            break;
        case 2: { // the text, taken the moment it is whole
            CEditEx* text = Edit(frame, { 51, 112, 622, 441 });
            Rules(frame, n, { TextChangeTo(text, { "vudu" }, Fold::Exact, MethodNext(1)) });
            break;
        }
        case 3:
            Rules(frame, n, NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::File, 4 }));
            break;
        case 4: // Save As: My Computer
            Rules(frame, n, SaveAsStep(kSaveAs, ClickOn(Blinking({ 60, 348, "btn_mcomputer" }), MethodNext(1))));
            break;
        case 5: // the drive
            Rules(frame, n, SaveAsStep(kSaveAs, DoubleClickIn(Span("[154, 223]", "[213, 223]"), MethodNext(1))));
            break;
        case 6: // the name, in any letter case, with or without its extension
            Rules(frame, n, SaveAsNameStep(frame, kSaveAs, { 250, 468, 474, 485 }, { "cq.txt", "cq" }));
            break;
        }
    }
};

STUDIO_QUESTION(1321, CTM1321);

} // namespace ctm1321
