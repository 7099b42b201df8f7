#pragma once
// Rows the copy, search, rename, move and properties questions share: the dialog that asks for a target
// folder and the search pane's three ways of opening. The Explorer bar's drop-down ways and the file
// icon's context menu are the kit's (questions/kit/folder_window.h).

#include "questions/kit/folder_question.h"

#include <vector>

// The step that opens the search pane: the toolbar's Search button at (x, y) (method 2), View > Explorer
// Bar > Search on the bar (method 1), Ctrl+E (method 3); each leads to the next step.
std::vector<Rule> SearchOpeningRows(CMenu_FolderMain* bar, int x, int y);

// The dialog that asks for a target folder (copy to, move to): clicks in its tree choose the folder and
// its button (goButton at go) finishes; its close box, its cancel button and the button pressed before the
// folder is chosen lead back to the step that opened it.
struct FolderDialog {
    const char* goButton;
    POINT go;
    POINT cancel;
    Box close;
    int opener;
};
// A step before the folder is chosen: a press in target (method 1), or a way back.
std::vector<Rule> FolderDialogChoiceRows(const FolderDialog& dialog, Box target);
// The last step: the dialog's button (method 1, blinking), or a way back.
std::vector<Rule> FolderDialogFinishRows(const FolderDialog& dialog);
