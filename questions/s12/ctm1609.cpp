// A folder's properties (File menu or context menu): two boxes ticked, the Customize page, Change and a
// picture scrolled to and picked, OK, then OK or Apply and the first choice of the confirmation. Any
// scroll of the pictures moves on; only the one that leaves them at their second place counts as done.
// Every button that does not lead on goes back to the window or dialog it came from.
#include "questions/s12/folder_steps.h"

namespace ctm1609 {

// The folder's properties, Change Icon on top of them, and the confirmation of the change.
const DialogFoot kPropertiesFoot { .ok = Unclipped({ 555, 537, "btn_ok1" }),
    .cancel = Unclipped({ 636, 537, "btn_cancel" }),
    .apply = Unclipped({ 717, 537, "btn_app" }),
    .close = Xy(774, 794, 121, 141) };
const DialogFoot kIconFoot { .ok = Unclipped({ 622, 526, "btn_ok" }),
    .cancel = Unclipped({ 703, 526, "btn_qx" }),
    .close = Xy(766, 786, 210, 230) };
const DialogFoot kConfirmFoot { .ok = Unclipped({ 631, 355, "btn_ok" }),
    .cancel = Unclipped({ 712, 355, "btn_qx" }),
    .close = Xy(774, 794, 150, 170) };

class CTM1609 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(341, 503, 572, 598), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(180, 339, 570, 596), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(361, 457, 326, 441), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Xy(216, 316, 124, 166), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(573, 674, 180, 222), MethodNext(1)) });
            break;
        case 6: {
            CMenu_FolderMain* bar = FolderBar(frame, n);
            frame->LayoutChildren();
            Rules(
                frame, n, PropertiesTwoWays(bar, Xy(572, 676, 182, 222), MenuChoice { 209, { 32876 /* 属性(&R) */ } }));
            break;
        }
        case 7: {
            CButtonEx* first = UncaptionedCheckBox(frame, { 530, 401, 542, 412 });
            CButtonEx* second = UncaptionedCheckBox(frame, { 530, 423, 542, 434 });
            Rules(frame, n,
                kPropertiesFoot.Rows(GatedClickOn(Unclipped(Blinking({ 540, 153, "btn_zdy" })),
                                         { Ticked(first), Ticked(second) }, MethodNext(1)),
                    6));
            break;
        }
        case 8:
            Rules(frame, n,
                kPropertiesFoot.RowsWithApply(ClickOn(Blinking({ 468, 488, "btn_geng" }), MethodTo(1, 9)), 6));
            break;
        case 9: {
            CScrollBarEx* icons
                = ScrollBar(frame, { 512, 493, 776, 509 }, { .max = 10, .pos = 1, .style = 0x50000002 });
            Rules(frame, n,
                kIconFoot.Rows(
                    {
                        // any scroll moves on: to the second place with the step done, elsewhere without it
                        PositionTo(icons, 2, MethodTo(1, 10)),
                        Otherwise({ .on = On::Change, .control = icons, .lead = ShowStep(10) }),
                    },
                    8));
            break;
        }
        case 10:
            Rules(frame, n, kIconFoot.Rows(PressIn(Xy(583, 623, 405, 443), MethodNext(1)), 8));
            break;
        case 11:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 622, 526, "btn_ok" }), MethodTo(1, 12)), // drawn clipped, unlike the foot's
                    kIconFoot.Cancel(ShowStep(8)),
                    kIconFoot.Close(ShowStep(8)),
                });
            break;
        case 12:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 555, 537, "btn_ok1" }), MethodTo(1, 13)), // drawn clipped, unlike the foot's
                    kPropertiesFoot.Cancel(ShowStep(6)),
                    kPropertiesFoot.Apply(MethodTo(1, 13)),
                    kPropertiesFoot.Close(ShowStep(6)),
                });
            break;
        case 13: {
            const auto apply = UncaptionedOptions(frame, { { 464, 292, 477, 304 }, { 464, 314, 477, 327 } }, 1);
            Rules(frame, n,
                kConfirmFoot.Rows(
                    {
                        kConfirmFoot.BlinkingOk(MethodNext(1), OnlyChosen(apply, 0)),
                        Otherwise(kConfirmFoot.Ok(ShowStep(12))),
                    },
                    12, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1609, CTM1609);

} // namespace ctm1609
