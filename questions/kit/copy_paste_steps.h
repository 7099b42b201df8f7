#pragma once
// The ways of the copy and paste questions: Select All, Copy and Paste each from the Edit drop-down
// (method 1), a context menu and a Ctrl key.

#include "questions/kit/explorer_rows.h"

// Edit > Select All (method 1) or Ctrl+A (method 2).
std::vector<Rule> SelectAllRows(CMenu_FolderMain* bar);
// Edit > Copy (method 1), "复制(&C)" of the file's context menu opened in files, Ctrl+C.
std::vector<Rule> CopyRows(CMenu_FolderMain* bar, Box files, int menuMethod, int keyMethod);
// Edit > Paste (method 1), "粘贴(&P)" of the folder's context menu opened in folder, Ctrl+V.
std::vector<Rule> PasteRows(CMenu_FolderMain* bar, Box folder, int menuMethod, int keyMethod);
