#pragma once
// The Properties and sharing questions: Properties from the file's context menu or the File menu; the
// dialog's foot (OK, Cancel, Apply and the close box) is the kit's DialogFoot.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/explorer_rows.h"

// "属性(&R)" of the file's context menu, opened in item with flags.
inline Rule PropertiesMenu(Box item, UINT flags, Lead lead)
{
    return RightClickIn(item, FileIconMenu(32876 /* 属性(&R) */, flags), lead);
}

// Step 2 of the questions that open Properties from the menu bar too: the bar at (93,88) with File > item
// 05 (method 1) and "属性(&R)" of the context menu in item (method 2).
std::vector<Rule> PropertiesTwoWaysRows(CMenu_FolderMain* bar, Box item);
