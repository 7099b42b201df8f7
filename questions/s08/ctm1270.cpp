#include "questions/s08/regional_options.h"

namespace ctm1270 {

// Regional and Language Options: Languages, Details, Key Settings, a hot key of the list opened, its box
// ticked and the first of its two options chosen, then OK. No step goes back.
class CTM1270 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the icon's box starts two pixels further left here
            Rules(frame, n, { OpenRegionalOptions(Xy(610, 671, 227, 282)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 117, 94, "btn_language" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 351, 195, "btn_xxxx" }), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Blinking({ 241, 455, "btn_key" }), MethodNext(1)) });
            break;
        case 5: // an entry of the hot-key list
            Rules(frame, n, { DoubleClickIn(Xy(118, 429, 273, 291), MethodNext(1)) });
            break;
        case 6: {
            CButtonEx* sequence = CheckBox(frame, { 132, 349, 143, 359 });
            Rules(frame, n, { ClickLeavingChecked(sequence, MethodNext(1)) });
            break;
        }
        case 7: { // OK in any other state does nothing
            CButtonEx* first = RadioButton(frame, { 140, 370, 155, 385 });
            CButtonEx* second = RadioButton(frame, { 140, 390, 155, 408 }, { .checked = true });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 425, 362, "btn_ok" }),
                    { { first, Gate::Checked }, { second, Gate::Unchecked } }, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1270, CTM1270);

} // namespace ctm1270
