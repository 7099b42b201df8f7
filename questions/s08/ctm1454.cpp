#include "questions/s08/control_panel_rows.h"

// The language bar's 设置(&E), the settings button of Text Services and Input Languages, the second
// option of its sub-dialog, then OK twice. Cancel, OK before the change and the close boxes go back; the
// settings button on the last step opens the sub-dialog again, without marking that step's OK as done.
// These hot-spots are drawn unclipped.
class CTM1454 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box closeBox = Xy(456, 476, 91, 112);
        const HotSpotAt settings = Unclipped({ 218, 455, "btn_set" });
        const HotSpotAt ok = Unclipped({ 237, 537, "btn_ok" });
        const HotSpotAt cancel = Unclipped({ 318, 537, "btn_qx" });
        switch (n) {
        case 1: // the language bar's menu opens above and to the left of the pointer
            Rules(frame, n,
                { RightMenuIn(Xy(640, 679, 571, 594), 152, kMenuAboveLeft, 32836 /* 设置(&E) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking(settings), MethodTo(1, 3)),
                    ClickOn(ok, ShowStep(1)),
                    ClickOn(cancel, ShowStep(1)),
                    PressIn(closeBox, ShowStep(1)),
                });
            break;
        case 3: { // OK with the first option still chosen does nothing; the options carry no caption
            CButtonEx* first = RadioButton(frame, { 90, 173, 106, 186 }, { .checked = true, .caption = "" });
            CButtonEx* second = RadioButton(frame, { 256, 173, 272, 186 }, { .caption = "" });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Blinking(Unclipped({ 172, 355, "btn_ok" })),
                        .when = { { first, Gate::Unchecked }, { second, Gate::Checked } },
                        .lead = MethodNext(1) },
                    ClickOn(Unclipped({ 262, 355, "btn_qx" }), ShowStep(2)),
                    PressIn(Xy(427, 447, 120, 140), ShowStep(2)),
                });
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(ok), MethodTo(1, 5)),
                    ClickOn(cancel, ShowStep(1)),
                    ClickOn(settings, ShowStep(3)), // reopens the sub-dialog: OK's line is not done by it
                    PressIn(closeBox, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1454, CTM1454);
