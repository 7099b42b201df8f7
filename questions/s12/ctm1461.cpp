// The program a file type opens with, the folder options already open: the File Types page, the list
// scrolled to its end and an entry chosen, Change, a program picked and confirmed, then Close. Its buttons
// are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1461 {

constexpr DialogFoot kOpenWithFoot { .ok = Unclipped({ 416, 487, "btn_ok1" }),
    .cancel = Unclipped({ 497, 487, "btn_qx1" }),
    .close = Xy(571, 592, 54, 74) };

class CTM1461 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 119, 49, "btn_wenjian" })), MethodTo(1, 2)) });
            break;
        case 2: {
            CScrollBarEx* types = ScrollBar(frame, { 352, 98, 369, 230 }, { .max = 10 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = types,
                    .when = { { types, Gate::PosIs, 10 } },
                    .lead = MethodTo(1, 3) } });
            break;
        }
        case 3:
            Rules(frame, n, { PressIn(Xy(36, 351, 169, 185), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 286, 291, "btn_change" })), MethodTo(1, 5)) });
            break;
        case 5:
            Rules(frame, n, kOpenWithFoot.Rows(PressIn(Xy(250, 401, 214, 232), MethodNext(1)), 4));
            break;
        case 6:
            Rules(frame, n, kOpenWithFoot.Rows(kOpenWithFoot.BlinkingOk(MethodTo(1, 7)), 4, false));
            break;
        case 7:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 149, 448, "btn_close" })), MethodTo(1, 8)) });
            break;
        }
    }
};

STUDIO_QUESTION(1461, CTM1461);

} // namespace ctm1461
