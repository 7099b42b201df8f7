#pragma once
// The taskbar-properties questions: a right click on the taskbar opens menu 137, whose 属性(R) shows the
// Taskbar and Start Menu Properties dialog (step 2) with its column of option boxes as the screenshot
// draws them; the target box brought to its target state moves on to step 3, where OK or Apply confirms.
// OK before the change, Cancel and the close box go back to the taskbar; a click on the target option on
// step 3's screenshot goes back to the boxes, which keep the states the learner gave them.

#include "questions/kit/rows.h"

#include <vector>

struct OptionBox {
    RECT rc {}; // as created: right and bottom edges outside the box
    bool checked { false };
    bool target { false };
};

struct TaskbarProperties {
    Box taskbar {}; // where the right click opens the menu
    std::vector<OptionBox> boxes {}; // in creation order
    bool targetChecked { false };
    int buttonsY { 537 };
    Box closeBox {};
    Box back {}; // the target option on step 3's screenshot
};

// Builds step n (1 to 3) of a question of the family.
void BuildTaskbarProperties(CFrame* frame, int n, const TaskbarProperties& dialog);

// Menu 137, the taskbar's context menu, and its command 属性(R).
constexpr UINT kTaskbarMenu = 137;
constexpr UINT kTaskbarProperties = 32788;
