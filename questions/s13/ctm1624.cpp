// A policy setting: its branch opened in the tree, the setting chosen (a click, a double-click or its menu)
// and its second option confirmed, then a click on the result.
#include "questions/s13/one_policy.h"

namespace ctm1624 {

constexpr OnePolicyPlaces kPlaces {
    .label = Xy(57, 128, 224, 240),
    .box = Xy(43, 53, 227, 238),
    .branch = Xy(77, 128, 255, 271),
    .folder = Xy(389, 434, 152, 167),
    .setting = Xy(389, 625, 355, 372),
    .row = Xy(388, 799, 355, 374),
    .done = Xy(380, 799, 425, 510),
};

class CTM1624 : public COnePolicy {
public:
    CTM1624()
        : COnePolicy(kPlaces)
    {
    }
};

STUDIO_QUESTION(1624, CTM1624);

} // namespace ctm1624
