#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1281 {

// Mouse from the Control Panel: the Pointers page, the scheme 指挥家 (系统方案), then OK or Apply. OK,
// Cancel and the close box go back to the Control Panel.

constexpr DialogFoot kMouseFoot { { 181, 450, "btn_ok" }, { 262, 450, "btn_qx" }, { 343, 450, "btn_app" },
    Xy(400, 420, 34, 54) };

class CTM1281 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the Mouse icon
            Rules(frame, n, { DoubleClickIn(Xy(581, 624, 436, 479), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kMouseFoot.Rows(ClickOn(Blinking({ 82, 66, "btn_point" }), MethodNext(1)), 1));
            break;
        case 3: {
            CComboBox_Ex* scheme = Combo(frame, { 55, 118, 302, 300 },
                { .items = { "(无)", "Windows 标准 (大) (系统方案)", "Windows 标准 (特大) (系统方案)",
                      "动态光标 (系统方案)", "Windows 反转 (大) (系统方案)", "Windows 反转 (特大) (系统方案)",
                      "Windows 反转 (系统方案)", "Windows 黑色 (大) (系统方案)", "Windows 黑色 (特大) (系统方案)",
                      "Windows 黑色 (特大) (系统方案)", "Windows 黑色 (系统方案)", "Windows 默认 (系统方案)",
                      "变奏 (系统方案)", "放大 (系统方案)", "怀旧式 (系统方案)", "恐龙式 (系统方案)", "恐龙 (系统方案)",
                      "三位白色 (系统方案)", "手势 (系统方案)", "指挥家 (系统方案)" },
                    .selected = 0 });
            Rules(frame, n, kMouseFoot.Rows(SelectionTo(scheme, 19, MethodNext(1)), 1));
            break;
        }
        case 4:
            Rules(frame, n, ConfirmRows(kMouseFoot, ApplyRow::AfterOk));
            break;
        }
    }
};
STUDIO_QUESTION(1281, CTM1281);

} // namespace ctm1281
