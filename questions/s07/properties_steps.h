#pragma once
// The Properties and sharing questions: Properties from the file's context menu or the File menu, the
// dialog's buttons (OK, Cancel, Apply) and the checks they make of its boxes and fields.

#include "questions/kit/explorer_rows.h"

// "属性(&R)" of the file's context menu, opened in item with flags.
inline Rule PropertiesMenu(Box item, UINT flags, Lead lead)
{
    return RightClickIn(item, FileIconMenu(32876 /* 属性(&R) */, flags), lead);
}

// A dialog button: OK "btn_ok", Cancel "btn_qx", Apply "btn_app" and so on, at (x, y), leading with lead
// when every gate holds.
inline Rule DialogButton(const char* stem, POINT at, Lead lead, std::vector<Gate> when = {}, bool blink = false)
{
    return { .on = On::Click, .hotSpot = { at.x, at.y, stem, blink }, .when = std::move(when), .lead = lead };
}

// Step 2 of the questions that open Properties from the menu bar too: the bar at (93,88) with File > item
// 05 (method 1) and "属性(&R)" of the context menu in item (method 2).
std::vector<Rule> PropertiesTwoWaysRows(CMenu_FolderMain* bar, Box item);
