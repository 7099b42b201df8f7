// A file's properties from the File menu or its context menu, the Change button and the program chosen in the
// dialog behind it, the properties closed with OK or Apply, then the file opened by a double-click. Its
// buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1403 {

constexpr DialogFoot kPropertiesFoot { .ok = Unclipped({ 376, 537, "btn_ok" }),
    .cancel = Unclipped({ 457, 537, "btn_qx" }),
    .apply = Unclipped({ 538, 537, "btn_app" }),
    .close = Xy(594, 615, 98, 118) };
constexpr DialogFoot kOpenWithFoot { .ok = Unclipped({ 416, 487, "btn_ok2" }),
    .cancel = Unclipped({ 497, 487, "btn_cancel" }),
    .close = Xy(572, 592, 53, 73) };

class CTM1403 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { PressIn(Xy(208, 299, 400, 418), MethodNext(1)) };
            break;
        case 2:
            rows = PropertiesTwoWays(
                FolderBar(frame, n), Xy(207, 304, 400, 419), MenuChoice { 269, { 32788 /* 属性(&R) */ } });
            break;
        case 3:
            rows = kPropertiesFoot.Rows(ClickOn(Unclipped(Blinking({ 492, 231, "btn_change" })), MethodNext(1)), 2);
            break;
        case 4:
            rows = kOpenWithFoot.Rows(PressIn(Xy(251, 310, 212, 232), MethodNext(1)), 3);
            break;
        case 5:
            rows = kOpenWithFoot.Rows(kOpenWithFoot.BlinkingOk(MethodNext(1)), 3, false);
            break;
        case 6:
            rows = OkAndApplyConfirm(kPropertiesFoot, 2);
            break;
        case 7:
            rows = { DoubleClickIn(Xy(210, 300, 416, 436), MethodNext(1)) };
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1403, CTM1403);

} // namespace ctm1403
