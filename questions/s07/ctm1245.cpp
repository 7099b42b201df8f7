#include "questions/kit/folder_question.h"
#include "questions/kit/properties_sheet.h"

namespace ctm1245 {

// Share a removable disk as 磁盘共享: 共享和安全(&H)... of its context menu, a place of the dialog, the
// sharing option ticked, the share name typed exactly, then OK or Apply; any other name sends back.
class CTM1245 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ContextMenu({ Rect(143, 340, 253, 353), Rect(312, 440, 420, 455) }, 223, 33269,
                    32924 /* 共享和安全(&H)... */, MethodTo(1, 2)) });
            break;
        case 2:
        case 3:
            Rules(frame, n,
                {
                    PressIn(n == 2 ? Rect(88, 182, 401, 194) : Rect(138, 317, 304, 332), MethodNext(1)),
                    kLowerPropertiesSheetFoot.Close(ShowStep(1)),
                    kLowerPropertiesSheetFoot.Ok(ShowStep(1)),
                    kLowerPropertiesSheetFoot.Cancel(ShowStep(1)),
                });
            break;
        case 4: {
            m_pShareName = Edit(frame, { 212, 339, 337, 355 }, { .text = "可移动磁盘 (G:)" });
            const std::vector<Gate> named {
                { .control = m_pShareName, .test = Gate::TextIs, .texts = { "磁盘共享" } }
            };
            Rules(frame, n,
                {
                    kLowerPropertiesSheetFoot.BlinkingOk(MethodNext(1), named),
                    kLowerPropertiesSheetFoot.Apply(MethodNext(1), named),
                    kLowerPropertiesSheetFoot.BlinkingOk(ShowStep(1)),
                    kLowerPropertiesSheetFoot.Apply(ShowStep(1)),
                    kLowerPropertiesSheetFoot.Cancel(ShowStep(1)),
                    PressIn(Rect(138, 317, 304, 332), ShowStep(3)),
                    kLowerPropertiesSheetFoot.Close(ShowStep(1)),
                },
                Matching::First);
            break;
        }
        }
    }

    CEditEx* m_pShareName { nullptr };
};
STUDIO_QUESTION(1245, CTM1245);

} // namespace ctm1245
