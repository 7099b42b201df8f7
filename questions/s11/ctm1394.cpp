// Give a desktop shortcut the key Ctrl+Alt+O in its Properties, then start it with that key. The key box
// holds "Ctrl + Alt +" already; OK and Apply read it lower-cased.

#include "questions/kit/step_tables.h"

namespace ctm1394 {

// The shortcut's properties.
constexpr DialogFoot kShortcutFoot { .ok = { 167, 537, "btn_ok" },
    .cancel = { 248, 537, "btn_qx" },
    .apply = { 329, 537, "btn_app" },
    .close = Xy(386, 406, 98, 118) };

class CTM1394 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(18, 59, 487, 538), MethodNext(1)) });
            break;
        case 2:
            Rules(
                frame, n, { RightMenuIn(Xy(16, 62, 486, 540), 148, kMenuAbove, 32788 /* 属性(&R) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    kShortcutFoot.Ok(ShowStep(2)),
                    kShortcutFoot.Cancel(ShowStep(2)),
                    PressIn(Xy(146, 388, 336, 360), MethodNext(1)), // the Shortcut key box
                    kShortcutFoot.Close(ShowStep(2)),
                });
            break;
        case 4: {
            CEditEx* key = TableEdit(frame, { 150, 339, 385, 358 }, "Ctrl + Alt +", kEditMultiLine);
            const Gate typed = TextGate(key, { "ctrl + alt + o", "ctrl+alt+o", "ctrl + alt +o" }, Fold::Lower);
            Rules(frame, n,
                {
                    kShortcutFoot.BlinkingOk(MethodTo(1, 6), { typed }),
                    kShortcutFoot.Cancel(ShowStep(2)),
                    kShortcutFoot.Apply(MethodTo(1, 6), { typed }),
                    kShortcutFoot.Close(ShowStep(2)),
                });
            break;
        }
        case 5: // shown only by a demonstration's jump: the close box leads back
            Rules(frame, n, { kShortcutFoot.Close(ShowStep(2)) });
            break;
        case 6:
            Rules(frame, n, { KeyPress('O', kCtrl | kAlt, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1394, CTM1394);

} // namespace ctm1394
