#include "questions/s08/control_panel_rows.h"

// A Windows component added from the Control Panel: Add or Remove Programs, Add/Remove Windows
// Components, the component list scrolled, a component and its Details, a sub-component and its Details,
// an item ticked, OK, OK, Next and Finish. Back, and Next where it has no use, do nothing; Cancel, the
// close boxes and a click beside the selected row go back.
namespace ctm1423 {

// The component's Details, and the sub-component's on top of it.
const DialogFoot kComponentFoot {
    .ok = { 307, 439, "btn_ok1" }, .cancel = { 412, 439, "btn_qx1" }, .close = Xy(492, 512, 121, 141)
};
const DialogFoot kSubFoot {
    .ok = { 310, 468, "btn_ok1" }, .cancel = { 415, 468, "btn_qx1" }, .close = Xy(492, 512, 121, 141)
};

class CTM1423 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box wizardClose = Xy(543, 563, 92, 112);
        const Rule back = ShownOnly({ 322, 441, "btn_up" });
        const Rule idleNext = ShownOnly({ 397, 441, "btn_next" });
        const Rule wizardCancel = ClickOn({ 482, 441, "btn_qx" }, ShowStep(2));
        switch (n) {
        case 1: // Add or Remove Programs
            Rules(frame, n, { PressIn(Xy(231, 370, 297, 347), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 7, 240, "btn_zhujian" }), MethodNext(1)) });
            break;
        case 3: { // the first scroll that reaches 2 leads on
            CScrollBarEx* list = ScrollBar(frame, { 503, 272, 520, 348 }, { .max = 3 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = list,
                        .when = { { list, Gate::PosAtLeast, 2 } },
                        .lead = MethodTo(1, 4) },
                    back,
                    idleNext,
                    wizardCancel,
                    PressIn(wizardClose, ShowStep(2)),
                });
            break;
        }
        case 4: // the component
            Rules(frame, n,
                { PressIn(Xy(113, 500, 305, 325), MethodNext(1)), back, idleNext, wizardCancel,
                    PressIn(wizardClose, ShowStep(2)) });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 431, 392, "btn_xiangxi" }), MethodNext(1)),
                    back,
                    idleNext,
                    wizardCancel,
                    PressIn(wizardClose, ShowStep(2)),
                });
            break;
        case 6: // the component's Details: a sub-component
            Rules(frame, n, kComponentFoot.Rows(PressIn(Xy(82, 483, 222, 241), MethodNext(1)), 5));
            break;
        case 7:
            Rules(frame, n,
                kComponentFoot.Rows(
                    {
                        ClickOn(Blinking({ 412, 407, "btn_xiangxi" }), MethodNext(1)),
                        { .on = On::Press,
                            .area = { Xy(85, 485, 205, 320) },
                            .except = Xy(85, 485, 224, 241),
                            .lead = ShowStep(6) },
                    },
                    5));
            break;
        case 8: // the sub-component's Details: an item ticked
            Rules(frame, n, kSubFoot.Rows(PressIn(Xy(89, 104, 290, 307), MethodNext(1)), 7));
            break;
        case 9:
            Rules(frame, n,
                kSubFoot.Rows(
                    {
                        kSubFoot.BlinkingOk(MethodNext(1)),
                        { .on = On::Press,
                            .area = { Xy(83, 485, 205, 320) },
                            .except = Xy(85, 485, 224, 241),
                            .lead = ShowStep(8) },
                    },
                    7, false));
            break;
        case 10:
            Rules(frame, n, kComponentFoot.Rows(kComponentFoot.BlinkingOk(MethodNext(1)), 5, false));
            break;
        case 11:
            Rules(frame, n,
                { ClickOn(Blinking({ 397, 441, "btn_next" }), MethodNext(1)), back, wizardCancel,
                    PressIn(wizardClose, ShowStep(2)) });
            break;
        case 12:
            Rules(frame, n, { ClickOn(Blinking({ 419, 470, "btn_finish" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1423, CTM1423);

} // namespace ctm1423
