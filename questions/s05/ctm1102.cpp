// Text options and icon size in the Customize Toolbar dialog: open My Computer, open the dialog, choose
// "无文字标签" and then "小图标", and close the dialog. Closing it early goes back to the folder window.

#include "questions/s05/folder_toolbar_step.h"
#include "questions/s05/open_icon_step.h"

namespace ctm1102 {

// Leads from a desktop icon to a toolbar dialog and through two combo boxes in a fixed order.
// Steps 1 and 2 come from the shared open-icon helper, step 3 opens the dialog, steps 4 and 5 each
// wait for one selection, and step 6 closes the dialog. Closing it during step 4 or 5 shows step 3
// again, so both selections have to be repeated.
class CTM1102 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box icon = Span("[12,64]", "[84,128]");
        const Box closeBox = Span("[631,651]", "[166,187]");
        // A true result means the helper has already set up this step, so the switch starts at 3.
        if (BuildOpenIconStep(frame, n, icon, icon, { 187, { 32794 } }))
            return;
        switch (n) {
        case 3:
            m_pMenuBar = MakeMenuBar(frame, 101, 68, MenuBarOf<CTM1102>);
            Rules(frame, n, ToolbarStepRows(m_pMenuBar, { 6, Span("[230,722]", "[90,129]"), 32928 }));
            break;
        case 4:
            // Selections count from 0: the box opens on item 1, and only a change to item 2,
            // "无文字标签", leads on. Choosing item 0 matches no row.
            m_pTextOptions = Combo(frame, { 203, 378, 386, 578 },
                { .items = { "显示文字标签", "选择性的将文字置于右侧", "无文字标签" }, .selected = 1 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = m_pTextOptions,
                        .when = { { m_pTextOptions, Gate::Selected, 2 } },
                        .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 581, 200, "btn_close", false, "" }, .lead = ShowStep(3) },
                    { .on = On::Press, .area = { closeBox }, .lead = ShowStep(3) },
                });
            break;
        case 5:
            // Here the wanted entry comes first: the box opens on 1, "大图标", and the gate asks for
            // 0, "小图标".
            m_pIconOptions = Combo(frame, { 203, 406, 386, 578 }, { .items = { "小图标", "大图标" }, .selected = 1 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = m_pIconOptions,
                        .when = { { m_pIconOptions, Gate::Selected, 0 } },
                        .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 581, 200, "btn_close", false, "" }, .lead = ShowStep(3) },
                    { .on = On::Press, .area = { closeBox }, .lead = ShowStep(3) },
                });
            break;
        case 6:
            // With both selections made, the same button and close box that led back to step 3 now
            // lead forward.
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = CloseButton(581, 200, true), .lead = MethodNext(1) },
                    { .on = On::Press, .area = { closeBox }, .lead = ShowNext() },
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CComboBox_Ex* m_pTextOptions { nullptr };
    CComboBox_Ex* m_pIconOptions { nullptr };
};
STUDIO_QUESTION(1102, CTM1102);

} // namespace ctm1102
