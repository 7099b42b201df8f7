// Open a desktop folder, then create a shortcut in it named "Cut FTP"; the wizard's Cancel and close box
// go back to the folder window, Back to the page before.

#include "questions/kit/dialog_foot.h"
#include "questions/s05/open_icon_step.h"
#include "questions/s05/shortcut_wizard_step.h"

namespace ctm1115 {

// The Create Shortcut wizard's Cancel and close box.
const DialogFoot kWizardFoot { .cancel = { 382, 303, "btn_qx" }, .close = Span("[443,463]", "[34,55]") };

class CTM1115 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                OpenIcon(Span("[16,59]", "[490,534]"), Span("[10,71]", "[495,549]"),
                    { 219, { 32794 }, kMenuAbove })); // 打开(&O)
            break;
        case 2: {
            m_pMenuBar = MakeMenuBar(frame, 9, 27, MenuBarOf<CTM1115>);
            Rules(frame, n,
                FileNewShortcut(m_pMenuBar,
                    { .on = On::RightPress,
                        .area = { Span("[214,796]", "[118,564]") },
                        .menu
                        = MenuChoice { 149, { 32826 }, kMenuCentred, { { MenuEdit::Grey, 32822 } } }, // 快捷方式(&S)
                        .lead = MethodTo(2, 3) }));
            break;
        }
        case 3:
            m_pTargetEdit = Edit(frame, { 177, 131, 372, 147 });
            Rules(frame, n,
                kWizardFoot.Rows(
                    TargetTyped(m_pTargetEdit, Fold::Lower, "c:\\program files\\cut ftp zh\\cutftp.exe", MethodNext(1)),
                    2));
            break;
        case 4:
            Rules(frame, n, kWizardFoot.Rows(ClickOn(NextButton(297, 303), MethodNext(1)), 2));
            break;
        case 5:
            m_pNameEdit = Edit(frame, { 177, 86, 454, 103 }, { .text = "cut ftp32.exe", .style = kEditPlain });
            Rules(frame, n,
                kWizardFoot.Rows(
                    { FinishNamed(295, 300, m_pNameEdit, "Cut FTP"), ClickOn({ 222, 303, "btn_up" }, ShowStep(4)) },
                    2));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pTargetEdit { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1115, CTM1115);

} // namespace ctm1115
