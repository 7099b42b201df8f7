#pragma once
// The Browse for Folder dialog that wizards open over themselves: OK and Cancel along its foot. The tables
// put its close box at y 130-150 or 130-151, so each class gives its own:
//   const DialogFoot kBrowseFoot { .ok = kBrowseFolderFoot.ok, .cancel = kBrowseFolderFoot.cancel, .close = box };

#include "questions/kit/dialog_foot.h"

inline constexpr DialogFoot kBrowseFolderFoot { .ok = { 389, 409, "btn_ok1" }, .cancel = { 470, 409, "btn_qx1" } };
