// Regional and Language Options' Languages tab, Details, the list of text services scrolled to its end, an
// entry and its Properties, an entry in each of two lists, the first option of one pair and the second of
// the other, and every dialog confirmed.
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1524 {

constexpr DialogFoot kRegionalFoot { { 203, 479, "btn_ok" }, { 284, 479, "btn_qx" }, { 365, 479, "btn_app" },
    Xy(422, 442, 63, 83) };
constexpr DialogFoot kServicesFoot { { 237, 537, "btn_ok" }, { 318, 537, "btn_qx" }, {}, Xy(456, 476, 91, 111) };
constexpr DialogFoot kMethodFoot { { 290, 507, "btn_ok" }, { 374, 507, "btn_qx" }, {}, Xy(430, 450, 105, 125) };

class CTM1524 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(235, 362, 373, 408), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(
                frame, n, kRegionalFoot.Rows({ ClickOn(Blinking({ 116, 95, "btn_lang" }), MethodNext(1)) }, 1));
            break;
        case 3:
            UnclippedRules(
                frame, n, kRegionalFoot.Rows({ ClickOn(Blinking({ 328, 166, "btn_xxxx" }), MethodNext(1)) }, 1));
            break;
        case 4: { // the list's bar at its end moves on
            CScrollBarEx* services = ScrollBar(frame, { 337, 292, 352, 396 }, { .max = 10, .pos = 6 });
            UnclippedRules(frame, n, kServicesFoot.Rows({ PositionTo(services, 10, MethodTo(1, 5)) }, 3));
            break;
        }
        case 5:
            UnclippedRules(frame, n, kServicesFoot.Rows({ PressIn(Xy(150, 203, 339, 354), MethodNext(1)) }, 3));
            break;
        case 6:
            UnclippedRules(frame, n,
                kServicesFoot.Rows(
                    {
                        ClickOn(Blinking({ 362, 397, "btn_shux" }), MethodNext(1)),
                        PressOffBand(Xy(100, 335, 289, 398), Xy(148, 207, 338, 355), 5),
                    },
                    3));
            break;
        case 7:
            UnclippedRules(frame, n, kMethodFoot.Rows({ PressIn(Xy(144, 258, 202, 226), MethodNext(1)) }, 6));
            break;
        case 8: // another entry of the dropped list goes back to the closed list
            UnclippedRules(frame, n,
                kMethodFoot.Rows(
                    {
                        PressIn(Xy(146, 254, 372, 386), MethodNext(1)),
                        PressOffBand(Xy(144, 257, 203, 500), Xy(146, 254, 372, 386), 7),
                    },
                    6));
            break;
        case 9:
            UnclippedRules(frame, n,
                kMethodFoot.Rows(
                    {
                        PressIn(Xy(285, 359, 202, 226), MethodNext(1)),
                        PressIn(Xy(144, 257, 202, 226), ShowStep(8)),
                    },
                    6));
            break;
        case 10:
            UnclippedRules(frame, n,
                kMethodFoot.Rows(
                    {
                        PressIn(Xy(288, 342, 292, 302), MethodNext(1)),
                        PressOffBand(Xy(286, 341, 204, 355), Xy(288, 342, 292, 302), 9),
                    },
                    6));
            break;
        case 11: { // two pairs of options: OK wants the first of the right pair and the second of the left one
            CButtonEx* rightFirst = RadioButton(frame, { 286, 258, 299, 270 }, { .group = true });
            CButtonEx* rightSecond = RadioButton(frame, { 286, 275, 299, 288 }, { .checked = true });
            CButtonEx* leftFirst = RadioButton(frame, { 144, 258, 157, 270 }, { .group = true });
            CButtonEx* leftSecond = RadioButton(frame, { 144, 275, 157, 288 }, { .checked = true });
            UnclippedRules(frame, n,
                {
                    kMethodFoot.BlinkingOk(MethodNext(1),
                        { { rightFirst, Gate::Checked }, { rightSecond, Gate::Unchecked },
                            { leftFirst, Gate::Unchecked }, { leftSecond, Gate::Checked } }),
                    Otherwise(kMethodFoot.Ok(ShowStep(6))),
                    kMethodFoot.Cancel(ShowStep(6)),
                    kMethodFoot.Close(ShowStep(6)),
                    PressIn(Xy(286, 357, 204, 224), ShowStep(9)),
                    PressIn(Xy(144, 258, 202, 226), ShowStep(9)),
                });
            break;
        }
        case 12:
            UnclippedRules(frame, n, Confirming(kServicesFoot, 3));
            break;
        case 13:
            UnclippedRules(frame, n, Confirming(kRegionalFoot, 1));
            break;
        }
    }
};

STUDIO_QUESTION(1524, CTM1524);

} // namespace ctm1524
