// Remove a button from the toolbar: open My Computer and a folder in it, open the Customize Toolbar
// dialog, select a current button, remove it and close the dialog.

#include "questions/s05/remove_toolbar_button_step.h"

namespace ctm1105 {

class CTM1105 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        static const RemoveButtonWays ways {
            .icon = Span("[10,67]", "[85,134]"),
            .openMenu = { 187, { 32794 } }, // 打开(O)
            .folder = Span("[335,381]", "[313,359]"),
            .barAt = { 101, 68 },
            .toolbar = Span("[233,720]", "[90,125]"),
            .entry = Span("[393,550]", "[272,293]"),
            .remove = { 316, 284 },
            .close = { 581, 200 },
        };
        BuildRemoveButtonStep(StepFrame(n), n, ways, m_pMenuBar, MenuBarOf<CTM1105>);
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1105, CTM1105);

} // namespace ctm1105
