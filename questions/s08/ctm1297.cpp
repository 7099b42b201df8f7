#include "questions/s08/control_panel_rows.h"

// Sounds and Audio Devices: a program event given the sound Windows XP 启动.wav, the scheme saved as
// yamh, then OK or Apply. The dialog's buttons before the end and its close box go back to the Control
// Panel; a wrong name, Cancel or the close box of the Save Scheme box go back to Save As.
class CTM1297 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box closeBox = Xy(363, 383, 34, 54);
        const std::vector<Rule> backOut = {
            ClickOn({ 144, 457, "btn_ok" }, ShowStep(1)),
            ClickOn({ 225, 457, "btn_qx" }, ShowStep(1)),
            ClickOn({ 306, 457, "btn_app" }, ShowStep(1)),
            PressIn(closeBox, ShowStep(1)),
        };
        std::vector<Rule> rows;
        switch (n) {
        case 1: // the Sounds and Audio Devices icon
            rows = { DoubleClickIn(Xy(551, 611, 300, 357), MethodNext(1)) };
            break;
        case 2: // the Sounds tab; this page has no Apply
            rows = {
                ClickOn(Blinking({ 207, 83, "btn_sound" }), MethodNext(1)),
                ClickOn({ 144, 457, "btn_ok" }, ShowStep(1)),
                ClickOn({ 225, 457, "btn_qx" }, ShowStep(1)),
                PressIn(closeBox, ShowStep(1)),
            };
            break;
        case 3: // a program event
            rows = { PressIn(Xy(89, 163, 313, 326), MethodNext(1)) };
            rows.insert(rows.end(), backOut.begin(), backOut.end());
            break;
        case 4: {
            CComboBox_Ex* sound = Combo(frame, { 47, 396, 256, 540 }, { .items = kSounds, .selected = 0 });
            rows = { SelectionTo(sound, 18, MethodNext(1)) }; // Windows XP 启动.wav
            rows.insert(rows.end(), backOut.begin(), backOut.end());
            break;
        }
        case 5: // Save As
            rows = { ClickOn(Blinking({ 189, 195, "btn_besides" }), MethodNext(1)) };
            rows.insert(rows.end(), backOut.begin(), backOut.end());
            break;
        case 6: {
            CEditEx* name = Edit(frame, { 55, 149, 377, 166 }, { .text = "无声" });
            rows = {
                GatedClickOn(Blinking({ 225, 177, "btn_ok" }), { TextGate(name, { "yamh" }) }, MethodNext(1)),
                Otherwise(ClickOn({ 225, 177, "btn_ok" }, ShowStep(5))),
                ClickOn({ 306, 177, "btn_qx" }, ShowStep(5)),
                PressIn(Xy(370, 390, 98, 118), ShowStep(5)),
            };
            break;
        }
        case 7:
            rows = {
                ClickOn(Blinking({ 144, 457, "btn_ok" }), MethodNext(1)),
                ClickOn({ 306, 457, "btn_app" }, MethodNext(1)),
                ClickOn({ 225, 457, "btn_qx" }, ShowStep(1)),
                PressIn(closeBox, ShowStep(1)),
            };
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
