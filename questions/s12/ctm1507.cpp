// Run a search, select every file found (Edit menu or Ctrl+A), copy them (Edit menu, context menu or Ctrl+C),
// go to another folder and paste them (Edit menu, background's context menu or Ctrl+V). Its buttons are drawn
// without WS_CLIPSIBLINGS.
#include "questions/kit/copy_paste_steps.h"
#include "questions/s12/folder_steps.h"

namespace ctm1507 {

class CTM1507 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 196, 50, "btn_search" })), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(18, 163, 316, 339), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(28, 113, 499, 515), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(13, 163, 400, 420), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(16, 161, 313, 336), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Xy(21, 99, 242, 263), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 106, 452, "btn_search1" })), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n, SelectAllRows(FolderBar(frame, n)));
            break;
        case 9:
            Rules(frame, n, CopyRows(FolderBar(frame, n), Xy(203, 294, 141, 248), 2, 3));
            break;
        case 10:
            Rules(frame, n, { PressIn(Xy(719, 741, 100, 128), MethodNext(1)) });
            break;
        case 11:
            Rules(frame, n, { PressIn(Xy(69, 166, 204, 222), MethodNext(1)) });
            break;
        case 12:
            Rules(frame, n, PasteRows(FolderBar(frame, n), Xy(205, 795, 126, 564), 2, 3));
            break;
        }
    }
};

STUDIO_QUESTION(1507, CTM1507);

} // namespace ctm1507
