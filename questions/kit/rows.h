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

// A click on the hot-spot, or a dialog button (its picture's stem at its top-left corner: { x, y, "btn_ok" };
// Blinking(hs) where it flashes with the step's hint), that leads on only while every gate holds.
inline Rule GatedClickOn(HotSpotAt at, std::vector<Gate> when, Lead lead)
{
    return { .on = On::Click, .hotSpot = at, .when = std::move(when), .lead = lead };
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
// edge at the fixed client point at; command leads on. A table that names the point the menu opens under
// ("at (x, y + 1)") writes OnePixelBelow({ x, y }).
constexpr POINT OnePixelBelow(POINT point) { return { point.x, point.y + 1 }; }

inline Rule MenuBelowHotSpot(HotSpotAt hotSpot, Box cursorBox, UINT resource, POINT at, UINT command, Lead lead,
    std::vector<MenuEdit> edits = {}, UINT flags = kMenuBelow)
{
    return { .on = On::Click,
        .area = { cursorBox },
        .hotSpot = hotSpot,
        .menu = MenuChoice { resource, { command }, flags, std::move(edits), at },
        .lead = lead };
}

// "left button down on the title's hot-spot or on the step window | x in box | menu M at the fixed point
// (x, y)": the title is the step window beneath it, and the menu's corner stands one pixel below the point.
inline Rule MenuTitleAt(HotSpotAt title, Box box, UINT resource, POINT fixed, UINT command, Lead lead)
{
    title.asPress = true;
    return { .on = On::Press,
        .area = { box },
        .hotSpot = title,
        .menu = MenuChoice { resource, { command }, kMenuBelow, {}, OnePixelBelow(fixed) },
        .lead = lead };
}

// An image-list drag: a left press in from starts it, the picture "bk_drag.jpg" cut to size (mask colour
// transparent) follows the pointer while the step window holds the mouse, and the release that ends it
// leads on when it lies in drop; a release elsewhere only ends it, and the learner can drag again.
inline Rule ImageListDrag(Box from, SIZE size, Box drop, Lead lead, COLORREF mask = RGB(0, 0, 0))
{
    return { .on = On::Drag,
        .area = { drop },
        .drag = DragOf { .from = { from }, .imageSize = size, .mask = mask, .feedback = false },
        .lead = lead };
}

// The gate of a typed text: the edit's whole text, folded as told, equal to one of texts.
inline Gate TextGate(CWnd* edit, std::vector<std::string> texts, Fold fold = Fold::Exact)
{
    return { .control = edit, .test = Gate::TextIs, .fold = fold, .texts = std::move(texts) };
}

// A control's own change that leaves it as a row needs it: a drop-down list's selection changed to index, a
// check box clicked and left ticked, a field's text changed to one of texts (folded as told), a scroll bar
// moved, a slider let go or a spin button stepped to value.
inline Rule SelectionTo(CComboBox_Ex* combo, int index, Lead lead)
{
    return { .on = On::Change, .control = combo, .when = { { combo, Gate::Selected, index } }, .lead = lead };
}
inline Rule ClickLeavingChecked(CButtonEx* box, Lead lead)
{
    return { .on = On::Change, .control = box, .when = { { box, Gate::Checked } }, .lead = lead };
}
inline Rule TextChangeTo(CEditEx* edit, std::vector<std::string> texts, Fold fold, Lead lead)
{
    return { .on = On::Change, .control = edit, .when = { TextGate(edit, std::move(texts), fold) }, .lead = lead };
}
inline Rule PositionTo(CWnd* control, int value, Lead lead)
{
    return { .on = On::Change, .control = control, .when = { { control, Gate::PosIs, value } }, .lead = lead };
}

inline Rule KeyPress(UINT key, unsigned mods, Lead lead)
{
    return { .on = On::Key, .key = key, .mods = mods, .lead = lead };
}
