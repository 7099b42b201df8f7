/*
 * Supplies the press rule and slider for the settings dialog.
 */
#include "questions/s05/settings_slider_step.h"

Rule SettingsDialogPress(int step)
{
    // Any step but 1 gets the second box.
    const Box area = step == 1 ? Span("[512,674]", "[215,262]") : Span("[332,395]", "[425,447]");
    return { .on = On::Press, .area = { area }, .lead = MethodNext(1) };
}

CSliderCtrlEx* SettingsSlider(CFrame* frame)
{
    return Slider(frame, { 153, 345, 346, 372 }, { .min = 1, .max = 10, .pos = 7 });
}
