#include "questions/s08/control_panel_rows.h"

// A Windows component added from the Add or Remove Programs window: Add/Remove Windows Components, a
// component and its Details, the Details list scrolled, an item ticked, OK, Next and Finish. Back, and
// Next where it has no use, do nothing; Cancel, the close boxes and a click beside the selected row go
// back.
namespace ctm1425 {

// The component's Details.
const DialogFoot kDetailsFoot {
    .ok = { 329, 468, "btn_ok1" }, .cancel = { 434, 468, "btn_qx1" }, .close = Xy(513, 534, 150, 170)
};

class CTM1425 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 7, 240, "btn_zhujian" }), MethodNext(1)) });
            break;
        case 2: // the component
            Rules(frame, n,
                {
                    PressIn(Xy(71, 460, 232, 248), MethodNext(1)),
                    ShownOnly({ 278, 383, "btn_up" }),
                    ShownOnly({ 353, 383, "btn_next" }),
                    ClickOn({ 438, 383, "btn_qx" }, ShowStep(1)),
                    PressIn(Xy(499, 519, 34, 54), ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 453, 421, "btn_xiangxi" }), MethodNext(1)),
                    { .on = On::Press,
                        .area = { Xy(135, 525, 299, 379) },
                        .except = Xy(135, 525, 318, 337),
                        .lead = ShowStep(2) },
                    ShownOnly({ 344, 470, "btn_up" }),
                    ShownOnly({ 419, 470, "btn_next" }),
                    ClickOn({ 504, 470, "btn_qx" }, ShowStep(1)),
                    PressIn(Xy(565, 585, 121, 141), ShowStep(1)),
                });
            break;
        case 4: { // the Details list: a scroll to its bottom leads on
            CScrollBarEx* list = ScrollBar(frame, { 510, 236, 524, 347 }, { .max = 1 });
            Rules(frame, n,
                kDetailsFoot.Rows(Rule { .on = On::Change,
                                      .control = list,
                                      .when = { { list, Gate::PosIs, 1 } },
                                      .lead = MethodTo(1, 5) },
                    3));
            break;
        }
        case 5: { // a click that clears the box does nothing
            CButtonEx* item = CheckBox(frame, { 109, 330, 118, 337 });
            Rules(frame, n, kDetailsFoot.Rows(ClickLeavingChecked(item, MethodNext(1)), 3));
            break;
        }
        case 6:
            Rules(frame, n,
                {
                    kDetailsFoot.BlinkingOk(MethodNext(1)),
                    { .on = On::Press,
                        .area = { Xy(105, 508, 233, 349) },
                        .except = Xy(106, 508, 324, 343),
                        .lead = ShowStep(5) },
                    kDetailsFoot.Cancel(ShowStep(3)),
                    PressIn(Xy(514, 534, 150, 170), ShowStep(3)), // this close box starts a pixel further right
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 419, 470, "btn_next" }), MethodNext(1)),
                    ShownOnly({ 344, 470, "btn_up" }),
                    ClickOn({ 504, 470, "btn_qx" }, ShowStep(1)),
                    PressIn(Xy(565, 585, 121, 141), ShowStep(1)),
                });
            break;
        case 8:
            Rules(frame, n, { ClickOn(Blinking({ 419, 470, "btn_finish" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1425, CTM1425);

} // namespace ctm1425
