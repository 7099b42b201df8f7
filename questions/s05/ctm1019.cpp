#include "questions/s05/taskbar_properties.h"

namespace ctm1019 {

// Create a new toolbar from a folder: 新建工具栏(N)..., the folder in the dialog, then the dialog's OK.
class CTM1019 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(
                    Xy(510, 680, 570, 598), kTaskbarMenu, kMenuBelow, 32781 /* 新建工具栏(N)... */, MethodTo(1, 2)) });
            break;
        case 2: // the folder to choose
            Rules(frame, n, { ClickOn({ 261, 265, "btn_wslj.jpg", true }, MethodNext(1)) });
            break;
        case 3: // the dialog's OK, a picture of the shared packs
            Rules(frame, n, { ClickOn({ 388, 408, "menu_smenu\\btn_ok.jpg", true }, MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1019, CTM1019);

} // namespace ctm1019
