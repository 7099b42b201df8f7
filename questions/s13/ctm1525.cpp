// Display Properties' Desktop tab: a background picture, its position "居中", then Color's Other and a
// custom colour of red 0, green 200 and blue 100 added, and every dialog confirmed.
#include "questions/s13/display_properties.h"
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1525 {

// Display Properties (the kit's property sheet foot with its close box), and as it stands once the colour
// is added.
constexpr DialogFoot kDisplayFoot { kPropertiesFoot.ok, kPropertiesFoot.cancel, kPropertiesFoot.apply,
    Xy(402, 422, 34, 54) };
constexpr DialogFoot kColorFoot { { 38, 337, "btn_ok1" }, { 106, 337, "btn_qx1" } };
constexpr DialogFoot kOtherFoot { { 60, 366, "btn_ok1" }, { 128, 366, "btn_qx1" } };
constexpr Box kColorClose = Xy(482, 502, 63, 83);
constexpr DialogFoot kLastFoot { { 205, 481, "btn_ok" }, { 286, 481, "btn_qx" }, { 367, 481, "btn_app" },
    kDisplayFoot.close };

// A step of Display Properties: onward, then its buttons (Apply where the step has it) and close box going
// back to step 1.
std::vector<Rule> DisplayStep(bool apply, std::vector<Rule> rows)
{
    return apply ? kDisplayFoot.RowsWithApply(std::move(rows), 1) : kDisplayFoot.Rows(std::move(rows), 1);
}

class CTM1525 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, TaskLinkOrDisplayIcon(Xy(231, 334, 243, 268), Xy(231, 296, 444, 473)));
            break;
        case 2:
            UnclippedRules(frame, n, DisplayStep(false, { ClickOn(kDesktopTab, MethodNext(1)) }));
            break;
        case 3:
            UnclippedRules(frame, n, DisplayStep(false, { PressIn(Xy(49, 102, 330, 344), MethodNext(1)) }));
            break;
        case 4: { // another picture of the list goes back to it
            CComboBox_Ex* position
                = Combo(frame, { 329, 323, 402, 400 }, { .items = { "居中", "平铺", "拉伸" }, .selected = 2 });
            UnclippedRules(frame, n,
                DisplayStep(true,
                    {
                        SelectionTo(position, 0, MethodNext(1)),
                        PressOffBand(Xy(46, 298, 276, 380), Xy(46, 101, 328, 346), 3),
                    }));
            break;
        }
        case 5:
            UnclippedRules(frame, n, DisplayStep(true, { PressIn(Xy(328, 402, 367, 385), MethodNext(1)) }));
            break;
        case 6: // the colours dropped: Other; a press beside them closes the list, the close box the dialog
            UnclippedRules(frame, n,
                {
                    PressIn(Xy(334, 397, 512, 531), MethodNext(1)),
                    kDisplayFoot.Close(ShowStep(1)),
                    PressOutside(Xy(333, 398, 511, 531), ShowStep(5)),
                },
                Matching::First);
            break;
        case 7: { // the colour is read as typed, exactly
            CEditEx* red = Edit(frame, { 474, 275, 497, 288 }, { .text = "0", .style = kEditPlain });
            CEditEx* green = Edit(frame, { 474, 296, 497, 310 }, { .text = "78", .style = kEditPlain });
            CEditEx* blue = Edit(frame, { 474, 317, 497, 331 }, { .text = "152", .style = kEditPlain });
            UnclippedRules(frame, n,
                {
                    GatedClickOn(Blinking({ 260, 337, "btn_tzjdzdyys" }),
                        { TextGate(red, { "0" }), TextGate(green, { "200" }), TextGate(blue, { "100" }) },
                        MethodNext(1)),
                    Otherwise(ClickOn({ 260, 337, "btn_tzjdzdyys" }, ShowStep(5))),
                    kColorFoot.Ok(ShowStep(5)),
                    kColorFoot.Cancel(ShowStep(5)),
                    PressIn(kColorClose, ShowStep(6)),
                });
            break;
        }
        case 8:
            UnclippedRules(frame, n,
                {
                    PressIn(Xy(61, 81, 292, 307), MethodNext(1)),
                    kOtherFoot.Ok(ShowStep(5)),
                    kOtherFoot.Cancel(ShowStep(5)),
                    PressIn(kColorClose, ShowStep(7)),
                });
            break;
        case 9:
            UnclippedRules(frame, n,
                { kOtherFoot.BlinkingOk(MethodNext(1)), kOtherFoot.Cancel(ShowStep(5)),
                    PressIn(kColorClose, ShowStep(7)) });
            break;
        case 10:
            UnclippedRules(frame, n, Confirming(kLastFoot, 1));
            break;
        }
    }
};

STUDIO_QUESTION(1525, CTM1525);

} // namespace ctm1525
