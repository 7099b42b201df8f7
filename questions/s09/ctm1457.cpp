// Start the Clipboard Viewer from Run ("clipbrd.exe", any letter case) and save the clipboard as "剪贴板"
// through its File menu. Step 5 is the finish screen.

#include "questions/kit/accessory_steps.h"

namespace ctm1457 {

// Run: its buttons are drawn without clipping their siblings.
const DialogFoot kRunFoot { .ok = Unclipped({ 103, 535, "btn_ok" }),
    .cancel = Unclipped({ 184, 535, "btn_qx" }),
    .close = Span("[324, 344]", "[396, 416]") };

class CTM1457 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            menu->BuildProgramsPanel();
            Rules(frame, n, { StartMenuItem(frame, menu, kRun, MethodNext(1)), StartMenuClosesOnPress() });
            break;
        }
        case 2: { // Run: the program's name, then OK or Enter; the hot-spots of steps 2 and 4 are unclipped
            CEditEx* program = Edit(frame, { 74, 482, 318, 497 }, { .style = kEditPlain });
            const Gate named = TextGate(program, { "clipbrd.exe" }, Fold::Lower);
            Rules(frame, n,
                {
                    kRunFoot.BlinkingOk(MethodNext(1), { named }),
                    Otherwise(kRunFoot.Ok(ShowStep(1))),
                    kRunFoot.Cancel(ShowStep(1)),
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(2) },
                    kRunFoot.Close(ShowStep(1)),
                });
            break;
        }
        case 3: // the File menu's Save As
            Rules(frame, n,
                { MenuBelowHotSpot(Blinking({ 93, 147, "btn_file" }), Span("[92, 141]", "[145, 166]"), 287,
                    OnePixelBelow({ 92, 167 }), 33514, MethodTo(1, 4)) });
            break;
        case 4: { // Save As: the name, then Save; the close box and Cancel go back
            CEditEx* name = Edit(frame, { 188, 391, 403, 406 }, { .style = kEditPlain });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Unclipped({ 440, 389, "btn_save", true }),
                        .when = { TextGate(name, { "剪贴板", "剪贴板.clp" }, Fold::Lower) },
                        .lead = MethodNext(1) },
                    PressIn(Span("[508, 528]", "[172, 192]"), ShowStep(3)),
                    PressIn(Span("[440, 515]", "[418, 441]"), ShowStep(3)), // Cancel
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1457, CTM1457);

} // namespace ctm1457
