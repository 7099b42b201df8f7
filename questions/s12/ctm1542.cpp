// Add a language to a language list and move it up: the settings opened by a double-click, the list's
// dialog, Add, the language picked and confirmed, chosen and moved up, then OK twice. Every Cancel and
// close box goes back to the screen before its dialog.
#include "questions/s12/folder_steps.h"

namespace ctm1542 {

// The settings, the list's dialog and the dialog Add opens.
constexpr DialogFoot kSettingsFoot { { 208, 452, "btn_ok" }, { 289, 452, "btn_qx" }, {}, Xy(427, 447, 34, 54) };
constexpr DialogFoot kListFoot { { 199, 318, "btn_ok" }, { 283, 318, "btn_qx" }, {}, Xy(342, 363, 63, 83) };
constexpr DialogFoot kAddFoot { { 175, 365, "btn_ok" }, { 263, 365, "btn_qx" }, {}, Xy(325, 345, 92, 112) };

class CTM1542 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(212, 283, 128, 193), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kSettingsFoot.Rows(ClickOn(Blinking({ 236, 406, "btn_lang" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kListFoot.Rows(ClickOn(Blinking({ 283, 247, "btn_add" }), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kAddFoot.Rows(PressIn(Xy(44, 145, 168, 180), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n,
                {
                    kAddFoot.BlinkingOk(MethodNext(1)),
                    kAddFoot.Cancel(ShowStep(3)),
                    kAddFoot.Close(ShowStep(3)),
                    // elsewhere in the list: the chosen language is let go
                    { .on = On::Press,
                        .area = { Xy(42, 319, 144, 318) },
                        .except = Xy(42, 319, 168, 181),
                        .lead = ShowStep(4) },
                });
            break;
        case 6:
            Rules(frame, n, kListFoot.Rows(PressIn(Xy(41, 127, 176, 193), MethodNext(1)), 2));
            break;
        case 7:
            Rules(frame, n, kListFoot.Rows(ClickOn(Blinking({ 283, 166, "btn_moveup" }), MethodNext(1)), 2));
            break;
        case 8:
            Rules(frame, n, kListFoot.Rows(kListFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 9:
            Rules(frame, n, kSettingsFoot.Rows(kSettingsFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1542, CTM1542);

} // namespace ctm1542
