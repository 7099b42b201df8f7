// Find a word in the Help and Support index: open Help from a folder window's Help menu, go to the index,
// type the word and show the topic found (one click and Display, or a double-click).
#include "questions/kit/menu_bar_rows.h"

namespace ctm1071 {

constexpr Box kTopic { 51, 287, 286, 299 };

class CTM1071 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = MakeMenuBar(frame, 5, 31, MenuBarOf<CTM1071>);
            m_pMenuBar->BuildHelpMenu();
            Rules(frame, n,
                { MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemHelp01, { m_pMenuBar->m_pTitleHelp }, MethodNext(1)),
                    MenuBarClosesOnPress(m_pMenuBar) });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 214, 58, "btn_index", true }, .lead = MethodNext(1) } });
            break;
        case 3:
            m_pEdit = Edit(frame, { 52, 246, 308, 262 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = m_pEdit,
                    .when = { { .control = m_pEdit, .test = Gate::TextIs, .texts = { "打印机" } } },
                    .lead = MethodNext(1) } });
            break;
        case 4:
            frame->m_bDblClickMode = TRUE;
            Rules(frame, n,
                {
                    { .on = On::Press, .area = { kTopic }, .lead = MethodNext(1) },
                    { .on = On::DoubleClick, .area = { kTopic }, .lead = MethodTo(2, 6) },
                });
            break;
        case 5:
            frame->m_bDblClickMode = TRUE;
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 225, 385, "btn_show", true }, .lead = MethodNext(1) },
                    { .on = On::DoubleClick, .area = { kTopic }, .lead = MethodNext(2) },
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pEdit { nullptr };
};

STUDIO_QUESTION(1071, CTM1071);

} // namespace ctm1071
