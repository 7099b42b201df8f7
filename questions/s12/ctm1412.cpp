// The program a file type opens with: Tools > Folder Options, the File Types page, the list scrolled and an
// entry chosen, Change, a program picked and confirmed, then Close.
#include "questions/s12/folder_steps.h"

namespace ctm1412 {

// Leads through an outer options dialog and a program chooser opened from it, with a way back from
// each. Steps 2 to 5 hand their exits from the outer dialog step 1 to return to, while steps 6 and
// 7 send theirs from the chooser to step 5. Selections are kept by position on screen: once an
// entry is chosen, a press elsewhere in its list shows the step before the choice again.
constexpr Box kOptionsClose = Xy(371, 392, 17, 38);
constexpr DialogFoot kOpenWithFoot {
    .ok = { 416, 487, "btn_ok1" }, .cancel = { 497, 487, "btn_qx1" }, .close = Xy(572, 592, 54, 75)
};

class CTM1412 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, ToolsItemRows(FolderBar(frame, n), 4, MethodNext(1))); // 文件夹选项(O)...
            break;
        case 2:
            Rules(frame, n, kFolderOptionsFoot.Rows(ClickOn(Blinking({ 119, 49, "btn_file" }), MethodNext(1)), 1));
            break;
        case 3: {
            // The position runs up to 5 and the gate asks for at least 2, so scrolling to 2 or
            // past it to 4 leads on, while 1 stays on the step.
            CScrollBarEx* types = ScrollBar(frame, { 351, 100, 368, 230 }, { .max = 5 });
            Rules(frame, n,
                kFolderOptionsFoot.Rows({ { .on = On::Change,
                                            .control = types,
                                            .when = { { types, Gate::PosAtLeast, 2 } },
                                            .lead = MethodTo(1, 4) } },
                    1));
            break;
        }
        case 4:
            Rules(frame, n, kFolderOptionsFoot.Rows(PressIn(Xy(37, 348, 153, 169), MethodNext(1)), 1));
            break;
        case 5:
            // The excepted strip, y 152 to 171, surrounds the entry pressed in step 4 (153 to
            // 169). A press at y 160 therefore keeps the choice, and one at y 200 goes back to
            // step 4.
            Rules(frame, n,
                kFolderOptionsFoot.Rows(
                    {
                        ClickOn(Blinking({ 286, 291, "btn_change" }), MethodNext(1)),
                        // elsewhere in the list: the chosen entry is let go
                        { .on = On::Press,
                            .area = { Xy(37, 351, 119, 231) },
                            .except = Xy(37, 351, 152, 171),
                            .lead = ShowStep(4) },
                    },
                    1));
            break;
        case 6:
            Rules(frame, n, kOpenWithFoot.Rows(PressIn(Xy(250, 407, 230, 250), MethodNext(1)), 5));
            break;
        case 7:
            // Two depths of return: another program in the list gives up just the choice and shows
            // step 6, while Cancel or the close box leaves the chooser for step 5.
            Rules(frame, n,
                {
                    kOpenWithFoot.BlinkingOk(MethodNext(1)),
                    kOpenWithFoot.Cancel(ShowStep(5)),
                    { .on = On::Press,
                        .area = { Xy(230, 549, 159, 366) },
                        .except = Xy(230, 549, 231, 251),
                        .lead = ShowStep(6) },
                    kOpenWithFoot.Close(ShowStep(5)),
                });
            break;
        case 8:
            // Here closing the options finishes the work instead of restarting it. The button and
            // the close box both lead to step 9, which has no case and so gets no rules.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 153, 453, "btn_close" }), MethodNext(1)),
                    PressIn(kOptionsClose, MethodTo(1, 9)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1412, CTM1412);

} // namespace ctm1412
