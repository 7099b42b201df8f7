// Add a button to the toolbar: open My Computer and a folder in it, open the Customize Toolbar dialog,
// scroll the available buttons, select one, add it and close the dialog; leaving the dialog early goes
// back to the folder window.

#include "questions/s05/folder_toolbar_step.h"
#include "questions/s05/open_icon_step.h"

namespace ctm1106 {

class CTM1106 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box icon = Span("[10,67]", "[85,134]");
        const Box closeBox = Span("[631,652]", "[167,187]");
        const Rule closeBack { .on = On::Click, .hotSpot = CloseButton(581, 200), .lead = ShowStep(4) };
        const Rule closeBoxBack { .on = On::Press, .area = { closeBox }, .lead = ShowStep(4) };
        if (BuildOpenIconStep(frame, n, icon, icon, { 187, { 32794 } }))
            return;
        switch (n) {
        case 3:
            Rules(frame, n,
                { { .on = On::DoubleClick, .area = { Span("[335,379]", "[315,357]") }, .lead = MethodNext(1) } });
            break;
        case 4:
            m_pMenuBar = MakeMenuBar(frame, 101, 68, MenuBarOf<CTM1106>);
            Rules(frame, n, ToolbarStepRows(m_pMenuBar, { 6, Span("[232,727]", "[92,128]"), 32928, true }));
            break;
        case 5:
            // The list of available buttons scrolled past its fourth line.
            m_pScrollBar = ScrollBar(frame, { 287, 218, 301, 346 }, { .max = 10, .pos = 0 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = m_pScrollBar,
                        .when = { { m_pScrollBar, Gate::PosAtLeast, 5 } },
                        .lead = MethodNext(1) },
                    closeBack,
                    closeBoxBack,
                });
            break;
        case 6:
            Rules(frame, n,
                { { .on = On::Press, .area = { Span("[127,282]", "[298,319]") }, .lead = MethodNext(1) }, closeBoxBack,
                    closeBack });
            break;
        case 7:
            Rules(frame, n,
                { { .on = On::Click, .hotSpot = { 316, 254, "btn_add", true }, .lead = MethodNext(1) }, closeBack,
                    closeBoxBack });
            break;
        case 8:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = CloseButton(581, 200, true), .lead = MethodNext(1) },
                    { .on = On::Press, .area = { closeBox }, .lead = ShowNext() },
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CScrollBarEx* m_pScrollBar { nullptr };
};
STUDIO_QUESTION(1106, CTM1106);

} // namespace ctm1106
