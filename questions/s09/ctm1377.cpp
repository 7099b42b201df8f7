// Movie Maker: import a video file with the Import dialog's check box ticked (the task pane's import
// entry, the file, the box, Import). Import with the box clear, or Cancel, goes back to the window.

#include "questions/s09/movie_maker_rows.h"

namespace ctm1377 {

class CTM1377 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the task pane's import entry
            Rules(frame, n, { PressIn(Span("[24,74]", "[166,179]"), MethodNext(1)) });
            break;
        case 2: // the file
            Rules(frame, n,
                {
                    kImportFoot.Ok(ShowStep(1)),
                    kImportFoot.Cancel(ShowStep(1)),
                    PressIn(Span("[372,464]", "[101,195]"), MethodNext(1)),
                });
            break;
        case 3: { // the box ticked, then Import
            CButtonEx* box = CheckBox(frame, { 141, 455, 152, 465 });
            Rules(frame, n,
                {
                    kImportFoot.BlinkingOk(MethodNext(1), { { box, Gate::Checked } }),
                    Otherwise(kImportFoot.Ok(ShowStep(1))),
                    kImportFoot.Cancel(ShowStep(1)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1377, CTM1377);

} // namespace ctm1377
