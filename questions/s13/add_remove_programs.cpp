/*
 * Supplies the rows of the first four steps of changing a program, with places taken from the
 * caller; later steps get an empty list, which CChangeAndUpdate replaces with its own rows.
 */
#include "questions/s13/add_remove_programs.h"

std::vector<Rule> ChangeProgramRows(CFrame* frame, int n, const ChangeProgramPlaces& at, On opened, int option)
{
    switch (n) {
    case 1:
        return { { .on = opened, .area = { at.item }, .lead = MethodNext(1) } };
    case 2:
        return { PressIn(at.program, MethodNext(1)) };
    case 3:
        return { ClickOn(Blinking({ 689, at.buttonsY, "btn_change" }), MethodNext(1)),
            ClickOn({ 738, at.buttonsY, "btn_delete" }, ShowStep(2)) };
    case 4: {
        std::vector<Gate> chosen;
        for (size_t i = 0; i < std::size(kSetupOptions); ++i) {
            CButtonEx* radio = RadioButton(frame, kSetupOptions[i], { .checked = i == 0 });
            // Options count from 1 and i from 0: option 1 wants the first button checked and the
            // other two unchecked, which is how the page starts.
            chosen.push_back({ radio, int(i) + 1 == option ? Gate::Checked : Gate::Unchecked });
        }
        const DialogFoot foot = SetupFoot(at.close);
        return foot.Rows({ foot.BlinkingNext(MethodNext(1), chosen), Otherwise(foot.BlinkingNext(ShowStep(3))) }, 3);
    }
    default:
        return {};
    }
}
