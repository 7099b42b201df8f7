#pragma once
// The push buttons along a dialog's foot by the pictures the tables name, each at its top-left corner: OK
// "btn_ok", Cancel "btn_qx" (or "btn_cancel"), Apply "btn_app"; a smaller dialog on top has "btn_ok1" and
// "btn_qx1". A row of the foot's OK may read the dialog's controls first (gates). The close box, where the
// foot names one, is the 20 x 20 box at the right of the dialog's title bar.
//
//   "click on btn_ok or btn_qx | step j"           foot.Ok(ShowStep(j)), foot.Cancel(ShowStep(j))
//   "OK while ... | method 1, next step"           foot.Ok(MethodNext(1), { gates }), or foot.BlinkingOk(...)
//   "otherwise step j"                             Otherwise(foot.Ok(ShowStep(j)))
//   "left button down on the close box | step j"   foot.Close(ShowStep(j))
//   the step's ways on, and OK, Cancel and the     foot.Rows(wayOn, j) or foot.Rows({ rows }, j); OK as the way on
//   close box back to step j                       itself: foot.Rows(foot.BlinkingOk(MethodNext(1)), j, false);
//                                                  a foot with no OK (a wizard's): { .cancel = ..., .close = ... }
//   ... and Apply back to step j too               foot.RowsWithApply(wayOn, j), likewise
//   a wizard's Next while ... | method 1, next     foot.BlinkingNext(MethodNext(1), { gates }) ("btn_next")
//   a wizard's Back | page j                       foot.Previous(ShowStep(j)) ("btn_up")

#include "questions/kit/rows.h"

#include <optional>
#include <vector>

// Where a step's table tries Apply among its foot's rows: right after OK, or after Cancel.
enum class ApplyRow { AfterOk, AfterCancel };

struct DialogFoot {
    HotSpotAt ok {};
    HotSpotAt cancel {};
    HotSpotAt apply {};
    std::optional<Box> close {};
    // A wizard's Next and Back, where the foot has them.
    HotSpotAt next {};
    HotSpotAt previous {};

    Rule Ok(Lead lead, std::vector<Gate> when = {}) const { return GatedClickOn(ok, std::move(when), lead); }
    Rule BlinkingOk(Lead lead, std::vector<Gate> when = {}) const
    {
        return GatedClickOn(Blinking(ok), std::move(when), lead);
    }
    Rule Cancel(Lead lead) const { return ClickOn(cancel, lead); }
    Rule Apply(Lead lead, std::vector<Gate> when = {}) const { return GatedClickOn(apply, std::move(when), lead); }
    Rule Close(Lead lead) const { return PressIn(*close, lead); }
    Rule BlinkingNext(Lead lead, std::vector<Gate> when = {}) const
    {
        return GatedClickOn(Blinking(next), std::move(when), lead);
    }
    Rule Previous(Lead lead) const { return ClickOn(previous, lead); }

    // The step's ways on first, then OK (where the foot has one, unless okGoesBack is false: OK is a way on),
    // Cancel and the close box (where the foot has one) going back to step back without a method. A page
    // that shows no Apply yet, or whose Apply does nothing, writes its foot so.
    std::vector<Rule> Rows(std::vector<Rule> ways, int back, bool okGoesBack = true) const
    {
        return Back(std::move(ways), back, okGoesBack, false);
    }
    std::vector<Rule> Rows(Rule wayOn, int back, bool okGoesBack = true) const
    {
        return Rows(std::vector<Rule> { std::move(wayOn) }, back, okGoesBack);
    }
    // As Rows, with Apply (where the foot has one) going back too, after Cancel.
    std::vector<Rule> RowsWithApply(std::vector<Rule> ways, int back, bool okGoesBack = true) const
    {
        return Back(std::move(ways), back, okGoesBack, true);
    }
    std::vector<Rule> RowsWithApply(Rule wayOn, int back, bool okGoesBack = true) const
    {
        return RowsWithApply(std::vector<Rule> { std::move(wayOn) }, back, okGoesBack);
    }

private:
    std::vector<Rule> Back(std::vector<Rule> ways, int back, bool okGoesBack, bool applyGoesBack) const
    {
        if (okGoesBack && ok.stem)
            ways.push_back(Ok(ShowStep(back)));
        ways.push_back(Cancel(ShowStep(back)));
        if (applyGoesBack && apply.stem)
            ways.push_back(Apply(ShowStep(back)));
        if (close)
            ways.push_back(Close(ShowStep(back)));
        return ways;
    }
};

// Display Properties, and the other property sheets of its size, with OK, Cancel and Apply at y 452.
inline constexpr DialogFoot kPropertiesFoot { { 183, 452, "btn_ok" }, { 264, 452, "btn_qx" }, { 345, 452, "btn_app" } };
