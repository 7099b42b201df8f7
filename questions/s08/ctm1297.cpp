#include "questions/s08/control_panel_rows.h"

// Sounds and Audio Devices: a program event given the sound Windows XP 启动.wav, the scheme saved as
// yamh, then OK or Apply. The dialog's buttons before the end and its close box go back to the Control
// Panel; a wrong name, Cancel or the close box of the Save Scheme box go back to Save As.
namespace ctm1297 {

// Sounds and Audio Devices, and the Save Scheme box on top of it.
const DialogFoot kFoot { .ok = { 144, 457, "btn_ok" },
    .cancel = { 225, 457, "btn_qx" },
    .apply = { 306, 457, "btn_app" },
    .close = Xy(363, 383, 34, 54) };
const DialogFoot kSaveFoot {
    .ok = { 225, 177, "btn_ok" }, .cancel = { 306, 177, "btn_qx" }, .close = Xy(370, 390, 98, 118)
};

class CTM1297 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1: // the Sounds and Audio Devices icon
            rows = { DoubleClickIn(Xy(551, 611, 300, 357), MethodNext(1)) };
            break;
        case 2: // the Sounds tab; this page has no Apply
            rows = kFoot.Rows(ClickOn(Blinking({ 207, 83, "btn_sound" }), MethodNext(1)), 1);
            break;
        case 3: // a program event
            rows = kFoot.RowsWithApply(PressIn(Xy(89, 163, 313, 326), MethodNext(1)), 1);
            break;
        case 4: {
            CComboBox_Ex* sound = Combo(frame, { 47, 396, 256, 540 }, { .items = kSounds, .selected = 0 });
            rows = kFoot.RowsWithApply(SelectionTo(sound, 18, MethodNext(1)), 1); // Windows XP 启动.wav
            break;
        }
        case 5: // Save As
            rows = kFoot.RowsWithApply(ClickOn(Blinking({ 189, 195, "btn_besides" }), MethodNext(1)), 1);
            break;
        case 6: {
            CEditEx* name = Edit(frame, { 55, 149, 377, 166 }, { .text = "无声" });
            rows = kSaveFoot.Rows(
                {
                    kSaveFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "yamh" }) }),
                    Otherwise(kSaveFoot.Ok(ShowStep(5))),
                },
                5, false);
            break;
        }
        case 7:
            rows = ConfirmRows(kFoot, ApplyRow::AfterOk);
            break;
        }
        if (!rows.empty())
            Rules(frame, n, rows);
    }

private:
    inline static const std::vector<const char*> kSounds
        = { "无", "chimes.wav", "ding.wav", "ringin.wav", "ringout.wav", "start.wav", "tada.wav",
              "Windows XP 菜单命令.wav", "Windows XP 错误.wav", "Windows XP 打印结束.wav", "Windows XP 登陆音.wav",
              "Windows XP 电池不足.wav", "Windows XP 关机.wav", "Windows XP 回收.wav", "Windows XP 还原.wav",
              "Windows XP 惊叹号.wav", "Windows XP 开始.wav", "Windows XP 默认值.wav", "Windows XP 启动.wav",
              "Windows XP 通知.wav", "Windows XP 硬件故障.wav", "Windows XP 注销音.wav" };
};
STUDIO_QUESTION(1297, CTM1297);

} // namespace ctm1297
