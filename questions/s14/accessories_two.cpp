#include "questions/s14/accessories_two.h"

std::vector<Rule> DroppedListStep(Box entry, Box closeBox, int beforeDialog, Box list, int dialogStep)
{
    return {
        PressIn(entry, MethodNext(1)),
        CloseBox(closeBox, beforeDialog),
        Otherwise(PressOutside(list, ShowStep(dialogStep))),
    };
}
