// Internet Explorer's colours: Tools > Internet Options, Colors, the text, background and hover colours each
// chosen in the colour picker and confirmed, the hover colour's box ticked, both dialogs confirmed; then
// "职称计算机考试" typed into the page's search field and searched, a result's link and the window's close
// button.
#include "questions/s14/accessories_two.h"

namespace ctm1565 {

// Internet Options, the Colors dialog on it and the colour picker on that, each with its OK, Cancel and
// close box. Every hot-spot of this question carries an empty tooltip.
constexpr DialogFoot kOptionsFoot { Tipless({ 198, 435, "btn_ok" }), Tipless({ 279, 435, "btn_qx" }), {},
    Xy(417, 437, 17, 37) };
constexpr DialogFoot kColorsFoot { Tipless({ 238, 226, "btn_ok2" }), Tipless({ 319, 226, "btn_qx2" }), {},
    Xy(381, 401, 46, 66) };
constexpr DialogFoot kPickerFoot { Tipless({ 31, 349, "btn_ok1" }), Tipless({ 99, 349, "btn_qx1" }), {},
    Xy(217, 237, 75, 95) };
constexpr int kColors = 2; // the step Cancel and the close boxes of the Colors dialog go back to

// The picker opened from the Colors dialog's step back: the colour's cell leads on; OK, Cancel and the
// close box go back.
std::vector<Rule> ColourChoice(Box cell, int back) { return kPickerFoot.Rows(PressIn(cell, MethodNext(1)), back); }

// The colour chosen (on the step after choice): OK leads on; another colour of the grid goes back to the
// choice; Cancel and the close box go back to the Colors dialog.
std::vector<Rule> ColourConfirm(Box grid, Box chosen, int choice)
{
    return { kPickerFoot.BlinkingOk(MethodNext(1)),
        { .on = On::Press, .area = { grid }, .except = chosen, .lead = ShowStep(choice) },
        kPickerFoot.Cancel(ShowStep(choice - 1)), kPickerFoot.Close(ShowStep(choice - 1)) };
}

class CTM1565 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_IEMain>(frame, n, 2, 27);
            bar->BuildToolsMenu();
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItemTools06, { bar->m_pTitleTools }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        case 2:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Tipless(Blinking({ 37, 389, "btn_color" })), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kColorsFoot.Rows(PressIn(Xy(343, 381, 101, 119), MethodNext(1)), kColors));
            break;
        case 4:
            Rules(frame, n, ColourChoice(Xy(31, 53, 142, 159), 3));
            break;
        case 5:
            Rules(frame, n, ColourConfirm(Xy(30, 228, 121, 311), Xy(31, 53, 142, 159), 4));
            break;
        case 6:
            Rules(frame, n, kColorsFoot.Rows(PressIn(Xy(343, 381, 126, 144), MethodNext(1)), kColors));
            break;
        case 7:
            Rules(frame, n, ColourChoice(Xy(81, 103, 203, 218), 6));
            break;
        case 8:
            Rules(frame, n, ColourConfirm(Xy(30, 228, 121, 311), Xy(81, 103, 203, 218), 7));
            break;
        case 9:
            Rules(frame, n, kColorsFoot.Rows(PressIn(Xy(269, 284, 152, 167), MethodNext(1)), kColors));
            break;
        case 10:
            Rules(frame, n, kColorsFoot.Rows(PressIn(Xy(343, 381, 178, 198), MethodNext(1)), kColors));
            break;
        case 11:
            Rules(frame, n, ColourChoice(Xy(206, 229, 182, 200), 10));
            break;
        case 12:
            Rules(frame, n, ColourConfirm(Xy(32, 229, 121, 313), Xy(206, 228, 181, 198), 11));
            break;
        case 13:
            Rules(frame, n, kColorsFoot.Rows(kColorsFoot.BlinkingOk(MethodNext(1)), kColors, false));
            break;
        case 14:
            Rules(frame, n, kOptionsFoot.Rows(kOptionsFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        case 15: { // the search field is read when the page's button is pressed
            CEditEx* words = Edit(frame, { 153, 298, 566, 323 }, { .style = kEditPlain });
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(575, 671, 293, 326) },
                    .when = { TextGate(words, { "职称计算机考试" }) },
                    .lead = MethodNext(1) } });
            break;
        }
        case 16:
            Rules(frame, n, { PressIn(Xy(21, 246, 215, 237), MethodNext(1)) });
            break;
        case 17:
            Rules(frame, n, { PressIn(Xy(573, 594, 6, 28), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1565, CTM1565);

} // namespace ctm1565
