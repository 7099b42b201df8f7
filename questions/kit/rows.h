#pragma once
// Rows every family of tables writes again and again, named as the tables read: presses, double-clicks,
// moves and right presses in a box, a context menu's expected command, keys, clicks on a hot-spot (a
// dialog button by its picture name at its top-left corner) and hot-spots that only show themselves.

#include "questions/kit/boxes.h"

#include <string>
#include <vector>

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
inline Rule ShownOnly(HotSpotAt at) { return ClickOn(at, Nothing()); }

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

inline Rule PressIn(Box box, Lead lead) { return { .on = On::Press, .area = { box }, .lead = lead }; }
// A press anywhere on the step window outside box.
inline Rule PressOutside(Box box, Lead lead) { return { .on = On::Press, .except = box, .lead = lead }; }
inline Rule DoubleClickIn(Box box, Lead lead) { return { .on = On::DoubleClick, .area = { box }, .lead = lead }; }
inline Rule RightPressIn(Box box, Lead lead) { return { .on = On::RightPress, .area = { box }, .lead = lead }; }
// The pointer moving over the step window while it is in box.
inline Rule MoveIn(Box box, Lead lead) { return { .on = On::Move, .area = { box }, .lead = lead }; }
// An effect on every left press on the step window, whatever else the press does: closing an open menu,
// handing the keys to a field.
inline Rule OnEveryPress(WndCallback effect) { return { .on = On::Press, .effect = effect }; }

// The row, run only when no row before it acted on the same action: the "any other state" row after the
// rows of a confirm's accepted states.
inline Rule Otherwise(Rule rule)
{
    rule.otherwise = true;
    return rule;
}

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

// A click on the hot-spot while the pointer lies in cursorBox opens sub-menu 0 of resource with its top
// edge at the fixed client point at; command leads on.
inline Rule MenuBelowHotSpot(HotSpotAt hotSpot, Box cursorBox, UINT resource, POINT at, UINT command, Lead lead,
    std::vector<MenuEdit> edits = {}, UINT flags = kMenuBelow)
{
    return { .on = On::Click,
        .area = { cursorBox },
        .hotSpot = hotSpot,
        .menu = MenuChoice { resource, { command }, flags, std::move(edits), at },
        .lead = lead };
}

// The gate of a typed text: the edit's whole text, folded as told, equal to one of texts.
inline Gate TextGate(CWnd* edit, std::vector<std::string> texts, Fold fold = Fold::Exact)
{
    return { .control = edit, .test = Gate::TextIs, .fold = fold, .texts = std::move(texts) };
}

inline Rule KeyPress(UINT key, unsigned mods, Lead lead)
{
    return { .on = On::Key, .key = key, .mods = mods, .lead = lead };
}
