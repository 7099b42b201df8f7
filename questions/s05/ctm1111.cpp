// Open a desktop folder, then create a shortcut to Notepad in it named "记事本".

#include "questions/kit/context_menus.h"
#include "questions/s05/open_icon_step.h"
#include "questions/s05/shortcut_wizard_step.h"

namespace ctm1111 {

// Opens a folder and takes the learner through a shortcut wizard in five steps. Step 1 opens the
// icon directly, step 2 starts the wizard from the menu bar or the context menu, and steps 3 to 5
// take the target, the Next button and the name. Each edit is created in the step that uses it,
// just before the rule that tests its text.
class CTM1111 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            const Box icon = Span("[15,66]", "[490,536]");
            Rules(frame, n, OpenIcon(icon, icon, { 219, { 32794 } })); // 打开(&O)
            break;
        }
        case 2: {
            m_pMenuBar = MakeMenuBar(frame, 166, 128, MenuBarOf<CTM1111>);
            Rules(frame, n,
                FileNewShortcut(m_pMenuBar,
                    { .on = On::RightPress,
                        .area = { Span("[370,740]", "[220,500]") },
                        .menu = DesktopMenu(32826), // 快捷方式(&S)
                        .lead = MethodNext(2) }));
            break;
        }
        case 3:
            m_pTargetEdit = Edit(frame, { 223, 190, 418, 205 });
            // The expected path is in upper case to suit Fold::Upper, so "c:\windows\notepad.exe"
            // matches too. A match leads to step 4, which waits for the Next button.
            Rules(frame, n, { TargetTyped(m_pTargetEdit, Fold::Upper, "C:\\WINDOWS\\NOTEPAD.EXE", MethodTo(1, 4)) });
            break;
        case 4:
            Rules(frame, n, { { .on = On::Click, .hotSpot = NextButton(341, 361), .lead = MethodNext(1) } });
            break;
        case 5:
            // The edit starts with the program's file name, so the learner must replace it before
            // the finish rule accepts the name.
            m_pNameEdit = Edit(frame, { 222, 144, 498, 160 }, { .text = "NOTEPAD.EXE" });
            Rules(frame, n, { FinishNamed(341, 358, m_pNameEdit, "记事本") });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pTargetEdit { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1111, CTM1111);

} // namespace ctm1111
