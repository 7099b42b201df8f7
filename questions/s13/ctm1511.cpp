// A printer selected and its properties opened (from the task pane or its menu's "属性(&R)"), a page through
// its tab, the first of two options chosen before the next tab, a row, and the two spin fields set to 120
// and 700; OK or Apply confirms.
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1511 {

constexpr DialogFoot kPrinterFoot { { 254, 454, "btn_ok" }, { 335, 454, "btn_qx" }, { 416, 454, "btn_app" },
    Xy(473, 493, 63, 84) };
constexpr Box kValueRows = Xy(108, 361, 360, 398);

// The dialog's buttons and close box go back to the printers (step 2), Apply from step 4 on.
std::vector<Rule> BackToPrinters(bool apply, std::vector<Rule> rows)
{
    return apply ? kPrinterFoot.RowsWithApply(std::move(rows), 2) : kPrinterFoot.Rows(std::move(rows), 2);
}

// A value field: the edit with its spin button at the right, the number the spin holds read by the rows.
CSpinButtonCtrlEx* ValueField(CFrame* frame, int y, int spinWidth, int max, int pos)
{
    CEditEx* field = Edit(frame, { 290, y, 337, y + 15 }, { .style = kEditPlain });
    return Spin(frame, { 340, y, 340 + spinWidth, y + 15 }, field, { .min = 0, .max = max, .pos = pos });
}

class CTM1511 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(393, 492, 128, 179), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n,
                {
                    PressIn(Xy(24, 134, 310, 329), MethodNext(1)),
                    RightMenuIn(Xy(394, 496, 127, 178), 186, kMenuBelow, 32876 /* 属性(&R) */, MethodNext(2)),
                });
            break;
        case 3:
            UnclippedRules(
                frame, n, BackToPrinters(false, { ClickOn(Blinking({ 247, 95, "btn_ysgl" }), MethodNext(1)) }));
            break;
        case 4: { // the tab's pictures are named apart: zbsz at rest, sbsz under the pointer
            CButtonEx* first = RadioButton(frame, { 74, 180, 86, 193 });
            CButtonEx* second = RadioButton(frame, { 74, 210, 86, 223 }, { .checked = true });
            const HotSpotAt tab {
                .x = 308, .y = 95, .stem = "btn_zbsz", .blink = true, .out = "btn_zbsz_out.jpg", .in = "btn_sbsz_in.jpg"
            };
            UnclippedRules(frame, n,
                BackToPrinters(true,
                    { GatedClickOn(tab, { { first, Gate::Checked }, { second, Gate::Unchecked } }, MethodNext(1)) }));
            break;
        }
        case 5:
            UnclippedRules(frame, n, BackToPrinters(true, { PressIn(Xy(110, 332, 364, 380), MethodNext(1)) }));
            break;
        case 6: { // the next row counts with 120 in the field; a press beside the rows goes back to them
            CSpinButtonCtrlEx* value = ValueField(frame, 364, 14, 600, 100);
            UnclippedRules(frame, n,
                BackToPrinters(true,
                    {
                        { .on = On::Press,
                            .area = { Xy(109, 333, 381, 398) },
                            .when = { { value, Gate::PosIs, 120 } },
                            .lead = MethodNext(1) },
                        kPrinterFoot.Close(ShowStep(2)),
                        PressOutside(kValueRows, ShowStep(5)),
                    }),
                Matching::First);
            break;
        }
        case 7: { // OK and Apply read 700; the first row goes back to its field
            CSpinButtonCtrlEx* value = ValueField(frame, 382, 15, 1000, 600);
            const std::vector<Gate> seven { { value, Gate::PosIs, 700 } };
            UnclippedRules(frame, n,
                {
                    kPrinterFoot.BlinkingOk(MethodNext(1), seven),
                    kPrinterFoot.Apply(MethodNext(1), seven),
                    kPrinterFoot.Cancel(ShowStep(2)),
                    PressIn(Xy(109, 338, 362, 378), ShowStep(6)),
                    kPrinterFoot.Close(ShowStep(2)),
                    PressOutside(kValueRows, ShowStep(5)),
                },
                Matching::First);
            break;
        }
        }
    }
};

STUDIO_QUESTION(1511, CTM1511);

} // namespace ctm1511
