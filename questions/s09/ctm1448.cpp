// Paint: choose the selection tool, drag a rectangular selection, then cut it, select all, clear the
// selection and paste. Step 7 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1448 {

class CTM1448 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ClickOn({ .x = 28, .y = 51, .stem = "btn_xuanding", .blink = true, .width = 25, .height = 25 },
                    MethodNext(1)) });
            break;
        case 2: // the selection: its start is tested only while Strict is 0
            Rules(frame, n,
                { DrawFigure({ .figure = Figure::Rectangle,
                                 .start = { 72, 134 },
                                 .end = { 129, 185 },
                                 .reach = 15,
                                 .pressWaivedAbove = 0 },
                    MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                PaintMenuStep(frame, n, { Paint::Edit, 3 },
                    {
                        RightMenuIn(
                            Span("[70, 130]", "[129, 188]"), 283, kMenuBelow, 32807 /* 剪切 (&T) */, MethodNext(2)),
                        KeyPress('X', kCtrl, MethodNext(3)),
                    }));
            break;
        case 4:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 7 }, { KeyPress('A', kCtrl, MethodNext(2)) }));
            break;
        case 5: // Delete counts while it reads as held
            Rules(frame, n,
                PaintMenuStep(frame, n, { Paint::Edit, 6 }, { KeyPress(VK_DELETE, kKeyDown, MethodNext(2)) }));
            break;
        case 6:
            Rules(frame, n,
                PaintMenuStep(frame, n, { Paint::Edit, 5 },
                    {
                        RightMenuIn(
                            Span("[58, 779]", "[47, 479]"), 283, kMenuBelow, 33092 /* 粘贴 (&P) */, MethodNext(2)),
                        KeyPress('V', kCtrl, MethodNext(3)),
                    }));
            break;
        }
    }
};

STUDIO_QUESTION(1448, CTM1448);

} // namespace ctm1448
