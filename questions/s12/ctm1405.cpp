// Open a file by its context menu or a double-click, choose a program in the dialog that follows, type the
// description "画图文件" and confirm. Its buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1405 {

constexpr DialogFoot kOpenWithFoot {
    .ok = Unclipped({ 416, 487, "btn_ok" }), .cancel = Unclipped({ 497, 487, "btn_qx" }), .close = Xy(571, 592, 54, 74)
};

class CTM1405 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(209, 294, 347, 368), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    RightClickIn(Xy(208, 298, 347, 368), MenuChoice { 269, { 32794 /* 打开(&O) */ } }, MethodNext(1)),
                    DoubleClickIn(Xy(208, 298, 347, 368), MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n, kOpenWithFoot.Rows(PressIn(Xy(230, 292, 284, 303), MethodNext(1)), 2));
            break;
        case 4: {
            // Cancel reads the description as OK does.
            const Gate described = Reads(Edit(frame, { 234, 346, 537, 364 }), "画图文件");
            Rules(frame, n,
                {
                    kOpenWithFoot.BlinkingOk(MethodNext(1), { described }),
                    Otherwise(kOpenWithFoot.Ok(ShowStep(2))),
                    GatedClickOn(kOpenWithFoot.cancel, { described }, MethodNext(1)),
                    Otherwise(kOpenWithFoot.Cancel(ShowStep(2))),
                    kOpenWithFoot.Close(ShowStep(2)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1405, CTM1405);

} // namespace ctm1405
