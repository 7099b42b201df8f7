#pragma once
// The Add or Remove Programs questions (CTM1533, 1575, 1637, 1638): a program changed through its setup
// wizard, whose pages share their buttons.

#include "questions/kit/kit.h"

// The setup wizard's foot at y 478: Next (or the page's own forward button in its place), Cancel and Back,
// with the close box where each question has it (SetupFoot).
inline constexpr DialogFoot kSetupFoot {
    .cancel = { 563, 478, "btn_qx" }, .next = { 470, 478, "btn_next" }, .previous = { 388, 478, "btn_up" }
};
constexpr DialogFoot SetupFoot(Box close)
{
    DialogFoot foot = kSetupFoot;
    foot.close = close;
    return foot;
}
// The wizard's three options, the first chosen.
inline constexpr RECT kSetupOptions[] = { { 239, 208, 252, 221 }, { 239, 274, 252, 287 }, { 239, 341, 252, 354 } };

// Where a program's changes differ between the questions: the item opened, the program's row, its Change
// and Remove buttons and the wizard's close box.
struct ChangeProgramPlaces {
    Box item; // the item of Control Panel, opened by step 1's action
    Box program; // the program's row in the list
    int buttonsY; // y of Change and Remove
    Box close; // the wizard's close box
};

// Steps 1 to 4 of changing a program: the item opened (by a double-click, or a press), the program chosen,
// Change, and the wizard's first page whose Next reads the options and leads on only with option chosen
// (otherwise back to step 3). Returns the rows of step n; none past step 4.
std::vector<Rule> ChangeProgramRows(CFrame* frame, int n, const ChangeProgramPlaces& at, On opened, int option);
