// Tools > Folder Options, the File Types page, the list scrolled and a type chosen, Change, the second way
// to open it chosen, a program picked and confirmed, Close, then a file opened. The list starts at position
// 1 and moves on only at position 3: were every scroll to move on, its first notice (an arrow's at 2, a
// page's at 7, the scroll box's press at 1) would leave before the list stood at 3, and the step could never
// be done. Every dialog button that does not lead on goes back to the window or dialog it came from.
#include "questions/s12/folder_steps.h"

namespace ctm1607 {

constexpr Box kOptionsClose = Xy(371, 392, 17, 38);
// Folder Options, its OK the picture "btn_ok1".
constexpr DialogFoot kOptionsFoot { { 153, 453, "btn_ok1" }, { 234, 453, "btn_qx" }, {}, kOptionsClose };
// The way a type opens, and the list of programs to open it with.
const DialogFoot kOpenWithFoot {
    .ok = Unclipped({ 425, 377, "btn_ok" }), .cancel = { 508, 377, "btn_qx1" }, .close = Xy(586, 606, 17, 38)
};
const DialogFoot kProgramsFoot {
    .ok = { 416, 487, "btn_ok" }, .cancel = { 497, 487, "btn_qx1" }, .close = Xy(572, 592, 54, 74)
};

class CTM1607 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(264, 426, 570, 597), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(104, 265, 569, 597), MethodNext(1)) });
            break;
        case 3: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            Rules(frame, n, ToolsItemRows(bar, 4, MethodNext(1))); // 文件夹选项(O)...
            break;
        }
        case 4:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 119, 49, "btn_file" }), MethodTo(1, 5)), 3));
            break;
        case 5: {
            CScrollBarEx* types = ScrollBar(frame, { 353, 101, 369, 229 }, { .max = 10, .pos = 1 });
            Rules(frame, n, kOptionsFoot.Rows(PositionTo(types, 3, MethodTo(1, 6)), 3));
            break;
        }
        case 6:
            Rules(frame, n, kOptionsFoot.Rows(PressIn(Xy(39, 213, 150, 172), MethodNext(1)), 3));
            break;
        case 7:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 286, 291, "btn_genggai" }), MethodTo(1, 8)), 3));
            break;
        case 8: {
            const auto ways = UncaptionedOptions(frame, { { 203, 320, 216, 333 }, { 203, 341, 216, 354 } });
            Rules(frame, n,
                kOpenWithFoot.Rows(
                    {
                        kOpenWithFoot.BlinkingOk(MethodNext(1), OnlyChosen(ways, 1)),
                        Otherwise(kOpenWithFoot.Ok(ShowStep(7))),
                    },
                    7, false));
            break;
        }
        case 9:
            Rules(frame, n,
                {
                    PressIn(Xy(249, 303, 338, 359), MethodNext(1)),
                    kProgramsFoot.Cancel(ShowStep(7)),
                    kProgramsFoot.Ok(ShowStep(7)),
                    kProgramsFoot.Close(ShowStep(7)),
                });
            break;
        case 10:
            Rules(frame, n, kProgramsFoot.Rows(kProgramsFoot.BlinkingOk(MethodTo(1, 11)), 7, false));
            break;
        case 11:
            Rules(frame, n,
                { ClickOn(Blinking({ 153, 453, "btn_close" }), MethodTo(1, 12)), PressIn(kOptionsClose, ShowStep(3)) });
            break;
        case 12:
            Rules(frame, n, { DoubleClickIn(Xy(394, 560, 283, 336), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1607, CTM1607);

} // namespace ctm1607
