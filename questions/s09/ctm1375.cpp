// Movie Maker: add the title "乐山大佛" (Tools > Titles and Credits, or the task pane), then a video effect
// on the storyboard clip, from the storyboard clip's pop-up panel or from Clip > Video Effects. The menu
// bar stands on steps 1 and 4, each step's its own.

#include "questions/s09/movie_maker_rows.h"

namespace ctm1375 {

class CTM1375 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, TitlesAndCreditsStep(frame, n, Span("[23,108]", "[294,306]")));
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[40,139]", "[148,161]"), MethodNext(1)) });
            break;
        case 3: {
            CEditEx* title = Edit(frame, { 38, 156, 456, 221 }, { .style = kEditPlain });
            Rules(frame, n,
                { MovieButton(35, 323, "btn_finish", MethodNext(1), true, { TextGate(title, { "乐山大佛" }) }) });
            break;
        }
        case 4:
            Rules(frame, n, VideoEffectStep(frame, n, Span("[11,163]", "[394,508]")));
            break;
        case 5:
            Rules(frame, n, EffectsDialogStep(MovieButton(320, 225, "btn_add", MethodNext(1), true), 4));
            break;
        case 6:
            Rules(frame, n, EffectsDialogStep(kEffectsFoot.BlinkingOk(MethodNext(1)), 4));
            break;
        }
    }
};

STUDIO_QUESTION(1375, CTM1375);

} // namespace ctm1375
