// Help and Support opened from its desktop icon (double-click or the icon's context menu), its Index, the
// keyword "集线器" typed, the entry picked and shown.
#include "questions/s12/folder_steps.h"

namespace ctm1544 {

class CTM1544 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(8, 70, 405, 469), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    DoubleClickIn(Xy(5, 71, 405, 469), MethodNext(1)),
                    ContextMenu({ Xy(8, 70, 405, 469) }, 297, 33876, 33876 /* 帮助和支持(&H) */, MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 188, 27, "btn_suoyin" })), MethodNext(1)) });
            break;
        case 4: { // the keyword's box takes several lines; the step goes on the moment it holds the keyword
            CEditEx* keyword = Edit(frame, { 26, 214, 281, 229 }, { .style = kEditMultiLine });
            Rules(frame, n, { TextChangeTo(keyword, { "集线器" }, Fold::Exact, MethodNext(1)) });
            break;
        }
        case 5:
            Rules(frame, n, { PressIn(Xy(29, 80, 265, 276), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 199, 526, "btn_xianshi" })), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1544, CTM1544);

} // namespace ctm1544
