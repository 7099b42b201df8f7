/*
 * Runs one path of nine steps through two stacked dialogs, where BuildStep makes the controls and
 * rows of the step asked for and the right action leads on with method 1. The way back depends on
 * the dialog: Display Properties returns to step 1, Advanced Appearance to step 4, where it can be
 * opened again.
 */
#include "questions/s08/control_panel_rows.h"

// Display from the Control Panel: the colour scheme 橄榄绿 on the Appearance page, then in Advanced
// Appearance the item 应用程序背景 with a colour of its palette, and OK in both dialogs.
namespace ctm1262 {

const DialogFoot kDisplayFoot { .ok = { 227, 510, "btn_ok" },
    .cancel = { 308, 510, "btn_qx" },
    .apply = { 389, 510, "btn_app" },
    .close = Xy(446, 466, 92, 112) };
const DialogFoot kAdvancedFoot {
    .ok = { 423, 448, "btn_ok" }, .cancel = { 504, 448, "btn_qx" }, .close = Xy(579, 599, 94, 114)
};

class CTM1262 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // Shared by steps 6 and 8, so the button that opens the palette also reopens it after a
        // colour is picked.
        constexpr Box kColourButton = Xy(476, 515, 373, 391);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the Display icon
            Rules(frame, n, { DoubleClickIn(Xy(378, 418, 340, 391), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 257, 124, "btn_waiguan" }), MethodNext(1)), 1));
            break;
        // The list starts on index 1, so reaching index 0 takes a real change of selection.
        case 3: {
            CComboBox_Ex* scheme
                = Combo(frame, { 90, 397, 286, 486 }, { .items = { "橄榄绿", "默认(蓝)", "银色" }, .selected = 1 });
            Rules(frame, n, kDisplayFoot.Rows(SelectionTo(scheme, 0, MethodNext(1)), 1));
            break;
        }
        // The scheme has changed by now, so the rows include Apply from here on.
        case 4:
            Rules(frame, n, kDisplayFoot.RowsWithApply(ClickOn(Blinking({ 365, 441, "btn_gaoji" }), MethodNext(1)), 1));
            break;
        // Starts on 桌面 (11); only 应用程序背景 (10) leads on.
        case 5: {
            CComboBox_Ex* item = Combo(frame, { 208, 373, 404, 492 },
                { .items = { "标题按钮", "菜单", "调色板标题", "非活动窗口边框", "工具提示", "滚动条", "活动窗口边框",
                      "三维物体", "图标", "消息框", "应用程序背景", "桌面" },
                    .selected = 11 });
            Rules(frame, n, kAdvancedFoot.Rows(SelectionTo(item, 10, MethodNext(1)), 4));
            break;
        }
        case 6:
            Rules(frame, n, kAdvancedFoot.Rows(PressIn(kColourButton, MethodNext(1)), 4));
            break;
        // Both rows need the same box: x = 546 still picks the colour, x = 547 goes back to step
        // 4.
        case 7: // the open palette: any click outside its cell closes it
            Rules(frame, n,
                {
                    PressIn(Xy(525, 546, 441, 462), MethodNext(1)),
                    PressOutside(Xy(525, 546, 441, 462), ShowStep(4)),
                });
            break;
        // OK is now the way on, while another press on the colour button returns to the open
        // palette of step 7.
        case 8:
            Rules(frame, n,
                kAdvancedFoot.Rows(
                    { kAdvancedFoot.BlinkingOk(MethodNext(1)), PressIn(kColourButton, ShowStep(7)) }, 4, false));
            break;
        case 9:
            Rules(frame, n, kDisplayFoot.RowsWithApply(kDisplayFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};
STUDIO_QUESTION(1262, CTM1262);

} // namespace ctm1262
