#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1454 {

// The language bar's 设置(&E), the settings button of Text Services and Input Languages, the second
// option of its sub-dialog, then OK twice. Cancel, OK before the change and the close boxes go back; the
// settings button on the last step opens the sub-dialog again, without marking that step's OK as done.
// These hot-spots are drawn unclipped.

constexpr DialogFoot kLanguagesFoot { Unclipped({ 237, 537, "btn_ok" }), Unclipped({ 318, 537, "btn_qx" }), {},
    Xy(456, 476, 91, 112) };
constexpr DialogFoot kSettingsFoot { Unclipped({ 172, 355, "btn_ok" }), Unclipped({ 262, 355, "btn_qx" }), {},
    Xy(427, 447, 120, 140) };

class CTM1454 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const HotSpotAt settings = Unclipped({ 218, 455, "btn_set" });
        switch (n) {
        case 1: // the language bar's menu opens above and to the left of the pointer
            Rules(frame, n,
                { RightMenuIn(Xy(640, 679, 571, 594), 152, kMenuAboveLeft, 32836 /* 设置(&E) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, kLanguagesFoot.Rows(ClickOn(Blinking(settings), MethodTo(1, 3)), 1));
            break;
        case 3: { // OK with the first option still chosen does nothing; the options carry no caption
            CButtonEx* first = RadioButton(frame, { 90, 173, 106, 186 }, { .checked = true, .caption = "" });
            CButtonEx* second = RadioButton(frame, { 256, 173, 272, 186 }, { .caption = "" });
            Rules(frame, n,
                kSettingsFoot.Rows(
                    kSettingsFoot.BlinkingOk(MethodNext(1), { { first, Gate::Unchecked }, { second, Gate::Checked } }),
                    2, false));
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    kLanguagesFoot.BlinkingOk(MethodTo(1, 5)),
                    kLanguagesFoot.Cancel(ShowStep(1)),
                    ClickOn(settings, ShowStep(3)), // reopens the sub-dialog: OK's line is not done by it
                    kLanguagesFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1454, CTM1454);

} // namespace ctm1454
