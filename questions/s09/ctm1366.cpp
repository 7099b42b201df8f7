// In the player: File > New Playlist (or Ctrl+N) named "古典音乐" exactly, then the new playlist chosen, a
// file added to it through its context menu, the playlist picked and OK. Step 8 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1366 {

// New Playlist: no close box in its foot.
constexpr DialogFoot kNewPlaylistFoot { .ok = { 448, 442, "btn_ok" }, .cancel = { 532, 442, "btn_qx" } };

class CTM1366 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_MpMain* bar = PlayerBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n,
                PlayerMenuStep(bar, bar->m_pItem01_04, { bar->m_pTitle01 }, MethodNext(1),
                    { KeyPress('N', kCtrl, MethodNext(2)) }));
            break;
        }
        case 2: { // the playlist's name; OK with another name, Cancel or a press on the list go back
            CEditEx* name = Edit(frame, { 350, 172, 603, 188 }, { .text = "新建播放列表", .style = kEditPlain });
            Rules(frame, n,
                {
                    kNewPlaylistFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "古典音乐" }) }),
                    Otherwise(kNewPlaylistFoot.Ok(ShowStep(1))),
                    kNewPlaylistFoot.Cancel(ShowStep(1)),
                    PressIn(Span("[190, 348]", "[574, 597]"), ShowStep(1)),
                });
            break;
        }
        case 3: // the new playlist
            Rules(frame, n, { PressIn(Span("[191, 349]", "[574, 596]"), MethodNext(1)) });
            break;
        case 4: // a file
            Rules(frame, n, { PressIn(Span("[522, 574]", "[117, 166]"), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { AddToPlaylistMenu({ Span("[522, 573]", "[117, 168]") }, MethodTo(1, 6)) });
            break;
        case 6: // the playlist in the dialog
            Rules(frame, n, { PressIn(Span("[25, 92]", "[109, 123]"), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n, { ClickOn(Blinking({ 119, 313, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1366, CTM1366);

} // namespace ctm1366
