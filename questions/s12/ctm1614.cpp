// A drive opened in Explorer from its context menu, a folder's properties (File menu or context menu), the
// Customize page, Choose Picture, a picture found in the open dialog and opened, then OK or Apply and the
// folder opened. The open dialog's Cancel and close box go back to the properties, its Open button back to
// the dialog's first screen.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kPropertiesClose = Xy(774, 794, 121, 141);

// The properties' OK and Cancel and its close box, back to the folder window.
std::vector<Rule> OnProperties(std::vector<Rule> rows)
{
    Append(rows,
        { ClickOn({ 555, 537, "btn_ok" }, ShowStep(5)), ClickOn({ 636, 537, "btn_qx" }, ShowStep(5)),
            PressIn(kPropertiesClose, ShowStep(5)) });
    return rows;
}

// The open dialog's Cancel and close box on step n, back to the properties, and its Open button, back to
// the dialog's first screen unless the step's rows give it a way of their own. The dialog stands 6 pixels
// lower from its third screen on.
std::vector<Rule> OnOpenDialog(int n, std::vector<Rule> rows, bool ownOpen = false)
{
    const int low = n >= 10 ? 6 : 0;
    const int x = n >= 10 ? 718 : 716;
    if (!ownOpen)
        rows.push_back(ClickOn({ x, 503 + low, "btn_open" }, ShowStep(8)));
    Append(rows,
        { ClickOn({ x, 530 + low, "btn_qx1" }, ShowStep(7)),
            PressIn(n >= 10 ? Xy(775, 795, 157, 178) : Xy(773, 793, 151, 172), ShowStep(7)) });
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
            Rules(frame, n, OnProperties({ ClickOn(Blinking({ 540, 153, "btn_zdy" }), MethodTo(1, 7)) }));
            break;
        case 7:
            Rules(frame, n, OnProperties({ ClickOn(Blinking({ 468, 365, "btn_select" }), MethodTo(1, 8)) }));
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
                    { ClickOn(Blinking({ 718, 509, "btn_open" }), MethodTo(1, 13)),
                        DoubleClickIn(Xy(342, 438, 403, 425), MethodNext(2)) },
                    true),
                StepOptions { .doubleClickMode = true });
            break;
        case 13:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 555, 537, "btn_ok" }), MethodTo(1, 14)),
                    ClickOn({ 717, 537, "btn_app" }, MethodTo(1, 14)),
                    ClickOn({ 636, 537, "btn_qx" }, ShowStep(5)),
                    PressIn(Xy(775, 795, 121, 141), ShowStep(5)),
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

} // namespace

STUDIO_QUESTION(1614, CTM1614);
