// The desktop background: Display Properties opened by a double-click, its Desktop tab, Browse to a picture,
// the position "居中", then a colour's three values "125", "20" and "180", OK or Apply, and one of two places
// on the desktop that follows.
//
// In steps 5 and 10 a press on a dialog's close box also lies outside the band whose presses go back one
// step: it leaves the dialog and comes straight back to that step (4, or 9), where any other press off the
// band goes too. A press the step's own box accepts is not tested further, on the pixels it has beyond the
// band as well.
#include "questions/s13/display_properties.h"

namespace ctm1580 {

// Display Properties (the kit's property sheet foot); Browse's file dialog, Open in OK's place; the colour
// dialog, whose OK and Cancel go back to the Desktop tab as it stands on step 9.
constexpr DialogFoot kDisplayFoot { kPropertiesFoot.ok, kPropertiesFoot.cancel, kPropertiesFoot.apply, kDisplayClose };
constexpr DialogFoot kBrowseFoot { { 504, 416, "btn_open" }, { 504, 443, "btn_qx1" }, {}, Xy(561, 581, 64, 84) };
constexpr DialogFoot kColourFoot { { 38, 337, "btn_ok1" }, { 106, 337, "btn_qx2" }, {}, Xy(482, 502, 63, 83) };

class CTM1580 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { DoubleClickIn(Xy(452, 490, 355, 406), MethodNext(1)) };
            break;
        case 2:
            rows = { ClickOn(kDesktopTab, MethodNext(1)), kDisplayFoot.Ok(ShowStep(1)),
                kDisplayFoot.Cancel(ShowStep(1)), kDisplayFoot.Close(ShowStep(1)) };
            break;
        case 3:
            rows = { kDisplayFoot.Ok(ShowStep(1)), kDisplayFoot.Cancel(ShowStep(1)), kDisplayFoot.Close(ShowStep(1)),
                ClickOn(Blinking({ 329, 277, "btn_liulan" }), MethodNext(1)) };
            break;
        case 4:
            rows = kBrowseFoot.Rows(PressIn(Xy(127, 388, 96, 118), MethodNext(1)), 3);
            break;
        case 5:
            rows = { PressIn(Xy(148, 238, 229, 248), MethodNext(1)), kBrowseFoot.Close(ShowStep(4)),
                PressOutside(Xy(149, 239, 230, 247), ShowStep(4)) };
            break;
        case 6:
            rows = kBrowseFoot.Rows(PressIn(Xy(128, 233, 227, 245), MethodNext(1)), 3);
            break;
        case 7:
            rows = { kBrowseFoot.Close(ShowStep(3)), kBrowseFoot.BlinkingOk(MethodNext(1)),
                kBrowseFoot.Cancel(ShowStep(3)) };
            break;
        case 8: {
            CComboBox_Ex* position
                = Combo(frame, { 329, 323, 401, 420 }, { .items = { "居中", "平铺", "拉伸" }, .selected = 2 });
            rows = { kDisplayFoot.Ok(ShowStep(1)), kDisplayFoot.Cancel(ShowStep(1)),
                SelectionTo(position, 0, MethodNext(1)), kDisplayFoot.Apply(ShowStep(1)),
                kDisplayFoot.Close(ShowStep(1)) };
            break;
        }
        case 9:
            rows = { kDisplayFoot.Ok(ShowStep(1)), kDisplayFoot.Cancel(ShowStep(1)), kDisplayFoot.Apply(ShowStep(1)),
                PressIn(Xy(329, 401, 367, 385), MethodNext(1)), kDisplayFoot.Close(ShowStep(1)) };
            break;
        case 10:
            rows = { PressIn(Xy(331, 401, 510, 530), MethodNext(1)), kDisplayFoot.Close(ShowStep(9)),
                PressOutside(Xy(332, 400, 511, 532), ShowStep(9)) };
            break;
        case 11:
            rows = ValueStep(frame, { 474, 275, 497, 288 }, "0", "125");
            break;
        case 12:
            rows = ValueStep(frame, { 474, 296, 497, 310 }, "0", "20");
            break;
        case 13:
            rows = ValueStep(frame, { 474, 317, 497, 331 }, "128", "180");
            break;
        case 14:
            rows = { kColourFoot.BlinkingOk(MethodNext(1)), kColourFoot.Cancel(ShowStep(9)),
                kColourFoot.Close(ShowStep(10)) };
            break;
        case 15:
            rows = { kDisplayFoot.BlinkingOk(MethodNext(1)), kDisplayFoot.Apply(MethodNext(1)),
                kDisplayFoot.Cancel(ShowStep(1)), kDisplayFoot.Close(ShowStep(1)) };
            break;
        case 16:
            rows = { PressIn(Xy(776, 797, 1, 24), MethodNext(1)), PressIn(Xy(150, 173, 572, 596), MethodNext(2)) };
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows), Matching::First);
    }

private:
    // A step of the colour dialog with a value field holding start: it leads on the moment it holds value; OK
    // and Cancel go back to step 9, the close box to step 10.
    static std::vector<Rule> ValueStep(CFrame* frame, RECT rc, const char* start, const char* value)
    {
        CEditEx* field = Edit(frame, rc, { .text = start, .style = kEditPlain });
        return { TextChangeTo(field, { value }, Fold::Exact, MethodNext(1)), kColourFoot.Ok(ShowStep(9)),
            kColourFoot.Cancel(ShowStep(9)), kColourFoot.Close(ShowStep(10)) };
    }
};

STUDIO_QUESTION(1580, CTM1580);

} // namespace ctm1580
