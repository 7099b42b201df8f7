#include "questions/s08/control_panel_rows.h"

// The screen saver 字幕: chosen on the Screen Saver page, its settings opened, HAPPY EVERYDAY! typed (any
// letter case, an ASCII or a full-width mark), its font dialog with four choices confirmed, then OK in
// the settings and on the page. Cancel and the close boxes go back to the box that opened the dialog.
// Where one click meets two of a step's tests (steps 9 and 10), the first decides.
namespace ctm1420 {

// Display Properties' page, and the screen saver's settings on top of it.
const DialogFoot kPageFoot { .ok = { 205, 481, "btn_ok" },
    .cancel = { 286, 481, "btn_qx" },
    .apply = { 367, 481, "btn_app" },
    .close = Xy(423, 444, 63, 83) };
const DialogFoot kSettingsFoot {
    .ok = { 404, 153, "btn_ok1" }, .cancel = { 404, 180, "btn_qx1" }, .close = Xy(497, 517, 116, 136)
};

class CTM1420 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box fontClose = Xy(493, 513, 226, 246);
        const Rule fontOk = ClickOn({ 433, 275, "btn_ok2" }, ShowStep(5));
        const Rule fontCancel = ClickOn({ 433, 299, "btn_qx2" }, ShowStep(5));
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(227, 298, 437, 470), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kPageFoot.Rows(ClickOn(Blinking({ 151, 95, "btn_pingmu" }), MethodNext(1)), 1));
            break;
        case 3: {
            CComboBox_Ex* saver = Combo(frame, { 77, 317, 250, 436 }, { .items = kScreenSavers, .selected = 1 });
            Rules(frame, n, kPageFoot.Rows(SelectionTo(saver, 11, MethodNext(1)), 1)); // 字幕
            break;
        }
        case 4:
            Rules(frame, n, kPageFoot.RowsWithApply(ClickOn(Blinking({ 256, 315, "btn_set" }), MethodNext(1)), 1));
            break;
        case 5: { // the settings
            CEditEx* text = Edit(frame, { 139, 222, 383, 236 }, { .text = "在此输入一些文字。" });
            Rules(frame, n,
                kSettingsFoot.Rows(
                    {
                        GatedClickOn(Blinking({ 404, 207, "btn_font" }),
                            { TextGate(text, { "HAPPY EVERYDAY!", "HAPPY EVERYDAY！" }, Fold::Upper) }, MethodNext(1)),
                        Otherwise(ClickOn({ 404, 207, "btn_font" }, ShowStep(4))),
                    },
                    4));
            break;
        }
        case 6: // the font dialog
            Rules(frame, n,
                { fontOk, fontCancel, PressIn(Xy(248, 358, 318, 330), MethodNext(1)),
                    PressIn(fontClose, ShowStep(5)) });
            break;
        case 7:
            Rules(frame, n,
                { fontOk, fontCancel, PressIn(Xy(370, 404, 330, 342), MethodNext(1)),
                    PressIn(fontClose, ShowStep(5)) });
            break;
        case 8:
            Rules(frame, n,
                { fontOk, fontCancel, PressIn(Xy(103, 230, 472, 495), MethodNext(1)),
                    PressIn(fontClose, ShowStep(5)) });
            break;
        case 9:
            Rules(frame, n,
                {
                    fontOk,
                    fontCancel,
                    PressIn(Xy(105, 226, 400, 415), MethodNext(1)),
                    PressIn(fontClose, ShowStep(5)),
                    PressOutside(Xy(106, 228, 402, 415), ShowStep(8)),
                },
                Matching::First);
            break;
        case 10:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 433, 275, "btn_ok2" }), MethodNext(1)),
                    fontCancel,
                    PressIn(fontClose, ShowStep(5)),
                    PressOutside(Xy(105, 227, 475, 494), ShowStep(8)),
                },
                Matching::First);
            break;
        case 11:
            Rules(frame, n, kSettingsFoot.Rows(kSettingsFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 12:
            Rules(frame, n, ConfirmRows(kPageFoot, ApplyRow::AfterOk));
            break;
        }
    }
};
STUDIO_QUESTION(1420, CTM1420);

} // namespace ctm1420
