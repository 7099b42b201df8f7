#include "questions/s08/regional_options.h"

// Regional and Language Options: Customize, the time format HH:mm:ss with the first separator and day-half
// symbols, OK; then the Advanced tab, a box ticked, OK in the window that follows, and OK or Apply.
class CTM1271 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kClose = Xy(400, 420, 34, 54); // Regional and Language Options
        constexpr Box kCustomizeClose = Xy(429, 449, 106, 126);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the icon stands elsewhere on this Control Panel
            Rules(frame, n, { OpenRegionalOptions(Xy(366, 427, 192, 252)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 312, 167, "btn_zdy" }), MethodNext(1)),
                    ClickOn({ 181, 450, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 262, 450, "btn_qx" }, ShowStep(1)),
                    PressIn(kClose, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 158, 138, "btn_time" }), MethodNext(1)),
                    ClickOn({ 210, 522, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 291, 522, "btn_qx" }, ShowStep(2)),
                    PressIn(kCustomizeClose, ShowStep(2)),
                });
            break;
        case 4: {
            CComboBox_Ex* format = Combo(frame, { 187, 232, 313, 351 },
                { .items = { "H:mm:ss", "HH:mm:ss", "tt h:mm:ss", "tt hh:mm:ss" }, .selected = 0 });
            CComboBox_Ex* separator = Combo(frame, { 187, 258, 312, 300 }, { .items = { ":" }, .selected = 0 });
            CComboBox_Ex* am = Combo(frame, { 187, 283, 312, 340 }, { .items = { "上午", "AM" }, .selected = 0 });
            CComboBox_Ex* pm = Combo(frame, { 187, 310, 312, 380 }, { .items = { "下午", "PM" }, .selected = 0 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 210, 522, "btn_ok" }),
                        { { format, Gate::Selected, 1 }, { separator, Gate::Selected, 0 }, { am, Gate::Selected, 0 },
                            { pm, Gate::Selected, 0 } },
                        MethodNext(1)),
                    Otherwise(ClickOn({ 210, 522, "btn_ok" }, ShowStep(2))),
                    ClickOn({ 291, 522, "btn_qx" }, ShowStep(2)),
                    PressIn(kCustomizeClose, ShowStep(2)),
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 141, 66, "btn_gaoji" }), MethodNext(1)),
                    ClickOn({ 181, 450, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 262, 450, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 343, 450, "btn_app" }, ShowStep(1)),
                    PressIn(kClose, ShowStep(1)),
                });
            break;
        case 6: {
            CButtonEx* option = CheckBox(frame, { 57, 392, 67, 402 }, { .checked = false });
            Rules(frame, n,
                {
                    ClickLeavingChecked(option, MethodNext(1)),
                    ClickOn({ 181, 450, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 262, 450, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 343, 450, "btn_app" }, ShowStep(1)),
                    PressIn(kClose, ShowStep(1)),
                });
            break;
        }
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 366, 353, "btn_ok" }), MethodNext(1)),
                    PressIn(Xy(618, 638, 247, 267), ShowStep(6)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 181, 450, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 262, 450, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 343, 450, "btn_app" }, MethodNext(1)),
                    PressIn(kClose, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1271, CTM1271);
