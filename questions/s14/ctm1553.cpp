// Movie Maker from All Programs: two pictures imported (the dialog's folders by double-clicks, the first
// picture and the second with Ctrl held), each clip added to the storyboard (its pop-up panel's first item,
// a drag onto its cell or Ctrl+D), Tools > Video Effects, and twice an effect scrolled into sight, chosen
// and added the same three ways.
#include "questions/s14/accessories_two.h"

namespace ctm1553 {

constexpr int kMovieMaker = 35; // the All Programs panel's twelfth entry

// The Import dialog, Import in OK's place.
constexpr DialogFoot kImportFoot { { 479, 384, "btn_daoru" }, { 479, 411, "btn_qx" }, {}, Xy(536, 556, 32, 52) };

// The Import dialog's rows: onward, then Import (before the files are chosen), Cancel and the close box
// back to the window.
std::vector<Rule> ImportStep(Rule onward) { return kImportFoot.Rows(std::move(onward), 2); }

// A clip (or an effect) of step n added to the storyboard: the pop-up panel's first item shown by a right
// press in popupArea, a drag from dragArea dropped in dropArea (each with its method), or Ctrl+D.
struct ClipStep {
    Box popupArea;
    Box dragArea;
    Box dropArea;
    int popupMethod;
    int dropMethod;
};
std::vector<Rule> AddClip(CFrame* frame, int n, const ClipStep& clip)
{
    CPopMMJJ* popup = StepPopup<CPopMMJJ>(frame, n);
    return {
        PanelItemRow(popup, 1, { clip.popupArea }, MethodNext(clip.popupMethod)),
        { .on = On::Drag,
            .area = { clip.dropArea },
            .drag = DragOf { .from = { clip.dragArea },
                .imageSize = { 98, 86 },
                .image = "bk_drag1.jpg",
                .mask = kWholePicture },
            .lead = MethodNext(clip.dropMethod) },
        KeyPress('D', kCtrl, MethodNext(3)),
    };
}

// The effects list's bar, from 0 to 10 at start; the position target leads on.
Rule EffectsScrolledTo(CFrame* frame, int start, int target)
{
    return PositionTo(ScrollBar(frame, { 460, 131, 474, 356 }, { .max = 10, .pos = start }), target, MethodNext(1));
}

class CTM1553 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            menu->BuildProgramsPanel();
            frame->LayoutChildren();
            Rules(frame, n,
                { StartMenuItem(frame, menu, kMovieMaker, MethodNext(1), { kAllPrograms }), StartMenuClosesOnPress() });
            break;
        }
        case 2:
            Rules(frame, n, { PressIn(Xy(22, 74, 179, 195), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, ImportStep(DoubleClickIn(Xy(103, 171, 94, 110), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, ImportStep(DoubleClickIn(Xy(121, 215, 99, 195), MethodNext(1))));
            break;
        case 5:
            Rules(frame, n, ImportStep(PressIn(Xy(245, 340, 100, 195), MethodNext(1))));
            break;
        case 6: // the second picture with Ctrl held (waived while a demonstration runs)
            Rules(frame, n,
                ImportStep({ .on = On::Press,
                    .area = { Xy(120, 216, 238, 334) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) }));
            break;
        case 7:
            Rules(frame, n, kImportFoot.Rows(kImportFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 8:
            Rules(frame, n,
                AddClip(frame, n, { Xy(213, 314, 122, 224), Xy(214, 315, 124, 225), Xy(10, 160, 395, 508), 1, 2 }));
            break;
        case 9:
            Rules(frame, n, { PressIn(Xy(355, 450, 123, 222), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n,
                AddClip(frame, n, { Xy(353, 452, 122, 224), Xy(353, 453, 122, 222), Xy(234, 382, 393, 505), 1, 2 }));
            break;
        case 11:
            Rules(frame, n, { PressIn(Xy(11, 160, 394, 505), MethodNext(1)) });
            break;
        case 12: {
            auto* bar = StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28);
            bar->BuildMenu04();
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItem04_03, { bar->m_pTitle04 }, MethodNext(1)), MenuBarClosesOnPress(bar) });
            break;
        }
        case 13:
            Rules(frame, n, { EffectsScrolledTo(frame, 0, 4) });
            break;
        case 14:
            Rules(frame, n, { PressIn(Xy(213, 316, 177, 260), MethodNext(1)) });
            break;
        case 15:
            Rules(frame, n,
                AddClip(frame, n, { Xy(214, 314, 169, 270), Xy(214, 314, 170, 270), Xy(11, 161, 393, 505), 2, 1 }));
            break;
        case 16:
            Rules(frame, n, { PressIn(Xy(235, 381, 393, 504), MethodNext(1)) });
            break;
        case 17:
            Rules(frame, n, { EffectsScrolledTo(frame, 3, 5) });
            break;
        case 18:
            Rules(frame, n, { PressIn(Xy(214, 314, 199, 276), MethodNext(1)) });
            break;
        case 19:
            Rules(frame, n,
                AddClip(frame, n, { Xy(214, 314, 189, 289), Xy(214, 314, 170, 270), Xy(233, 383, 391, 507), 2, 1 }));
            break;
        }
    }
};

STUDIO_QUESTION(1553, CTM1553);

} // namespace ctm1553
