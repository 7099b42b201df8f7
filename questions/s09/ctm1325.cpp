// Start Notepad from the Start menu, insert the time and date through Edit item 11 or F5, then save the text
// as date.txt in My Documents through File item 04 and the Save As dialog. Step 6 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1325 {

const SaveAsDialog kSaveAs { { 528, 466 }, Span("[585, 605]", "[114, 134]"), 3 };

class CTM1325 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessoriesLaunch(frame, n, kNotepad, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n,
                NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::Edit, 11 }, { KeyPress(VK_F5, 0, MethodNext(2)) }));
            break;
        case 3:
            Rules(frame, n, NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::File, 4 }));
            break;
        case 4: // Save As: My Documents
            Rules(frame, n, SaveAsStep(kSaveAs, ClickOn(Blinking({ 60, 283, "btn_mywd" }), MethodNext(1))));
            break;
        case 5: // the name, in any letter case, with or without its extension
            Rules(frame, n, SaveAsNameStep(frame, kSaveAs, { 250, 468, 474, 485 }, { "date.txt", "date" }));
            break;
        }
    }
};

STUDIO_QUESTION(1325, CTM1325);

} // namespace ctm1325
