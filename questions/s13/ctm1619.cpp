// Regional options: the dialog opened by a click, the language "班图语", Customize, the Currency tab with the
// symbol "R", the positive format "1.1R" and the negative format "(1.1R)", and both dialogs confirmed.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1619 {

// Two nested dialogs are played over five steps: the regional one in steps 2 and 5, the customize
// one in steps 3 and 4. Their buttons and close boxes are shared constants, so both steps of a
// dialog respond in the same places. Leaving the regional dialog wrongly returns to step 1, and
// leaving the customize dialog wrongly returns to step 2, where the language list is built again
// and must be set again.
constexpr DialogFoot kRegionalFoot { { 225, 508, "btn_ok" }, { 306, 508, "btn_qx" }, { 387, 508, "btn_app" } };
constexpr DialogFoot kCustomizeFoot { { 254, 537, "btn_ok" }, { 335, 537, "btn_qx" } };
constexpr Box kRegionalClose = Xy(444, 464, 92, 112);
constexpr Box kCustomizeClose = Xy(473, 493, 121, 141);

class CTM1619 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(234, 362, 363, 395), MethodNext(1)) });
            break;
        case 2: {
            // Gates go by position, counted from 0: "班图语" is index 5 and the starting "中文" is
            // index 44. An entry inserted before either one shifts the number that refers to it.
            CComboBox_Ex* language = Combo(frame, { 102, 225, 349, 570 },
                { .items = { "阿尔巴尼亚语", "阿塞拜疆语（拉丁文）", "爱尔兰语", "爱沙尼亚语", "巴士克语", "班图语",
                      "保加利亚语", "北萨摩斯语", "冰岛语", "波兰语", "波斯尼亚语", "朝鲜语", "德语", "饿语", "法罗语",
                      "法语", "菲律宾语", "芬兰语", "阿萨克语", "荷兰语", "吉尔吉斯语", "加里西亚语", "捷克语",
                      "克罗地亚语", "克丘亚语", "拉脱维亚语", "罗马尼亚语", "罗曼什语", "马其他语", "毛利语", "蒙古语",
                      "南非语", "日语", "瑞典语", "瑞典语（芬兰）", "土耳其语", "威尔士语", "乌克兰语", "西班牙语",
                      "希腊语", "匈牙利语", "意大利语", "印度尼西亚语", "英语", "中文", "祖鲁语" },
                    .selected = 44 });
            // The same button has two rows: the gated one leads on with index 5 selected, and the
            // Otherwise one returns to step 1 for another language.
            UnclippedRules(frame, n,
                {
                    GatedClickOn(Blinking({ 356, 225, "btn_zdy" }), { { language, Gate::Selected, 5 } }, MethodNext(1)),
                    Otherwise(ClickOn({ 356, 225, "btn_zdy" }, ShowStep(1))),
                    kRegionalFoot.Ok(ShowStep(1)),
                    kRegionalFoot.Cancel(ShowStep(1)),
                    PressIn(kRegionalClose, ShowStep(1)),
                });
            break;
        }
        case 3:
            // Only the currency tab leads on. OK is treated like Cancel here because the formats
            // have not been set yet.
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 155, 153, "btn_money" }), MethodNext(1)),
                    kCustomizeFoot.Ok(ShowStep(2)),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    PressIn(kCustomizeClose, ShowStep(2)),
                });
            break;
        case 4: {
            // The symbol already starts on the wanted "R", index 0, but it is still gated below,
            // so changing it to another entry makes OK fail.
            CComboBox_Ex* symbol
                = Combo(frame, { 302, 263, 448, 340 }, { .items = { "R", "￥", "$", "￡" }, .selected = 0 });
            CComboBox_Ex* positive = Combo(
                frame, { 302, 288, 448, 380 }, { .items = { "R1.1", "1.1R", "R 1.1", "1.1 R" }, .selected = 2 });
            CComboBox_Ex* negative = Combo(frame, { 302, 313, 448, 580 },
                { .items = { "(R1.1)", "-R1.1", "R-1.1", "R1.1-", "(1.1R)", "-1.1R", "1.1-R", "1.1R-", "-1.1 R",
                      "1.1 R-", "R 1.1-", "R -1.1", "1.1- R", "(R 1.1)", "1.1 R" },
                    .selected = 2 });
            // OK leads on only if the three lists stand at 0, 1 and 4 together. The formats start
            // at index 2, "R 1.1" and "R-1.1", so both must be changed; with one left as it was,
            // the Otherwise row goes back to step 2.
            UnclippedRules(frame, n,
                {
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    PressIn(kCustomizeClose, ShowStep(2)),
                    kCustomizeFoot.BlinkingOk(MethodNext(1),
                        { { symbol, Gate::Selected, 0 }, { positive, Gate::Selected, 1 },
                            { negative, Gate::Selected, 4 } }),
                    Otherwise(kCustomizeFoot.Ok(ShowStep(2))),
                });
            break;
        }
        case 5:
            // OK and Apply both lead on, while Cancel or the close box throws the user back to
            // step 1, before the dialog was opened.
            UnclippedRules(frame, n,
                {
                    PressIn(kRegionalClose, ShowStep(1)),
                    kRegionalFoot.BlinkingOk(MethodNext(1)),
                    kRegionalFoot.Apply(MethodNext(1)),
                    kRegionalFoot.Cancel(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1619, CTM1619);

} // namespace ctm1619
