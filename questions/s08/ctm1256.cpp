#include "questions/s08/display_properties.h"

namespace ctm1256 {

// Display Properties from the desktop: the colour quality 中 (16 位) on the Settings page, OK, then Yes.
class CTM1256 : public CDisplayFromDesktop {
public:
    CTM1256()
        : CDisplayFromDesktop(MethodNext(1), Xy(72, 798, 1, 564)) // no top row; one more column at the right
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 262, 67, "btn_set" }), MethodNext(1)) });
            break;
        case 3: {
            CComboBox_Ex* quality
                = Combo(frame, { 237, 328, 392, 400 }, { .items = { "最高(32 位))", "中 (16 位)" }, .selected = 0 });
            Rules(frame, n, { SelectionTo(quality, 1, MethodNext(1)) });
            break;
        }
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 184, 453, "btn_ok" }), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 308, 272, "btn_yes" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1256, CTM1256);

} // namespace ctm1256
