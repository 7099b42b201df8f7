// Movie Maker: import a folder's video files (the task pane, the folder opened, the first file, Shift-click
// on the last or Ctrl+A, Import), add two clips to the storyboard (each by its pop-up panel, Ctrl+D or a
// drag), then a video effect on the first storyboard clip through the effects dialog.

#include "questions/s09/movie_maker_rows.h"

namespace ctm1374 {

// A clip onto the storyboard: its pop-up panel's item 01 (opened by a right press in panelArea), Ctrl+D,
// or a drag from the clip to the storyboard cell.
std::vector<Rule> ClipToStoryboard(CFrame* frame, int n, Box panelArea, DragOf drag, Box cell)
{
    CPopMMJJ* popup = StepPopup<CPopMMJJ>(frame, n);
    return {
        PanelItemRow(popup, 1, { panelArea }, MethodNext(1)),
        { .on = On::Drag, .area = { cell }, .drag = std::move(drag), .lead = MethodNext(3) },
        KeyPress('D', kCtrl, MethodNext(2)),
    };
}

class CTM1374 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the task pane's import entry
            Rules(frame, n, { PressIn(Span("[24,73]", "[181,195]"), MethodNext(1)) });
            break;
        case 2: // the folder opened
            Rules(frame, n, kImportFoot.Rows(DoubleClickIn(Span("[122,214]", "[100,195]"), MethodNext(1)), 1));
            break;
        case 3: // the first file
            Rules(frame, n, kImportFoot.Rows(PressIn(Span("[122,215]", "[100,195]"), MethodNext(1)), 1));
            break;
        case 4: // the last file with Shift, or all of them
            Rules(frame, n, LastFileWithShiftOrAll(Span("[122,215]", "[239,334]")));
            break;
        case 5:
            Rules(frame, n, kImportFoot.Rows(kImportFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        case 6:
            Rules(frame, n,
                ClipToStoryboard(frame, n, Span("[213,313]", "[119,200]"),
                    DragOf {
                        .from = { Span("[215,313]", "[116,198]") }, .imageSize = { 95, 74 }, .mask = RGB(0, 0, 0) },
                    Span("[10,160]", "[395,508]")));
            break;
        case 7: // the second clip
            Rules(frame, n, { PressIn(Span("[215,313]", "[274,359]"), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n,
                ClipToStoryboard(frame, n, Span("[213,313]", "[245,344]"),
                    DragOf { .from = { Span("[215,313]", "[246,345]") },
                        .imageSize = { 98, 85 },
                        .image = "bk_drag2.jpg",
                        .mask = RGB(0, 0, 0) },
                    Span("[230,378]", "[397,506]")));
            break;
        case 9: // the first storyboard clip
            Rules(frame, n, { PressIn(Span("[13,157]", "[397,505]"), MethodNext(1)) });
            break;
        case 10: // a press here closes the bar as well as the pop-up panel
            Rules(frame, n, VideoEffectStep(frame, n, Span("[11,161]", "[396,508]"), true));
            break;
        case 11: // an effect in the list
            Rules(frame, n, EffectsDialogStep(PressIn(Span("[157,290]", "[296,311]"), MethodNext(1)), 10));
            break;
        case 12:
            Rules(frame, n, EffectsDialogStep(MovieButton(320, 225, "btn_add", MethodNext(1), true), 10));
            break;
        case 13:
            Rules(frame, n, EffectsDialogStep(kEffectsFoot.BlinkingOk(MethodNext(1)), 10));
            break;
        }
    }
};

STUDIO_QUESTION(1374, CTM1374);

} // namespace ctm1374
