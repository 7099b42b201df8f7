// A screen saver: two hot-spots open Display Properties, its Screen Saver tab, "三维飞行物", Settings, the style
// "彩带", two handles dragged (the first to the left, the second to the right), a box ticked, and OK.
#include "questions/s13/display_properties.h"

namespace ctm1578 {

constexpr DialogFoot kDisplayFoot { { 183, 452, "btn_ok" }, { 264, 452, "btn_qx1" }, { 345, 452, "btn_app" },
    kDisplayClose };
// The screen saver's settings: its OK (too early before the last step), Cancel and close box go back to the
// Screen Saver tab.
constexpr DialogFoot kSettingsFoot { { 334, 132, "btn_ok1" }, { 334, 162, "btn_qx" }, {}, Xy(424, 444, 101, 121) };
constexpr SIZE kHandle { 11, 21 };

class CTM1578 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { PressIn(Xy(231, 351, 187, 236), MethodNext(1)) };
            break;
        case 2:
            rows = { PressIn(Xy(230, 298, 451, 483), MethodNext(1)) };
            break;
        case 3:
            rows = kDisplayFoot.Rows(ClickOn(kScreenSaverTab, MethodNext(1)), 2);
            break;
        case 4: {
            CComboBox_Ex* saver = Combo(frame, { 56, 290, 226, 500 },
                { .items = { "（无）", "Windows XP", "贝塞尔曲线", "变幻线", "飞跃星空", "空白", "三维飞行物",
                      "三维管道", "三维花盒", "三维文字", "图片收藏幻灯片", "字幕" },
                    .selected = 4 });
            rows = { kDisplayFoot.Ok(ShowStep(2)), kDisplayFoot.Cancel(ShowStep(2)), kDisplayFoot.Close(ShowStep(2)),
                SelectionTo(saver, 6, MethodNext(1)) };
            break;
        }
        case 5:
            rows = { kDisplayFoot.Close(ShowStep(2)), ClickOn(Blinking({ 234, 286, "btn_set" }), MethodNext(1)),
                kDisplayFoot.Ok(ShowStep(2)), kDisplayFoot.Cancel(ShowStep(2)), kDisplayFoot.Apply(ShowStep(2)) };
            break;
        case 6: {
            CComboBox_Ex* style = Combo(frame, { 146, 149, 286, 500 },
                { .items = { "Windows 徽标", "爆炸", "彩带", "两条彩带", "光斑", "色环", "带纹理的旗帜" },
                    .selected = 0 });
            rows = kSettingsFoot.Rows(SelectionTo(style, 2, MethodNext(1)), 5);
            break;
        }
        case 7: // the first handle to the left
            rows = kSettingsFoot.Rows(
                ImageListDrag(Xy(217, 230, 283, 307), kHandle, Xy(100, 120, 280, 310), MethodNext(1)), 5);
            break;
        case 8: // the second handle to the right
            rows = kSettingsFoot.Rows(
                ImageListDrag(Xy(372, 387, 282, 307), kHandle, Xy(400, 422, 280, 310), MethodNext(1)), 5);
            break;
        case 9: {
            CButtonEx* box = CheckBox(frame, { 101, 214, 111, 224 });
            rows = kSettingsFoot.Rows(kSettingsFoot.BlinkingOk(MethodNext(1), { { box, Gate::Checked } }), 5, false);
            break;
        }
        case 10:
            rows = { kDisplayFoot.Close(ShowStep(2)), kDisplayFoot.BlinkingOk(MethodNext(1)),
                kDisplayFoot.Apply(MethodNext(1)), kDisplayFoot.Cancel(ShowStep(2)) };
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1578, CTM1578);

} // namespace ctm1578
