#pragma once
// The Regional and Language Options questions (CTM1577, 1619): the dialog and its Customize dialog with
// their feet.

#include "questions/kit/kit.h"

// Regional and Language Options, its OK, Cancel and Apply at y 450 (CTM1577).
inline constexpr DialogFoot kRegionalFoot { { 181, 450, "btn_ok" }, { 262, 450, "btn_qx" }, { 343, 450, "btn_app" } };
// Customize Regional Options on top of it, at y 522 (CTM1577).
inline constexpr DialogFoot kCustomizeFoot { { 210, 522, "btn_ok" }, { 291, 522, "btn_qx" }, { 372, 522, "btn_app" } };
