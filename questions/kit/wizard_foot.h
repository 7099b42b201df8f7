#pragma once
// A wizard's Next and Back along its foot, beside the DialogFoot that holds its Cancel and close box:
//   "Next while ... | method 1, next step"   buttons.BlinkingNext(MethodNext(1), { gates }) ("btn_next")
//   "Back | page j"                          buttons.Previous(ShowStep(j)) ("btn_up")

#include "questions/kit/rows.h"

#include <vector>

struct WizardButtons {
    HotSpotAt next {};
    HotSpotAt previous {};

    Rule BlinkingNext(Lead lead, std::vector<Gate> when = {}) const
    {
        return GatedClickOn(Blinking(next), std::move(when), lead);
    }
    Rule Previous(Lead lead) const { return ClickOn(previous, lead); }
};
