#pragma once
// The Start menu's properties dialog and its Customize Start Menu dialog as the screenshots of CTM1026 to
// CTM1030 draw them: OK, Cancel and Apply drawn unclipped, and Customize Start Menu's close box a pixel
// taller than the family's.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/start_menu_properties.h"

inline constexpr DialogFoot kUnclippedPropertiesFoot { Unclipped(kPOk), Unclipped(kPCancel), Unclipped(kPApply),
    kPropertiesClose };
inline constexpr DialogFoot kUnclippedCustomizeFoot { Unclipped(kCOk), Unclipped(kCCancel), {},
    Xy(406, 426, 151, 172) };
