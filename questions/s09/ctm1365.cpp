// In the media library: the first file, the second with Ctrl (a demonstration shows it without), both added
// to the playlist through their context menu, then the playlist and OK. Step 6 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1365 {

class CTM1365 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Span("[599, 645]", "[116, 177]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Span("[675, 721]", "[115, 167]") },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n,
                { AddToPlaylistMenu(
                    { Span("[594, 651]", "[116, 179]"), Span("[672, 723]", "[116, 168]") }, MethodTo(1, 4)) });
            break;
        case 4: // the playlist
            Rules(frame, n, { PressIn(Span("[44, 110]", "[140, 157]"), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 119, 313, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1365, CTM1365);

} // namespace ctm1365
