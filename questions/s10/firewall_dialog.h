#pragma once
// The Windows Firewall dialog's questions (CTM1355 to 1358): its own foot (OK, Cancel, close box) and the
// security-logging settings dialog, whose OK reads its boxes and fields.

#include "questions/kit/step_tables.h"

#include <vector>

// A dialog's OK, Cancel and close box, by where the dialog stands.
struct FirewallFoot {
    HotSpotAt ok;
    HotSpotAt cancel;
    Box close;
    // The step's way on, then OK (unless it is the way on), Cancel and the close box going back to back.
    std::vector<Rule> Rows(Rule wayOn, int back, bool okGoesBack = true) const
    {
        std::vector<Rule> rows { std::move(wayOn) };
        if (okGoesBack)
            rows.push_back(ClickOn(ok, ShowStep(back)));
        rows.push_back(ClickOn(cancel, ShowStep(back)));
        rows.push_back(PressIn(close, ShowStep(back)));
        return rows;
    }
};

// The firewall dialog opened from the Control Panel: CTM1356's Cancel stands at x 417, CTM1358's at 416.
inline const FirewallFoot kFirewallFoot { { 336, 537, "btn_ok" }, { 417, 537, "btn_qx" },
    Span("[474,494]", "[92,112]") };
inline const FirewallFoot kLoggingFirewallFoot { { 336, 537, "btn_ok" }, { 416, 537, "btn_qx" },
    Span("[474,494]", "[92,112]") };

// The log settings dialog: OK leads on while every gate holds, else (and by Cancel and the close box)
// back to the Advanced tab.
inline void LogSettingsRows(CFrame* frame, int n, std::vector<Gate> when, Box close, int back)
{
    Rules(frame, n,
        {
            GatedClickOn(Blinking({ 247, 391, "btn_ok" }), std::move(when), MethodNext(1)),
            Otherwise(ClickOn({ 247, 391, "btn_ok" }, ShowStep(back))),
            ClickOn({ 328, 391, "btn_qx" }, ShowStep(back)),
            PressIn(close, ShowStep(back)),
        });
}
