// With the Command Prompt window open: its Properties from the title bar's system menu, the Options page's
// second cursor size, the Font page's entry, the Colors page's screen-text square, the first of its four
// choices and another square, OK, and the dialog that follows confirmed. Step 10 is the finish screen.

#include "questions/kit/accessory_steps.h"

namespace ctm1467 {

const Box kClose = Span("[413, 433]", "[79, 99]");
const Box kOkArea = Span("[274, 349]", "[481, 502]");
const Box kCancelArea = Span("[355, 430]", "[481, 502]");

// A step of the Properties dialog before its OK: onward first, then the close box and the OK and Cancel
// areas going back to the console window.
std::vector<Rule> PropertiesStep(std::vector<Rule> onward)
{
    onward.push_back(PressIn(kClose, ShowStep(1)));
    onward.push_back(PressIn(kOkArea, ShowStep(1)));
    onward.push_back(PressIn(kCancelArea, ShowStep(1)));
    return onward;
}

// A radio button with an empty caption.
CButtonEx* Option(CFrame* frame, RECT rc, bool checked = false)
{
    return RadioButton(frame, rc, { .checked = checked, .caption = "" });
}

class CTM1467 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the title bar's system menu
            Rules(frame, n,
                { RightMenuIn(Span("[45, 710]", "[58, 89]"), 286, kMenuBelow, 32876 /* 属性 (&P) */, MethodTo(1, 2)) });
            break;
        case 2: { // the cursor size: the second of three, then the Font tab
            CButtonEx* small = Option(frame, { 93, 160, 106, 173 }, true);
            CButtonEx* medium = Option(frame, { 93, 176, 106, 185 });
            CButtonEx* large = Option(frame, { 93, 189, 106, 199 });
            Rules(frame, n,
                PropertiesStep({ { .on = On::Click,
                    .hotSpot = Tipless(Unclipped({ 120, 111, "btn_ziti", true })),
                    .when = { { small, Gate::Unchecked }, { medium, Gate::Checked }, { large, Gate::Unchecked } },
                    .lead = MethodNext(1) } }));
            break;
        }
        case 3: // an entry of the Font page
            Rules(frame, n, PropertiesStep({ PressIn(Span("[251, 305]", "[216, 229]"), MethodNext(1)) }));
            break;
        case 4:
            Rules(frame, n, PropertiesStep({ ClickOn(Unclipped({ 215, 112, "btn_color", true }), MethodTo(1, 5)) }));
            break;
        case 5: // a colour square
            Rules(frame, n, PropertiesStep({ PressIn(Span("[264, 285]", "[257, 278]"), MethodNext(1)) }));
            break;
        case 6: { // the first of four choices, taken as it is clicked
            CButtonEx* first = Option(frame, { 87, 147, 99, 159 });
            CButtonEx* second = Option(frame, { 87, 165, 99, 178 }, true);
            CButtonEx* third = Option(frame, { 87, 187, 99, 198 });
            CButtonEx* fourth = Option(frame, { 87, 204, 99, 215 });
            Rules(frame, n,
                PropertiesStep({ { .on = On::Change,
                    .control = first,
                    .when = { { first, Gate::Checked }, { second, Gate::Unchecked }, { third, Gate::Unchecked },
                        { fourth, Gate::Unchecked } },
                    .lead = MethodNext(1) } }));
            break;
        }
        case 7: // another colour square
            Rules(frame, n, PropertiesStep({ PressIn(Span("[321, 343]", "[257, 278]"), MethodNext(1)) }));
            break;
        case 8: // OK; the close box and Cancel still go back
            Rules(frame, n,
                {
                    PressIn(Span("[273, 347]", "[481, 499]"), MethodNext(1)),
                    PressIn(kClose, ShowStep(1)),
                    PressIn(kCancelArea, ShowStep(1)),
                });
            break;
        case 9: // the dialog that follows: OK, or Cancel and its close box back to step 8
            Rules(frame, n,
                {
                    PressIn(Span("[169, 247]", "[275, 297]"), MethodNext(1)),
                    PressIn(Span("[275, 350]", "[275, 296]"), ShowStep(8)),
                    PressIn(Span("[386, 406]", "[179, 199]"), ShowStep(8)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1467, CTM1467);

} // namespace ctm1467
