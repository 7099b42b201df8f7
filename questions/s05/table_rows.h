#pragma once
// Rows the desktop questions write again and again, named as their tables read: boxes as "x a..b, y c..d"
// with both bounds inside, presses and right presses in a box, a context menu's expected command, clicks
// on a hot-spot and hot-spots that only show themselves.

#include "engine/question_rules.h"

#include <vector>

// The box x a..b, y c..d.
constexpr Box Xy(int x1, int x2, int y1, int y2) { return { x1, y1, x2, y2 }; }

// The hot-spot blinking with the step's hint, drawn without WS_CLIPSIBLINGS, with an empty tooltip.
constexpr HotSpotAt Blinking(HotSpotAt at)
{
    at.blink = true;
    return at;
}
constexpr HotSpotAt Unclipped(HotSpotAt at)
{
    at.style = 0x50000000;
    return at;
}
constexpr HotSpotAt Tipless(HotSpotAt at)
{
    at.tip = "";
    return at;
}

inline Rule ClickOn(HotSpotAt at, Lead lead) { return { .on = On::Click, .hotSpot = at, .lead = lead }; }
inline Rule HoverOn(HotSpotAt at, Lead lead) { return { .on = On::Hover, .hotSpot = at, .lead = lead }; }
// A hot-spot a click on which does nothing: it is there for its pictures and its tooltip.
inline Rule ShownOnly(HotSpotAt at) { return ClickOn(at, Stay()); }

inline Rule PressIn(Box box, Lead lead) { return { .on = On::Press, .area = { box }, .lead = lead }; }
inline Rule DoubleClickIn(Box box, Lead lead) { return { .on = On::DoubleClick, .area = { box }, .lead = lead }; }

// Sub-menu 0 of menu resource opened by a right press (or a left press) in box; command leads on.
inline Rule MenuIn(On on, Box box, UINT resource, UINT flags, UINT command, Lead lead, std::vector<MenuEdit> edits = {})
{
    return {
        .on = on, .area = { box }, .menu = MenuChoice { resource, { command }, flags, std::move(edits) }, .lead = lead
    };
}
inline Rule RightMenuIn(Box box, UINT resource, UINT flags, UINT command, Lead lead, std::vector<MenuEdit> edits = {})
{
    return MenuIn(On::RightPress, box, resource, flags, command, lead, std::move(edits));
}

inline Rule KeyPress(UINT key, unsigned mods, Lead lead)
{
    return { .on = On::Key, .key = key, .mods = mods, .lead = lead };
}
