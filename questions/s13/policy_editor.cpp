#include "questions/s13/policy_editor.h"

std::vector<Rule> PolicyDialogRows(CFrame* frame, int back, Box close)
{
    CButtonEx* first = RadioButton(frame, { 215, 173, 228, 186 }, { .checked = true });
    CButtonEx* second = RadioButton(frame, { 215, 192, 228, 205 });
    CButtonEx* third = RadioButton(frame, { 215, 212, 228, 225 });
    return {
        GatedClickOn(Blinking({ 365, 482, "btn_ok" }),
            { { first, Gate::Unchecked }, { second, Gate::Checked }, { third, Gate::Unchecked } }, MethodNext(1)),
        Otherwise(ClickOn({ 365, 482, "btn_ok" }, ShowStep(back))),
        ClickOn({ 446, 482, "btn_qx" }, ShowStep(back)),
        PressIn(close, ShowStep(back)),
    };
}

std::vector<Rule> SettingRowRows(Box row, Lead byMenu, Lead byDoubleClick)
{
    return { RightMenuIn(row, 273, kMenuBelow, 32788, byMenu), DoubleClickIn(row, byDoubleClick) }; // 属性(&R)
}
