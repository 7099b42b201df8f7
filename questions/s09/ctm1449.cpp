// WordPad: open a document, insert an object whose type is the last of the object-type list, draw a
// straight line in it with Shift held, and save. Step 15 is the finish screen.
#include "questions/s09/wordpad_open.h"

namespace ctm1449 {

constexpr POINT kLineStart { 72, 182 };

class CTM1449 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, WordpadOpenStep(frame, n));
            break;
        case 2: { // Open, the file types: all documents, or Word's
            CComboBox_Ex* types = WordpadFileTypes(frame);
            Rules(frame, n, { SelectionTo(types, 6, MethodNext(1)), SelectionTo(types, 0, MethodNext(1)) });
            break;
        }
        case 3: // the file
            Rules(frame, n, { PressIn(Span("[221, 274]", "[191, 212]"), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 598, 433, "btn_open" }), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::Insert, 2 }, MethodNext(1)));
            break;
        case 6: { // the object types, scrolled to the bottom: only the scroll box reaches it
            CScrollBarEx* types = ScrollBar(frame, { 483, 214, 497, 321 }, { .max = 2 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = types,
                    .when = { { types, Gate::PosAtLeast, 2 } },
                    .lead = MethodTo(1, 7) } });
            break;
        }
        case 7: // the object type
            Rules(frame, n, { PressIn(Span("[302, 476]", "[246, 264]"), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n, { ClickOn(Blinking({ 513, 196, "btn_ok1" }), MethodNext(1)) });
            break;
        case 9: // three clicks in the object's editor
            Rules(frame, n, { PressIn(Span("[5, 28]", "[175, 200]"), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n, { PressIn(Span("[7, 48]", "[303, 320]"), MethodNext(1)) });
            break;
        case 11:
            Rules(frame, n, { PressIn(Span("[61, 80]", "[500, 519]"), MethodNext(1)) });
            break;
        case 12: // a straight line with Shift held; Strict waives the start (2) and the end (1), not Shift
            Rules(frame, n,
                {
                    DrawFigure({ .figure = Figure::Line,
                                   .start = kLineStart,
                                   .end = { 180, 76 },
                                   .reach = 15,
                                   .mods = kShift },
                        MethodNext(1)),
                    CrossNear(kLineStart, 20),
                });
            break;
        case 13:
            Rules(frame, n,
                WordpadMenuStep(
                    frame, n, { 2, 27 }, { Wordpad::File, 3 }, MethodNext(1), { KeyPress('S', kCtrl, MethodNext(2)) }));
            break;
        case 14:
            Rules(frame, n, { ClickOn(Blinking({ 313, 294, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1449, CTM1449);

} // namespace ctm1449
