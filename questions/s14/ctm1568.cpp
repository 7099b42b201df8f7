// A printer's properties: the folder opened by a double-click, the printer selected and its Properties
// opened (its context menu or the task pane's link), the Advanced tab, the third box ticked, the Device
// Settings tab, the output protocol "二进制", then the two timeouts 20 and 60 set with their spin buttons.
//
// Steps 4 to 10 close the dialog on any of its foot's buttons; from step 8 on the tree's rows above lead
// back to the step that opened them.
#include "questions/s14/accessories_two.h"

namespace ctm1568 {

constexpr DialogFoot kFoot { { 254, 454, "btn_ok" }, { 335, 454, "btn_qx" }, { 416, 454, "btn_app" } };
const Box kClose = Xy(473, 493, 63, 83);
const Box kTimeoutRow = Xy(110, 210, 399, 414);

// The dialog's foot (OK, Cancel and, from the Advanced tab's page on, Apply) and its close box: back to the
// folder without a method.
std::vector<Rule> ClosingFoot(bool apply)
{
    std::vector<Rule> rows { kFoot.Ok(ShowStep(3)), kFoot.Cancel(ShowStep(3)), PressIn(kClose, ShowStep(3)) };
    if (apply)
        rows.push_back(kFoot.Apply(ShowStep(3)));
    return rows;
}

// The tree's rows that lead back from step n: the protocol's row from step 8 on, its list's row from 9 on.
std::vector<Rule> TreeRowsBack(int n)
{
    std::vector<Rule> rows { PressIn(Xy(129, 260, 167, 181), ShowStep(7)) };
    if (n >= 9)
        rows.push_back(PressIn(Xy(109, 176, 272, 290), ShowStep(8)));
    return rows;
}

std::vector<Rule> Join(std::vector<Rule> rows, std::vector<Rule> more)
{
    for (Rule& row : more)
        rows.push_back(std::move(row));
    return rows;
}

// A timeout's field with its spin button at its right; the spin's position follows what is typed.
CSpinButtonCtrlEx* TimeoutSpin(CFrame* frame, RECT field, int pos)
{
    return Spin(frame, { field.right + 1, field.top, field.right + 16, field.bottom },
        Edit(frame, field, { .style = kEditPlain }), { .min = 0, .max = 2000, .pos = pos });
}

class CTM1568 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(517, 578, 129, 191), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(393, 492, 128, 178), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    RightMenuIn(Xy(395, 497, 130, 177), 186, kMenuBelow, 32876 /* 属性(&R) */, MethodNext(1)),
                    PressIn(Xy(24, 134, 318, 337), MethodNext(2)),
                });
            break;
        case 4:
            Rules(frame, n, Join({ ClickOn(Blinking({ 199, 95, "btn_gaoji" }), MethodNext(1)) }, ClosingFoot(false)));
            break;
        case 5:
            Rules(frame, n, Join({ PressIn(Xy(65, 162, 123, 140), MethodNext(1)) }, ClosingFoot(false)));
            break;
        case 6: { // the boxes are read by the Device Settings tab; a wrong set closes the dialog
            const std::vector<Gate> ticks {
                { CheckBox(frame, { 68, 330, 80, 342 }), Gate::Unchecked },
                { CheckBox(frame, { 68, 349, 80, 361 }, { .checked = true }), Gate::Checked },
                { CheckBox(frame, { 68, 369, 80, 381 }), Gate::Checked },
                { CheckBox(frame, { 68, 389, 79, 400 }, { .checked = true }), Gate::Checked },
            };
            Rules(frame, n,
                Join(
                    {
                        GatedClickOn(Blinking({ 307, 95, "btn_sbsz" }), ticks, MethodNext(1)),
                        Otherwise(ClickOn({ 307, 95, "btn_sbsz" }, ShowStep(3))),
                        PressIn(Xy(65, 161, 142, 159), ShowStep(5)),
                    },
                    ClosingFoot(true)));
            break;
        }
        case 7:
            Rules(frame, n, Join({ PressIn(Xy(112, 206, 272, 290), MethodNext(1)) }, ClosingFoot(true)));
            break;
        case 8: {
            CComboBox_Ex* protocol
                = Combo(frame, { 181, 273, 244, 350 }, { .items = { "ASCII", "TBCP", "二进制" }, .selected = 0 });
            Rules(
                frame, n, Join(Join({ SelectionTo(protocol, 2, MethodNext(1)) }, TreeRowsBack(n)), ClosingFoot(true)));
            break;
        }
        case 9:
            Rules(frame, n,
                Join(Join({ PressIn(Xy(111, 199, 381, 396), MethodNext(1)) }, TreeRowsBack(n)), ClosingFoot(true)));
            break;
        case 10: { // the job timeout is read when the next row is clicked
            CSpinButtonCtrlEx* timeout = TimeoutSpin(frame, { 182, 382, 231, 397 }, 0);
            Rules(frame, n,
                Join(Join({ { .on = On::Press,
                              .area = { kTimeoutRow },
                              .when = { { timeout, Gate::PosIs, 20 } },
                              .lead = MethodNext(1) } },
                         TreeRowsBack(n)),
                    ClosingFoot(true)));
            break;
        }
        case 11: {
            CSpinButtonCtrlEx* wait = TimeoutSpin(frame, { 182, 400, 231, 415 }, 300);
            const std::vector<Gate> sixty { { wait, Gate::PosIs, 60 } };
            Rules(frame, n,
                Join(Join({ PressIn(kTimeoutRow, ShowStep(10)) }, TreeRowsBack(n)),
                    {
                        kFoot.BlinkingOk(MethodNext(1), sixty),
                        kFoot.Apply(MethodNext(1), sixty),
                        kFoot.Cancel(ShowStep(3)),
                        PressIn(kClose, ShowStep(3)),
                    }));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1568, CTM1568);

} // namespace ctm1568
