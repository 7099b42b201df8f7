// Copy the screen with Print Screen, open Paint, paste, select a rectangle, copy it, show the desktop and
// paste the copy on it through its context menu. Step 8 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1446 {

class CTM1446 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // Print Screen, whatever modifiers are held
            Rules(frame, n, PrintScreenStep(m_pHook, 0));
            break;
        case 2: {
            ScreenCopied(m_pHook);
            CTbXPSMenu* menu = AccessoriesStartMenu(frame, n);
            Rules(frame, n,
                {
                    DoubleClickIn(Span("[19, 57]", "[404, 459]"), MethodNext(1)), // the desktop icon
                    AccessoriesItem(frame, menu, kPaint, MethodNext(2)),
                    StartMenuItem(frame, menu, kRecentPaint, MethodNext(3)),
                    StartMenuClosesOnPress(),
                });
            break;
        }
        case 3:
            Rules(frame, n,
                PaintMenuStep(frame, n, { Paint::Edit, 5 },
                    {
                        RightMenuIn(
                            Span("[61, 460]", "[52, 349]"), 283, kMenuBelow, 33092 /* 粘贴 (&P) */, MethodNext(2)),
                        KeyPress('V', kCtrl, MethodNext(3)),
                    }));
            break;
        case 4: // the selection
            Rules(frame, n,
                { DrawFigure({ .figure = Figure::Rectangle,
                                 .start = { 458, 159 },
                                 .end = { 609, 459 },
                                 .reach = 15,
                                 .crossAtEnd = false,
                                 .arrowAfter = false },
                    MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                PaintMenuStep(frame, n, { Paint::Edit, 4 },
                    {
                        RightMenuIn(
                            Span("[472, 597]", "[158, 468]"), 283, kMenuBelow, 32808 /* 复制 (&C) */, MethodNext(2)),
                        KeyPress('C', kCtrl, MethodNext(3)),
                    }));
            break;
        case 6:
            Rules(frame, n, { ClickOn(kShowDesktop, MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n,
                {
                    RightMenuIn(Span("[66, 796]", "[3, 567]"), 149, kMenuBelow, 32822 /* 粘贴(&P) */, MethodNext(1)),
                    KeyPress('V', kCtrl, MethodNext(2)),
                });
            break;
        }
    }

private:
    CKeyHook* m_pHook { nullptr };
};

STUDIO_QUESTION(1446, CTM1446);

} // namespace ctm1446
