// Text labels under the toolbar's buttons: Customize from View > Toolbars or the toolbar's context menu,
// "显示文字标签" chosen in the text options, then Close or the dialog's close box. The close box counts only
// with that choice made, as Close does: it took any choice.
#include "questions/s12/folder_steps.h"

namespace ctm1481 {

class CTM1481 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            bar->BuildViewMenu();
            bar->BuildView01Submenu();
            std::vector<Rule> rows = DropDownItemRows(
                bar, bar->m_pTitleView, bar->m_pItemView01_06, MethodNext(1), { bar->m_pItemView01 }); // 自定义(C)...
            rows.push_back(RightClickIn(Xy(1, 796, 49, 86),
                MenuChoice { 192, { 32928 /* 自定义...(C) */ }, kMenuBelow, { { MenuEdit::Check, 32941 } } },
                MethodTo(1, 2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 2: {
            CComboBox_Ex* labels = Combo(frame, { 102, 337, 286, 456 },
                { .items = { "显示文字标签", "选择性地将文字置于右侧", "无文字标签" }, .selected = 1 });
            const Gate withText { labels, Gate::Selected, 0 };
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 481, 159, "btn_close" }), { withText }, MethodNext(1)),
                    { .on = On::Press,
                        .area = { Xy(530, 552, 124, 145) },
                        .when = { withText },
                        .lead = MethodNext(1) },
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1481, CTM1481);

} // namespace ctm1481
