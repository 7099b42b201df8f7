/*
 * Builds two shared rules, a title press that opens a menu and an image-list drag, without
 * installing either.
 */
#include "questions/s13/second_series.h"

Rule MenuTitleAt(HotSpotAt title, Box box, UINT resource, POINT fixed, UINT command, Lead lead)
{
    title.asPress = true;
    // The menu opens one pixel lower than fixed: (20, 50) gives (20, 51).
    return { .on = On::Press,
        .area = { box },
        .hotSpot = title,
        .menu = MenuChoice { resource, { command }, kMenuBelow, {}, POINT { fixed.x, fixed.y + 1 } },
        .lead = lead };
}

Rule ImageListDrag(Box from, SIZE size, Box drop, Lead lead, COLORREF mask)
{
    return { .on = On::Drag,
        .area = { drop },
        .drag = DragOf { .from = { from }, .imageSize = size, .mask = mask, .feedback = false },
        .lead = lead };
}
