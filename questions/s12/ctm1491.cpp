// The first item of a folder window's Help menu, then six clicks in the help that opens.
#include "questions/s12/folder_steps.h"

namespace ctm1491 {

class CTM1491 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        static constexpr Box kClicks[] = { Xy(82, 240, 191, 210), Xy(27, 105, 218, 239), Xy(39, 179, 351, 373),
            Xy(349, 508, 260, 285), Xy(325, 440, 340, 361), Xy(344, 399, 380, 399) };
        if (n == 1)
            Rules(frame, n, HelpItemRows(FolderBar(frame, n, 5, 31), 1, MethodNext(1))); // 帮助和支持中心(H)
        else if (n >= 2 && n <= 7)
            Rules(frame, n, { PressIn(kClicks[n - 2], MethodNext(1)) });
    }
};

STUDIO_QUESTION(1491, CTM1491);

} // namespace ctm1491
