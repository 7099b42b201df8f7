// Create a shortcut in a folder by browsing to the target: New > Shortcut, Browse, open the folders of
// the tree down to the program, scroll to it, choose it, OK, Next, name it "报表" and finish.

#include "questions/s05/shortcut_wizard_step.h"

namespace ctm1114 {

class CTM1114 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        // The presses of the Browse for Folder steps 3 to 7 (the tree's expand boxes) and 9 (the program).
        static const char* const kPresses[][2] { { "[267,276]", "[253,261]" }, { "[287,295]", "[287,294]" },
            { "[305,314]", "[271,278]" }, { "[324,331]", "[237,244]" }, { "[343,351]", "[253,260]" } };
        switch (n) {
        case 1: {
            m_pMenuBar = MakeMenuBar(frame, 93, 147, MenuBarOf<CTM1114>);
            Rules(frame, n,
                FileNewShortcut(m_pMenuBar,
                    { .on = On::RightPress,
                        .area = { Span("[72,797]", "[0,565]") },
                        .menu = MenuChoice { 220, { 33199 }, kMenuBelow,
                            { { MenuEdit::Grey, 32822 }, { MenuEdit::Grey, 32774 } } },
                        .lead = MethodNext(2) }));
            break;
        }
        case 2:
            Rules(
                frame, n, { { .on = On::Click, .hotSpot = { 404, 159, "btn_browse", true }, .lead = MethodNext(1) } });
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Span(kPresses[n - 3][0], kPresses[n - 3][1]) },
                    .lead = MethodNext(1) } });
            break;
        case 8:
            m_pScrollBar = ScrollBar(frame, { 525, 214, 539, 373 }, { .max = 10, .pos = 0 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = m_pScrollBar,
                    .when = { { m_pScrollBar, Gate::PosIs, 7 } },
                    .lead = MethodNext(1) } });
            break;
        case 9:
            Rules(frame, n, { { .on = On::Press, .area = { Span("[377,481]", "[266,282]") }, .lead = MethodNext(1) } });
            break;
        case 10:
            Rules(frame, n, { ClickOn(Blinking({ 389, 410, "btn_ok" }), MethodNext(1)) });
            break;
        case 11:
            Rules(frame, n, { { .on = On::Click, .hotSpot = NextButton(319, 332), .lead = MethodNext(1) } });
            break;
        case 12:
            m_pNameEdit = Edit(frame, { 199, 115, 476, 131 }, { .text = "makereport.exe" });
            Rules(frame, n, { FinishNamed(318, 330, m_pNameEdit, "报表") });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CScrollBarEx* m_pScrollBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1114, CTM1114);

} // namespace ctm1114
