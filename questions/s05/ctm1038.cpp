#include "questions/kit/dialog_foot.h"

namespace ctm1038 {

// Text Services and Input Languages: OK, Cancel, Apply and its close box.
constexpr DialogFoot kLanguagesFoot { { 193, 480, "btn_ok" }, { 274, 480, "btn_cancel" }, { 355, 480, "btn_app" },
    Xy(412, 432, 33, 55) };

// Make 微软拼音输入法2003 the default input language through the language bar's Settings, confirmed with
// OK or Apply; step 3 is never shown.
class CTM1038 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the language bar
            Rules(frame, n,
                { RightMenuIn(Xy(625, 730, 573, 598), 152, kMenuAboveLeft, 32836 /* 设置(&E) */, MethodTo(1, 2)) });
            break;
        case 2: {
            m_pDefaultLanguage = Combo(frame, { 57, 146, 392, 300 },
                { .items = { "中文(中国)-简体中文-美式键盘", "中文(中国)-微软拼音输入法2003",
                      "中文(中国)-中文 (简体) - 王码五笔型86版", "中文(中国)-中文 (简体) - 王码五笔型98版",
                      "中文(中国)-中文 (简体) - 智能ABC", "中文(中国)-中文(简体) - 全拼",
                      "中文(中国)-中文(简体) - 郑码" },
                    .selected = 0 });
            const Gate pinyin { m_pDefaultLanguage, Gate::Selected, 1 };
            Rules(frame, n,
                {
                    kLanguagesFoot.BlinkingOk(MethodTo(1, 4), { pinyin }),
                    kLanguagesFoot.Apply(MethodTo(1, 4), { pinyin }),
                    kLanguagesFoot.Cancel(ShowStep(1)),
                    kLanguagesFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }

    CComboBox_Ex* m_pDefaultLanguage { nullptr };
};
STUDIO_QUESTION(1038, CTM1038);

} // namespace ctm1038
