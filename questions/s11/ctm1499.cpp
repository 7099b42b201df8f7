// Add a network place with its wizard: the address found with Browse (two entries and OK), the place's
// name changed from "KS" to "public KS", then Finish.

#include "questions/kit/step_tables.h"

namespace {

constexpr Box kWizardClose = Xy(626, 646, 121, 141);
constexpr Box kBrowseClose = Xy(536, 556, 130, 151);
constexpr HotSpotAt kBrowseCancel { 470, 409, "btn_qx1" };
constexpr HotSpotAt kBrowseOk { 389, 409, "btn_ok1" };

// A wizard page: its way on, Cancel to the start, Back (where the page has one) and the close box.
std::vector<Rule> Page(Rule on, int buttonsY, int cancelX, int back = 0, int backX = 0)
{
    std::vector<Rule> rows { on, ClickOn({ cancelX, buttonsY, "btn_qx" }, ShowStep(1)) };
    if (back)
        rows.push_back(ClickOn({ backX, buttonsY, "btn_up" }, ShowStep(back)));
    rows.push_back(PressIn(kWizardClose, ShowStep(1)));
    return rows;
}

// A step of the Browse dialog: its entry leads on; Cancel, an early OK and the close box go back.
std::vector<Rule> BrowseStep(Box entry)
{
    return { ClickOn(kBrowseCancel, ShowStep(4)), ClickOn(kBrowseOk, ShowStep(4)), PressIn(entry, MethodNext(1)),
        PressIn(kBrowseClose, ShowStep(4)) };
}

class CTM1499 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(24, 145, 169, 188), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, Page(ClickOn(Blinking({ 480, 523, "btn_next" }), MethodNext(1)), 523, 565));
            break;
        case 3:
            Rules(frame, n, Page(ClickOn(Blinking({ 480, 523, "btn_next" }), MethodNext(1)), 523, 565, 2, 405));
            break;
        case 4: // no Next: the page goes on through Browse only
            Rules(frame, n, Page(ClickOn(Blinking({ 424, 278, "btn_liunan" }), MethodNext(1)), 523, 565, 3, 405));
            break;
        case 5:
            Rules(frame, n, BrowseStep(Xy(263, 491, 249, 268)));
            break;
        case 6:
            Rules(frame, n, BrowseStep(Xy(297, 347, 266, 282)));
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kBrowseOk), MethodNext(1)),
                    ClickOn(kBrowseCancel, ShowStep(4)),
                    PressIn(kBrowseClose, ShowStep(4)),
                });
            break;
        case 8: // the address filled in: Back goes to the page before Browse
            Rules(frame, n, Page(ClickOn(Blinking({ 458, 494, "btn_next" }), MethodNext(1)), 494, 543, 3, 383));
            break;
        case 9: {
            CEditEx* name = TableEdit(frame, { 82, 262, 358, 279 }, "KS");
            Rules(frame, n,
                Page(GatedClickOn(
                         Blinking({ 458, 494, "btn_next" }), { TextGate(name, { "public KS" }) }, MethodNext(1)),
                    494, 543, 8, 383));
            break;
        }
        case 10:
            Rules(frame, n, Page(ClickOn(Blinking({ 458, 494, "btn_finish" }), MethodNext(1)), 494, 543));
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1499, CTM1499);
