// Add an item to the classic Start menu with one click in the wizard's browse dialog: properties from the
// Start button, the classic option and its Customize, Add, browse, the program and OK, Next, a folder,
// Next, Finish, then the customise and properties dialogs confirmed.

#include "questions/s11/classic_start_menu.h"

namespace {

constexpr HotSpotAt kOk2 { 190, 534, "btn_ok2" };
constexpr HotSpotAt kBrowse { 379, 261, "btn_liunan" };
constexpr HotSpotAt kWizardCancel { 379, 434, "btn_cancel" };
constexpr HotSpotAt kNext { 294, 434, "btn_next" };
constexpr HotSpotAt kBack { 219, 435, "btn_up" };
constexpr Box kWizardClose = Xy(439, 460, 165, 186);

class CTM1392 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ClassicStartButton(Xy(1, 95, 570, 596)));
            break;
        case 2:
            Rules(frame, n, ClassicOptionStep({ 241, 538, "btn_qx" }, Xy(378, 399, 121, 141)));
            break;
        case 3: { // a press anywhere else on the dialog goes back to the option
            std::vector<Rule> rows
                = ClassicCustomizeStep({ 240, 537, "btn_qx" }, { 321, 537, "btn_app" }, Xy(378, 399, 121, 141));
            rows.push_back(Otherwise({ .on = On::Press, .lead = ShowStep(2) }));
            Rules(frame, n, rows);
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 250, 204, "btn_add" }), MethodNext(1)),
                    ClickOn(kOk2, ShowStep(3)),
                    ClickOn({ 271, 534, "btn_cancel" }, ShowStep(3)),
                    PressIn(Xy(330, 351, 149, 170), ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kBrowse), MethodNext(1)),
                    ClickOn({ 379, 435, "btn_qx" }, ShowStep(4)),
                    PressIn(Xy(439, 460, 165, 185), ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    PressIn(Xy(280, 371, 281, 301), MethodNext(1)),
                    ClickOn({ 468, 409, "btn_cancel" }, ShowStep(5)),
                    PressIn(Xy(536, 556, 130, 150), ShowStep(5)),
                });
            break;
        case 7: // any press on the dialog goes back to the wizard
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 389, 409, "btn_ok2" }), MethodNext(1)),
                    ClickOn({ 470, 410, "btn_cancel" }, ShowStep(5)),
                    { .on = On::Press, .lead = ShowStep(5) },
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kNext), MethodNext(1)),
                    ClickOn(kWizardCancel, ShowStep(5)),
                    ClickOn(kBrowse, ShowStep(6)),
                    PressIn(kWizardClose, ShowStep(4)),
                });
            break;
        case 9: // Next before the folder is picked goes back to the customise dialog
            Rules(frame, n,
                {
                    PressIn(Xy(176, 273, 217, 232), MethodNext(1)),
                    ClickOn(kNext, ShowStep(4)),
                    ClickOn(kWizardCancel, ShowStep(4)),
                    ClickOn(kBack, ShowStep(8)),
                    PressIn(kWizardClose, ShowStep(4)),
                });
            break;
        case 10:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kNext), MethodNext(1)),
                    ClickOn(kWizardCancel, ShowStep(4)),
                    ClickOn(kBack, ShowStep(9)),
                    PressIn(kWizardClose, ShowStep(4)),
                    Otherwise({ .on = On::Press, .lead = ShowStep(9) }),
                });
            break;
        case 11:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 294, 434, "btn_finish" }), MethodNext(1)),
                    ClickOn({ 379, 435, "btn_qx" }, ShowStep(4)),
                    ClickOn(kBack, ShowStep(10)),
                    PressIn(kWizardClose, ShowStep(4)),
                });
            break;
        case 12:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOk2), MethodNext(1)),
                    ClickOn({ 271, 534, "btn_cancel" }, ShowStep(3)),
                    PressIn(Xy(330, 351, 149, 169), ShowStep(3)),
                });
            break;
        case 13:
            Rules(frame, n, ClassicConfirmStep({ 240, 537, "btn_qx" }, { 321, 537, "btn_app" }, 4));
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1392, CTM1392);
