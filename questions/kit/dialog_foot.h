#pragma once
// The push buttons along a dialog's foot by the pictures the tables name, each at its top-left corner: OK
// "btn_ok", Cancel "btn_qx" (or "btn_cancel"), Apply "btn_app"; a smaller dialog on top has "btn_ok1" and
// "btn_qx1". A row of the foot's OK may read the dialog's controls first (gates).

#include "questions/kit/rows.h"

#include <vector>

struct DialogFoot {
    HotSpotAt ok;
    HotSpotAt cancel;
    HotSpotAt apply {};

    Rule Ok(Lead lead, std::vector<Gate> when = {}) const { return GatedClickOn(ok, std::move(when), lead); }
    Rule BlinkingOk(Lead lead, std::vector<Gate> when = {}) const
    {
        return GatedClickOn(Blinking(ok), std::move(when), lead);
    }
    Rule Cancel(Lead lead) const { return ClickOn(cancel, lead); }
    Rule Apply(Lead lead, std::vector<Gate> when = {}) const { return GatedClickOn(apply, std::move(when), lead); }
};

// Display Properties, and the other property sheets of its size, with OK, Cancel and Apply at y 452.
inline constexpr DialogFoot kPropertiesFoot { { 183, 452, "btn_ok" }, { 264, 452, "btn_qx" }, { 345, 452, "btn_app" } };
