#pragma once
// The settings dialog of the slider questions: two presses reach it, and its slider runs from 1 to 10,
// starting at 7; only OK (or Apply) reads where the learner left it.

#include "questions/kit/dialog_foot.h"

// The press that leads on from step 1 or step 2 to the dialog (method 1).
Rule SettingsDialogPress(int step);
// The dialog's slider on the step window.
CSliderCtrlEx* SettingsSlider(CFrame* frame);

// The dialog's OK, Cancel, Apply and close box.
inline const DialogFoot kSettingsFoot { { 182, 423, "btn_ok" }, { 263, 423, "btn_cancel" }, { 344, 423, "btn_app" },
    Span("[401,421]", "[34,54]") };
