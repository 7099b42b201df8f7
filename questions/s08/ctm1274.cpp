/*
 * Builds a short exercise of three steps: open the dialog, change one list, press OK. Each step
 * holds a single rule that leads on, and no rule leads back, so Cancel and the close box have no
 * rows here.
 */
#include "questions/s08/regional_options.h"

namespace ctm1274 {

// Regional and Language Options: the location 埃及 picked in its list (it moves on at once), then OK.
class CTM1274 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2: {
            CComboBox_Ex* location = Combo(frame, { 79, 426, 416, 570 },
                { .items = { "阿尔巴尼亚", "阿尔及利亚", "阿富汗", "阿根廷", "阿拉伯联合酋长国", "阿鲁巴", "阿曼",
                      "阿塞拜疆", "阿森松岛", "阿什摩尔和卡蒂尔群岛", "埃及", "埃塞俄比亚", "爱尔兰", "爱沙尼亚",
                      "安道尔", "安哥拉", "安圭拉", "安提瓜和巴布达", "奥地利", "澳大利亚", "澳门特别行政区",
                      "巴巴多斯", "巴布亚新几内亚", "巴尔米拉环礁", "巴哈马", "巴基斯坦", "巴拉圭", "巴勒斯坦当局",
                      "巴林", "巴拿马", "中非共和国", "中国", "中途岛" },
                    .selected = 31 });
            // Index 10 is 埃及 counting from 0; the list opens on 31, 中国. Adding or moving items
            // above either entry means changing these numbers too.
            Rules(frame, n, { SelectionTo(location, 10, MethodNext(1)) });
            break;
        }
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 248, 537, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1274, CTM1274);

} // namespace ctm1274
