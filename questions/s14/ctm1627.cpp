// WordPad from the taskbar: Format > Font, the font, its style and size, the strikeout box, the colour "红色"
// from its list, OK, then saved (File > Save, the toolbar's Save or Ctrl+S).
//
// The colour list is open on step 9: a press off its entry closes it (step 8), its close box included.
#include "questions/s14/accessories_two.h"

namespace {

// The Font dialog's buttons, drawn without WS_CLIPSIBLINGS.
constexpr HotSpotAt kOk { .x = 533, .y = 176, .stem = "btn_ok", .tip = "保存", .style = 0x50000000 };
constexpr HotSpotAt kCancel { .x = 533, .y = 200, .stem = "btn_qx", .tip = "保存", .style = 0x50000000 };
const Box kFontClose = Xy(593, 613, 127, 147);

// A step of the Font dialog: its rows, then OK (too early) and Cancel back to the menu step, and the close
// box where it closes the dialog.
std::vector<Rule> FontStep(std::vector<Rule> rows, bool closeBox = true)
{
    rows.push_back(ClickOn(kOk, ShowStep(3)));
    rows.push_back(ClickOn(kCancel, ShowStep(3)));
    if (closeBox)
        rows.push_back(PressIn(kFontClose, ShowStep(3)));
    return rows;
}

class CTM1627 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(264, 424, 572, 597), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(104, 264, 572, 597), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, WordpadMenuStep(frame, n, { 0, 26 }, { Wordpad::Format, 1 }, MethodNext(1)));
            break;
        case 4:
            Rules(frame, n, FontStep({ PressIn(Xy(198, 288, 208, 221), MethodNext(1)) }));
            break;
        case 5:
            Rules(frame, n, FontStep({ PressIn(Xy(352, 460, 219, 231), MethodNext(1)) }));
            break;
        case 6:
            Rules(frame, n, FontStep({ PressIn(Xy(470, 506, 197, 210), MethodNext(1)) }));
            break;
        case 7:
            Rules(frame, n, FontStep({ ClickLeavingChecked(CheckBox(frame, { 206, 338, 216, 348 }), MethodNext(1)) }));
            break;
        case 8:
            Rules(frame, n, FontStep({ PressIn(Xy(205, 328, 377, 396), MethodNext(1)) }));
            break;
        case 9:
            Rules(frame, n,
                FontStep({ PressIn(Xy(205, 328, 407, 422), MethodNext(1)),
                             PressOutside(Xy(205, 328, 407, 422), ShowStep(8)) },
                    false));
            break;
        case 10:
            Rules(frame, n,
                { ClickOn(Blinking(kOk), MethodNext(1)), ClickOn(kCancel, ShowStep(3)),
                    PressIn(kFontClose, ShowStep(3)) });
            break;
        case 11:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 0, 26 }, { Wordpad::File, 3 }, MethodNext(1),
                    { ClickOn(Unclipped(Blinking({ 53, 52, "btn_keep" })), MethodNext(2)),
                        KeyPress('S', kCtrl, MethodNext(3)) }));
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1627, CTM1627);
