#include "questions/s08/control_panel_rows.h"

// A printer selected, its properties opened (its menu, or the task at the folder's left), a port chosen on
// the Ports page, the Advanced page's further box opened, two entries chosen there, then OK in both boxes.
// Cancel and the close boxes go back a box; a click on the entry chosen before goes back one step.
namespace ctm1430 {

// The printer's properties, and the further box of its Advanced page.
const DialogFoot kPrinterFoot { .ok = { 298, 512, "btn_ok" },
    .cancel = { 379, 512, "btn_qx" },
    .apply = { 460, 512, "btn_app" },
    .close = Xy(516, 537, 121, 141) };
const DialogFoot kFurtherFoot {
    .ok = { 331, 387, "btn_ok" }, .cancel = { 412, 387, "btn_qx" }, .close = Xy(473, 494, 163, 185)
};

class CTM1430 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the printer
            Rules(frame, n, { PressIn(Xy(380, 414, 113, 165), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    PrinterMenu(Xy(382, 414, 115, 169), 32788 /* 属性(&R) */, MethodNext(1)),
                    PressIn(Xy(22, 134, 295, 316), MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n, kPrinterFoot.Rows(ClickOn(Blinking({ 195, 153, "btn_duankou" }), MethodNext(1)), 2));
            break;
        case 4: // the Ports page
            Rules(frame, n, kPrinterFoot.Rows(PressIn(Xy(119, 244, 306, 318), MethodNext(1)), 2));
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 244, 153, "btn_gaoji" }), MethodNext(1)), kPrinterFoot.Ok(ShowStep(2)),
                    kPrinterFoot.Cancel(ShowStep(2)), kPrinterFoot.Apply(ShowStep(2)),
                    PressIn(Xy(516, 537, 121, 305), ShowStep(2)), // the close box and the strip below it
                    PressIn(Xy(121, 451, 289, 304), ShowStep(4)), // the port chosen before
                });
            break;
        case 6: // the Advanced page
            Rules(frame, n, kPrinterFoot.RowsWithApply(ClickOn(Blinking({ 260, 469, "btn_print" }), MethodNext(1)), 2));
            break;
        case 7: // the further box
            Rules(frame, n, kFurtherFoot.Rows(PressIn(Xy(120, 297, 262, 274), MethodNext(1)), 6));
            break;
        case 8:
            Rules(frame, n,
                {
                    PressIn(Xy(310, 483, 309, 323), MethodNext(1)),
                    kFurtherFoot.Ok(ShowStep(6)),
                    kFurtherFoot.Cancel(ShowStep(6)),
                    kFurtherFoot.Close(ShowStep(6)),
                    PressIn(Xy(120, 298, 275, 289), ShowStep(7)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    kFurtherFoot.BlinkingOk(MethodNext(1)),
                    kFurtherFoot.Cancel(ShowStep(6)),
                    PressIn(Xy(407, 427, 78, 98), ShowStep(6)),
                    PressIn(Xy(244, 419, 175, 186), ShowStep(8)),
                });
            break;
        case 10:
            Rules(frame, n,
                {
                    kPrinterFoot.BlinkingOk(MethodNext(1)),
                    kPrinterFoot.Apply(MethodNext(1)),
                    kPrinterFoot.Cancel(ShowStep(2)),
                    kPrinterFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1430, CTM1430);

} // namespace ctm1430
