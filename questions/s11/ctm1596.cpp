// Open a folder with two double-clicks, show it as details, arrange it by modification time, select a run
// of files (a click and a Shift-click, or a selection dragged around them), delete them (File > Delete or
// the context menu's 删除) and confirm. The menu bar stands on steps 3, 4 and 7, each step's its own.

#include "questions/kit/kit.h"

namespace ctm1596 {

class CTM1596 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(362, 458, 323, 435), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Xy(396, 493, 123, 163), MethodNext(1)) });
            break;
        case 3: { // details: View > Details, or the background's context menu
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildViewMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemView08, { bar->m_pTitleView }, MethodNext(1)),
                    RightMenuIn(Xy(221, 799, 391, 528), 149, kMenuBelow, 32813 /* 详细信息(&D) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 4: { // by modification time: View > Arrange Icons By > Modified, or the context menu
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildViewMenu();
            bar->BuildView09Submenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemView09_04, { bar->m_pTitleView, bar->m_pItemView09 }, MethodNext(1)),
                    RightMenuIn(Xy(208, 797, 131, 530), 149, kMenuBelow, 32817 /* 修改时间(&M) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 5: // the first file (then Shift-click on the last), or a selection dragged around the files; a
                // press on the first file where the drag would start selects the file and starts no drag
            Rules(frame, n,
                {
                    PressIn(Xy(213, 293, 180, 199), MethodNext(1)),
                    { .on = On::Select,
                        .area = { Xy(212, 705, 215, 230) },
                        .drag
                        = DragOf { .from = { Xy(208, 215, 175, 188) }, .anchor = { 208, 174 }, .target = { 704, 229 } },
                        .strict = { .start = 1, .drop = 0 },
                        .lead = MethodTo(2, 7) },
                    { .on = On::Pointer, .area = { Around({ 208, 174 }, 20) }, .strict = { .start = 1 } },
                },
                Matching::First);
            break;
        case 6: // the last file
            Rules(frame, n,
                { { .on = On::Press, .area = { Xy(213, 290, 213, 235) }, .mods = kShift, .lead = MethodNext(1) } });
            break;
        case 7: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
            bar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile03, { bar->m_pTitleFile }, MethodNext(1)),
                    RightMenuIn(Xy(213, 294, 181, 235), 292, kMenuBelow, 33975 /* 删除(&D) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Tipless({ 415, 319, "btn_yes", true }), MethodTo(1, 9)),
                    ClickOn(Tipless({ 509, 319, "btn_no" }), ShowStep(7)),
                    PressIn(Xy(583, 603, 225, 246), ShowStep(7)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1596, CTM1596);

} // namespace ctm1596
