// Reset the toolbar of a folder window: open the Customize Toolbar dialog from the toolbar's context menu
// or View > Toolbars > Customize, press Reset and close the dialog.

#include "questions/s05/folder_toolbar_step.h"

namespace ctm1107 {

// Runs a toolbar reset in three steps: open the dialog, press the reset button, close the dialog.
// Each step has its own rules for the same dialog controls, so the step number decides what
// closing means. Closing before the reset returns to step 1, and closing after it moves on.
class CTM1107 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box closeBox = Span("[631,652]", "[167,187]");
        switch (n) {
        case 1:
            m_pMenuBar = MakeMenuBar(frame, 102, 68, MenuBarOf<CTM1107>);
            // The method numbers are given by name because the context menu counts as method 1
            // here and the menu bar as method 2.
            Rules(frame, n,
                ToolbarStepRows(m_pMenuBar,
                    { .viewEntry = 6,
                        .toolbar = Span("[232,727]", "[92,128]"),
                        .command = 32928, // 自定义...(C)
                        .lockChecked = true,
                        .barMethod = 2,
                        .menuMethod = 1 }));
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 581, 226, "btn_reset", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = CloseButton(581, 200), .lead = ShowStep(1) },
                    { .on = On::Press, .area = { closeBox }, .lead = ShowStep(1) },
                });
            break;
        case 3:
            // The button at (581, 200) showed step 1 while step 2 was active; here it completes
            // the step as method 1, while the close box moves on through ShowNext.
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = CloseButton(581, 200, true), .lead = MethodNext(1) },
                    { .on = On::Press, .area = { closeBox }, .lead = ShowNext() },
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1107, CTM1107);

} // namespace ctm1107
