/*
 * Sets up an eight-step exercise that runs one way: no row leads to an earlier step. Steps 4 and 5
 * each place a working control and wait for it to reach a given state, while the steps after them
 * wait for a click on a blinking picture.
 */
#include "questions/kit/start_menu_properties.h"

namespace ctm1031 {

// Scroll the list of the Advanced tab to position 3, clear an option, confirm both dialogs and click
// Start. Every step records method 1, so that each step's hint can be done.
class CTM1031 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2), kMenuBelow) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking(kPCustomize), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking(kCAdvanced), MethodNext(1)) });
            break;
        case 4:
            m_pScrollBar = ScrollBar(frame, { 392, 307, 407, 412 }, { .max = 10 });
            // The test runs on a change of the bar and asks for exactly 3: at 2 or 4 the row does
            // not match and step 4 stays.
            Rules(frame, n,
                { { .on = On::Change,
                    .control = m_pScrollBar,
                    .when = { { m_pScrollBar, Gate::PosIs, 3 } },
                    .lead = MethodNext(1) } });
            break;
        case 5:
            // The box starts ticked so that the first click clears it and meets the test. The
            // field is set before the row is built, since the row reads it twice.
            m_pCheck = CheckBox(frame, { 60, 357, 71, 368 }, { .checked = true });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = m_pCheck,
                    .when = { { m_pCheck, Gate::Unchecked } },
                    .lead = MethodNext(1) } });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kCOk), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n, { ClickOn(Blinking(kPOk), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        }
    }

    // Each pointer is null until its own step has been built.
    CScrollBarEx* m_pScrollBar { nullptr };
    CButtonEx* m_pCheck { nullptr };
};
STUDIO_QUESTION(1031, CTM1031);

} // namespace ctm1031
