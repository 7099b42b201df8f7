// WordPad: open a document after showing every document type, replace "北京大学" with "北大" throughout,
// and save the document as "北大.txt". The menu bar stands on steps 1, 5 and 10, each step's its own.

#include "questions/kit/accessory_steps.h"
#include "questions/kit/kit.h"

#include <iterator>

namespace ctm1310 {

const Box kOpenClose = Span("[577,597]", "[20,40]"); // the close box of the Open and Save As dialogs
const DialogFoot kOpenFoot { .ok = { 520, 387, "btn_open" }, .cancel = { 520, 414, "btn_qx" }, .close = kOpenClose };
const DialogFoot kSaveAsFoot { .ok = { 520, 372, "btn_keep" }, .cancel = { 520, 399, "btn_qx" }, .close = kOpenClose };
// Replace: no OK, its Cancel stands below Replace All.
const DialogFoot kReplaceFoot { .cancel = { 365, 290, "btn_qx1" }, .close = Span("[443,463]", "[182,202]") };

class CTM1310 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_Wordpad>(frame, n, 27, 59);
            bar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile02, { bar->m_pTitleFile }, MethodNext(1)),
                    ClickOn(Blinking({ 52, 82, "btn_open1" }), MethodNext(2)),
                    KeyPress('O', kCtrl, MethodNext(3)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2: { // the Open dialog: every document type
            CComboBox_Ex* types = Combo(frame, { 240, 414, 485, 540 },
                { .items = { std::begin(kWordpadFileTypesMsDoc), std::end(kWordpadFileTypesMsDoc) }, .selected = 2 });
            Rules(frame, n,
                kOpenFoot.Rows({ .on = On::Change,
                                   .control = types,
                                   .when = { { types, Gate::Selected, 6 } },
                                   .lead = MethodNext(1) },
                    1));
            break;
        }
        case 3: // the file
            Rules(frame, n, kOpenFoot.Rows(PressIn(Span("[148,232]", "[169,182]"), MethodNext(1)), 1));
            break;
        case 4:
            Rules(frame, n, kOpenFoot.Rows(kOpenFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        case 5: {
            auto* bar = StepMenuBar<CMenu_Wordpad>(frame, n, 27, 59);
            bar->BuildEditMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemEdit10, { bar->m_pTitleEdit }, MethodNext(1)),
                    KeyPress('H', kCtrl, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 6: { // the text to find, accepted as soon as it is typed whole
            CEditEx* find = Edit(frame, { 181, 218, 349, 233 });
            Rules(frame, n,
                kReplaceFoot.Rows({ .on = On::Change,
                                      .control = find,
                                      .when = { TextGate(find, { "北京大学" }) },
                                      .lead = MethodNext(1) },
                    5));
            break;
        }
        case 7: { // the replacement, then Replace All
            CEditEx* replacement = Edit(frame, { 182, 244, 348, 257 });
            Rules(frame, n,
                kReplaceFoot.Rows(GatedClickOn(Blinking({ 365, 264, "btn_replaceall" }),
                                      { TextGate(replacement, { "北大" }) }, MethodNext(1)),
                    5));
            break;
        }
        case 8: // the replacement is done
            Rules(frame, n,
                { ClickOn(Blinking({ 239, 293, "btn_ok" }), MethodNext(1)),
                    PressIn(Span("[365,385]", "[221,241]"), ShowStep(7)) });
            break;
        case 9: // the replace dialog closed
            Rules(frame, n,
                { ClickOn(Blinking({ 443, 182, "btn_close" }), MethodNext(1)), kReplaceFoot.Cancel(ShowStep(5)) });
            break;
        case 10: {
            auto* bar = StepMenuBar<CMenu_Wordpad>(frame, n, 27, 59);
            bar->BuildFileMenu();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItemFile04, { bar->m_pTitleFile }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        case 11: { // the new name
            CEditEx* name = Edit(frame, { 242, 373, 468, 389 }, { .text = "北京大学.txt" });
            Rules(frame, n,
                kSaveAsFoot.Rows(
                    kSaveAsFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "北大.txt", "北大" }, Fold::Lower) }), 10,
                    false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1310, CTM1310);

} // namespace ctm1310
