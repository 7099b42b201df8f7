// A new bitmap made from the folder background's context menu (opened upwards) and named "美丽的风景.bmp":
// Enter or a press on the folder's area confirms the name.
#include "questions/s12/folder_steps.h"

namespace ctm1543 {

class CTM1543 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(211, 795, 401, 568), 149, kMenuAbove, 33931 /* Bitmap 图像 */, MethodTo(1, 2)) });
            break;
        case 2: {
            CEditEx* name
                = Edit(frame, { 448, 373, 578, 385 }, { .text = "新建 Bitmap 图像.bmp", .style = kEditMultiLine });
            // "美丽的风景" holds no letter, so lower-casing leaves it as typed
            const Gate named = TextGate(name, { "美丽的风景", "美丽的风景.bmp" }, Fold::Lower);
            Rules(frame, n,
                {
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(1) },
                    { .on = On::Press, .area = { Xy(211, 799, 352, 570) }, .when = { named }, .lead = MethodNext(2) },
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1543, CTM1543);

} // namespace ctm1543
