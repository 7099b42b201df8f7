// Switch the folder window to the thumbnails view: the Views toolbar button, View > Thumbnails, or View >
// Thumbnails of the folder's context menu.

#include "questions/kit/context_menus.h"
#include "questions/kit/menu_bar_rows.h"

namespace ctm1097 {

class CTM1097 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        // The Views button opens its menu below itself, at the same place wherever it is pressed.
        Rules(frame, n,
            { { .on = On::Click,
                .area = { Span("[316,354]", "[50,86]") },
                .hotSpot = { 317, 50, "btn_look", true, "查看" },
                .menu = MenuChoice { 191, { 32916 }, kMenuBelow, { { MenuEdit::Check, 32918 } }, POINT { 317, 91 } },
                .lead = MethodNext(2) } });
        m_pMenuBar = MakeMenuBar(frame, 2, 27, MenuBarOf<CTM1097>);
        m_pMenuBar->BuildViewMenu();
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView04, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                MenuBarClosesOnPress(m_pMenuBar),
                { .on = On::RightPress,
                    .area = { Span("[212,792]", "[132,547]") },
                    .menu = FolderAreaMenu(32810, kMenuCentred), // 缩略图(&H)
                    .lead = MethodTo(3, 2) },
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1097, CTM1097);

} // namespace ctm1097
