// Change a program with its setup wizard's first option, tick its box, a hot-spot on each of three pages,
// update, and OK. Every press on step 8 off its hot-spot goes back to step 7.
#include "questions/s13/change_and_update.h"

namespace ctm1638 {

constexpr ChangeAndUpdatePlaces kPlaces {
    .program = { .item = Xy(517, 578, 268, 329),
        .program = Xy(93, 369, 258, 280),
        .buttonsY = 276,
        .close = Xy(631, 651, 65, 85) },
    .page6 = Xy(236, 248, 329, 341),
    .page7 = Xy(294, 328, 262, 278),
    .page8 = Xy(303, 472, 357, 378),
    .page8Area = Xy(303, 472, 357, 378),
    .clipSiblings = false,
};

class CTM1638 : public CChangeAndUpdate {
public:
    CTM1638()
        : CChangeAndUpdate(kPlaces)
    {
    }
};

STUDIO_QUESTION(1638, CTM1638);

} // namespace ctm1638
