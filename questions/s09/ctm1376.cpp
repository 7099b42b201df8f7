// Movie Maker: select the storyboard's clip, add the title "乐山大佛世界之最" on it (Tools > Titles and
// Credits, or the task pane), then a video effect on it, from its pop-up panel or from Clip > Video
// Effects. The menu bar stands on steps 2 and 5, each step's its own.

#include "questions/s09/movie_maker_rows.h"

namespace ctm1376 {

class CTM1376 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the storyboard's clip
            Rules(frame, n, { PressIn(Span("[444,585]", "[397,503]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, TitlesAndCreditsStep(frame, n, Span("[22,108]", "[294,305]")));
            break;
        case 3: // the title on the selected clip
            Rules(frame, n, { PressIn(Span("[100,221]", "[177,191]"), MethodNext(1)) });
            break;
        case 4: {
            CEditEx* title = Edit(frame, { 38, 156, 457, 222 }, { .style = kEditPlain });
            Rules(frame, n,
                { MovieButton(
                    35, 323, "btn_finish", MethodNext(1), true, { TextGate(title, { "乐山大佛世界之最" }) }) });
            break;
        }
        case 5:
            Rules(frame, n, VideoEffectStep(frame, n, Span("[441,586]", "[394,504]")));
            break;
        case 6: // an effect in the list
            Rules(frame, n, EffectsDialogStep(PressIn(Span("[158,289]", "[286,298]"), MethodNext(1)), 5));
            break;
        case 7:
            Rules(frame, n, EffectsDialogStep(MovieButton(320, 225, "btn_add", MethodNext(1), true), 5));
            break;
        case 8:
            Rules(frame, n, EffectsDialogStep(kEffectsFoot.BlinkingOk(MethodNext(1)), 5));
            break;
        }
    }
};

STUDIO_QUESTION(1376, CTM1376);

} // namespace ctm1376
