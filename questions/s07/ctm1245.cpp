#include "questions/kit/folder_question.h"

// Share a removable disk as 磁盘共享: 共享和安全(&H)... of its context menu, a place of the dialog, the
// sharing option ticked, the share name typed exactly, then OK or Apply; any other name sends back.
class CTM1245 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Rule closeBox = PressIn(Rect(406, 91, 427, 112), ShowStep(1));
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
                    closeBox,
                    ClickOn({ 188, 508, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 269, 508, "btn_qx" }, ShowStep(1)),
                });
            break;
        case 4: {
            m_pShareName = Edit(frame, { 212, 339, 337, 355 }, { .text = "可移动磁盘 (G:)" });
            const std::vector<Gate> named {
                { .control = m_pShareName, .test = Gate::TextIs, .texts = { "磁盘共享" } }
            };
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 188, 508, "btn_ok" }), named, MethodNext(1)),
                    GatedClickOn({ 350, 508, "btn_app" }, named, MethodNext(1)),
                    ClickOn(Blinking({ 188, 508, "btn_ok" }), ShowStep(1)),
                    ClickOn({ 350, 508, "btn_app" }, ShowStep(1)),
                    ClickOn({ 269, 508, "btn_qx" }, ShowStep(1)),
                    PressIn(Rect(138, 317, 304, 332), ShowStep(3)),
                    closeBox,
                },
                Matching::First);
            break;
        }
        }
    }

    CEditEx* m_pShareName { nullptr };
};
STUDIO_QUESTION(1245, CTM1245);
