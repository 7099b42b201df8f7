// In the player: the media library, its add button (or Ctrl+O), then a file chosen and opened in the Open
// dialog. Step 5 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1364 {

const OpenDialog kOpen = PlayerOpenDialog({ 493, 418 }, Span("[550, 570]", "[65, 85]"));

class CTM1364 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 20, 231, "btn_mtk" }), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { ClickOn(Blinking({ 360, 99, "btn_add" }), MethodNext(1)), KeyPress('O', kCtrl, MethodNext(2)) });
            break;
        case 3: // the file
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Span("[117, 184]", "[160, 178]"), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        }
    }
};

STUDIO_QUESTION(1364, CTM1364);

} // namespace ctm1364
