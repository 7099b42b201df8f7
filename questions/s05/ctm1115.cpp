// Open a desktop folder, then create a shortcut in it named "Cut FTP"; the wizard's Cancel and close box
// go back to the folder window, Back to the page before.

#include "questions/s05/open_icon_step.h"
#include "questions/s05/shortcut_wizard_step.h"

class CTM1115 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Rule cancel { .on = On::Click, .hotSpot = { 382, 303, "btn_qx" }, .lead = ShowStep(2) };
        const Rule closeBox { .on = On::Press, .area = { Span("[443,463]", "[34,55]") }, .lead = ShowStep(2) };
        switch (n) {
        case 1:
            Rules(frame, n,
                OpenIcon(Span("[16,59]", "[490,534]"), Span("[10,71]", "[495,549]"),
                    { 219, { 32794 }, kMenuAbove })); // 打开(&O)
            break;
        case 2: {
            m_pMenuBar = MakeMenuBar(frame, 9, 27, MenuBarOf<CTM1115>);
            std::vector<Rule> rows { { .on = On::RightPress,
                .area = { Span("[214,796]", "[118,564]") },
                .menu = MenuChoice { 149, { 32826 }, kMenuCentred, { { MenuEdit::Grey, 32822 } } }, // 快捷方式(&S)
                .lead = MethodTo(2, 3) } };
            for (Rule& row : FileNewShortcut(m_pMenuBar))
                rows.push_back(std::move(row));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            m_pTargetEdit = Edit(frame, { 177, 131, 372, 147 });
            Rules(frame, n,
                { TargetTyped(m_pTargetEdit, Fold::Lower, "c:\\program files\\cut ftp zh\\cutftp.exe", MethodNext(1)),
                    cancel, closeBox });
            break;
        case 4:
            Rules(frame, n,
                { { .on = On::Click, .hotSpot = NextButton(297, 303), .lead = MethodNext(1) }, cancel, closeBox });
            break;
        case 5:
            m_pNameEdit = Edit(frame, { 177, 86, 454, 103 }, { .text = "cut ftp32.exe", .style = kEditPlain });
            Rules(frame, n,
                {
                    FinishNamed(295, 300, m_pNameEdit, "Cut FTP"),
                    { .on = On::Click, .hotSpot = { 222, 303, "btn_up" }, .lead = ShowStep(4) },
                    cancel,
                    closeBox,
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pTargetEdit { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1115, CTM1115);
