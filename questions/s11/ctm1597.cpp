// Open a folder with three double-clicks (the first may be a single click on the address entry), arrange
// the icons by type, select a run of files (a click and a Shift-click, or a selection dragged around
// them), and delete them with Shift held (File > Delete, the context menu's 删除 or Shift+Delete), then
// confirm. The menu bar stands on steps 4 and 7, each step's its own.

#include "questions/kit/kit.h"

namespace ctm1597 {

class CTM1597 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // a press counts as a single click only once no second press follows
            Rules(frame, n,
                { DoubleClickIn(Xy(236, 332, 144, 256), MethodNext(1)), PressIn(Xy(24, 98, 313, 334), MethodNext(2)) },
                StepOptions { .doubleClickMode = true });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Xy(216, 319, 172, 224), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(566, 697, 117, 170), MethodNext(1)) });
            break;
        case 4: { // by type: View > Arrange Icons By > Type, or the background's context menu
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildViewMenu();
            bar->BuildView09Submenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemView09_03, { bar->m_pTitleView, bar->m_pItemView09 }, MethodNext(1)),
                    RightMenuIn(Xy(210, 799, 111, 550), 149, kMenuBelow, 32816 /* 类型(&T) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 5: // the first file (then Shift-click on the last), or a selection dragged around the files; a
                // press on the first file's corner of the drag start selects the file and starts no drag
            Rules(frame, n,
                {
                    PressIn(Xy(217, 383, 229, 275), MethodNext(1)),
                    { .on = On::Select,
                        .area = { Xy(571, 736, 228, 278) },
                        .drag
                        = DragOf { .from = { Xy(208, 224, 220, 242) }, .anchor = { 210, 220 }, .target = { 650, 255 } },
                        .strict = { .start = 1, .drop = 0 },
                        .lead = MethodTo(2, 7) },
                    { .on = On::Pointer, .area = { Around({ 210, 220 }, 20) } },
                },
                Matching::First);
            break;
        case 6: // the last file
            Rules(frame, n,
                { { .on = On::Press, .area = { Xy(575, 735, 228, 275) }, .mods = kShift, .lead = MethodNext(1) } });
            break;
        case 7: { // delete with Shift held
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildFileMenu();
            Rule fileDelete = MenuBarItem(bar, bar->m_pItemFile03, { bar->m_pTitleFile }, MethodNext(1));
            fileDelete.mods = kShift;
            Rules(frame, n,
                {
                    fileDelete,
                    { .on = On::Click,
                        .control = bar->m_pItemFile03,
                        .effect = CloseMenuBar<CMenu_FolderMain> }, // no Shift
                    { .on = On::RightPress,
                        .area = { Xy(217, 745, 228, 278) },
                        .menu = MenuChoice { 292, { 33975 /* 删除(&D) */ }, kMenuBelow, {}, {}, kShift },
                        .lead = MethodNext(2) },
                    KeyPress(VK_DELETE, kShift, MethodNext(3)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Tipless({ 415, 319, "btn_yes", true }), MethodTo(1, 9)),
                    ClickOn(Tipless({ 509, 319, "btn_no" }), ShowStep(7)),
                    PressIn(Xy(582, 603, 225, 246), ShowStep(7)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1597, CTM1597);

} // namespace ctm1597
