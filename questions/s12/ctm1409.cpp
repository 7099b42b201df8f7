// A folder's icon: the toolbar's Folders button, the folder selected, its properties from its context menu,
// the Customize page, Change Icon, an icon picked and confirmed, then OK or Apply. Its buttons are drawn
// without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1409 {

// The folder's Properties, and as they stand once the icon is changed; Change Icon as it opens, and with the
// icon picked.
constexpr DialogFoot kPropertiesFoot { .ok = Unclipped({ 345, 537, "btn_ok" }),
    .cancel = Unclipped({ 426, 537, "btn_qx" }),
    .close = Xy(536, 584, 121, 141) };
constexpr DialogFoot kChangedFoot { .ok = Unclipped({ 338, 537, "btn_ok" }),
    .cancel = Unclipped({ 419, 537, "btn_qx" }),
    .apply = Unclipped({ 500, 537, "btn_app" }),
    .close = Xy(556, 577, 121, 141) };
constexpr DialogFoot kIconFoot { .ok = Unclipped({ 412, 526, "btn_ok2" }),
    .cancel = Unclipped({ 493, 526, "btn_qx1" }),
    .close = Xy(556, 576, 210, 230) };
constexpr DialogFoot kIconPickedFoot { .ok = Unclipped({ 405, 526, "btn_ok2" }),
    .cancel = Unclipped({ 486, 526, "btn_qx1" }),
    .close = Xy(548, 569, 210, 230) };

class CTM1409 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 236, 51, "btn_file" })), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(206, 251, 302, 318), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { RightClickIn({ Xy(206, 258, 301, 321), Xy(57, 104, 407, 423) },
                    MenuChoice { 269, { 32788 /* 属性(&R) */ } }, MethodTo(1, 4)) });
            break;
        case 4:
            Rules(frame, n,
                kPropertiesFoot.Rows(ClickOn(Unclipped(Blinking({ 330, 153, "btn_dingyi" })), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n,
                kPropertiesFoot.Rows(ClickOn(Unclipped(Blinking({ 258, 488, "btn_change" })), MethodNext(1)), 3));
            break;
        case 6:
            Rules(frame, n, kIconFoot.Rows(PressIn(Xy(446, 482, 449, 480), MethodNext(1)), 5)); // the icon
            break;
        case 7:
            Rules(frame, n, kIconPickedFoot.Rows(kIconPickedFoot.BlinkingOk(MethodNext(1)), 5, false));
            break;
        case 8:
            Rules(frame, n, OkAndApplyConfirm(kChangedFoot, 3));
            break;
        }
    }
};

STUDIO_QUESTION(1409, CTM1409);

} // namespace ctm1409
