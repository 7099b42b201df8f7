#include "questions/s08/regional_options.h"

// Regional and Language Options: Languages, Details, Language Bar, its first box ticked (two screens, the
// box clear and ticked, stand for it), then OK in the three dialogs.
namespace ctm1275 {

// Language Bar Settings on top of Text Services and Input Languages (kTextServicesFoot); Regional and
// Language Options is kLanguagesFoot again.
const DialogFoot kBarFoot {
    .ok = { 254, 258, "btn_ok1" }, .cancel = { 333, 258, "btn_qx1" }, .close = Xy(396, 416, 93, 113)
};

class CTM1275 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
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
            Rules(frame, n, kTextServicesFoot.Rows(ClickOn(Blinking({ 58, 398, "btn_yyl" }), MethodNext(1)), 3));
            break;
        case 5: // the box clear: OK goes back like Cancel
            Rules(frame, n,
                {
                    PressIn(Xy(85, 227, 148, 162), MethodNext(1)),
                    kBarFoot.Close(ShowStep(4)),
                    kBarFoot.Cancel(ShowStep(4)),
                    kBarFoot.Ok(ShowStep(4)),
                });
            break;
        case 6: // the box ticked
            Rules(frame, n,
                {
                    kBarFoot.BlinkingOk(MethodNext(1)),
                    kBarFoot.Cancel(ShowStep(4)),
                    PressIn(Xy(84, 228, 148, 161), ShowStep(5)),
                    kBarFoot.Close(ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n, TextServicesConfirm());
            break;
        case 8:
            Rules(frame, n, kLanguagesFoot.Rows(kLanguagesFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};
STUDIO_QUESTION(1275, CTM1275);

} // namespace ctm1275
