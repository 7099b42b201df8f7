// Open Command Prompt from the Start menu, open its Properties from the title bar's system menu, go to the
// Layout page, set the screen buffer width from 80 to 100, confirm with OK, and in the dialog that follows
// choose to save the properties for later windows of the same title. Step 6 is the finish screen.

#include "questions/kit/accessory_steps.h"

namespace ctm1333 {

// Where a press on the Properties dialog goes back to the console window (step 2): its OK and Cancel
// areas and its close box.
std::vector<Rule> PropertiesBack()
{
    return {
        PressIn(Span("[318, 393]", "[537, 557]"), ShowStep(2)),
        PressIn(Span("[399, 474]", "[537, 557]"), ShowStep(2)),
        PressIn(Span("[457, 477]", "[134, 154]"), ShowStep(2)),
    };
}

std::vector<Rule> With(Rule first, std::vector<Rule> rest)
{
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

class CTM1333 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessoriesLaunch(frame, n, kCommandPrompt, MethodNext(1)));
            break;
        case 2: // the title bar's system menu: Restore and Copy greyed, Close the default
            Rules(frame, n,
                { RightMenuIn(Span("[94, 697]", "[120, 144]"), 234, kMenuBelow, 32788 /* 属性(&P) */, MethodTo(1, 3),
                    { { MenuEdit::Grey, 32833 }, { MenuEdit::Grey, 32808 }, { MenuEdit::Default, 32792 } }) });
            break;
        case 3: // the Layout tab
            Rules(frame, n, With(PressIn(Span("[212, 256]", "[166, 183]"), MethodNext(1)), PropertiesBack()));
            break;
        case 4: { // the buffer width, then OK
            CEditEx* width = Edit(frame, { 398, 279, 423, 294 }, { .text = "80" });
            Rules(frame, n,
                With(GatedClickOn(Blinking({ 318, 536, "btn_ok" }), { TextGate(width, { "100" }) }, MethodNext(1)),
                    PropertiesBack()));
            break;
        }
        case 5: { // apply the properties: the second choice, then OK; OK, Cancel or close go back to step 4
            CButtonEx* thisWindow = RadioButton(frame, { 174, 278, 189, 293 }, { .checked = true });
            CButtonEx* sameTitle = RadioButton(frame, { 174, 295, 189, 314 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 214, 330, "btn_ok" }),
                        { { thisWindow, Gate::Unchecked }, { sameTitle, Gate::Checked } }, MethodNext(1)),
                    PressIn(Span("[214, 289]", "[331, 351]"), ShowStep(4)),
                    PressIn(Span("[343, 394]", "[331, 351]"), ShowStep(4)),
                    PressIn(Span("[430, 450]", "[234, 254]"), ShowStep(4)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1333, CTM1333);

} // namespace ctm1333
