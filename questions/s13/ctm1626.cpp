// A site added to a security zone: two hot-spots open Internet Options, its Security page, the zone, its
// Sites dialog, the site's address typed exactly and added, and OK in both dialogs. Add with any other
// text goes back to the zone, the text kept in the field.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1626 {

// The site the zone's screens show; compared exactly, "https://" and no slash after it.
constexpr const char* kSite = "https://www.example.com";

// Internet Options, whose OK leaves the dialog before its change, and Trusted Sites on it.
constexpr DialogFoot kOptionsFoot { { 208, 452, "btn_ok" }, { 289, 452, "btn_qx" }, {}, Xy(427, 447, 34, 54) };
constexpr DialogFoot kSitesFoot { { 233, 361, "btn_ok1" }, { 319, 361, "btn_qx1" }, {}, Xy(383, 403, 63, 83) };

class CTM1626 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { PressIn(Xy(232, 422, 235, 283), MethodNext(1)) };
            break;
        case 2:
            rows = { PressIn(Xy(232, 362, 420, 456), MethodNext(1)) };
            break;
        case 3:
            rows = kOptionsFoot.Rows(ClickOn(Blinking({ 82, 66, "btn_safe" }), MethodNext(1)), 2);
            break;
        case 4:
            rows = kOptionsFoot.Rows(PressIn(Xy(212, 271, 113, 178), MethodNext(1)), 2);
            break;
        case 5:
            rows = kOptionsFoot.Rows(
                {
                    ClickOn(Blinking({ 341, 209, "btn_zhandian" }), MethodNext(1)),
                    PressIn(Xy(53, 129, 113, 178), ShowStep(4)),
                },
                2);
            break;
        case 6: {
            CEditEx* site = Edit(frame, { 44, 182, 305, 198 }, { .style = kEditPlain });
            rows = { GatedClickOn(Blinking({ 319, 180, "btn_add" }), { TextGate(site, { kSite }) }, MethodNext(1)),
                Otherwise(ClickOn({ 319, 180, "btn_add" }, ShowStep(5))), kSitesFoot.Ok(ShowStep(5)),
                kSitesFoot.Cancel(ShowStep(5)), kSitesFoot.Close(ShowStep(5)) };
            break;
        }
        case 7:
            rows = kSitesFoot.Rows(kSitesFoot.BlinkingOk(MethodNext(1)), 5, false);
            break;
        case 8:
            rows = kOptionsFoot.Rows(kOptionsFoot.BlinkingOk(MethodNext(1)), 2, false);
            break;
        default:
            return;
        }
        UnclippedRules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1626, CTM1626);

} // namespace ctm1626
