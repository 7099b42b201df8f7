#include "questions/s08/control_panel_rows.h"

// A printer's properties from its menu, its printing preferences, 2 pages a sheet chosen, then OK in both
// boxes. Cancel (and OK before the change) go back one box.
namespace ctm1290 {

// The printer's properties, and its printing preferences.
constexpr DialogFoot kPrinterFoot { { 299, 512, "btn_ok" }, { 380, 512, "btn_qx" } };
constexpr DialogFoot kPreferencesFoot { { 242, 393, "btn_ok" }, { 323, 393, "btn_qx" }, { 404, 393, "btn_app" } };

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
            Rules(frame, n, kPrinterFoot.Rows(ClickOn(Blinking({ 231, 469, "btn_dysxx" }), MethodNext(1)), 1));
            break;
        case 3: { // the printing preferences
            CComboBox_Ex* pages
                = Combo(frame, { 135, 232, 199, 370 }, { .items = { "1", "2", "4", "8", "16" }, .selected = 0 });
            Rules(frame, n, kPreferencesFoot.Rows(SelectionTo(pages, 1, MethodNext(1)), 2));
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    kPreferencesFoot.BlinkingOk(MethodNext(1)),
                    kPreferencesFoot.Apply(MethodNext(1)),
                    kPreferencesFoot.Cancel(ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n, kPrinterFoot.Rows(kPrinterFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};
STUDIO_QUESTION(1290, CTM1290);

} // namespace ctm1290
