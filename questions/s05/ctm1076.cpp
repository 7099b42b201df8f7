// Close a folder window in any of six ways: a double-click on its title-bar icon, the window menu of its
// title bar (or icon) or of its taskbar button, its close button, File > Close, or Alt+F4.
#include "questions/s05/context_menus.h"
#include "questions/s05/folder_window_step.h"

namespace {

class CTM1076 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        const Rule closeButton { .on = On::Click, .hotSpot = { 720, 23, "btn_shut", true }, .lead = Next(4) };
        Rules(frame, n, { closeButton });
        m_pMenuBar = MakeFolderBar(frame, 37, 49, FolderBarOf<CTM1076>);
        m_pMenuBar->BuildFileMenu();
        m_pEdit = FocusHolder(frame);
        frame->m_pfnStepMove = GiveKeyFocus<CTM1076>;
        Rules(frame, n,
            {
                // A double-click or a right press anywhere first hides an open drop-down, keeping menu mode.
                { .on = On::DoubleClick, .closes = HideFolderDropDowns },
                { .on = On::RightPress, .closes = HideFolderDropDowns },
                { .on = On::DoubleClick, .area = { { 36, 25, 52, 39 } }, .lead = Next(1) }, // the title-bar icon
                { .on = On::RightPress, // the title bar or its icon
                    .area = { { 55, 21, 670, 44 }, { 33, 22, 52, 40 } },
                    .menu = WindowMenu(32792), // 关闭(&C)
                    .lead = Next(2) },
                { .on = On::RightPress,
                    .area = { { 190, 572, 352, 597 } },
                    .menu = WindowMenu(32792),
                    .lead = Next(3) },
                FolderBarItem(frame, m_pMenuBar->m_pTitleFile, m_pMenuBar->m_pItemFile06, Next(5)),
                { .on = On::Key, .key = VK_F4, .mods = kAlt, .lead = Next(6) },
                FolderBarClosesOnPress(),
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pEdit { nullptr };
};

} // namespace

STUDIO_QUESTION(1076, CTM1076);
