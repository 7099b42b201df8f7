// WordPad from the taskbar: Format > Font, the font, its style and size, the strikeout box, the colour "红色"
// from its list, OK, then saved (File > Save, the toolbar's Save or Ctrl+S).
//
// The colour list is open on step 9: a press off its entry closes it (step 8), its close box included.
#include "questions/s14/accessories_two.h"

namespace ctm1627 {

// The Font dialog's buttons, drawn without WS_CLIPSIBLINGS.
// Its OK (too early before the last step), Cancel and close box go back to the menu step.
constexpr DialogFoot kFontFoot { .ok = { .x = 533, .y = 176, .stem = "btn_ok", .tip = "保存", .style = 0x50000000 },
    .cancel = { .x = 533, .y = 200, .stem = "btn_qx", .tip = "保存", .style = 0x50000000 },
    .close = Xy(593, 613, 127, 147) };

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
            Rules(frame, n, kFontFoot.Rows(PressIn(Xy(198, 288, 208, 221), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n, kFontFoot.Rows(PressIn(Xy(352, 460, 219, 231), MethodNext(1)), 3));
            break;
        case 6:
            Rules(frame, n, kFontFoot.Rows(PressIn(Xy(470, 506, 197, 210), MethodNext(1)), 3));
            break;
        case 7:
            Rules(frame, n,
                kFontFoot.Rows(ClickLeavingChecked(CheckBox(frame, { 206, 338, 216, 348 }), MethodNext(1)), 3));
            break;
        case 8:
            Rules(frame, n, kFontFoot.Rows(PressIn(Xy(205, 328, 377, 396), MethodNext(1)), 3));
            break;
        case 9:
            Rules(frame, n,
                {
                    PressIn(Xy(205, 328, 407, 422), MethodNext(1)),
                    PressOutside(Xy(205, 328, 407, 422), ShowStep(8)),
                    kFontFoot.Ok(ShowStep(3)),
                    kFontFoot.Cancel(ShowStep(3)),
                });
            break;
        case 10:
            Rules(frame, n, kFontFoot.Rows(kFontFoot.BlinkingOk(MethodNext(1)), 3, false));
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

STUDIO_QUESTION(1627, CTM1627);

} // namespace ctm1627
