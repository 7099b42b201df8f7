// Appearance: Display Properties opened through three hot-spots, its Appearance tab, the style "Windows 经典样式"
// and the scheme "玫瑰色", then Effects with its first two boxes ticked, and both dialogs confirmed.
#include "questions/s13/display_properties.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1617 {

// Display Properties (the kit's property sheet foot, its close box at x 402-422) and Effects on top of it.
constexpr DialogFoot kDisplayFoot { kPropertiesFoot.ok, kPropertiesFoot.cancel, kPropertiesFoot.apply,
    Xy(402, 422, 34, 54) };
// Effects has no Apply, so the third member stays empty to keep the close box in fourth place.
constexpr DialogFoot kEffectsFoot { { 439, 411, "btn_ok1" }, { 520, 411, "btn_qx1" }, {}, Xy(581, 601, 132, 152) };

class CTM1617 : public CFrameMgr {
public:
    // The steps are built by separate calls, so a control one step creates and another reads has
    // to be kept in a member, as the scheme list is.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(44, 137, 163, 182), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(230, 354, 174, 221), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(frame, n, { PressIn(Xy(229, 298, 438, 470), MethodNext(1)) });
            break;
        case 4:
            UnclippedRules(frame, n, kDisplayFoot.Rows(ClickOn(kAppearanceTab, MethodNext(1)), 3));
            break;
        case 5: {
            // The list starts on entry 1 and the step leads on when entry 2 is selected. Entry 0
            // has a similar name but does not count.
            CComboBox_Ex* style = Combo(frame, { 48, 299, 241, 420 },
                { .items
                    = { "Windows 经典(更改)", "Windows XP 样式", "Windows 经典样式", "其他联机主题...", "浏览..." },
                    .selected = 1 });
            UnclippedRules(frame, n,
                {
                    kDisplayFoot.Ok(ShowStep(3)),
                    kDisplayFoot.Cancel(ShowStep(3)),
                    SelectionTo(style, 2, MethodNext(1)),
                    kDisplayFoot.Close(ShowStep(3)),
                });
            break;
        }
        case 6: {
            // Counting from 0, "玫瑰色" is entry 21 and "玫瑰色 (大)" is 22. The number 21 is used here
            // and again in the gate of step 8, so a change to the items has to be carried into
            // both.
            CComboBox_Ex* scheme = Combo(frame, { 48, 340, 241, 580 },
                { .items = { "Windows 标准", "Windows 经典", "暗灰色", "白色高对比度", "白色高对比度 (大)",
                      "白色高对比度 (特大)", "淡绿色", "淡紫色", "淡紫色 (大)", "淡棕色", "风暴 (VGA)", "高对比度 #1",
                      "高对比度 #2", "海军蓝(亮度)", "黑色高对比度", "黑色高对比度 (大)", "黑色高对比度 (特大)",
                      "红白蓝色 (VGA)", "红砖色", "酱紫色 (亮色)", "麦色", "玫瑰色", "玫瑰色 (大)", "南瓜",
                      "青色 (VGA)", "沙漠", "雨天", "紫色" },
                    .selected = 0 });
            // The local pointer is gone once this call returns, and step 8 needs the list for its
            // gate.
            m_pScheme = scheme;
            UnclippedRules(frame, n, kDisplayFoot.RowsWithApply(SelectionTo(scheme, 21, MethodNext(1)), 3));
            break;
        }
        case 7:
            UnclippedRules(frame, n,
                {
                    kDisplayFoot.Ok(ShowStep(3)),
                    kDisplayFoot.Cancel(ShowStep(3)),
                    kDisplayFoot.Apply(ShowStep(3)),
                    kDisplayFoot.Close(ShowStep(3)),
                    ClickOn(Blinking({ 321, 356, "btn_xiaoguo" }), MethodNext(1)),
                });
            break;
        case 8: { // Effects: the scheme chosen on step 6 and the first two boxes; the others are not read
            Combo(frame, { 227, 190, 344, 260 }, { .items = { "淡入淡出效果", "滚动效果" }, .selected = 0 });
            Combo(frame, { 227, 234, 344, 300 }, { .items = { "清晰", "标准" }, .selected = 0 });
            // The two boxes that are read sit at y 290 and 313, so on screen they are the second
            // and third of the four: the box at y 268 is created after them and is not read.
            CButtonEx* first = CheckBox(frame, { 207, 290, 219, 302 });
            CButtonEx* second = CheckBox(frame, { 207, 313, 219, 325 });
            CheckBox(frame, { 207, 268, 219, 280 });
            CheckBox(frame, { 207, 335, 219, 347 });
            // The gate is given the address of the member, not the pointer in it, so it refers to
            // whichever list step 6 stored there. That ties it to this object's lifetime.
            const Gate rose { .test = Gate::Selected, .value = 21, .controlIn = &m_pScheme };
            // OK leads on only if all three gates hold. With scheme 21 and just one of the two
            // boxes ticked, the Otherwise row goes back to step 7 instead.
            UnclippedRules(frame, n,
                kEffectsFoot.Rows(
                    {
                        kEffectsFoot.BlinkingOk(
                            MethodNext(1), { rose, { first, Gate::Checked }, { second, Gate::Checked } }),
                        Otherwise(kEffectsFoot.Ok(ShowStep(7))),
                    },
                    7, false));
            break;
        }
        case 9:
            UnclippedRules(frame, n,
                {
                    kDisplayFoot.BlinkingOk(MethodNext(1)),
                    kDisplayFoot.Apply(MethodNext(1)),
                    kDisplayFoot.Cancel(ShowStep(3)),
                    kDisplayFoot.Close(ShowStep(3)),
                });
            break;
        }
    }

private:
    // Null until step 6 is built, so step 6 has to come before the OK of step 8.
    CWnd* m_pScheme { nullptr }; // the scheme list of step 6, read by OK of step 8
};

STUDIO_QUESTION(1617, CTM1617);

} // namespace ctm1617
