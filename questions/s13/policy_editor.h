#pragma once
// The policy questions (CTM1623, 1624, 1642): a setting's row in the policy editor's right pane, chosen by
// a click, a double-click or its menu 273, and its properties dialog whose second option must be chosen.

#include "questions/kit/kit.h"

// The setting's properties dialog: three options (the first chosen) and OK, which leads on only with the
// second chosen and otherwise goes back to back, as do Cancel and the close box.
std::vector<Rule> PolicyDialogRows(CFrame* frame, int back, Box close);

// The setting's row chosen: menu 273's 属性(&R) on a right press (method 1) and a double-click (method 2).
std::vector<Rule> SettingRowRows(Box row, Lead byMenu, Lead byDoubleClick);

// The steps whose single clicks come once no second click can follow, so that a double-click on the same
// place is another way.
inline constexpr StepOptions kSingleOrDouble { .doubleClickMode = true };
