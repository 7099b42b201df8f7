// A music file's properties from its context menu, the Summary page, its title and comment filled in and
// confirmed; the comment's colon may be full-width or ASCII. Its dialog buttons are drawn without
// WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1541 {

constexpr DialogFoot kPropertiesFoot {
    .ok = Unclipped({ 214, 537, "btn_ok" }), .cancel = Unclipped({ 295, 537, "btn_qx" }), .close = Xy(433, 453, 98, 118)
};

class CTM1541 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(217, 341, 130, 173), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { ContextMenu(
                    { Xy(217, 341, 131, 178) }, 296, 33724 /* 播放(&P) */, 32788 /* 属性(&R) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n,
                kPropertiesFoot.Rows(ClickOn(Unclipped(Blinking({ 152, 130, "btn_zhaiyao" })), MethodNext(1)), 2));
            break;
        case 4: {
            CEditEx* title = Edit(frame, { 182, 161, 435, 177 }, { .text = "后来", .style = kEditPlain });
            CEditEx* comment = Edit(frame, { 182, 321, 416, 390 }, { .style = kEditPlain });
            Rules(frame, n,
                kPropertiesFoot.Rows(
                    kPropertiesFoot.BlinkingOk(
                        MethodNext(1), { Reads(title, "音乐"), TextGate(comment, { "来源：QQ音乐", "来源:QQ音乐" }) }),
                    2, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1541, CTM1541);

} // namespace ctm1541
