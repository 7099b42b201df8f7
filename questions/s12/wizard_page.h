#pragma once
// The pages of the backup wizard (CTM1615) and of the wizard that shares its layout (CTM1616): Back at
// (406, 451), Next at (481, 451) (Finish in its place on the last page), Cancel at (566, 451) and the close
// box at x 627-647, y 92-112. Their buttons are drawn without WS_CLIPSIBLINGS.

#include "questions/s12/folder_steps.h"

#include <vector>

// Next (or Finish, stem "btn_finish"), blinking, leading on with lead while every gate holds.
Rule WizardNext(Lead lead, std::vector<Gate> when = {}, const char* stem = "btn_next");
// Next as a page shows it where it does nothing.
Rule WizardNextInert();
// The page's rows with Cancel and the close box going to step cancelTo and, where back is not 0, Back going
// to step back.
std::vector<Rule> WizardPage(std::vector<Rule> rows, int cancelTo, int back = 0);
