// Search a drive from its context menu for "*.mp3", copy a file found (Edit menu, context menu or Ctrl+C),
// open a folder and paste it there (Edit menu, background's context menu or Ctrl+V).
#include "questions/kit/copy_paste_steps.h"
#include "questions/s12/folder_steps.h"

namespace ctm1613 {

// Steps 1 to 4 find the file and copy it, steps 5 to 7 walk to the target folder, and step 8
// pastes. The copy has to come before the folder is opened, because the later screens no longer
// offer the file.
class CTM1613 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightClickIn(
                    Xy(402, 537, 250, 286), MenuChoice { 240, { 33497 /* 搜索(&E)... */ } }, MethodTo(1, 2)) });
            break;
        case 2: {
            CEditEx* name = Edit(frame, { 22, 241, 177, 257 }, { .style = kEditPlain });
            // One gate serves the button and Enter, so neither starts the search before the field
            // reads "*.mp3". They are told apart as methods 1 and 2.
            const Gate typed = Reads(name, "*.mp3");
            Rules(frame, n,
                {
                    GatedClickOn(Unclipped(Blinking({ 106, 452, "btn_sousuo" })), { typed }, MethodNext(1)),
                    { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(2) },
                });
            break;
        }
        case 3:
            Rules(frame, n, { PressIn(Xy(209, 308, 111, 162), MethodNext(1)) });
            break;
        case 4: {
            // The bar is created and laid out before the rows are built from it; step 8 keeps the
            // same order.
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            Rules(frame, n,
                ClipboardRows(
                    bar, kEditCopy, { Xy(209, 379, 112, 162) }, MenuChoice { 195, { 32808 /* 复制(&C) */ } }, 'C'));
            break;
        }
        case 5:
            // The press falls on a strip 686 pixels wide and 22 high, and step 6 then picks an
            // entry below it.
            Rules(frame, n, { PressIn(Xy(52, 738, 89, 111), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Xy(72, 148, 224, 243), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n, { DoubleClickIn(Xy(205, 274, 165, 184), MethodNext(1)) });
            break;
        case 8: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            // The paste area is the large background, x 206-799 and y 163-570, not a single item
            // as in the copy step.
            Rules(frame, n, PasteRows(bar, Xy(206, 799, 163, 570), 2, 3));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1613, CTM1613);

} // namespace ctm1613
