#pragma once
// The Security Center's dialogs: Automatic Updates with its four options (CTM1351, 1352) and the
// Windows Firewall switch (CTM1353, 1354).

#include "questions/kit/step_tables.h"

inline const DialogFoot kAutomaticUpdatesFoot {
    .ok = { 218, 460, "btn_ok" }, .cancel = { 299, 460, "btn_qx" }, .close = Span("[437,457]", "[63,83]")
};

// The Automatic Updates dialog: the options (preset is the index of the one chosen at the start), OK
// leading on while only accepted is chosen, and back otherwise, by Cancel and by the close box.
inline void AutomaticUpdatesStep(CFrame* frame, int n, int preset, int accepted, int back)
{
    const RECT boxes[] = { { 69, 219, 81, 232 }, { 69, 295, 81, 308 }, { 69, 321, 81, 334 }, { 69, 346, 81, 359 } };
    std::vector<Gate> onlyAccepted;
    for (int i = 0; i < 4; ++i) {
        CButtonEx* option = RadioButton(frame, boxes[i], { .checked = i == preset });
        onlyAccepted.push_back({ option, i == accepted ? Gate::Checked : Gate::Unchecked });
    }
    Rules(frame, n,
        {
            kAutomaticUpdatesFoot.BlinkingOk(MethodNext(1), std::move(onlyAccepted)),
            Otherwise(kAutomaticUpdatesFoot.Ok(ShowStep(back))),
            kAutomaticUpdatesFoot.Cancel(ShowStep(back)),
            kAutomaticUpdatesFoot.Close(ShowStep(back)),
        });
}
