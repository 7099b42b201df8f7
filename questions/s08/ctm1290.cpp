#include "questions/s08/control_panel_rows.h"

// A printer's properties from its menu, its printing preferences, 2 pages a sheet chosen, then OK in both
// boxes. Cancel (and OK before the change) go back one box.
class CTM1290 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the printer
            Rules(frame, n, { PrinterMenu(Xy(399, 431, 149, 194), 32788 /* 属性(&R) */, MethodTo(1, 2)) });
            break;
        case 2: // the properties box
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 231, 469, "btn_dysxx" }), MethodNext(1)),
                    ClickOn({ 299, 512, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 380, 512, "btn_qx" }, ShowStep(1)),
                });
            break;
        case 3: { // the printing preferences
            CComboBox_Ex* pages
                = Combo(frame, { 135, 232, 199, 370 }, { .items = { "1", "2", "4", "8", "16" }, .selected = 0 });
            Rules(frame, n,
                {
                    SelectionTo(pages, 1, MethodNext(1)),
                    ClickOn({ 242, 393, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 323, 393, "btn_qx" }, ShowStep(2)),
                });
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 242, 393, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 404, 393, "btn_app" }, MethodNext(1)),
                    ClickOn({ 323, 393, "btn_qx" }, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 299, 512, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 380, 512, "btn_qx" }, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1290, CTM1290);
