#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1424 {

// A program's installed features changed: the program selected, Change, Next with the first option, the
// box ticked and Update, then a feature expanded, 从本机运行 chosen in its menu, Update, OK, and the last
// window closed. Cancel, Update with the box clear and the close box go back to Change.

// The program's setup window: its Cancel and close box.
constexpr DialogFoot kSetupFoot { .cancel = { 563, 478, "btn_qx" }, .close = Xy(632, 652, 65, 85) };

class CTM1424 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const std::vector<Rule> featureWays = {
            kSetupFoot.Cancel(ShowStep(2)),
            ClickOn({ 563, 478, "btn_genxin" }, ShowStep(2)), // laid over Cancel, after it
            kSetupFoot.Close(ShowStep(2)),
            ClickOn({ 388, 478, "btn_up" }, ShowStep(4)),
        };
        std::vector<Rule> rows;
        switch (n) {
        case 1: // the program
            rows = { PressIn(Xy(93, 782, 186, 209), MethodNext(1)) };
            break;
        case 2:
            rows = { ClickOn(Blinking({ 689, 204, "btn_change" }), MethodNext(1)),
                ClickOn({ 738, 204, "btn_delete" }, ShowStep(1)) };
            break;
        case 3: {
            CButtonEx* modify = RadioButton(frame, { 239, 208, 252, 221 }, { .checked = true });
            CButtonEx* repair = RadioButton(frame, { 239, 274, 252, 287 });
            CButtonEx* remove = RadioButton(frame, { 239, 341, 252, 354 });
            rows = kSetupFoot.Rows(
                {
                    GatedClickOn(Blinking({ 470, 478, "btn_next1" }),
                        { { modify, Gate::Checked }, { repair, Gate::Unchecked }, { remove, Gate::Unchecked } },
                        MethodNext(1)),
                    Otherwise(ClickOn({ 470, 478, "btn_next1" }, ShowStep(2))),
                },
                2);
            break;
        }
        case 4: {
            CButtonEx* box = CheckBox(frame, { 186, 353, 196, 363 });
            rows = kSetupFoot.Rows(
                {
                    GatedClickOn(Blinking({ 470, 478, "btn_genxin" }), { { box, Gate::Checked } }, MethodNext(1)),
                    Otherwise(ClickOn({ 470, 478, "btn_genxin" }, ShowStep(2))),
                    ClickOn({ 388, 478, "btn_up" }, ShowStep(3)),
                },
                2);
            break;
        }
        case 5: // the feature's expander
            rows = { PressIn(Xy(234, 250, 230, 245), MethodNext(1)) };
            rows.insert(rows.end(), featureWays.begin(), featureWays.end());
            break;
        case 6: // the feature's menu opens one pixel below (296, 279) wherever its box was clicked
            rows = { { .on = On::Press,
                .area = { Xy(294, 329, 260, 280) },
                .menu = MenuChoice { 301, { 33997 /* 从本机运行 */ }, kMenuBelow, {}, POINT { 296, 280 } },
                .lead = MethodTo(1, 7) } };
            rows.insert(rows.end(), featureWays.begin(), featureWays.end());
            break;
        case 7:
            rows = kSetupFoot.Rows({ ClickOn(Blinking({ 470, 478, "btn_genxin" }), MethodNext(1)),
                                       ClickOn({ 388, 478, "btn_up" }, ShowStep(4)) },
                2);
            break;
        case 8:
            rows = { ClickOn(Blinking({ 361, 357, "btn_ok" }), MethodNext(1)), kSetupFoot.Close(ShowStep(2)) };
            break;
        case 9: // the last window's close box: on without a way done
            rows = { PressIn(Xy(577, 597, 183, 203), ShowStep(10)) };
            break;
        }
        if (!rows.empty())
            Rules(frame, n, rows);
    }
};
STUDIO_QUESTION(1424, CTM1424);

} // namespace ctm1424
