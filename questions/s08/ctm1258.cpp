#include "questions/s08/display_properties.h"

namespace ctm1258 {

// Display Properties from the desktop: on the Desktop page a background, the position 拉伸, then OK.
class CTM1258 : public CDisplayFromDesktop {
public:
    CTM1258()
        : CDisplayFromDesktop(MethodNext(1))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 105, 95, "btn_desk" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(77, 114, 324, 338), MethodNext(1)) });
            break;
        case 4: { // only OK reads the position
            CComboBox_Ex* position
                = Combo(frame, { 350, 351, 426, 430 }, { .items = { "居中", "平铺", "拉伸" }, .selected = 0 });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 206, 481, "btn_ok" }), { { position, Gate::Selected, 2 } }, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1258, CTM1258);

} // namespace ctm1258
