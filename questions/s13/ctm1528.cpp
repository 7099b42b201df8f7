// Regional and Language Options opened from the Control Panel, and the location "象牙海岸" chosen and
// confirmed with OK.
#include "questions/s13/regional_options.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1528 {

class CTM1528 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { DoubleClickIn(Xy(568, 670, 299, 345), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(470, 694, 302, 350), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(frame, n, { PressIn(Xy(234, 360, 375, 408), MethodNext(1)) });
            break;
        case 4: { // OK reads the location: any other goes back to the Control Panel's category
            CComboBox_Ex* location = Combo(frame, { 57, 398, 392, 597 },
                { .items = { "阿尔巴尼亚", "阿尔及利亚", "阿富汗", "阿根廷", "阿拉伯联合酋长国", "阿鲁巴", "阿曼",
                      "阿塞拜疆", "阿森松岛", "阿什摩尔和卡蒂尔群岛", "埃及", "埃塞俄比亚", "爱尔兰", "爱沙尼亚",
                      "安道尔", "安哥拉", "安圭拉", "安提瓜和巴布达", "奥地利", "澳大利亚", "澳门特别行政区",
                      "巴巴多斯", "巴布亚新几内亚", "巴尔米拉环礁", "巴哈马", "巴基斯坦", "巴拉圭", "巴勒斯坦当局",
                      "巴林", "巴拿马", "象牙海岸", "新加坡", "新西兰", "匈牙利", "中非共和国", "中国", "中途岛" },
                    .selected = 35 });
            UnclippedRules(frame, n,
                {
                    kRegionalFoot.BlinkingOk(MethodNext(1), { { location, Gate::Selected, 30 } }),
                    Otherwise(kRegionalFoot.Ok(ShowStep(3))),
                    kRegionalFoot.Cancel(ShowStep(3)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1528, CTM1528);

} // namespace ctm1528
