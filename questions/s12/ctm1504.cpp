// Search for "测试*", choose two of the results with click and Ctrl+click, cut them (Edit menu, context menu
// or Ctrl+X), open the target folder and paste (Edit menu, background's context menu or Ctrl+V).
#include "questions/kit/copy_paste_steps.h"
#include "questions/s12/folder_steps.h"

namespace ctm1504 {

// Runs from the search to the paste in nine steps, where the order of the steps stands for the
// state of the files: the paste in step 9 can only be reached after both results were chosen and
// cut. Typed text is tested in step 3 alone; the other steps go by where and how the mouse or keys
// are used.
class CTM1504 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 196, 50, "btn_search" }), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(19, 152, 345, 364), MethodNext(1)) });
            break;
        case 3: {
            CEditEx* name = Edit(frame, { 23, 241, 176, 256 }, { .style = kEditMultiLine });
            // The text must read "测试*" with its asterisk, and no fold is asked for. Until it does,
            // the search button does not lead on.
            Rules(frame, n,
                { GatedClickOn(Blinking({ 106, 452, "btn_search1" }), { Reads(name, "测试*") }, MethodNext(1)) });
            break;
        }
        case 4:
            Rules(frame, n, { PressIn(Xy(206, 274, 144, 163), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(205, 276, 162, 179) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 6:
            // The area spans both chosen results, y 144 to 163 and 162 to 179, so the context menu
            // can be opened on either of them.
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n), kEditCut, { Xy(205, 279, 144, 180) },
                    FileIconMenu(32807 /* 剪切(&T) */), 'X'));
            break;
        case 7:
            Rules(frame, n, { PressIn(Xy(720, 742, 99, 124), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n,
                { PressIn(Xy(74, 167, 190, 207), MethodNext(1)),
                    DoubleClickIn(Xy(212, 286, 289, 328), MethodNext(2)) });
            break;
        case 9:
            Rules(frame, n, PasteRows(FolderBar(frame, n), Xy(205, 798, 127, 565), 2, 3));
            break;
        }
    }
};

STUDIO_QUESTION(1504, CTM1504);

} // namespace ctm1504
