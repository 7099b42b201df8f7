/*
 * Builds the steps of an exercise that changes the desktop theme, one frame per step, with
 * MethodNext(1) leading from each to the next. The switch starts at 2; the constructor hands the
 * base class a lead of its own.
 */
#include "questions/s08/display_properties.h"

namespace ctm1267 {

// Display Properties from the desktop: the theme Windows 经典 on the page of btn_waiguan, then OK.
class CTM1267 : public CDisplayFromDesktop {
public:
    CTM1267()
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
            CComboBox_Ex* theme = Combo(frame, { 120, 384, 317, 530 },
                { .items = { "Windows 经典(更改)", "我的当前主题", "Windows XP", "Windows 经典", "其他联机主题...",
                      "浏览..." },
                    .selected = 0 });
            // Items count from 0, so 3 is the plain Windows 经典, not the preselected Windows 经典(更改)
            // at 0.
            Rules(frame, n, { SelectionTo(theme, 3, MethodNext(1)) });
            break;
        }
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 258, 539, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1267, CTM1267);

} // namespace ctm1267
