// A custom security level: Control Panel's classic view, Internet Options, the Security tab, the zone,
// Custom Level, the settings scrolled to their end, the last setting's fourth option, Yes to the warning
// and OK.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 256, 537, "btn_ok" };
constexpr HotSpotAt kCancel { 337, 537, "btn_qx" };
const Box kOptionsClose = Span("[474,494]", "[89,109]");
const Box kSettingsClose = Span("[482,502]", "[118,138]");

class CTM1349 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Span("[25,98]", "[315,330]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Span("[214,281]", "[117,177]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, OptionsRows(ClickOn(Blinking({ 148, 121, "btn_safe" }), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OptionsRows(PressIn(Span("[277,325]", "[182,230]"), MethodNext(1))));
            break;
        case 5:
            Rules(frame, n, OptionsRows(ClickOn(Blinking({ 257, 455, "btn_zdyjb" }), MethodNext(1))));
            break;
        case 6: { // the settings: scrolled to their end (the bar's thumb reaches 10)
            CScrollBarEx* bar = ScrollBar(frame, { 456, 173, 470, 400 }, { .max = 10, .pos = 0 });
            Rules(frame, n,
                {
                    PositionTo(bar, 10, MethodTo(1, 7)),
                    ClickOn({ 323, 515, "btn_ok1" }, ShowStep(5)),
                    ClickOn({ 412, 515, "btn_qx1" }, ShowStep(5)),
                    PressIn(kSettingsClose, ShowStep(5)),
                });
            break;
        }
        case 7: { // the list's end: the fourth option, then OK
            CButtonEx* anonymous = RadioButton(frame, { 165, 334, 177, 347 });
            CButtonEx* prompt = RadioButton(frame, { 165, 350, 177, 363 });
            CButtonEx* intranet = RadioButton(frame, { 165, 366, 177, 378 }, { .checked = true });
            CButtonEx* current = RadioButton(frame, { 165, 383, 177, 394 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 323, 515, "btn_ok1" }),
                        { { anonymous, Gate::Unchecked }, { prompt, Gate::Unchecked }, { intranet, Gate::Unchecked },
                            { current, Gate::Checked } },
                        MethodNext(1)),
                    ClickOn({ 411, 515, "btn_qx1" }, ShowStep(5)),
                    PressIn(kSettingsClose, ShowStep(5)),
                });
            break;
        }
        case 8: // the warning: Yes
            Rules(frame, n,
                { ClickOn(Blinking({ 322, 305, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 407, 305, "btn_no" }, ShowStep(7)) });
            break;
        case 9:
            Rules(frame, n, OptionsRows(ClickOn(Blinking(kOk), MethodNext(1)), false));
            break;
        }
    }

private:
    // Internet Options' own step: its way on, then OK (unless it is the way on), Cancel and the close box,
    // which go back to the Control Panel.
    static std::vector<Rule> OptionsRows(Rule wayOn, bool okGoesBack = true)
    {
        std::vector<Rule> rows { wayOn };
        if (okGoesBack)
            rows.push_back(ClickOn(kOk, ShowStep(2)));
        rows.push_back(ClickOn(kCancel, ShowStep(2)));
        rows.push_back(PressIn(kOptionsClose, ShowStep(2)));
        return rows;
    }
};

} // namespace

STUDIO_QUESTION(1349, CTM1349);
