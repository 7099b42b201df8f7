#include "questions/s08/regional_options.h"

// Regional and Language Options: Languages, Details, Language Bar, its first box ticked (two screens, the
// box clear and ticked, stand for it), then OK in the three dialogs.
class CTM1275 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kTextServicesClose = Xy(413, 433, 34, 54);
        constexpr Box kBarClose = Xy(396, 416, 93, 113); // Language Bar Settings
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2:
            Rules(frame, n, LanguagesTab(Xy(422, 443, 63, 83)));
            break;
        case 3:
            Rules(frame, n, DetailsOnLanguagesTab());
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 58, 398, "btn_yyl" }), MethodNext(1)),
                    ClickOn({ 194, 480, "btn_ok" }, ShowStep(3)),
                    ClickOn({ 275, 480, "btn_qx" }, ShowStep(3)),
                    PressIn(kTextServicesClose, ShowStep(3)),
                });
            break;
        case 5: // the box clear: OK goes back like Cancel
            Rules(frame, n,
                {
                    PressIn(Xy(85, 227, 148, 162), MethodNext(1)),
                    PressIn(kBarClose, ShowStep(4)),
                    ClickOn({ 333, 258, "btn_qx1" }, ShowStep(4)),
                    ClickOn({ 254, 258, "btn_ok1" }, ShowStep(4)),
                });
            break;
        case 6: // the box ticked
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 254, 258, "btn_ok1" }), MethodNext(1)),
                    ClickOn({ 333, 258, "btn_qx1" }, ShowStep(4)),
                    PressIn(Xy(84, 228, 148, 161), ShowStep(5)),
                    PressIn(kBarClose, ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n, TextServicesConfirm());
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 248, 537, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 329, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(Xy(467, 487, 121, 141), ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1275, CTM1275);
