// Tools > Folder Options (or the toolbar's button beside the menu), the File Types page, the list
// scrolled and a type chosen, Change, a program picked and confirmed, then Close. Change pressed again on
// the last screen opens the program list once more without counting as done.
#include "questions/s12/folder_steps.h"

namespace ctm1612 {

constexpr Box kOptionsClose = Xy(371, 392, 17, 38);
constexpr DialogFoot kOpenWithFoot {
    .ok = { 416, 487, "btn_ok1" }, .cancel = { 497, 487, "btn_qx1" }, .close = Xy(572, 592, 54, 74)
};

class CTM1612 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, FolderOptionsRows(frame, n, Xy(596, 638, 51, 86)));
            break;
        case 2:
            Rules(frame, n, kFolderOptionsFoot.Rows(ClickOn(Blinking({ 119, 49, "btn_file" }), MethodTo(1, 3)), 1));
            break;
        case 3: {
            CScrollBarEx* types = ScrollBar(frame, { 352, 99, 370, 230 }, { .max = 10, .pos = 1, .style = 0x50000001 });
            Rules(frame, n, kFolderOptionsFoot.Rows(PositionTo(types, 3, MethodTo(1, 4)), 1));
            break;
        }
        case 4:
            Rules(frame, n, kFolderOptionsFoot.Rows(PressIn(Xy(38, 148, 168, 189), MethodNext(1)), 1));
            break;
        case 5:
            Rules(frame, n,
                kFolderOptionsFoot.Rows(
                    {
                        ClickOn(Blinking({ 286, 291, "btn_geng" }), MethodTo(1, 6)),
                        // elsewhere in the list: the chosen type is let go
                        { .on = On::Press,
                            .area = { Xy(36, 350, 120, 230) },
                            .except = Xy(36, 350, 169, 187),
                            .lead = ShowStep(4) },
                    },
                    1));
            break;
        case 6:
            Rules(frame, n, kOpenWithFoot.Rows(PressIn(Xy(252, 304, 212, 232), MethodNext(1)), 5));
            break;
        case 7:
            Rules(frame, n,
                {
                    kOpenWithFoot.BlinkingOk(MethodTo(1, 8)),
                    { .on = On::Press,
                        .area = { Xy(230, 547, 160, 366) },
                        .except = Xy(230, 547, 213, 232),
                        .lead = ShowStep(6) },
                    kOpenWithFoot.Cancel(ShowStep(5)),
                    kOpenWithFoot.Close(ShowStep(5)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 153, 453, "btn_close" }), MethodTo(1, 9)),
                    ClickOn({ 286, 291, "btn_geng" }, ShowStep(6)),
                    PressIn(kOptionsClose, ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1612, CTM1612);

} // namespace ctm1612
