#include "questions/s08/control_panel_rows.h"

// Display from the Control Panel: the colour scheme 橄榄绿 on the Appearance page, then in Advanced
// Appearance the item 应用程序背景 with a colour of its palette, and OK in both dialogs.
class CTM1262 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kCloseA = Xy(446, 466, 92, 112); // Display Properties
        constexpr Box kCloseB = Xy(579, 599, 94, 114); // Advanced Appearance
        constexpr Box kColourButton = Xy(476, 515, 373, 391);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the Display icon
            Rules(frame, n, { DoubleClickIn(Xy(378, 418, 340, 391), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 257, 124, "btn_waiguan" }), MethodNext(1)),
                    ClickOn({ 227, 510, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 308, 510, "btn_qx" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        case 3: {
            CComboBox_Ex* scheme
                = Combo(frame, { 90, 397, 286, 486 }, { .items = { "橄榄绿", "默认(蓝)", "银色" }, .selected = 1 });
            Rules(frame, n,
                {
                    SelectionTo(scheme, 0, MethodNext(1)),
                    ClickOn({ 227, 510, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 308, 510, "btn_qx" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        }
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 365, 441, "btn_gaoji" }), MethodNext(1)),
                    ClickOn({ 227, 510, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 308, 510, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 389, 510, "btn_app" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        case 5: {
            CComboBox_Ex* item = Combo(frame, { 208, 373, 404, 492 },
                { .items = { "标题按钮", "菜单", "调色板标题", "非活动窗口边框", "工具提示", "滚动条", "活动窗口边框",
                      "三维物体", "图标", "消息框", "应用程序背景", "桌面" },
                    .selected = 11 });
            Rules(frame, n,
                {
                    SelectionTo(item, 10, MethodNext(1)),
                    ClickOn({ 423, 448, "btn_ok" }, ShowStep(4)),
                    ClickOn({ 504, 448, "btn_qx" }, ShowStep(4)),
                    PressIn(kCloseB, ShowStep(4)),
                });
            break;
        }
        case 6:
            Rules(frame, n,
                {
                    PressIn(kColourButton, MethodNext(1)),
                    ClickOn({ 423, 448, "btn_ok" }, ShowStep(4)),
                    ClickOn({ 504, 448, "btn_qx" }, ShowStep(4)),
                    PressIn(kCloseB, ShowStep(4)),
                });
            break;
        case 7: // the open palette: any click outside its cell closes it
            Rules(frame, n,
                {
                    PressIn(Xy(525, 546, 441, 462), MethodNext(1)),
                    PressOutside(Xy(525, 546, 441, 462), ShowStep(4)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 423, 448, "btn_ok" }), MethodNext(1)),
                    PressIn(kColourButton, ShowStep(7)),
                    ClickOn({ 504, 448, "btn_qx" }, ShowStep(4)),
                    PressIn(kCloseB, ShowStep(4)),
                });
            break;
        case 9:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 227, 510, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 308, 510, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 389, 510, "btn_app" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1262, CTM1262);
