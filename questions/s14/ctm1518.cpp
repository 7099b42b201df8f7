// WordPad: an equation inserted (Insert's second item, the object type chosen, OK), then built in its editor:
// "A=" typed, a template, "n", "i-1", the positions between them, "A", and "i".
//
// The field of step 6 leads to step 8: step 7 is never shown.
//
// The fields of the equation do not scroll their text, except the boxes of steps 6, 8 and 15: they are
// narrower than the one letter each first takes, and without scrolling they would take none.
#include "questions/s14/accessories_two.h"

namespace ctm1518 {

constexpr DialogFoot kObjectFoot { { 513, 196, "btn_ok" }, { 513, 222, "btn_qx" }, {}, Xy(597, 617, 162, 182) };

class CTM1518 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, WordpadMenuStep(frame, n, { 0, 26 }, { Wordpad::Insert, 2 }, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(304, 481, 298, 309), MethodNext(1)), kObjectFoot.Close(ShowStep(1)),
                    kObjectFoot.Ok(ShowStep(1)), kObjectFoot.Cancel(ShowStep(1)) });
            break;
        case 3:
            Rules(frame, n,
                { kObjectFoot.Close(ShowStep(1)), kObjectFoot.BlinkingOk(MethodNext(1)),
                    kObjectFoot.Cancel(ShowStep(1)) });
            break;
        case 4: { // "A=" is read by the press on the template's button
            CEditEx* left = Edit(frame, { 20, 104, 41, 115 }, { .style = kEditPlain });
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(308, 353, 311, 331) },
                    .when = { TextGate(left, { "A=" }) },
                    .lead = MethodNext(1) } });
            break;
        }
        case 5:
            Rules(frame, n, { PressIn(Xy(351, 369, 333, 352), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { TextChangeTo(Edit(frame, { 52, 103, 59, 113 }), { "n" }, Fold::Exact, MethodTo(1, 8)) });
            break;
        case 8:
            Rules(frame, n, { TextChangeTo(Edit(frame, { 47, 133, 65, 143 }), { "i-1" }, Fold::Exact, MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n, { PressIn(Xy(66, 74, 113, 132), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n, { PressIn(Xy(598, 637, 287, 307), MethodNext(1)) });
            break;
        case 11:
            Rules(frame, n, { PressIn(Xy(648, 660, 312, 325), MethodNext(1)) });
            break;
        case 12:
            Rules(frame, n,
                { TextChangeTo(
                    Edit(frame, { 77, 114, 89, 129 }, { .style = kEditPlain }), { "A" }, Fold::Exact, MethodNext(1)) });
            break;
        case 13:
            Rules(frame, n, { PressIn(Xy(263, 301, 313, 330), MethodNext(1)) });
            break;
        case 14:
            Rules(frame, n, { PressIn(Xy(286, 301, 336, 351), MethodNext(1)) });
            break;
        case 15:
            Rules(frame, n, { TextChangeTo(Edit(frame, { 86, 122, 92, 134 }), { "i" }, Fold::Exact, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1518, CTM1518);

} // namespace ctm1518
