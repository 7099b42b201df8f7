// Movie Maker: import video files (the task pane, a file, Shift-click on the last or Ctrl+A, Import), add
// the clip to the storyboard (its pop-up panel, Ctrl+D or a drag), and save the project as "电影" (File >
// Save Project or Ctrl+S, then the name).

#include "questions/s09/movie_maker_rows.h"

namespace ctm1373 {

// Save Project, over the window: Save while the name is right leads on; else, by Cancel or the close box, back.
const DialogFoot kSaveFoot { .ok = Tipless({ 479, 423, "btn_save" }),
    .cancel = Tipless({ 479, 450, "btn_qx" }),
    .close = Span("[536,556]", "[32,52]") };

class CTM1373 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the task pane's import entry
            Rules(frame, n, { PressIn(Span("[24,71]", "[181,195]"), MethodNext(1)) });
            break;
        case 2: // the first file
            Rules(frame, n, kImportFoot.Rows(PressIn(Span("[106,209]", "[94,110]"), MethodNext(1)), 1));
            break;
        case 3: // the last file with Shift, or all of them
            Rules(frame, n, LastFileWithShiftOrAll(Span("[106,186]", "[145,162]")));
            break;
        case 4:
            Rules(frame, n, kImportFoot.Rows(kImportFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        case 5: // the clip
            Rules(frame, n, { PressIn(Span("[216,312]", "[128,214]"), MethodNext(1)) });
            break;
        case 6: { // onto the storyboard: the clip's pop-up panel, Ctrl+D, or a drag
            CPopMMJJ* popup = StepPopup<CPopMMJJ>(frame, n);
            Rules(frame, n,
                {
                    PanelItemRow(popup, 1, { Span("[213,313]", "[126,224]") }, MethodNext(1)),
                    KeyPress('D', kCtrl, MethodNext(2)),
                    { .on = On::Drag,
                        .area = { Span("[10,160]", "[395,508]") },
                        .drag = DragOf { .from = { Span("[214,315]", "[124,225]") },
                            .imageSize = { 98, 86 },
                            .mask = RGB(0, 0, 0) },
                        .lead = MethodNext(3) },
                });
            break;
        }
        case 7: {
            auto* bar = StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28);
            bar->BuildMenu01();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItem01_03, { bar->m_pTitle01 }, MethodNext(1)),
                    KeyPress('S', kCtrl, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 8: { // the project's name
            CEditEx* name = Edit(frame, { 201, 424, 426, 440 }, { .text = "无标题.MSWMM", .style = kEditPlain });
            const Gate named = TextGate(name, { "电影.MSWMM", "电影" }, Fold::Upper);
            Rules(frame, n,
                {
                    kSaveFoot.BlinkingOk(MethodNext(1), { named }),
                    Otherwise(kSaveFoot.Ok(ShowStep(7))),
                    kSaveFoot.Cancel(ShowStep(7)),
                    kSaveFoot.Close(ShowStep(7)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1373, CTM1373);

} // namespace ctm1373
