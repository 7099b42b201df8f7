#include "questions/s08/regional_options.h"

// Regional and Language Options: Languages, Details, an installed service selected, Properties, its first
// box ticked, its second clear and its second option chosen, then OK in the three dialogs.
class CTM1276 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kTextServicesClose = Xy(412, 433, 34, 54); // on steps 4 and 5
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
                    PressIn(kTextServicesClose, ShowStep(3)),
                    ClickOn({ 194, 480, "btn_ok" }, ShowStep(3)),
                    ClickOn({ 275, 480, "btn_qx" }, ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 319, 340, "btn_property" }), MethodNext(1)),
                    ClickOn({ 194, 480, "btn_ok" }, ShowStep(3)),
                    ClickOn({ 275, 480, "btn_qx" }, ShowStep(3)),
                    // elsewhere in the list, off the selected entry
                    { .on = On::Press,
                        .area = { Xy(57, 311, 232, 359) },
                        .except = Xy(105, 257, 296, 315),
                        .lead = ShowStep(4) },
                    PressIn(kTextServicesClose, ShowStep(3)),
                });
            break;
        case 6: {
            CButtonEx* first = CheckBox(frame, { 429, 251, 442, 263 });
            CButtonEx* second = CheckBox(frame, { 429, 277, 442, 290 });
            CButtonEx* optionC = RadioButton(frame, { 302, 249, 316, 265 }, { .checked = true });
            CButtonEx* optionD = RadioButton(frame, { 302, 275, 316, 290 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 325, 362, "btn_ok1" }),
                        { { first, Gate::Checked }, { second, Gate::Unchecked }, { optionC, Gate::Unchecked },
                            { optionD, Gate::Checked } },
                        MethodNext(1)),
                    Otherwise(ClickOn({ 325, 362, "btn_ok1" }, ShowStep(5))),
                    ClickOn({ 421, 362, "btn_qx1" }, ShowStep(5)),
                });
            break;
        }
        case 7:
            Rules(frame, n, TextServicesConfirm());
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 248, 537, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 329, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(Xy(422, 444, 63, 83), ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1276, CTM1276);
