#pragma once
// Paint's Image item 01 (Ctrl+R): the dialog of three options, with OK and Cancel stacked at its right and
// its close box.

#include "questions/kit/boxes.h"
#include "questions/kit/dialog_foot.h"

inline constexpr DialogFoot kFlipRotateFoot {
    .ok = { 265, 115, "btn_ok" }, .cancel = { 265, 141, "btn_qx" }, .close = Xy(327, 347, 75, 95)
};
