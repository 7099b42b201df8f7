// WordPad: open a file of any type (File > Open, the toolbar's Open or Ctrl+O; the type "全部文档 (*.*)"), an
// object inserted (Insert's second item), three cells renamed ("东部" to "平均分", "西部" to "总分", "第一季度"
// to "语文"), and the document saved as "考试统计表.doc" in a location of the list.
//
// Step 12 has two ways on: Enter shows step 13, whose click outside the table leads on; the same click on
// step 12 with the text typed goes past step 13.
#include "questions/s14/accessories_two.h"

#include <iterator>

namespace ctm1517 {

const OpenDialog kOpen { { 598, 433, "btn_open1" }, { 598, 460, "btn_qx" }, Xy(655, 675, 81, 101), 1 };
const OpenDialog kSave { { 598, 433, "btn_save" }, { 598, 460, "btn_qx" }, Xy(655, 675, 81, 101), 14 };
constexpr DialogFoot kObjectFoot { { 513, 196, "btn_ok" }, { 513, 222, "btn_qx1" }, {}, Xy(697, 717, 162, 182) };

// A cell's text, read by Enter (method 1) or by a press the row describes (method 2).
Gate CellText(CFrame* frame, RECT cell, const char* text, const char* wanted)
{
    return TextGate(Edit(frame, cell, { .text = text, .style = kEditPlain }), { wanted });
}

class CTM1517 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 0, 26 }, { Wordpad::File, 2 }, MethodNext(1),
                    { ToolbarButton(30, 50, "btn_open", MethodNext(2), "打开"), KeyPress('O', kCtrl, MethodNext(3)) }));
            break;
        case 2: {
            CComboBox_Ex* types = Combo(frame, { 319, 461, 563, 568 },
                { .items = { std::begin(kWordpadFileTypesMsDoc), std::end(kWordpadFileTypesMsDoc) }, .selected = 2 });
            Rules(frame, n, OpenDialogStep(kOpen, SelectionTo(types, 6, MethodNext(1))));
            break;
        }
        case 3:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(224, 316, 296, 311), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(5, 796, 153, 549), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, WordpadMenuStep(frame, n, { 0, 26 }, { Wordpad::Insert, 2 }, MethodNext(1)));
            break;
        case 7:
            Rules(frame, n, kObjectFoot.Rows(kObjectFoot.BlinkingOk(MethodNext(1)), 6, false));
            break;
        case 8:
            Rules(frame, n, { DoubleClickIn(Xy(16, 71, 473, 488), MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n, { PressIn(Xy(71, 140, 440, 457), MethodNext(1)) });
            break;
        case 10: {
            const Gate cell = CellText(frame, { 74, 441, 138, 454 }, "东部", "平均分");
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { cell }, .lead = MethodNext(1) },
                    { .on = On::Press, .area = { Xy(15, 467, 405, 503) }, .when = { cell }, .lead = MethodNext(2) },
                });
            break;
        }
        case 11: {
            const Gate cell = CellText(frame, { 75, 458, 137, 470 }, "西部", "总分");
            Rules(frame, n,
                { { .on = On::Press, .area = { Xy(140, 209, 423, 438) }, .when = { cell }, .lead = MethodNext(1) } });
            break;
        }
        case 12: {
            const Gate cell = CellText(frame, { 143, 424, 205, 436 }, "第一季度", "语文");
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { cell }, .lead = MethodNext(1) },
                    { .on = On::Press, .except = Xy(10, 486, 375, 522), .when = { cell }, .lead = MethodTo(2, 14) },
                });
            break;
        }
        case 13:
            Rules(frame, n, { PressOutside(Xy(11, 485, 375, 523), MethodNext(1)) });
            break;
        case 14:
            Rules(frame, n, WordpadMenuStep(frame, n, { 0, 26 }, { Wordpad::File, 4 }, MethodNext(1)));
            break;
        case 15:
            Rules(frame, n, OpenDialogStep(kSave, PressIn(Xy(222, 481, 114, 134), MethodNext(1))));
            break;
        case 16: {
            // The dropped list, and the dialog's Save and Cancel beside it going back as on step 15.
            std::vector<Rule> rows
                = DroppedListStep(Xy(246, 335, 249, 262), kSave.closeBox, 14, Xy(246, 335, 249, 262), 15);
            rows.push_back(ClickOn(kSave.open, ShowStep(14)));
            rows.push_back(ClickOn(kSave.cancel, ShowStep(14)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 17: {
            CEditEx* name = Edit(frame, { 320, 434, 545, 450 }, { .text = "期末考试.doc", .style = kEditPlain });
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking(kSave.open), { TextGate(name, { "考试统计表.doc", "考试统计表" }) }, MethodNext(1)),
                    Otherwise(ClickOn(kSave.open, ShowStep(14))),
                    ClickOn(kSave.cancel, ShowStep(14)),
                    PressIn(kSave.closeBox, ShowStep(14)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1517, CTM1517);

} // namespace ctm1517
