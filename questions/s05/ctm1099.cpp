// Delete a file with confirmation: select and open the folder, select the file, delete it by File >
// Delete, the Delete toolbar button, its context menu or the Delete key, and confirm; No and the close box
// go back to deleting.

#include "questions/kit/menu_bar_rows.h"
#include "questions/s05/open_icon_step.h"

namespace ctm1099 {

class CTM1099 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box icon = Span("[12,64]", "[0,48]");
        if (BuildOpenIconStep(frame, n, icon, Span("[12,70]", "[1,54]"), { 261, { 33600 } }))
            return;
        switch (n) {
        case 3:
            Rules(frame, n, { { .on = On::Press, .area = { Span("[273,323]", "[237,396]") }, .lead = MethodNext(1) } });
            break;
        case 4:
            m_pMenuBar = MakeMenuBar(frame, 51, 75, MenuBarOf<CTM1099>);
            m_pMenuBar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile03, { m_pMenuBar->m_pTitleFile }, MethodNext(1)),
                    MenuBarClosesOnPress(m_pMenuBar),
                    { .on = On::Click, .hotSpot = { 405, 98, "btn_delete", true }, .lead = MethodNext(2) },
                    { .on = On::RightPress,
                        .area = { Span("[266,328]", "[238,305]") },
                        .menu = MenuChoice { 218, { 32900 }, kMenuBelow, { { MenuEdit::Default, 32794 } } }, // 删除(&D)
                        .lead = MethodNext(3) },
                    { .on = On::Key, .key = VK_DELETE, .mods = kKeyDown, .lead = MethodNext(4) },
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 430, 306, "btn_yes", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 517, 306, "btn_no" }, .lead = ShowStep(4) },
                    { .on = On::Press, .area = { Span("[582,603]", "[205,225]") }, .lead = ShowStep(4) },
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1099, CTM1099);

} // namespace ctm1099
