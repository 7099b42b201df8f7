#pragma once
// The questions that remove a button from a folder window's toolbar share their steps: select and open
// the icon, optionally open a folder with a double click, open the Customize Toolbar dialog from the menu
// bar or the toolbar's context menu, select an entry of the current-buttons list, press Remove, press
// Close. Each right action records method 1 and leads to the next step, but for the ways the open-icon
// and toolbar steps name. Where the dialog has its close box in the screenshot, its Close button and
// close box on the list and Remove steps go back to the folder window, and the close box of the Close
// step ends the acting steps without a method.

#include "questions/s05/folder_toolbar_step.h"

#include <optional>

struct RemoveButtonWays {
    Box icon {};
    MenuChoice openMenu {}; // the icon's context menu and its "打开" command
    std::optional<Box> folder {}; // a folder opened with a double click before the toolbar step
    POINT barAt {};
    Box toolbar {};
    Box entry {}; // the entry of the current-buttons list
    POINT remove {};
    POINT close {};
    std::optional<Box> closeBox {}; // the dialog's close box, where the dialog can be left early
};

// Builds step n of such a question; bar receives the menu bar, which hook returns.
void BuildRemoveButtonStep(
    CFrame* frame, int n, const RemoveButtonWays& ways, CMenu_FolderMain*& bar, GetFolderMainMenu hook);
