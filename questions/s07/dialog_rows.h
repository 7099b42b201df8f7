#pragma once
// Rows of the Open With, Folder Options, Recycle Bin, drive and System Tools questions, as their tables
// read: dialog buttons by picture name at their top-left corner, and context menus shown with their bold
// default entry (boxes are written (l,t)-(r,b), see Rect).

#include "questions/s07/folder_question.h"

// A dialog button; blinking ones flash with the step's hint.
inline Rule Button(int x, int y, const char* stem, Lead lead, bool blink = false)
{
    return ClickOn({ x, y, stem, blink }, lead);
}
inline Rule BlinkingButton(int x, int y, const char* stem, Lead lead) { return Button(x, y, stem, lead, true); }
// A dialog button that leads on only while every gate holds.
inline Rule GatedButton(int x, int y, const char* stem, std::vector<Gate> when, Lead lead, bool blink = false)
{
    return { .on = On::Click, .hotSpot = { x, y, stem, blink }, .when = std::move(when), .lead = lead };
}

// Sub-menu 0 of resource opened by a right press in any of boxes, with defaultCommand bold (0: none);
// command leads on.
inline Rule ContextMenu(
    std::vector<Box> boxes, UINT resource, UINT defaultCommand, UINT command, Lead lead, UINT flags = kMenuBelow)
{
    std::vector<MenuEdit> edits;
    if (defaultCommand)
        edits.push_back({ MenuEdit::Default, defaultCommand });
    return { .on = On::RightPress,
        .area = std::move(boxes),
        .menu = MenuChoice { resource, { command }, flags, std::move(edits) },
        .lead = lead };
}
