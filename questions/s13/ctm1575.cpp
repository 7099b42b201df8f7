// Change a program with its setup wizard's first option, tick its box, a hot-spot on each of three pages,
// update, and OK. A press on step 8 outside the settings area goes back to step 7.
#include "questions/s13/change_and_update.h"

namespace ctm1575 {

constexpr ChangeAndUpdatePlaces kPlaces {
    .program = { .item = Xy(441, 502, 277, 341),
        .program = Xy(93, 383, 236, 257),
        .buttonsY = 252,
        .close = Xy(632, 652, 65, 85) },
    .page6 = Xy(235, 249, 327, 341),
    .page7 = Xy(295, 328, 262, 278),
    .page8 = Xy(295, 421, 280, 300),
    .page8Area = Xy(259, 476, 197, 382),
    .clipSiblings = true,
};

class CTM1575 : public CChangeAndUpdate {
public:
    CTM1575()
        : CChangeAndUpdate(kPlaces)
    {
    }
};

STUDIO_QUESTION(1575, CTM1575);

} // namespace ctm1575
