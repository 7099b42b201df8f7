/*
 * Builds an exercise that runs through two stacked dialogs, the outer one on steps 2 to 4 and
 * again on step 7, the inner one on steps 5 and 6. Each step gives its frame one row that leads
 * on, and the dialog's remaining buttons lead back: to step 1 from the outer dialog, to step 4
 * from the inner one.
 */
#include "questions/kit/dialog_foot.h"
#include "questions/s08/display_properties.h"

namespace ctm1268 {

// Display Properties from the desktop: the style Windows 经典样式 on the Appearance page, then in Advanced
// Appearance the item 窗口, and OK in both dialogs (the last also Apply).
class CTM1268 : public CDisplayFromDesktop {
public:
    CTM1268()
        : CDisplayFromDesktop(MethodTo(1, 2))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        constexpr DialogFoot kDisplay { .ok = { 281, 498, "btn_ok" },
            .cancel = { 362, 498, "btn_qx" },
            .apply = { 443, 498, "btn_app" },
            .close = Xy(500, 520, 80, 100) };
        // No apply is set, so the inner dialog can only be left through OK, Cancel or the close
        // box.
        constexpr DialogFoot kAppearance {
            .ok = { 424, 448, "btn_ok" }, .cancel = { 505, 448, "btn_qx" }, .close = Xy(580, 600, 94, 114)
        };
        switch (n) {
        case 2:
            Rules(frame, n, kDisplay.Rows(ClickOn(Blinking({ 311, 112, "btn_waiguan" }), MethodNext(1)), 1));
            break;
        case 3: {
            CComboBox_Ex* style = Combo(frame, { 144, 344, 340, 590 },
                { .items = { "AerGlass", "Brushed", "BlueTX", "HahaHaha", "Luna Element 4.", "Tiger", "Vista LE 2_0",
                      "VistaCG", "Windows XP 样式", "Windows 经典样式" },
                    .selected = 8 });
            // Index 9 is Windows 经典样式, the last item; the list opens on 8, so a change is needed
            // to move on.
            Rules(frame, n, kDisplay.Rows(SelectionTo(style, 9, MethodNext(1)), 1));
            break;
        }
        case 4:
            // The rows are written out one by one here; all four foot buttons lead back to step 1,
            // OK and Apply included, because the advanced dialog has not been visited yet.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 419, 429, "btn_gaoji" }), MethodNext(1)),
                    kDisplay.Ok(ShowStep(1)),
                    kDisplay.Cancel(ShowStep(1)),
                    kDisplay.Apply(ShowStep(1)),
                    kDisplay.Close(ShowStep(1)),
                });
            break;
        case 5: {
            CComboBox_Ex* item = Combo(frame, { 209, 372, 405, 600 },
                { .items = { "标题按钮", "菜单", "窗口", "调色板标题", "非活动窗口边框", "非活动窗口标题栏", "工具提示",
                      "滚动条", "活动窗口边框", "活动窗口标题栏", "三位物体", "图标", "图标间距(垂直)",
                      "图标间距(水平)", "消息框", "已选定的项目", "应用程序背景", "桌面" },
                    .selected = 17 });
            // Index 2 is 窗口 counting from 0, while the list opens on 17, 桌面.
            Rules(frame, n, kAppearance.Rows(SelectionTo(item, 2, MethodNext(1)), 4));
            break;
        }
        case 6:
            // OK has its own row that leads on, hence the false; the foot's other rows still go
            // back to step 4.
            Rules(frame, n, kAppearance.Rows(kAppearance.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 7:
            Rules(frame, n, ConfirmRows(kDisplay, ApplyRow::AfterOk));
            break;
        }
    }
};
STUDIO_QUESTION(1268, CTM1268);

} // namespace ctm1268
