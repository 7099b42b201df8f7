// Search from a drive's context menu: "考试*" searched (Search or Enter), a result opened by a double-click,
// "从列表中选择程序" and OK, a program chosen in Open With, its box ticked and OK.
//
// Open With's OK blinks on its first page too, where it still goes back.
#include "questions/s14/accessories_two.h"

namespace ctm1558 {

// The dialog that asks how to open the file, and Open With.
constexpr DialogFoot kAskFoot { { 425, 377, "btn_ok" }, { 508, 377, "btn_qx" }, {}, Xy(586, 606, 155, 175) };
constexpr DialogFoot kOpenWithFoot { { 416, 487, "btn_ok" }, { 497, 487, "btn_qx" }, {}, Xy(572, 592, 54, 74) };

class CTM1558 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(
                frame, n, { RightMenuIn(Xy(11, 65, 82, 132), 187, kMenuBelow, 32885 /* 搜索(E)... */, MethodNext(1)) });
            break;
        case 2: {
            const Gate named = TextGate(Edit(frame, { 97, 316, 225, 331 }), { "考试*" });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 171, 427, "btn_search1" }), { named }, MethodNext(1)),
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(1) },
                });
            break;
        }
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(278, 368, 338, 353), MethodNext(1)) });
            break;
        case 4: { // the second option read by OK
            CButtonEx* web = RadioButton(frame, { 203, 321, 216, 334 }, { .checked = true });
            CButtonEx* list = RadioButton(frame, { 203, 342, 216, 355 });
            Rules(frame, n,
                {
                    kAskFoot.BlinkingOk(MethodNext(1), { { web, Gate::Unchecked }, { list, Gate::Checked } }),
                    kAskFoot.Close(ShowStep(3)),
                    kAskFoot.Cancel(ShowStep(3)),
                });
            break;
        }
        case 5:
            Rules(frame, n,
                { kOpenWithFoot.BlinkingOk(ShowStep(3)), kOpenWithFoot.Cancel(ShowStep(3)),
                    PressIn(Xy(252, 321, 179, 195), MethodNext(1)), kOpenWithFoot.Close(ShowStep(3)) });
            break;
        case 6: {
            CButtonEx* always = CheckBox(frame, { 233, 378, 243, 388 });
            Rules(frame, n,
                kOpenWithFoot.Rows(kOpenWithFoot.BlinkingOk(MethodNext(1), { { always, Gate::Checked } }), 3, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1558, CTM1558);

} // namespace ctm1558
