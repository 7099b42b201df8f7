#include "questions/s08/display_properties.h"

namespace ctm1257 {

// Display Properties from the desktop: the font size 大字体 on the Appearance page, then OK.
class CTM1257 : public CDisplayFromDesktop {
public:
    CTM1257()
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
        case 3: {
            CComboBox_Ex* size
                = Combo(frame, { 113, 467, 310, 570 }, { .items = { "正常", "大字体", "特大字体" }, .selected = 0 });
            Rules(frame, n, { SelectionTo(size, 1, MethodNext(1)) });
            break;
        }
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 250, 537, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1257, CTM1257);

} // namespace ctm1257
