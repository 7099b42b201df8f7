// WordPad: the title and the text marked, the text's end, bold, italic and the colour list's red, a click
// into the document, then saved (File > Save, the toolbar's Save or Ctrl+S).
#include "questions/s14/accessories_two.h"

namespace ctm1581 {

class CTM1581 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(12, 154, 119, 151), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(6, 197, 82, 101), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { PressIn(Xy(6, 180, 535, 552), MethodNext(1)), PressOutside(Xy(6, 180, 535, 552), ShowStep(2)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(448, 468, 81, 103), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(471, 492, 80, 103), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Xy(495, 516, 80, 103), MethodNext(1)) });
            break;
        case 7: // the colour list is open: its entry, or a press off the list closes it
            Rules(frame, n,
                { PressIn(Xy(496, 590, 169, 186), MethodNext(1)), PressOutside(Xy(496, 606, 169, 186), ShowStep(6)) });
            break;
        case 8:
            Rules(frame, n, { PressIn(Xy(2, 780, 160, 550), MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 1, 27 }, { Wordpad::File, 3 }, MethodNext(1),
                    { PressIn(Xy(52, 75, 50, 73), MethodNext(2)), KeyPress('S', kCtrl, MethodNext(3)) }));
            break;
        }
    }
};

STUDIO_QUESTION(1581, CTM1581);

} // namespace ctm1581
