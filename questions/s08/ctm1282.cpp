#include "questions/s08/fonts_folder.h"

namespace ctm1282 {

// My Computer opened (three ways), the Fonts folder reached through C: and WINDOWS, then its context menu's
// 查看 > 相似性列出字体.
class CTM1282 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // selects the icon
            Rules(frame, n, { PressIn(Xy(14, 63, 83, 130), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, OpenSelectedIcon(Xy(12, 68, 84, 133)));
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(247, 341, 275, 287), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Xy(259, 301, 229, 271), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { DoubleClickIn(Xy(267, 595, 226, 266), MethodNext(1)) });
            break;
        case 6: // the folder's contents
            Rules(frame, n,
                { RightMenuIn(Xy(535, 630, 47, 529), 207, kMenuBelow, 33041 /* 相似性列出字体(&S) */, MethodTo(1, 7),
                    { { MenuEdit::Grey, 32822 } }) });
            break;
        }
    }
};
STUDIO_QUESTION(1282, CTM1282);

} // namespace ctm1282
