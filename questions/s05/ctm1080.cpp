// Close a folder window by File > Close, its close button or Alt+F4. A press on the screenshot only takes
// the keys, so that Alt+F4 reaches the question; it leaves the menu bar's drop-downs as they are.
#include "questions/kit/key_focus.h"
#include "questions/kit/menu_bar_rows.h"

namespace ctm1080 {

class CTM1080 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        const Rule closeButton { .on = On::Click, .hotSpot = { 720, 23, "btn_shut", true }, .lead = MethodNext(2) };
        Rules(frame, n, { closeButton });
        m_pMenuBar = MakeMenuBar(frame, 37, 49, MenuBarOf<CTM1080>);
        m_pMenuBar->BuildFileMenu();
        m_pEdit = FocusHolder(frame);
        frame->m_pfnStepMove = GiveKeyFocus<CTM1080>;
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile06, { m_pMenuBar->m_pTitleFile }, MethodNext(1)),
                { .on = On::Key, .key = VK_F4, .mods = kAlt, .lead = MethodNext(3) },
                { .on = On::Press, .effect = GiveKeyFocus<CTM1080> },
                { .on = On::RightPress, .effect = GiveKeyFocus<CTM1080> },
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1080, CTM1080);

} // namespace ctm1080
