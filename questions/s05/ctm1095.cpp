// Close the Notepad window: File > Exit, the close box, Alt+F4 or "关闭" of the window menu (of the title
// bar, the taskbar button or the window icon).

#include "questions/kit/menu_bar_rows.h"

namespace ctm1095 {

class CTM1095 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pNotepadMenu = MakeMenuBar(frame, 79, 104, NotepadMenu);
        frame->LayoutChildren();
        Rules(frame, n,
            {
                // The close box first: the demonstration shows the first way, and the Notepad bar's items do
                // not take a demonstration's click.
                { .on = On::Click, .hotSpot = { 645, 78, "btn_shut", true, "关闭" }, .lead = MethodNext(2) },
                MenuBarItem(
                    m_pNotepadMenu, m_pNotepadMenu->m_pItemFile07, { m_pNotepadMenu->m_pTitleFile }, MethodNext(1)),
                MenuBarClosesOnPress(m_pNotepadMenu),
                { .on = On::Key, .key = VK_F4, .mods = kAlt, .lead = MethodNext(3) },
                { .on = On::RightPress,
                    .area = { Span("[55,670]", "[21,44]"), Span("[190,352]", "[572,597]"), Span("[33,52]", "[22,40]") },
                    .menu = MenuChoice { 201, { 32792 }, kMenuBelow, { { MenuEdit::Grey, 32833 } } }, // 关闭(&C)
                    .lead = MethodNext(4) },
            });
    }

    // The bar acts only while its step is shown.
    static CMenu_Notepad* NotepadMenu()
    {
        auto* question = dynamic_cast<CTM1095*>(g_pCurQuestion);
        return question && question->m_nCurStep == 1 ? question->m_pNotepadMenu : nullptr;
    }

    CMenu_Notepad* m_pNotepadMenu { nullptr };
};
STUDIO_QUESTION(1095, CTM1095);

} // namespace ctm1095
