// Select three files by a click, a Ctrl+click and a Ctrl+Shift+click, copy them, choose the drive
// "  学习(E:)" in the address list, open a folder and paste.
#include "questions/s12/folder_steps.h"

namespace ctm1407 {

// Builds seven steps that carry a group of files from one folder to another. StepFrame gives the
// frame for the number, the switch picks the step's rules and Rules attaches them. Steps 1 to 3
// press one file after another, so their strips must agree with the areas where step 4 takes the
// copy. The paste leads on to step 8, which has no case and so gets no rules.
class CTM1407 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(211, 307, 147, 166), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(211, 307, 334, 353) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(211, 307, 368, 387) },
                    .mods = kCtrl | kShift | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 4:
            // The second area runs from y 333 to 388, so it covers both files pressed in steps 2
            // and 3 (334 to 353 and 368 to 387) and the gap between them.
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n), kEditCopy, { Xy(213, 313, 146, 167), Xy(213, 309, 333, 388) },
                    FileIconMenu(32808 /* 复制(&C) */), 'C'));
            break;
        case 5: {
            // Entries count from 0: the list starts on 5, the D: folder, and the gate below waits
            // for 6, the E: drive. An entry added above them shifts both numbers.
            CComboBox_Ex* address = Combo(frame, { 53, 90, 685, 251 },
                { .items = { "桌面", "我的文档", "我的电脑", "  3.5 软盘(A:)", "  本地磁盘(C:)", "  D:\\Word 2003",
                      "  学习(E:)", "  DVD-RAM 驱动器(D:)", "控制面板", "共享文档", "网上邻居", "回收站" },
                    .selected = 5 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = address,
                    .when = { { address, Gate::Selected, 6 } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 6:
            Rules(frame, n, { DoubleClickIn(Xy(211, 258, 182, 200), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n), kEditPaste, { Xy(211, 797, 235, 531) },
                    MenuChoice { 149, { 32822 /* 粘贴(&P) */ } }, 'V'));
            break;
        }
    }
};

STUDIO_QUESTION(1407, CTM1407);

} // namespace ctm1407
