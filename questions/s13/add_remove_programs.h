#pragma once
// The Add or Remove Programs questions (CTM1533, 1575, 1637, 1638): a program changed through its setup
// wizard, whose pages share their buttons.

#include "questions/kit/kit.h"

// The setup wizard's buttons at y 478: Next (or the page's own forward button), Cancel and Back.
inline constexpr HotSpotAt kSetupNext { 470, 478, "btn_next", true };
inline constexpr HotSpotAt kSetupCancel { 563, 478, "btn_qx" };
inline constexpr HotSpotAt kSetupBack { 388, 478, "btn_up" };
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
