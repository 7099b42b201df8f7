// Send a range of files chosen with click and Shift+click to "我的文档", then another range to "可移动磁盘 (G:)": each
// time by the File button's menu or by the files' context menu. Its File button is drawn without
// WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1505 {

class CTM1505 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(209, 251, 145, 163), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(210, 260, 177, 194) },
                    .mods = kShift | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n,
                SendToRows(
                    32954 /* 我的文档 */, MethodNext(1), { Xy(211, 263, 146, 196) }, MethodTo(2, 4), kUnclippedStyle));
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(211, 283, 194, 213), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(211, 260, 263, 282) },
                    .mods = kShift | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 6:
            Rules(frame, n,
                SendToRows(33158 /* 可移动磁盘 (G:) */, MethodNext(1), { Xy(210, 317, 193, 284) }, MethodTo(2, 7),
                    kUnclippedStyle));
            break;
        }
    }
};

STUDIO_QUESTION(1505, CTM1505);

} // namespace ctm1505
