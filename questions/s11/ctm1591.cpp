// Search for "*.exe" from the Start menu's Search: all files, the name typed, two further options opened,
// the third size chosen, then Search or Enter.

#include "questions/kit/step_tables.h"

namespace ctm1591 {

constexpr RECT kSizes[]
    = { { 23, 387, 38, 399 }, { 23, 404, 38, 415 }, { 23, 419, 38, 429 }, { 23, 436, 38, 446 }, { 23, 453, 38, 463 } };

class CTM1591 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kSearch, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(22, 160, 246, 266), MethodNext(1)) });
            break;
        case 3: { // the press reads the name typed before it
            CEditEx* name = TableEdit(frame, { 27, 224, 172, 240 });
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(25, 174, 308, 330) },
                    .when = { TextGate(name, { "*.exe" }) },
                    .lead = MethodNext(1) } });
            break;
        }
        case 4:
            Rules(frame, n, { PressIn(Xy(33, 139, 489, 510), MethodNext(1)) });
            break;
        case 5: { // only the third option chosen, read at the click or the key
            std::vector<Gate> third;
            for (const RECT& rc : kSizes) {
                const bool first = &rc == &kSizes[0];
                CButtonEx* option = RadioButton(frame, rc, { .checked = first, .caption = "" });
                third.push_back({ option, &rc == &kSizes[2] ? Gate::Checked : Gate::Unchecked });
            }
            Rules(frame, n,
                {
                    GatedClickOn(Blinking(Unclipped(Tipless({ 101, 510, "btn_sousuo" }))), third, MethodNext(1)),
                    { .on = On::Key, .key = VK_RETURN, .when = third, .lead = MethodNext(2) },
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1591, CTM1591);

} // namespace ctm1591
