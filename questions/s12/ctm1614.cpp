// A drive opened in Explorer from its context menu, a folder's properties (File menu or context menu), the
// Customize page, Choose Picture, a picture found in the open dialog and opened, then OK or Apply and the
// folder opened. The open dialog's Cancel and close box go back to the properties, its Open button back to
// the dialog's first screen.
#include "questions/s12/folder_steps.h"

namespace ctm1614 {

// The folder's properties, whose OK, Cancel and close box go back to the folder window (their close box a
// pixel to the right once the picture is chosen, with Apply shown).
constexpr DialogFoot kPropertiesFoot { { 555, 537, "btn_ok" }, { 636, 537, "btn_qx" }, {}, Xy(774, 794, 121, 141) };
constexpr DialogFoot kChosenFoot { { 555, 537, "btn_ok" }, { 636, 537, "btn_qx" }, { 717, 537, "btn_app" },
    Xy(775, 795, 121, 141) };
// The open dialog, Open in OK's place; it stands 6 pixels lower from its third screen on.
constexpr DialogFoot kOpenFoot { { 716, 503, "btn_open" }, { 716, 530, "btn_qx1" }, {}, Xy(773, 793, 151, 172) };
constexpr DialogFoot kOpenLowerFoot { { 718, 509, "btn_open" }, { 718, 536, "btn_qx1" }, {}, Xy(775, 795, 157, 178) };

// The open dialog's Cancel and close box on step n, back to the properties, and its Open button, back to
// the dialog's first screen unless the step's rows give it a way of their own.
std::vector<Rule> OnOpenDialog(int n, std::vector<Rule> rows, bool ownOpen = false)
{
    const DialogFoot& foot = n >= 10 ? kOpenLowerFoot : kOpenFoot;
    if (!ownOpen)
        rows.push_back(foot.Ok(ShowStep(8)));
    Append(rows, { foot.Cancel(ShowStep(7)), foot.Close(ShowStep(7)) });
    return rows;
}

class CTM1614 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightClickIn(
                    Xy(13, 67, 82, 134), MenuChoice { 240, { 33496 /* 资源管理器(&X) */ } }, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(39, 142, 218, 236), MethodTo(1, 4)), PressIn(Xy(53, 738, 90, 110), MethodNext(2)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(71, 187, 174, 196), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(567, 642, 179, 218), MethodNext(1)) });
            break;
        case 5: {
            CMenu_FolderMain* bar = FolderBar(frame, n, 1, 28);
            frame->LayoutChildren();
            Rules(
                frame, n, PropertiesTwoWays(bar, Xy(568, 646, 178, 219), MenuChoice { 209, { 32876 /* 属性(&R) */ } }));
            break;
        }
        case 6:
            Rules(frame, n, kPropertiesFoot.Rows(ClickOn(Blinking({ 540, 153, "btn_zdy" }), MethodTo(1, 7)), 5));
            break;
        case 7:
            Rules(frame, n, kPropertiesFoot.Rows(ClickOn(Blinking({ 468, 365, "btn_select" }), MethodTo(1, 8)), 5));
            break;
        case 8:
            Rules(frame, n,
                OnOpenDialog(n,
                    { PressIn(Xy(340, 600, 183, 203), MethodTo(1, 9)),
                        PressIn(Xy(250, 330, 384, 438), MethodTo(2, 10)) }));
            break;
        case 9:
            Rules(frame, n, OnOpenDialog(n, { PressIn(Xy(362, 466, 330, 352), MethodTo(1, 11)) }));
            break;
        case 10:
            Rules(frame, n, OnOpenDialog(n, { DoubleClickIn(Xy(342, 443, 268, 286), MethodNext(1)) }));
            break;
        case 11:
            Rules(frame, n,
                OnOpenDialog(n,
                    { PressIn(Xy(342, 437, 402, 424), MethodNext(1)),
                        DoubleClickIn(Xy(342, 435, 403, 425), MethodTo(2, 13)) }),
                StepOptions { .doubleClickMode = true });
            break;
        case 12:
            Rules(frame, n,
                OnOpenDialog(n,
                    { kOpenLowerFoot.BlinkingOk(MethodTo(1, 13)),
                        DoubleClickIn(Xy(342, 438, 403, 425), MethodNext(2)) },
                    true),
                StepOptions { .doubleClickMode = true });
            break;
        case 13:
            Rules(frame, n,
                {
                    kChosenFoot.BlinkingOk(MethodTo(1, 14)),
                    kChosenFoot.Apply(MethodTo(1, 14)),
                    kChosenFoot.Cancel(ShowStep(5)),
                    kChosenFoot.Close(ShowStep(5)),
                });
            break;
        case 14:
            Rules(frame, n,
                { DoubleClickIn(Xy(568, 644, 178, 219), MethodNext(1)), PressIn(Xy(57, 108, 237, 253), MethodNext(2)) },
                StepOptions { .doubleClickMode = true });
            break;
        }
    }
};

STUDIO_QUESTION(1614, CTM1614);

} // namespace ctm1614
