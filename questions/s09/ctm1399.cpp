// Movie Maker: open a project (File > Open Project, the toolbar's Open or Ctrl+O), edit its title through
// the title clip's pop-up menu (the pane scrolled, the font and colour changed, the animation chosen), then
// save the project as "葫芦娃" (File > Save Project As). The menu bar stands on steps 1 and 16.

#include "questions/s09/movie_maker_rows.h"

namespace ctm1399 {

// Open Project and Save Project As stand at one place; the colour dialog over the title pane.
const Box kOpenClose = Span("[536,556]", "[32,52]");
const DialogFoot kOpenFoot { .ok = { 479, 384, "btn_open1" }, .cancel = { 479, 411, "btn_qx1" }, .close = kOpenClose };
const DialogFoot kSaveFoot { .ok = { 479, 384, "btn_save" }, .cancel = { 479, 411, "btn_qx1" }, .close = kOpenClose };
const DialogFoot kColourFoot {
    .ok = { 13, 305, "btn_ok" }, .cancel = { 81, 305, "btn_qx" }, .close = Span("[199,219]", "[31,51]")
};

// The title pane's scroll bar: one line down (position 1) leads on to step next.
std::vector<Rule> TitlePaneScrolled(CFrame* frame, int next)
{
    CScrollBarEx* bar = ScrollBar(frame, { 460, 119, 475, 342 }, { .max = 1 });
    return {
        { .on = On::Change, .control = bar, .when = { { bar, Gate::PosAtLeast, 1 } }, .lead = MethodTo(1, next) }
    };
}

// File's item number item (01 is 1) on the step's bar leads on; any other press closes the bar.
std::vector<Rule> FileMenuStep(CFrame* frame, int n, int item, std::vector<Rule> others = {})
{
    auto* bar = StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28);
    bar->BuildMenu01();
    std::vector<Rule> rows { MenuBarItem(bar, bar->m_items01[item - 1], { bar->m_pTitle01 }, MethodNext(1)) };
    rows.insert(rows.end(), others.begin(), others.end());
    rows.push_back(MenuBarClosesOnPress(bar));
    return rows;
}

class CTM1399 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // File > Open Project, the toolbar's Open, or Ctrl+O
            Rules(frame, n,
                FileMenuStep(frame, n, 2,
                    { ClickOn(Blinking({ 34, 51, "btn_open" }), MethodNext(2)), KeyPress('O', kCtrl, MethodNext(3)) }));
            break;
        case 2: // the project
            Rules(frame, n, kOpenFoot.Rows(PressIn(Span("[120,216]", "[98,195]"), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kOpenFoot.Rows(kOpenFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        case 4: // the title clip
            Rules(frame, n, { PressIn(Span("[8,163]", "[393,510]"), MethodNext(1)) });
            break;
        case 5: // its pop-up menu, opening above the pointer
            Rules(frame, n,
                { RightMenuIn(
                    Span("[10,161]", "[391,507]"), 278, kMenuAbove, 33152 /* 编辑片头 (&E) . . . */, MethodTo(1, 6)) });
            break;
        case 6:
            Rules(frame, n, TitlePaneScrolled(frame, 7));
            break;
        case 7: // the font and colour entry
            Rules(frame, n, { PressIn(Span("[61,177]", "[292,310]"), MethodNext(1)) });
            break;
        case 8: { // the font
            CComboBox_Ex* font = Combo(frame, { 36, 169, 379, 288 },
                { .items = { "宋体", "新宋体", "隶书", "楷体-GB2312", "华文行楷", "华文彩云", "黑体", "仿宋-GB2312",
                      "方正姚体" },
                    .selected = 0 });
            Rules(frame, n, { SelectionTo(font, 3, MethodNext(1)) });
            break;
        }
        case 9: // the colour button
            Rules(frame, n, { PressIn(Span("[58,78]", "[227,247]"), MethodNext(1)) });
            break;
        case 10: // a colour
            Rules(frame, n, kColourFoot.Rows(PressIn(Span("[113,136]", "[97,114]"), MethodNext(1)), 9));
            break;
        case 11:
            Rules(frame, n, kColourFoot.Rows(kColourFoot.BlinkingOk(MethodNext(1)), 9, false));
            break;
        case 12:
            Rules(frame, n, TitlePaneScrolled(frame, 13));
            break;
        case 13: // the animation entry
            Rules(frame, n, { PressIn(Span("[60,177]", "[290,313]"), MethodNext(1)) });
            break;
        case 14: // an animation
            Rules(frame, n, { PressIn(Span("[41,358]", "[260,274]"), MethodNext(1)) });
            break;
        case 15: // done
            Rules(frame, n, { PressIn(Span("[32,66]", "[320,339]"), MethodNext(1)) });
            break;
        case 16: // File > Save Project As
            Rules(frame, n, FileMenuStep(frame, n, 4));
            break;
        case 17: { // the project's name; a wrong one goes back to the menu
            CEditEx* name = Edit(frame, { 201, 385, 424, 401 });
            Rules(frame, n,
                {
                    kSaveFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "葫芦娃" }) }),
                    Otherwise(kSaveFoot.Ok(ShowStep(16))),
                    kSaveFoot.Cancel(ShowStep(16)),
                    kSaveFoot.Close(ShowStep(16)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1399, CTM1399);

} // namespace ctm1399
