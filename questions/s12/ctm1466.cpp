// In a folder window: Advanced, three folders opened by a click in the tree or a double-click, a file cut,
// a new folder named "播放器" made and opened, the file pasted into it, then Start. Its buttons are drawn
// without WS_CLIPSIBLINGS and its menu bars stand at (0, 26).
#include "questions/s12/folder_steps.h"

namespace ctm1466 {

class CTM1466 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 250, 254, "btn_gaoji" })), MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(69, 129, 325, 338), MethodNext(1)),
                    DoubleClickIn(Xy(211, 285, 123, 162), MethodNext(2)) });
            break;
        case 3:
            Rules(frame, n,
                { PressIn(Xy(88, 147, 356, 371), MethodNext(1)),
                    DoubleClickIn(Xy(388, 465, 121, 161), MethodNext(2)) });
            break;
        case 4:
            Rules(frame, n,
                { PressIn(Xy(121, 170, 388, 407), MethodNext(1)),
                    DoubleClickIn(Xy(388, 465, 121, 161), MethodNext(2)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(209, 341, 117, 165), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n, 0, 26), kEditCut, { Xy(208, 348, 116, 168) },
                    MenuChoice { 148, { 32807 /* 剪切(&T) */ } }, 'X'));
            break;
        case 7:
            Rules(frame, n, { PressIn(Xy(70, 128, 321, 338), MethodNext(1)) });
            break;
        case 8: {
            std::vector<Rule> rows = FileNewItemRows(FolderBar(frame, n, 0, 26), 1, MethodNext(1)); // 文件夹(F)
            rows.push_back(
                RightClickIn(Xy(203, 795, 225, 566), FolderBackgroundMenu(33191 /* 文件夹(&F) */), MethodNext(2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 9:
            Rules(frame, n, NewNameRows(NewFolderNameEdit(frame, { 264, 248, 335, 261 }), "播放器"));
            break;
        case 10:
            Rules(frame, n, { DoubleClickIn(Xy(207, 300, 229, 276), MethodNext(1)) });
            break;
        case 11:
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n, 0, 26), kEditPaste, { Xy(205, 796, 112, 566) },
                    MenuChoice { 149, { 32822 /* 粘贴(&P) */ } }, 'V'));
            break;
        case 12:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 1, 571, "btn_start" })), MethodTo(1, 13)) });
            break;
        }
    }
};

STUDIO_QUESTION(1466, CTM1466);

} // namespace ctm1466
