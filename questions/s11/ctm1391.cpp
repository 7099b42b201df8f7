// Add an item to the classic Start menu: properties from the Start button, the classic option and its
// Customize, Add, the wizard's browse dialog with two clicks and OK, Next, a folder, Next, Finish, then the
// customise and properties dialogs confirmed.

#include "questions/s11/classic_start_menu.h"

namespace {

constexpr HotSpotAt kOk2 { 190, 534, "btn_ok2" };
constexpr HotSpotAt kBrowse { 379, 261, "btn_liunan" };
constexpr HotSpotAt kWizardCancel { 380, 434, "btn_qx" };
constexpr HotSpotAt kNext { 294, 434, "btn_next" };
constexpr HotSpotAt kBack { 220, 434, "btn_up" };
constexpr HotSpotAt kBrowseOk { 389, 409, "btn_ok2" };
constexpr HotSpotAt kBrowseCancel { 471, 409, "btn_cancel" };
constexpr Box kWizardClose = Xy(439, 460, 165, 185);

class CTM1391 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ClassicStartButton(Xy(1, 96, 570, 596)));
            break;
        case 2:
            Rules(frame, n, ClassicOptionStep({ 242, 537, "btn_qx" }, Xy(377, 398, 121, 141)));
            break;
        case 3: { // a press anywhere else on the dialog goes back to the option
            std::vector<Rule> rows
                = ClassicCustomizeStep({ 241, 537, "btn_qx" }, { 322, 537, "btn_app" }, Xy(377, 398, 121, 141));
            rows.push_back(Otherwise({ .on = On::Press, .lead = ShowStep(2) }));
            Rules(frame, n, rows);
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 252, 203, "btn_add" }), MethodNext(1)),
                    ClickOn(kOk2, ShowStep(3)),
                    ClickOn({ 273, 534, "btn_cancel" }, ShowStep(3)),
                    PressIn(Xy(330, 352, 149, 170), ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kBrowse), MethodNext(1)),
                    ClickOn(kWizardCancel, ShowStep(4)),
                    PressIn(Xy(535, 557, 129, 149), ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    PressIn(Xy(281, 350, 229, 248), MethodNext(1)),
                    ClickOn(kBrowseCancel, ShowStep(5)),
                    PressIn(Xy(535, 557, 129, 149), ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    PressIn(Xy(298, 372, 283, 299), MethodNext(1)),
                    ClickOn(kBrowseOk, ShowStep(5)),
                    ClickOn(kBrowseCancel, ShowStep(5)),
                    PressIn(Xy(535, 557, 129, 149), ShowStep(4)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kBrowseOk), MethodNext(1)),
                    ClickOn(kBrowseCancel, ShowStep(5)),
                    PressIn(kWizardClose, ShowStep(4)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kNext), MethodNext(1)),
                    ClickOn(kWizardCancel, ShowStep(4)),
                    ClickOn(kBrowse, ShowStep(6)),
                    PressIn(kWizardClose, ShowStep(4)),
                });
            break;
        case 10: // Next before the folder is picked goes back to the customise dialog
            Rules(frame, n,
                {
                    PressIn(Xy(232, 282, 278, 299), MethodNext(1)),
                    ClickOn(kNext, ShowStep(4)),
                    ClickOn(kWizardCancel, ShowStep(4)),
                    ClickOn(kBack, ShowStep(9)),
                    PressIn(kWizardClose, ShowStep(4)),
                });
            break;
        case 11:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kNext), MethodNext(1)),
                    ClickOn(kWizardCancel, ShowStep(4)),
                    ClickOn(kBack, ShowStep(10)),
                    PressIn(kWizardClose, ShowStep(4)),
                    Otherwise({ .on = On::Press, .lead = ShowStep(10) }),
                });
            break;
        case 12:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 294, 434, "btn_finish" }), MethodNext(1)),
                    ClickOn(kWizardCancel, ShowStep(4)),
                    ClickOn(kBack, ShowStep(11)),
                    PressIn(kWizardClose, ShowStep(4)),
                });
            break;
        case 13:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOk2), MethodNext(1)),
                    ClickOn({ 272, 534, "btn_cancel" }, ShowStep(3)),
                    PressIn(Xy(330, 350, 149, 169), ShowStep(3)),
                });
            break;
        case 14:
            Rules(frame, n, ClassicConfirmStep({ 241, 537, "btn_qx" }, { 322, 537, "btn_app" }, 4));
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1391, CTM1391);
