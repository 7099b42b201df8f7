#include "questions/s08/control_panel_rows.h"

// The screen saver 图片收藏幻灯片: chosen, its settings opened, a folder chosen through Browse, the
// slider moved to its lowest position, four check boxes set (all but the second ticked), then OK in the
// settings and on the page. Cancel and the close boxes go back to the box that opened the dialog.
namespace ctm1473 {

// The screen saver's settings, the folder browser on top of them, and the page.
const DialogFoot kSettingsFoot {
    .ok = { 285, 481, "btn_ok" }, .cancel = { 366, 481, "btn_qx" }, .close = Xy(427, 447, 121, 141)
};
const DialogFoot kBrowseFoot {
    .ok = { 295, 462, "btn_ok1" }, .cancel = { 376, 462, "btn_qx1" }, .close = Xy(439, 459, 182, 202)
};
constexpr DialogFoot kPageFoot { { 227, 510, "btn_ok" }, { 308, 510, "btn_qx" }, { 389, 510, "btn_app" } };

class CTM1473 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 173, 124, "btn_pingmu" }), MethodNext(1)) });
            break;
        case 2: {
            CComboBox_Ex* saver = Combo(frame, { 99, 346, 271, 506 }, { .items = kScreenSavers, .selected = 1 });
            Rules(frame, n, { SelectionTo(saver, 9, MethodNext(1)) }); // 图片收藏幻灯片
            break;
        }
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 278, 344, "btn_set" }), MethodNext(1)) });
            break;
        case 4: // the settings
            Rules(frame, n, kSettingsFoot.Rows(ClickOn(Blinking({ 366, 347, "btn_liunan" }), MethodNext(1)), 3));
            break;
        case 5: // the folder browser
        case 6:
            Rules(frame, n,
                {
                    kBrowseFoot.Ok(ShowStep(4)),
                    kBrowseFoot.Cancel(ShowStep(4)),
                    PressIn(n == 5 ? Xy(198, 214, 425, 438) : Xy(233, 317, 378, 393), MethodNext(1)),
                    kBrowseFoot.Close(ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n, kBrowseFoot.Rows(kBrowseFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 8: {
            CSliderCtrlEx* speed = Slider(frame, { 132, 221, 392, 246 }, { .min = 1, .max = 12, .pos = 3 });
            Rules(frame, n,
                kSettingsFoot.Rows(Rule { .on = On::Change,
                                       .control = speed,
                                       .when = { { speed, Gate::PosIs, 1 } },
                                       .lead = MethodNext(1) },
                    3));
            break;
        }
        case 9: { // the boxes are made in the order y 382, 424, 445, 403, each captioned as an option button
            const CheckSpec box { .caption = "单选按钮" };
            CButtonEx* at382 = CheckBox(frame, { 83, 382, 95, 394 }, box);
            CButtonEx* at424 = CheckBox(frame, { 83, 424, 95, 436 }, box);
            CButtonEx* at445 = CheckBox(frame, { 83, 445, 95, 457 }, box);
            CButtonEx* at403 = CheckBox(frame, { 83, 403, 95, 415 }, box);
            Rules(frame, n,
                kSettingsFoot.Rows(
                    {
                        kSettingsFoot.BlinkingOk(MethodNext(1),
                            { { at382, Gate::Checked }, { at424, Gate::Checked }, { at445, Gate::Checked },
                                { at403, Gate::Unchecked } }),
                        Otherwise(kSettingsFoot.Ok(ShowStep(3))),
                    },
                    3, false));
            break;
        }
        case 10: // the page
            Rules(frame, n,
                {
                    kPageFoot.BlinkingOk(MethodNext(1)),
                    kPageFoot.Apply(MethodNext(1)),
                    kPageFoot.Cancel(ShowStep(3)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1473, CTM1473);

} // namespace ctm1473
