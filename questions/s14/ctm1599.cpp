// Movie Maker: a video imported (File's second item, the toolbar's Import or Ctrl+O; its place and file by
// a click and Import or by a double-click), the collection's clips shown by a scroll of their list, two
// clips added to the storyboard (Clip > Add to Storyboard, the clip's pop-up panel, a drag or Ctrl+D), and
// the movie saved through the wizard under the name "大雄兔与蜻蜓" in "我的视频".
#include "questions/s14/accessories_two.h"

namespace ctm1599 {

constexpr HotSpotAt kOpen { .x = 479, .y = 384, .stem = "btn_open", .tip = "" };
constexpr HotSpotAt kCancel { .x = 479, .y = 411, .stem = "btn_qx", .tip = "" };
const Box kImportClose = Xy(536, 556, 32, 52);

// The Import dialog's foot: Open (before the file is chosen), Cancel and the close box go back to the window.
const DialogFoot kImportFoot { .ok = kOpen, .cancel = kCancel, .close = kImportClose };
// The wizard's foot: Cancel and the close box go back to the window.
const DialogFoot kWizardFoot { .cancel = { .x = 458, .y = 469, .stem = "btn_qx1", .tip = "" },
    .close = Xy(519, 539, 17, 27),
    .next = { .x = 373, .y = 469, .stem = "btn_next", .tip = "" },
    .previous = { .x = 298, .y = 469, .stem = "btn_up", .tip = "" } };

// The Movie Maker bar at (10, 28) on step n; the class builds the drop-down of its item.
CMenu_MovieMaker* MovieBar(CFrame* frame, int n) { return StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28); }

// The clip dragged onto its cell: while no drag runs, the pointer is the cross over the clip and over the
// cell, the arrow elsewhere.
Rule ClipDrag(Box clip, Box cell)
{
    Rule drag = ImageListDrag(clip, { 57, 24 }, cell, MethodNext(3), RGB(255, 255, 255));
    drag.drag->feedback = true;
    return drag;
}

// The clip of step n added to the storyboard: Clip > Add to Storyboard (1), the pop-up panel's first item
// (2), a drag of the clip onto its cell (3) or Ctrl+D (4). A press on the step window starts the drag and
// leaves the menu as it is.
std::vector<Rule> AddClip(CFrame* frame, int n, Box popupArea, Box clip, Box cell)
{
    CMenu_MovieMaker* bar = MovieBar(frame, n);
    bar->BuildMenu05();
    CPopMMJJ* popup = StepPopup<CPopMMJJ>(frame, n);
    frame->LayoutChildren();
    return {
        MenuBarItem(bar, bar->m_pItem05_01, { bar->m_pTitle05 }, MethodNext(1)),
        PanelItemRow(popup, 1, { popupArea }, MethodNext(2), PanelPress::Stays), // the press is the drag's
        ClipDrag(clip, cell),
        KeyPress('D', kCtrl, MethodNext(4)),
    };
}

class CTM1599 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_MovieMaker* bar = MovieBar(frame, n);
            bar->BuildMenu01();
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItem01_02, { bar->m_pTitle01 }, MethodNext(1)),
                    PressIn(Xy(32, 60, 50, 81), MethodNext(2)), KeyPress('O', kCtrl, MethodNext(3)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        case 2:
            Rules(frame, n,
                kImportFoot.Rows({ PressIn(Xy(11, 93, 204, 264), MethodNext(1)),
                                     DoubleClickIn(Xy(102, 173, 91, 110), MethodNext(2)) },
                    1),
                StepOptions { .doubleClickMode = true });
            break;
        case 3: // the file: a click (read after the double-click time) or a double-click that imports it
            Rules(frame, n,
                kImportFoot.Rows({ PressIn(Xy(103, 162, 142, 164), MethodNext(1)),
                                     DoubleClickIn(Xy(103, 162, 142, 164), MethodTo(2, 5)) },
                    1),
                StepOptions { .doubleClickMode = true });
            break;
        case 4:
            Rules(frame, n, kImportFoot.Rows(kImportFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(72, 97, 476, 495), MethodNext(1)) });
            break;
        case 6: {
            CMenu_MovieMaker* bar = MovieBar(frame, n);
            bar->BuildMenu04();
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItem04_04, { bar->m_pTitle04 }, MethodNext(1)), MenuBarClosesOnPress(bar) });
            break;
        }
        case 7: { // the list scrolled to 20 or further
            CScrollBarEx* list = ScrollBar(frame, { 458, 127, 474, 429 }, { .max = 50, .pos = 1 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = list,
                    .when = { { list, Gate::PosAtLeast, 20 } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 8:
            Rules(frame, n, { PressIn(Xy(215, 314, 238, 343), MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n, AddClip(frame, n, Xy(212, 317, 225, 348), Xy(212, 317, 225, 348), Xy(70, 99, 473, 498)));
            break;
        case 10:
            Rules(frame, n, { PressIn(Xy(162, 189, 476, 496), MethodNext(1)) });
            break;
        case 11:
            Rules(frame, n,
                { PositionTo(ScrollBar(frame, { 458, 132, 474, 429 }, { .max = 50, .pos = 20 }), 25, MethodNext(1)) });
            break;
        case 12:
            Rules(frame, n, { PressIn(Xy(215, 314, 241, 349), MethodNext(1)) });
            break;
        case 13:
            Rules(frame, n, AddClip(frame, n, Xy(210, 317, 228, 349), Xy(211, 319, 227, 350), Xy(160, 191, 473, 498)));
            break;
        case 14: {
            CMenu_MovieMaker* bar = MovieBar(frame, n);
            bar->BuildMenu01();
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItem01_05, { bar->m_pTitle01 }, MethodNext(1)), MenuBarClosesOnPress(bar) });
            break;
        }
        case 15:
            Rules(frame, n, kWizardFoot.Rows(kWizardFoot.BlinkingNext(MethodNext(1)), 14));
            break;
        case 16: { // the name and the place read by Next
            CEditEx* name = Edit(frame, { 49, 135, 436, 149 }, { .text = "电影", .style = kEditPlain });
            CComboBox_Ex* place
                = Combo(frame, { 47, 193, 439, 400 }, { .items = { "我的视频", "共享视频" }, .selected = 1 });
            Rules(frame, n,
                kWizardFoot.Rows(
                    { GatedClickOn(Unclipped(Blinking(kWizardFoot.next)),
                          { TextGate(name, { "大雄兔与蜻蜓" }), { place, Gate::Selected, 0 } }, MethodNext(1)),
                        kWizardFoot.Previous(ShowStep(15)) },
                    14));
            break;
        }
        case 17:
            Rules(frame, n,
                kWizardFoot.Rows({ kWizardFoot.BlinkingNext(MethodNext(1)), kWizardFoot.Previous(ShowStep(16)) }, 14));
            break;
        case 18:
            Rules(frame, n,
                { ClickOn({ .x = 373, .y = 469, .stem = "btn_finish", .blink = true, .tip = "" }, MethodNext(1)),
                    kWizardFoot.Cancel(ShowStep(14)) });
            break;
        }
    }
};

STUDIO_QUESTION(1599, CTM1599);

} // namespace ctm1599
