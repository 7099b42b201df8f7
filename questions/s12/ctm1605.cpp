// A file copied (Edit menu, context menu, the task pane's link or Ctrl+C), a folder "考试" made elsewhere
// (File > New, the background's context menu or the task pane's link) and opened, the file pasted into it
// (Edit menu, background's context menu or Ctrl+V).
#include "questions/kit/copy_paste_steps.h"
#include "questions/s12/folder_steps.h"

namespace ctm1605 {

// Leads through eight screens: the copy in steps 1 and 2, the way to the other place in 3 and 4,
// the new folder in 5 to 7 and the paste in 8. Where a step can be done in several ways, each way
// has its own rule and method number, yet all go on to the same next step. The class has no
// fields, so a step keeps nothing here for a later one.
class CTM1605 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(392, 559, 233, 280), MethodNext(1)) });
            break;
        case 2: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            // The Edit menu's rows come first as method 1; the context menu, link and key are
            // appended as 2, 3 and 4.
            std::vector<Rule> rows = EditItemRows(bar, kEditCopy, MethodNext(1));
            Append(rows,
                {
                    RightClickIn(Xy(394, 562, 233, 280), MenuChoice { 195, { 32808 /* 复制(&C) */ } }, MethodNext(2)),
                    PressIn(Xy(20, 133, 196, 217), MethodNext(3)),
                    KeyPress('C', kCtrl, MethodNext(4)),
                });
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(frame, n, { PressIn(Xy(26, 99, 404, 425), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Xy(361, 459, 328, 440), MethodNext(1)) });
            break;
        case 5: {
            std::vector<Rule> rows = FileNewItemRows(FolderBar(frame, n), 1, MethodNext(1)); // 文件夹
            Append(rows,
                {
                    RightClickIn(Xy(210, 798, 279, 547), MenuChoice { 149, { 32825 /* 文件夹(&F) */ } }, MethodNext(2)),
                    PressIn(Xy(20, 158, 282, 303), MethodNext(3)),
                });
            Rules(frame, n, std::move(rows));
            break;
        }
        case 6: {
            CEditEx* name = Edit(frame, { 625, 250, 697, 263 }, { .text = "新建文件夹", .style = kEditPlain });
            // One gate serves both rows below. The box starts as "新建文件夹", so neither Enter nor a
            // press leads on until the name is changed.
            const Gate typed = Reads(name, "考试");
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(2) },
                    { .on = On::Press, .area = { Xy(208, 799, 114, 546) }, .when = { typed }, .lead = MethodNext(1) },
                });
            break;
        }
        case 7:
            // Enter is tied to no area, unlike the two mouse ways, which must land on the folder.
            Rules(frame, n,
                {
                    DoubleClickIn(Xy(574, 651, 237, 277), MethodNext(1)),
                    RightClickIn(Xy(573, 650, 237, 275), MenuChoice { 225, { 32794 /* 打开(&O) */ } }, MethodNext(2)),
                    KeyPress(VK_RETURN, 0, MethodNext(3)),
                });
            break;
        case 8: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            Rules(frame, n, PasteRows(bar, Xy(210, 799, 115, 549), 2, 3));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1605, CTM1605);

} // namespace ctm1605
