#pragma once
// The Properties sheet of a file, folder or drive, over a folder window, at the two places the screenshots
// of several families draw it: its OK, Cancel and Apply and its close box.

#include "questions/kit/dialog_foot.h"

// The sheet near the window's upper left corner.
inline constexpr DialogFoot kPropertiesSheetFoot { { 166, 479, "btn_ok" }, { 247, 479, "btn_qx" },
    { 328, 479, "btn_app" }, Xy(385, 405, 63, 83) };
// The sheet a little lower and to the right.
inline constexpr DialogFoot kLowerPropertiesSheetFoot { { 188, 508, "btn_ok" }, { 269, 508, "btn_qx" },
    { 350, 508, "btn_app" }, Xy(407, 427, 92, 112) };
