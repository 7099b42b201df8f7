#pragma once
// The Run dialog opened from the Start menu with a command to type: OK (method 1) or Enter (method 2) lead
// on while the text is the command; with any other text either goes back to the desktop, as Cancel and the
// close box do. Browse only shows.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/step_tables.h"

#include <vector>

inline std::vector<Rule> RunCommandRows(const DialogFoot& foot, const Gate& typed)
{
    return {
        foot.BlinkingOk(MethodNext(1), { typed }),
        Otherwise(foot.Ok(ShowStep(1))),
        { .on = On::Key, .key = VK_RETURN, .when = { typed }, .lead = MethodNext(2) },
        Otherwise(KeyPress(VK_RETURN, 0, ShowStep(1))),
        foot.Cancel(ShowStep(1)),
        ShownOnly({ 265, 535, "btn_ll" }),
        foot.Close(ShowStep(1)),
    };
}
