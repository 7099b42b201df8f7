// Customize Desktop from the desktop's Properties: clear the check box and confirm both dialogs. Each
// step records its one way, so that the hints of the question can all be marked done.
#include "questions/kit/context_menus.h"

namespace ctm1050 {

class CTM1050 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 68, 1, 794, 567 } },
                    .menu = DesktopMenu(32788),
                    .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 81, 64, "btn_desk", true }, .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 46, 384, "btn_zdyzm", true }, .lead = MethodNext(1) } });
            break;
        case 4: {
            CButtonEx* box = CheckBox(frame, { 244, 186, 254, 196 }, { .checked = true, .caption = "", .id = 1002 });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 263, 520, "btn_ok" }), { { box, Gate::Unchecked } }, MethodNext(1)) });
            break;
        }
        case 5:
            Rules(frame, n, { ClickOn(Blinking({ 183, 448, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1050, CTM1050);

} // namespace ctm1050
