// Remove a button from the toolbar: open My Computer, open the Customize Toolbar dialog, select a current
// button, remove it and close the dialog.

#include "questions/s05/remove_toolbar_button_step.h"

namespace ctm1103 {

class CTM1103 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        static const RemoveButtonWays ways {
            .icon = Span("[12,64]", "[85,128]"),
            .openMenu = { 187, { 32794 }, kMenuBelow, { { MenuEdit::Default, 32794 } } }, // 打开(O)
            .barAt = { 101, 68 },
            .toolbar = Span("[224,722]", "[92,126]"),
            .entry = Span("[393,551]", "[269,294]"),
            .remove = { 316, 284 },
            .close = { 581, 200 },
        };
        BuildRemoveButtonStep(StepFrame(n), n, ways, m_pMenuBar, MenuBarOf<CTM1103>);
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1103, CTM1103);

} // namespace ctm1103
