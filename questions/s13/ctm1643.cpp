// A management console: opened by a double-click, File > Add/Remove Snap-in (or Ctrl+M), Add, the list of
// snap-ins scrolled to its end, the snap-in chosen and added, its wizard finished, the list closed, and OK.
#include "questions/kit/kit.h"

namespace ctm1643 {

constexpr DialogFoot kSnapInsFoot { { 263, 447, "btn_ok" }, { 344, 447, "btn_qx" } };
constexpr HotSpotAt kAdd { 229, 378, "btn_add" };
constexpr HotSpotAt kClose { 313, 378, "btn_close" };
// The wizard Add opens: Finish in Next's place, and Cancel.
constexpr DialogFoot kWizardFoot { .cancel = { 469, 474, "btn_qx" }, .next = { 384, 474, "btn_finish" } };

class CTM1643 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(5, 75, 486, 538), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    MenuTitleAt({ 19, 28, "btn_file", true }, Xy(17, 72, 28, 49), 311, { 20, 50 }, 33063,
                        MethodTo(1, 3)), // 添加/删除管理单元(&M)...
                    KeyPress('M', kCtrl, MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 37, 387, "btn_add" }), MethodNext(1)),
                    kSnapInsFoot.Ok(ShowStep(2)),
                    kSnapInsFoot.Cancel(ShowStep(2)),
                    PressIn(Xy(401, 421, 17, 37), ShowStep(2)),
                });
            break;
        case 4: { // the list's end is the bar's highest position, which only its thumb reaches
            CScrollBarEx* bar = ScrollBar(frame, { 370, 100, 384, 274 }, { .max = 10, .pos = 0 });
            Rules(frame, n,
                {
                    PositionTo(bar, 10, MethodTo(1, 5)),
                    PressIn(Xy(374, 394, 47, 67), ShowStep(3)),
                    ClickOn(kAdd, ShowStep(3)),
                    ClickOn(kClose, ShowStep(3)),
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    ClickOn(kAdd, ShowStep(3)),
                    ClickOn(kClose, ShowStep(3)),
                    PressIn(Xy(34, 150, 236, 254), MethodNext(1)),
                });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kAdd), MethodNext(1)), ClickOn(kClose, ShowStep(3)) });
            break;
        case 7:
            Rules(frame, n, kWizardFoot.Rows(kWizardFoot.BlinkingNext(MethodNext(1)), 6));
            break;
        case 8: // Add shows but does nothing
            Rules(frame, n, { ClickOn(Blinking(kClose), MethodNext(1)), ShownOnly(kAdd) });
            break;
        case 9:
            Rules(frame, n, { kSnapInsFoot.BlinkingOk(MethodNext(1)), kSnapInsFoot.Cancel(ShowStep(2)) });
            break;
        }
    }
};

STUDIO_QUESTION(1643, CTM1643);

} // namespace ctm1643
