#pragma once
// The Windows Firewall dialog's questions (CTM1355 to 1358): where its foot stands (the kit's DialogFoot) and the
// security-logging settings dialog, whose OK reads its boxes and fields.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/step_tables.h"

#include <vector>

// The firewall dialog opened from the Control Panel: CTM1356's Cancel stands at x 417, CTM1358's at 416.
inline const DialogFoot kFirewallFoot {
    .ok = { 336, 537, "btn_ok" }, .cancel = { 417, 537, "btn_qx" }, .close = Span("[474,494]", "[92,112]")
};
inline const DialogFoot kLoggingFirewallFoot {
    .ok = { 336, 537, "btn_ok" }, .cancel = { 416, 537, "btn_qx" }, .close = Span("[474,494]", "[92,112]")
};

// The log settings dialog: OK leads on while every gate holds, else (and by Cancel and the close box)
// back to the Advanced tab.
inline void LogSettingsRows(CFrame* frame, int n, std::vector<Gate> when, Box close, int back)
{
    const DialogFoot foot { .ok = { 247, 391, "btn_ok" }, .cancel = { 328, 391, "btn_qx" }, .close = close };
    Rules(frame, n,
        {
            foot.BlinkingOk(MethodNext(1), std::move(when)),
            Otherwise(foot.Ok(ShowStep(back))),
            foot.Cancel(ShowStep(back)),
            foot.Close(ShowStep(back)),
        });
}
