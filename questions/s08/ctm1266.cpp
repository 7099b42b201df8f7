#include "questions/s08/display_properties.h"

namespace ctm1266 {

// Display Properties from the desktop: on the Settings page the screen-resolution slider moved from 1 to
// 2, then OK. The field below the slider keeps its text whatever the slider shows.
class CTM1266 : public CDisplayFromDesktop {
public:
    CTM1266()
        : CDisplayFromDesktop(MethodNext(1))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 328, 151, "btn_set" }), MethodNext(1)) });
            break;
        case 3: {
            CSliderCtrlEx* resolution = Slider(frame, { 166, 410, 251, 435 }, { .min = 1, .max = 10, .pos = 1 });
            Edit(frame, { 167, 440, 258, 453 }, { .text = "800 × 600 像素" });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 265, 535, "btn_ok" }), { { resolution, Gate::PosIs, 2 } }, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1266, CTM1266);

} // namespace ctm1266
