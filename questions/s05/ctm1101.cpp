// Show or hide the standard buttons: open the folder icon, then View > Toolbars > Standard Buttons or
// "标准按钮(S)" of the toolbar's context menu.

#include "questions/s05/folder_toolbar_step.h"
#include "questions/s05/open_icon_step.h"

namespace ctm1101 {

class CTM1101 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box icon = Span("[12,64]", "[0,48]");
        if (BuildOpenIconStep(frame, n, icon, Span("[12,70]", "[1,54]"), { 261, { 33600 } }))
            return;
        switch (n) {
        case 3:
            m_pMenuBar = MakeMenuBar(frame, 100, 83, MenuBarOf<CTM1101>);
            Rules(frame, n, ToolbarStepRows(m_pMenuBar, { 1, Span("[231,723]", "[105,143]"), 32922 }));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1101, CTM1101);

} // namespace ctm1101
