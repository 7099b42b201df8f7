// A new folder "考试" (File > New > Folder, or New > Folder on the folder's context menu), its name typed
// and confirmed, the folder opened, and in it a new ZIP archive "my test.zip" from the context menu, named
// and confirmed. A name is confirmed by Enter or by a press beside its field.
#include "questions/s13/folder_window.h"

namespace ctm1529 {

// A press beside a name field: anywhere but on the field and the few pixels around it, while the field
// holds an accepted name.
Rule PressBeside(Box field, Gate named, Lead lead)
{
    return { .on = On::Press, .except = field, .when = { std::move(named) }, .lead = lead };
}

class CTM1529 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = FolderMenuBar(frame, n);
            bar->BuildFileMenu();
            bar->BuildFile01Submenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile01_01, { bar->m_pTitleFile, bar->m_pItemFile01 }, MethodNext(1)),
                    RightMenuIn(Xy(212, 796, 398, 566), 149, kMenuBelow, 32825 /* 文件夹(&F) */, MethodNext(2),
                        { { MenuEdit::Grey, 32822 } }),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2: {
            CEditEx* name = Edit(frame, { 448, 373, 518, 385 }, { .text = "新建文件夹", .style = kEditMultiLine });
            const Gate named = TextGate(name, { "考试" });
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(2) },
                    PressBeside(Xy(444, 521, 370, 387), named, MethodNext(1)),
                });
            break;
        }
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(395, 472, 359, 398), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                { RightMenuIn(Xy(211, 796, 128, 569), 149, kMenuBelow, 33929 /* WinRAR ZIP 压缩文件 */, MethodNext(1),
                    { { MenuEdit::Grey, 32822 } }) });
            break;
        case 5: {
            CEditEx* name = Edit(
                frame, { 270, 148, 448, 161 }, { .text = "新建WinRAR ZIP 压缩文件.zip", .style = kEditMultiLine });
            const Gate named = TextGate(name, { "my test.zip", "my test" }, Fold::Lower);
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(1) },
                    PressBeside(Xy(268, 451, 146, 163), named, MethodNext(2)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1529, CTM1529);

} // namespace ctm1529
