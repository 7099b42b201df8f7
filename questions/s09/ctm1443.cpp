// Start WordPad from its desktop icon, open a document after showing all document types, select a passage
// by dragging, copy it, and paste it through Edit 05 and its dialog. Step 12 is the finish screen.
#include "questions/s09/wordpad_open.h"

namespace ctm1443 {

constexpr POINT kSelectionStart { 13, 142 };
const DialogFoot kOpenFoot {
    .ok = { 598, 433, "btn_open" }, .cancel = { 598, 460, "btn_qx" }, .close = Span("[655, 675]", "[81, 101]")
};
const DialogFoot kPasteFoot {
    .ok = { 517, 203, "btn_ok1" }, .cancel = { 517, 229, "btn_qx1" }, .close = Span("[597, 617]", "[169, 189]")
};

class CTM1443 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the program's icon
            Rules(frame, n, { DoubleClickIn(Span("[20, 59]", "[403, 457]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, WordpadOpenStep(frame, n));
            break;
        case 3: { // Open, the file types
            CComboBox_Ex* types = WordpadFileTypes(frame);
            Rules(frame, n, kOpenFoot.Rows(SelectionTo(types, 6, MethodNext(1)), 2));
            break;
        }
        case 4: // the file
            Rules(frame, n, kOpenFoot.Rows(PressIn(Span("[222, 318]", "[208, 231]"), MethodNext(1)), 2));
            break;
        case 5:
            Rules(frame, n, kOpenFoot.Rows(kOpenFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 6:
            Rules(frame, n, { KeyPress(VK_RETURN, 0, MethodNext(1)) });
            break;
        case 7: // select the passage by dragging from its start; Strict waives the start (2) and the drop (1)
            Rules(frame, n,
                {
                    { .on = On::Select,
                        .area = { Span("[219, 258]", "[138, 173]") },
                        .drag = DragOf { .from = { Span("[8, 43]", "[138, 172]") },
                            .anchor = kSelectionStart,
                            .target = { 244, 170 },
                            .arrowAfter = true },
                        .strict = { .start = 1, .drop = 0 },
                        .lead = MethodNext(1) },
                    CrossNear(kSelectionStart, 20),
                });
            break;
        case 8:
            Rules(frame, n,
                WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::Edit, 3 }, MethodNext(1),
                    {
                        ToolbarButton(191, 51, "btn_fuzhi", MethodNext(2)),
                        KeyPress('C', kCtrl, MethodNext(3)),
                    }));
            break;
        case 9: // the insertion point
            Rules(frame, n, { PressIn(Span("[14, 256]", "[177, 216]"), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n, WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::Edit, 5 }, MethodNext(1)));
            break;
        case 11:
            Rules(frame, n, kPasteFoot.Rows(kPasteFoot.BlinkingOk(MethodNext(1)), 10, false));
            break;
        }
    }
};

STUDIO_QUESTION(1443, CTM1443);

} // namespace ctm1443
