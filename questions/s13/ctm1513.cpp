// A wizard of fourteen pages: the first option of one pair, the text scrolled to its end, an entry, the
// second option of another pair, three entries, and Finish. Back returns a page or more, Cancel to the start.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1513 {

// The wizard's buttons: Next (or Finish), Back and Cancel, higher on the first pages. Cancel starts again.
constexpr DialogFoot kFirstPages {
    .cancel = { 460, 419, "btn_qx" }, .next = { 375, 419, "btn_next" }, .previous = { 300, 419, "btn_up" }
};
constexpr DialogFoot kLaterPages {
    .cancel = { 482, 448, "btn_qx" }, .next = { 397, 448, "btn_next" }, .previous = { 322, 448, "btn_up" }
};

// A later page whose Next button leads on, Back going to back.
std::vector<Rule> NextPage(int back)
{
    return kLaterPages.Rows({ kLaterPages.BlinkingNext(MethodNext(1)), kLaterPages.Previous(ShowStep(back)) }, 1);
}
// A later page where a press on an entry leads on and Next does nothing.
std::vector<Rule> EntryPage(Box entry, int back)
{
    return kLaterPages.Rows(
        { PressIn(entry, MethodNext(1)), ShownOnly(kLaterPages.next), kLaterPages.Previous(ShowStep(back)) }, 1);
}

class CTM1513 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(23, 99, 169, 187), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, kFirstPages.Rows({ kFirstPages.BlinkingNext(MethodNext(1)) }, 1));
            break;
        case 3: { // the first option wanted; Next with any other choice starts again
            CButtonEx* first = RadioButton(frame, { 102, 191, 113, 202 });
            CButtonEx* second = RadioButton(frame, { 102, 209, 113, 220 });
            UnclippedRules(frame, n,
                kFirstPages.Rows(
                    {
                        kFirstPages.BlinkingNext(
                            MethodNext(1), { { first, Gate::Checked }, { second, Gate::Unchecked } }),
                        Otherwise(ClickOn(kFirstPages.next, ShowStep(1))),
                        kFirstPages.Previous(ShowStep(2)),
                    },
                    1));
            break;
        }
        case 4: { // no Next: the text scrolled to its end moves on
            CScrollBarEx* text = ScrollBar(frame, { 486, 267, 499, 360 }, { .max = 10, .pos = 0 });
            UnclippedRules(frame, n,
                kFirstPages.Rows({ PositionTo(text, 10, MethodTo(1, 5)), kFirstPages.Previous(ShowStep(2)) }, 1));
            break;
        }
        case 5:
            UnclippedRules(frame, n,
                kLaterPages.Rows(
                    { PressIn(Xy(121, 246, 262, 383), MethodNext(1)), kLaterPages.Previous(ShowStep(2)) }, 1));
            break;
        case 6:
            UnclippedRules(frame, n, NextPage(3));
            break;
        case 7: { // the second option wanted
            CButtonEx* first = RadioButton(frame, { 125, 269, 137, 282 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 125, 293, 137, 305 });
            UnclippedRules(frame, n,
                kLaterPages.Rows(
                    {
                        kLaterPages.BlinkingNext(
                            MethodNext(1), { { first, Gate::Unchecked }, { second, Gate::Checked } }),
                        Otherwise(ClickOn(kLaterPages.next, ShowStep(1))),
                        kLaterPages.Previous(ShowStep(6)),
                    },
                    1));
            break;
        }
        case 8:
            UnclippedRules(frame, n, EntryPage(Xy(118, 196, 334, 352), 7));
            break;
        case 9:
            UnclippedRules(frame, n, NextPage(7));
            break;
        case 10:
            UnclippedRules(frame, n, EntryPage(Xy(84, 138, 301, 314), 8));
            break;
        case 11:
            UnclippedRules(frame, n, EntryPage(Xy(260, 431, 287, 305), 8));
            break;
        case 12:
            UnclippedRules(frame, n, NextPage(8));
            break;
        case 13:
            UnclippedRules(frame, n, NextPage(10));
            break;
        case 14:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 397, 448, "btn_finish" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1513, CTM1513);

} // namespace ctm1513
