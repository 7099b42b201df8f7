// Remove a button from the toolbar: open the folder icon, open the Customize Toolbar dialog, select a
// current button, remove it and close the dialog; leaving the dialog early goes back to the folder.

#include "questions/s05/remove_toolbar_button_step.h"

namespace ctm1104 {

class CTM1104 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        static const RemoveButtonWays ways {
            .icon = Span("[12,70]", "[1,54]"),
            .openMenu = { 261, { 33600 } }, // 打开 (&O)
            .barAt = { 101, 83 },
            .toolbar = Span("[233,720]", "[105,140]"),
            .entry = Span("[391,549]", "[283,308]"),
            .remove = { 315, 299 },
            .close = { 580, 215 },
            .closeBox = Span("[630,650]", "[181,202]"),
        };
        BuildRemoveButtonStep(StepFrame(n), n, ways, m_pMenuBar, MenuBarOf<CTM1104>);
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1104, CTM1104);

} // namespace ctm1104
