// The Magnifier from the accessibility tools: the magnification "3" and both boxes ticked (read as a box is
// clicked), then the pointer moved onto the magnified area.
#include "questions/s14/accessories_two.h"

namespace ctm1633 {

class CTM1633 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessibilityLaunch(frame, n, kMagnifier, MethodNext(1)));
            break;
        case 2: {
            CComboBox_Ex* level = Combo(frame, { 643, 126, 733, 300 },
                { .items = { "1", "2", "3", "4", "5", "6", "7", "8", "9" }, .selected = 1 });
            CButtonEx* first = CheckBox(frame, { 550, 170, 561, 181 });
            CButtonEx* second = CheckBox(frame, { 550, 310, 561, 320 });
            // Either box's click reads the level and both boxes: the level and the other box first, so that
            // the box clicked last is the one that completes the set.
            const Gate three { level, Gate::Selected, 2 };
            const Gate firstTicked { first, Gate::Checked };
            const Gate secondTicked { second, Gate::Checked };
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = first,
                        .when = { three, secondTicked, firstTicked },
                        .lead = MethodNext(1) },
                    { .on = On::Change,
                        .control = second,
                        .when = { three, firstTicked, secondTicked },
                        .lead = MethodNext(1) },
                });
            break;
        }
        case 3:
            Rules(frame, n, { MoveIn(Xy(83, 205, 407, 421), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1633, CTM1633);

} // namespace ctm1633
