#pragma once
// Rows of the Movie Maker questions: their hot-spots carry an empty tooltip, and the Import dialog's
// Import and Cancel buttons and close box send the learner back to the window until the files are chosen.

#include "questions/kit/kit.h"

#include <vector>

// A hot-spot of these questions; blinking ones flash with the step's hint.
inline Rule MovieButton(int x, int y, const char* stem, Lead lead, bool blink = false, std::vector<Gate> when = {})
{
    return { .on = On::Click, .hotSpot = Tipless({ x, y, stem, blink }), .when = std::move(when), .lead = lead };
}

// The Import dialog before its files are chosen: Import, Cancel and the close box go back to step 1.
inline std::vector<Rule> ImportDialogBack()
{
    return {
        MovieButton(479, 384, "btn_daoru", ShowStep(1)),
        MovieButton(479, 411, "btn_qx", ShowStep(1)),
        PressIn(Span("[536,556]", "[32,52]"), ShowStep(1)),
    };
}
