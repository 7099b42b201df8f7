// Send two files chosen with click and Ctrl+click to "我的文档", then two others to "可移动磁盘 (G:)": each
// time by the File button's menu or by the files' context menu.
#include "questions/s12/folder_steps.h"

namespace ctm1503 {

class CTM1503 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(566, 679, 190, 230), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(343, 439, 130, 227), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(219, 317, 269, 363) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 4:
            Rules(frame, n,
                SendToRows(32954 /* 我的文档 */, MethodTo(1, 5), { Xy(341, 442, 124, 228), Xy(218, 316, 265, 367) },
                    MethodTo(2, 5)));
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(343, 439, 267, 365), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(469, 565, 269, 366) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 7:
            Rules(frame, n,
                SendToRows(33158 /* 可移动磁盘 (G:) */, MethodTo(1, 8), { Xy(340, 568, 263, 390) }, MethodTo(2, 8)));
            break;
        }
    }
};

STUDIO_QUESTION(1503, CTM1503);

} // namespace ctm1503
