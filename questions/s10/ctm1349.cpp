// A custom security level: Control Panel's classic view, Internet Options, the Security tab, the zone,
// Custom Level, the settings scrolled to their end, the last setting's fourth option, Yes to the warning
// and OK.

#include "questions/kit/step_tables.h"

namespace ctm1349 {

// Internet Options, whose OK (unless it is the way on), Cancel and close box go back to the Control Panel,
// and its security settings; at the list's end the table puts the settings' Cancel a pixel further left.
const DialogFoot kOptionsFoot {
    .ok = { 256, 537, "btn_ok" }, .cancel = { 337, 537, "btn_qx" }, .close = Span("[474,494]", "[89,109]")
};
const Box kSettingsClose = Span("[482,502]", "[118,138]");
const DialogFoot kSettingsFoot {
    .ok = { 323, 515, "btn_ok1" }, .cancel = { 412, 515, "btn_qx1" }, .close = kSettingsClose
};
const DialogFoot kListEndFoot {
    .ok = { 323, 515, "btn_ok1" }, .cancel = { 411, 515, "btn_qx1" }, .close = kSettingsClose
};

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
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 148, 121, "btn_safe" }), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kOptionsFoot.Rows(PressIn(Span("[277,325]", "[182,230]"), MethodNext(1)), 2));
            break;
        case 5:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 257, 455, "btn_zdyjb" }), MethodNext(1)), 2));
            break;
        case 6: { // the settings: scrolled to their end (the bar's thumb reaches 10)
            CScrollBarEx* bar = ScrollBar(frame, { 456, 173, 470, 400 }, { .max = 10, .pos = 0 });
            Rules(frame, n, kSettingsFoot.Rows(PositionTo(bar, 10, MethodTo(1, 7)), 5));
            break;
        }
        case 7: { // the list's end: the fourth option, then OK
            CButtonEx* anonymous = RadioButton(frame, { 165, 334, 177, 347 });
            CButtonEx* prompt = RadioButton(frame, { 165, 350, 177, 363 });
            CButtonEx* intranet = RadioButton(frame, { 165, 366, 177, 378 }, { .checked = true });
            CButtonEx* current = RadioButton(frame, { 165, 383, 177, 394 });
            Rules(frame, n,
                {
                    kListEndFoot.BlinkingOk(MethodNext(1),
                        { { anonymous, Gate::Unchecked }, { prompt, Gate::Unchecked }, { intranet, Gate::Unchecked },
                            { current, Gate::Checked } }),
                    kListEndFoot.Cancel(ShowStep(5)),
                    kListEndFoot.Close(ShowStep(5)),
                });
            break;
        }
        case 8: // the warning: Yes
            Rules(frame, n,
                { ClickOn(Blinking({ 322, 305, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 407, 305, "btn_no" }, ShowStep(7)) });
            break;
        case 9:
            Rules(frame, n, kOptionsFoot.Rows(kOptionsFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        }
    }
};

STUDIO_QUESTION(1349, CTM1349);

} // namespace ctm1349
