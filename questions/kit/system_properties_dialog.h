#pragma once
// System Properties, opened from the computer's icon or the Control Panel: OK and Cancel ("btn_cancel")
// along its foot and the close box of its title bar.

#include "questions/kit/boxes.h"
#include "questions/kit/dialog_foot.h"

inline constexpr DialogFoot kSystemPropertiesFoot {
    .ok = { 196, 497, "btn_ok" }, .cancel = { 277, 497, "btn_cancel" }, .close = Xy(414, 435, 34, 55)
};
