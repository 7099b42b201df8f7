// In the player: Stop (its button, Play > Stop or Ctrl+P), then two choices of View's submenu 05: its
// third item, then, with that item shown checked, its second. Step 4 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1360 {

std::vector<Rule> With(Rule first, std::vector<Rule> rest)
{
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

class CTM1360 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        CMenu_MpMain* bar = nullptr;
        switch (n) {
        case 1:
            bar = PlayerBar(frame, n);
            bar->BuildMenu03();
            Rules(frame, n,
                With(ClickOn(Blinking({ 98, 490, "btn_stop" }), MethodNext(1)),
                    PlayerMenuStep(bar, bar->m_pItem03_01, { bar->m_pTitle03 }, MethodNext(2),
                        { KeyPress('P', kCtrl, MethodNext(3)) })));
            break;
        case 2:
        case 3:
            bar = PlayerBar(frame, n);
            bar->BuildMenu02();
            bar->BuildSubmenu02_05();
            if (n == 3) // the item chosen on step 2, checked
                bar->m_pItem02_05_03->SetBitmaps(SharedImage("menu_mpmain\\btn_02_05_03_ck_in.jpg"), 0,
                    SharedImage("menu_mpmain\\btn_02_05_03_ck_out.jpg"), 0);
            Rules(frame, n,
                PlayerMenuStep(bar, n == 2 ? bar->m_pItem02_05_03 : bar->m_pItem02_05_02,
                    { bar->m_pTitle02, bar->m_pItem02_05 }, MethodNext(1)));
            break;
        }
    }
};

STUDIO_QUESTION(1360, CTM1360);

} // namespace ctm1360
