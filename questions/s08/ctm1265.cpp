#include "questions/s08/display_properties.h"

namespace ctm1265 {

// Display Properties from the desktop: Appearance, Effects, a box ticked and OK, then OK.
class CTM1265 : public CDisplayFromDesktop {
public:
    CTM1265()
        : CDisplayFromDesktop(MethodNext(1))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 280, 151, "btn_waiguan" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 398, 442, "btn_xiaoguo" }), MethodNext(1)) });
            break;
        case 4: { // OK with the box clear does nothing
            CButtonEx* option = CheckBox(frame, { 208, 290, 220, 301 });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 440, 412, "btn_ok" }), { { option, Gate::Checked } }, MethodNext(1)) });
            break;
        }
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 260, 538, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1265, CTM1265);

} // namespace ctm1265
