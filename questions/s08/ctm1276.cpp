#include "questions/s08/regional_options.h"

// Regional and Language Options: Languages, Details, an installed service selected, Properties, its first
// box ticked, its second clear and its second option chosen, then OK in the three dialogs.

namespace ctm1276 {

// Text Services and Input Languages (steps 4 and 5, its close box a pixel wider than the family's), its
// service's Settings, and Regional and Language Options once the others are closed.
constexpr DialogFoot kServicesFoot { { 194, 480, "btn_ok" }, { 275, 480, "btn_qx" }, {}, Xy(412, 433, 34, 54) };
constexpr DialogFoot kSettingsFoot { { 325, 362, "btn_ok1" }, { 421, 362, "btn_qx1" } };
constexpr DialogFoot kRegionalFoot { { 248, 537, "btn_ok" }, { 329, 537, "btn_qx" }, {}, Xy(422, 444, 63, 83) };

class CTM1276 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2:
            Rules(frame, n, LanguagesTab(Xy(423, 443, 63, 83)));
            break;
        case 3:
            Rules(frame, n, DetailsOnLanguagesTab());
            break;
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(109, 251, 298, 310), MethodNext(1)), // the list entry
                    kServicesFoot.Close(ShowStep(3)),
                    kServicesFoot.Ok(ShowStep(3)),
                    kServicesFoot.Cancel(ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 319, 340, "btn_property" }), MethodNext(1)),
                    kServicesFoot.Ok(ShowStep(3)),
                    kServicesFoot.Cancel(ShowStep(3)),
                    // elsewhere in the list, off the selected entry
                    { .on = On::Press,
                        .area = { Xy(57, 311, 232, 359) },
                        .except = Xy(105, 257, 296, 315),
                        .lead = ShowStep(4) },
                    kServicesFoot.Close(ShowStep(3)),
                });
            break;
        case 6: {
            CButtonEx* first = CheckBox(frame, { 429, 251, 442, 263 });
            CButtonEx* second = CheckBox(frame, { 429, 277, 442, 290 });
            CButtonEx* optionC = RadioButton(frame, { 302, 249, 316, 265 }, { .checked = true });
            CButtonEx* optionD = RadioButton(frame, { 302, 275, 316, 290 });
            Rules(frame, n,
                {
                    kSettingsFoot.BlinkingOk(MethodNext(1),
                        { { first, Gate::Checked }, { second, Gate::Unchecked }, { optionC, Gate::Unchecked },
                            { optionD, Gate::Checked } }),
                    Otherwise(kSettingsFoot.Ok(ShowStep(5))),
                    kSettingsFoot.Cancel(ShowStep(5)),
                });
            break;
        }
        case 7:
            Rules(frame, n, TextServicesConfirm());
            break;
        case 8:
            Rules(frame, n, kRegionalFoot.Rows(kRegionalFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};
STUDIO_QUESTION(1276, CTM1276);

} // namespace ctm1276
