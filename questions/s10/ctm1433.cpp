// Add a snap-in to a new console: Run from the Start menu, "MMC" typed (any case) and confirmed by OK or
// Enter, the console's File button and its Add/Remove Snap-in, Add, a snap-in chosen and added, the
// wizard finished, Close and OK. A wrong text goes back to the desktop.

#include "questions/kit/step_tables.h"
#include "questions/s10/run_dialog.h"

namespace ctm1433 {

constexpr DialogFoot kRunFoot {
    .ok = { 103, 535, "btn_ok1" }, .cancel = { 184, 535, "btn_qx1" }, .close = Xy(324, 344, 396, 416)
};
// Add/Remove Snap-in; the snap-in's wizard, whose foot has no OK.
constexpr DialogFoot kSnapInsFoot {
    .ok = { 311, 509, "btn_ok" }, .cancel = { 392, 509, "btn_qx" }, .close = Xy(449, 469, 79, 99)
};
constexpr DialogFoot kWizardFoot { .cancel = { 496, 534, "btn_qx" }, .close = Xy(557, 577, 115, 135) };
// Add Standalone Snap-in: its Add and Close.
constexpr HotSpotAt kAdd { 277, 440, "btn_add" };
constexpr HotSpotAt kClose { 361, 440, "btn_close" };
constexpr Box kAddClose = Xy(422, 442, 109, 129);

class CTM1433 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kRunItem, MethodNext(1)));
            break;
        case 2: {
            const Gate typed = TextGate(TableEdit(frame, { 75, 482, 317, 499 }, "", kEditText), { "MMC" }, Fold::Upper);
            Rules(frame, n, RunCommandRows(kRunFoot, typed));
            break;
        }
        case 3:
            Rules(frame, n,
                { MenuBelowHotSpot(Blinking({ 51, 91, "btn_file" }), Xy(50, 102, 90, 113), 282, { 51, 114 },
                    33063 /* 添加/删除管理单元 */, MethodTo(1, 4)) });
            break;
        case 4:
            Rules(frame, n, kSnapInsFoot.Rows(ClickOn(Blinking({ 85, 449, "btn_add" }), MethodNext(1)), 3));
            break;
        case 5: // Add does nothing before a snap-in is chosen
            Rules(frame, n,
                {
                    PressIn(Xy(78, 195, 196, 212), MethodNext(1)),
                    ShownOnly(kAdd),
                    ClickOn(kClose, ShowStep(4)),
                    PressIn(kAddClose, ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kAdd), MethodNext(1)),
                    ClickOn(kClose, ShowStep(4)),
                    PressIn(kAddClose, ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n, kWizardFoot.Rows(ClickOn(Blinking({ 411, 534, "btn_finish" }), MethodNext(1)), 6));
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kClose), MethodNext(1)),
                    ClickOn(kAdd, ShowStep(7)),
                    PressIn(kAddClose, ShowStep(4)),
                });
            break;
        case 9:
            Rules(frame, n, kSnapInsFoot.Rows(kSnapInsFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        }
    }
};

STUDIO_QUESTION(1433, CTM1433);

} // namespace ctm1433
