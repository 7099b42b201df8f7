// Open a folder, select a file and delete it (File > Delete, its context menu or the Delete key), confirm
// the deletion, then minimise the folder window (its button, or the window menu of its title bar or of its
// taskbar button).
#include "questions/kit/context_menus.h"
#include "questions/kit/menu_bar_rows.h"

namespace ctm1088 {

class CTM1088 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::DoubleClick, .area = { { 358, 334, 421, 395 } }, .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Press, .area = { { 497, 263, 562, 333 } }, .lead = MethodNext(1) } });
            break;
        case 3:
            m_pMenuBar = MakeMenuBar(frame, 133, 98, MenuBarOf<CTM1088>);
            m_pMenuBar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile03, { m_pMenuBar->m_pTitleFile }, MethodNext(1)),
                    { .on = On::RightPress,
                        .area = { { 501, 260, 572, 325 } },
                        .menu = MenuChoice { 218, { 32900 }, kMenuBelow, { { MenuEdit::Default, 32794 } } }, // 删除(&D)
                        .lead = MethodTo(2, 4) },
                    { .on = On::Key, .key = VK_DELETE, .mods = kKeyDown, .lead = MethodNext(3) },
                    MenuBarClosesOnPress(m_pMenuBar),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 431, 306, "btn_yes", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 518, 306, "btn_no" }, .lead = ShowStep(3) },
                    { .on = On::Press, .area = { { 584, 205, 604, 225 } }, .lead = ShowStep(3) }, // the close box
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 688, 72, "btn_zxh", true }, .lead = MethodNext(1) },
                    { .on = On::RightPress,
                        .area = { { 131, 68, 686, 95 } },
                        .menu = WindowMenu(33421),
                        .lead = MethodTo(2, 6) },
                    { .on = On::RightPress,
                        .area = { { 188, 569, 353, 599 } },
                        .menu = WindowMenu(33421, kMenuAbove), // 最小化(&N)
                        .lead = MethodTo(3, 6) },
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1088, CTM1088);

} // namespace ctm1088
