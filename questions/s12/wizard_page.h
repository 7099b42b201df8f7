#pragma once
// The pages of the backup wizard (CTM1615) and of the wizard that shares its layout (CTM1616): Back at
// (406, 451), Next at (481, 451) (Finish in its place on the last page), Cancel at (566, 451) and the close
// box at x 627-647, y 92-112. Their buttons are drawn without WS_CLIPSIBLINGS. A page writes its rows as
// kWizardFoot.Rows({ rows, kWizardFoot.Previous(ShowStep(back)) }, cancelTo).

#include "questions/s12/folder_steps.h"

constexpr DialogFoot kWizardFoot { .cancel = Unclipped({ 566, 451, "btn_qx" }),
    .close = Xy(627, 647, 92, 112),
    .next = Unclipped({ 481, 451, "btn_next" }),
    .previous = Unclipped({ 406, 451, "btn_up" }) };
constexpr DialogFoot kWizardLastFoot { .cancel = kWizardFoot.cancel,
    .close = kWizardFoot.close,
    .next = Unclipped({ 481, 451, "btn_finish" }),
    .previous = kWizardFoot.previous };
