#pragma once
// The Create Shortcut wizard of the shortcut questions: File > New > Shortcut of a folder window's menu
// bar, the target typed on its first page (tested at every change of the text), Next, and the shortcut's
// name on its last page, tested when Finish is pressed.

#include "questions/kit/menu_bar_rows.h"

#include <vector>

// The step that starts the wizard: the context menu's way (contextMenu, first), then File > New >
// Shortcut of the bar (the File drop-down and its New submenu built at once) leading to the next step with
// method 1; a press elsewhere closes the bar.
std::vector<Rule> FileNewShortcut(CMenu_FolderMain* bar, Rule contextMenu);

// The target edit's text, case-folded by fold, becomes path.
Rule TargetTyped(CEditEx* target, Fold fold, const char* path, Lead lead);

inline HotSpotAt NextButton(int x, int y) { return { x, y, "btn_next", true }; }

// Finish at (x, y) while the name edit holds name exactly: method 1, next.
Rule FinishNamed(int x, int y, CEditEx* nameEdit, const char* name);

// The questions that make a desktop shortcut by typing its target: the desktop's New > Shortcut, the
// target typed, Next, the name replaced and Finish.
struct TypedShortcut {
    const char* target { "" }; // compared lower-cased
    POINT next {};
    RECT nameEdit {};
    const char* proposed { "" };
    POINT finish {};
    const char* name { "" };
};
void BuildTypedShortcutStep(
    CFrame* frame, int n, const TypedShortcut& shortcut, CEditEx*& targetEdit, CEditEx*& nameEdit);
