// Paint: open it from its desktop icon, click a tool, draw a circle with Shift held, click another tool,
// draw a square with Shift held, left-click and right-click two spots below the picture, click a third tool,
// left-click inside the circle and right-click inside the square. Step 11 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1445 {

class CTM1445 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[19, 56]", "[403, 459]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[3, 25]", "[227, 247]"), MethodNext(1)) });
            break;
        case 3: // the circle
            Rules(frame, n,
                {
                    DrawFigure({ .figure = Figure::Ellipse,
                                   .start = { 99, 164 },
                                   .end = { 206, 270 },
                                   .reach = 50,
                                   .mods = kShift },
                        MethodNext(1)),
                    CrossNear({ 97, 164 }, 50),
                });
            break;
        case 4:
            Rules(frame, n, { PressIn(Span("[27, 52]", "[227, 247]"), MethodNext(1)) });
            break;
        case 5: // the square
            Rules(frame, n,
                {
                    DrawFigure({ .figure = Figure::Rectangle,
                                   .start = { 273, 181 },
                                   .end = { 382, 278 },
                                   .reach = 50,
                                   .mods = kShift },
                        MethodNext(1)),
                    CrossNear({ 273, 181 }, 50),
                });
            break;
        case 6:
            Rules(frame, n, { PressIn(Span("[61, 80]", "[520, 537]"), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n, { RightPressIn(Span("[125, 142]", "[518, 537]"), MethodNext(1)) });
            break;
        case 8:
            Rules(frame, n, { PressIn(Span("[27, 50]", "[77, 101]"), MethodNext(1)) });
            break;
        case 9: // inside the circle's box
            Rules(frame, n, { PressIn(Span("[102, 207]", "[162, 271]"), MethodNext(1)) });
            break;
        case 10: // inside the square's box
            Rules(frame, n, { RightPressIn(Span("[288, 377]", "[184, 271]"), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1445, CTM1445);

} // namespace ctm1445
