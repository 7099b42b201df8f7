#include "questions/s08/display_properties.h"

namespace ctm1260 {

// Display Properties from the desktop: a page, a dialog opened on it, a click in it and OK. No step
// records a method: each only moves on.
class CTM1260 : public CDisplayFromDesktop {
public:
    CTM1260()
        : CDisplayFromDesktop(ShowNext())
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 197, 151, "btn_pinmu" }), ShowNext()) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 278, 375, "btn_xiaoguo" }), ShowNext()) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(123, 172, 300, 311), ShowNext()) });
            break;
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 440, 412, "btn_ok" }), ShowNext()) });
            break;
        }
    }
};
STUDIO_QUESTION(1260, CTM1260);

} // namespace ctm1260
