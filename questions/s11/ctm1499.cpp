// Add a network place with its wizard: the address found with Browse (two entries and OK), the place's
// name changed from "KS" to "public KS", then Finish.

#include "questions/kit/browse_folder_dialog.h"
#include "questions/kit/step_tables.h"

namespace ctm1499 {

// The wizard's foot on its first pages, and once the address is filled in, where the table draws it smaller.
constexpr Box kWizardClose = Xy(626, 646, 121, 141);
constexpr DialogFoot kWizardFoot { .cancel = { 565, 523, "btn_qx" },
    .close = kWizardClose,
    .next = { 480, 523, "btn_next" },
    .previous = { 405, 523, "btn_up" } };
constexpr DialogFoot kSmallerFoot { .cancel = { 543, 494, "btn_qx" },
    .close = kWizardClose,
    .next = { 458, 494, "btn_next" },
    .previous = { 383, 494, "btn_up" } };
constexpr DialogFoot kBrowseFoot {
    .ok = kBrowseFolderFoot.ok, .cancel = kBrowseFolderFoot.cancel, .close = Xy(536, 556, 130, 151)
};

// A wizard page: its way on, Cancel to the start, Back (where the page has one) and the close box.
std::vector<Rule> Page(Rule on, const DialogFoot& foot, int back = 0)
{
    std::vector<Rule> rows { on, foot.Cancel(ShowStep(1)) };
    if (back)
        rows.push_back(foot.Previous(ShowStep(back)));
    rows.push_back(foot.Close(ShowStep(1)));
    return rows;
}

// A step of the Browse dialog: its entry leads on; Cancel, an early OK and the close box go back.
std::vector<Rule> BrowseStep(Box entry)
{
    return { kBrowseFoot.Cancel(ShowStep(4)), kBrowseFoot.Ok(ShowStep(4)), PressIn(entry, MethodNext(1)),
        kBrowseFoot.Close(ShowStep(4)) };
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
            Rules(frame, n, Page(kWizardFoot.BlinkingNext(MethodNext(1)), kWizardFoot));
            break;
        case 3:
            Rules(frame, n, Page(kWizardFoot.BlinkingNext(MethodNext(1)), kWizardFoot, 2));
            break;
        case 4: // no Next: the page goes on through Browse only
            Rules(frame, n, Page(ClickOn(Blinking({ 424, 278, "btn_liunan" }), MethodNext(1)), kWizardFoot, 3));
            break;
        case 5:
            Rules(frame, n, BrowseStep(Xy(263, 491, 249, 268)));
            break;
        case 6:
            Rules(frame, n, BrowseStep(Xy(297, 347, 266, 282)));
            break;
        case 7:
            Rules(frame, n, kBrowseFoot.Rows(kBrowseFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 8: // the address filled in: Back goes to the page before Browse
            Rules(frame, n, Page(kSmallerFoot.BlinkingNext(MethodNext(1)), kSmallerFoot, 3));
            break;
        case 9: {
            CEditEx* name = TableEdit(frame, { 82, 262, 358, 279 }, "KS");
            Rules(frame, n,
                Page(kSmallerFoot.BlinkingNext(MethodNext(1), { TextGate(name, { "public KS" }) }), kSmallerFoot, 8));
            break;
        }
        case 10:
            Rules(frame, n, Page(ClickOn(Blinking({ 458, 494, "btn_finish" }), MethodNext(1)), kSmallerFoot));
            break;
        }
    }
};

STUDIO_QUESTION(1499, CTM1499);

} // namespace ctm1499
