// Close a folder window in any of six ways: a double-click on its title-bar icon, the window menu of its
// title bar (or icon) or of its taskbar button, its close button, File > Close, or Alt+F4.
#include "questions/kit/context_menus.h"
#include "questions/kit/key_focus.h"
#include "questions/kit/menu_bar_rows.h"

namespace ctm1076 {

class CTM1076 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        const Rule closeButton { .on = On::Click, .hotSpot = { 720, 23, "btn_shut", true }, .lead = MethodNext(4) };
        Rules(frame, n, { closeButton });
        m_pMenuBar = MakeMenuBar(frame, 37, 49, MenuBarOf<CTM1076>);
        m_pMenuBar->BuildFileMenu();
        m_pEdit = FocusHolder(frame);
        frame->m_pfnStepMove = GiveKeyFocus<CTM1076>;
        Rules(frame, n,
            {
                // A double-click or a right press anywhere first hides an open drop-down, keeping menu mode.
                { .on = On::DoubleClick, .effect = HideDropDowns },
                { .on = On::RightPress, .effect = HideDropDowns },
                { .on = On::DoubleClick, .area = { { 36, 25, 52, 39 } }, .lead = MethodNext(1) }, // the title-bar icon
                { .on = On::RightPress, // the title bar or its icon
                    .area = { { 55, 21, 670, 44 }, { 33, 22, 52, 40 } },
                    .menu = WindowMenu(32792), // 关闭(&C)
                    .lead = MethodNext(2) },
                { .on = On::RightPress,
                    .area = { { 190, 572, 352, 597 } },
                    .menu = WindowMenu(32792),
                    .lead = MethodNext(3) },
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile06, { m_pMenuBar->m_pTitleFile }, MethodNext(5)),
                { .on = On::Key, .key = VK_F4, .mods = kAlt, .lead = MethodNext(6) },
                MenuBarClosesOnPress(m_pMenuBar),
            });
    }

    // Hides the bar's open drop-downs and keeps menu mode: resting on a title opens its drop-down again.
    static int HideDropDowns(CWnd*)
    {
        if (CMenu_FolderMain* bar = MenuBarOf<CTM1076>())
            bar->CloseAll();
        return 0;
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1076, CTM1076);

} // namespace ctm1076
