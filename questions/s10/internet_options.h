#pragma once
// Where the foot of Internet Options stands, by the way it was opened.

#include "questions/kit/boxes.h"
#include "questions/kit/dialog_foot.h"

// From the browser's Tools menu (CTM1347, 1435).
inline constexpr DialogFoot kBrowserOptionsFoot { .ok = { 198, 435, "btn_ok" },
    .cancel = { 279, 435, "btn_qx" },
    .apply = { 360, 435, "btn_app" },
    .close = Xy(417, 437, 17, 37) };

// From the Control Panel or the browser's desktop icon (CTM1437, 1439).
inline constexpr DialogFoot kInternetOptionsFoot { .ok = { 274, 537, "btn_ok" },
    .cancel = { 355, 537, "btn_qx" },
    .apply = { 436, 537, "btn_app" },
    .close = Xy(493, 513, 119, 139) };
