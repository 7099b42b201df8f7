#include "questions/kit/folder_question.h"

namespace ctm1227 {

// Open a picture with 打开方式(&H) > Windows 图片和传真查看器 of its context menu, which opens upwards.
class CTM1227 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { ContextMenu({ Rect(335, 361, 384, 408) }, 217, 33152, 33153 /* Windows 图片和传真查看器 */,
                    MethodTo(1, 2), kMenuAbove) });
    }
};
STUDIO_QUESTION(1227, CTM1227);

} // namespace ctm1227
