// A policy setting: its branch opened in the tree, the setting chosen (a click, a double-click or its menu)
// and its second option confirmed, then a click on the result.
#include "questions/s13/one_policy.h"

namespace ctm1642 {

constexpr OnePolicyPlaces kPlaces {
    .label = Xy(59, 128, 224, 240),
    .box = Xy(42, 54, 227, 238),
    .branch = Xy(77, 171, 238, 255),
    .folder = Xy(389, 527, 133, 151),
    .setting = Xy(390, 627, 440, 460),
    .row = Xy(390, 780, 440, 460),
    .done = Xy(2, 389, 362, 529),
};

class CTM1642 : public COnePolicy {
public:
    CTM1642()
        : COnePolicy(kPlaces)
    {
    }
};

STUDIO_QUESTION(1642, CTM1642);

} // namespace ctm1642
