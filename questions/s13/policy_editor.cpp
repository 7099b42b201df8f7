/*
 * Makes the rows for choosing a policy setting and for confirming its dialog, whose option buttons
 * are created on the frame and then read by OK's gates.
 */
#include "questions/s13/policy_editor.h"

std::vector<Rule> PolicyDialogRows(CFrame* frame, int back, Box close)
{
    CButtonEx* first = RadioButton(frame, { 215, 173, 228, 186 }, { .checked = true });
    CButtonEx* second = RadioButton(frame, { 215, 192, 228, 205 });
    CButtonEx* third = RadioButton(frame, { 215, 212, 228, 225 });
    const DialogFoot foot { { 365, 482, "btn_ok" }, { 446, 482, "btn_qx" }, {}, close };
    // OK with the second option chosen leads on; with the first still chosen it falls to the
    // Otherwise row and shows step back.
    return foot.Rows(
        {
            foot.BlinkingOk(
                MethodNext(1), { { first, Gate::Unchecked }, { second, Gate::Checked }, { third, Gate::Unchecked } }),
            Otherwise(foot.Ok(ShowStep(back))),
        },
        back, false);
}

std::vector<Rule> SettingRowRows(Box row, Lead byMenu, Lead byDoubleClick)
{
    return { RightMenuIn(row, 273, kMenuBelow, 32788, byMenu), DoubleClickIn(row, byDoubleClick) }; // 属性(&R)
}
