#pragma once
// The frame of the second series of Control Panel, accessory and multimedia questions (CTM1515-1643, in
// questions/s13 and questions/s14) and the rows several of them share. A class reads like its table through
// the kit (questions/kit/kit.h is the index: read it first); what the tables of this series write maps to
// the kit as follows.
//
//   "x in [a, b], y in [c, d]" (square brackets)           Xy(a, b, c, d); a round bracket leaves its bound
//                                                          out: Span("(a, b]", "[c, d]")
//   "x < a or x > b or y < c or y > d", "outside [..]"     PressOutside(Xy(a, b, c, d), lead)
//   "method k, next step" / "step j" / "method k, step j"  MethodNext(k) / ShowStep(j) / MethodTo(k, j)
//   a button at (x, y), stem s; "blinks"                   Button(x, y, s, lead) / BlinkingButton(...)
//   a button "with no click callback"                      ShownOnly({ x, y, s })
//   the buttons along a dialog's foot                      a DialogFoot (below): "click on "btn_ok" or
//                                                          "btn_qx" | step j" is foot.Ok(ShowStep(j)),
//                                                          foot.Cancel(ShowStep(j))
//   "left button down on the step window | x in [..]"      PressIn(box, lead); a dialog's close box goes
//                                                          back: PressIn(box, ShowStep(j))
//   "double click on the step window"                      DoubleClickIn(box, lead)
//   "single left click" on a step in double-click mode     PressIn rows, and Rules(frame, n, rows,
//                                                          StepOptions { .doubleClickMode = true })
//   "right button down | x in [..]; menu M, command c"     RightMenuIn(box, M, kMenuBelow, c, lead); opened
//                                                          upwards (TPM_BOTTOMALIGN): kMenuAbove; greyed
//                                                          entries as MenuEdit rows; a bold default item:
//                                                          ContextMenu(boxes, M, default, c, lead)
//   "left button down on "btn_file" or on the step         MenuTitleAt(title, box, M, point, c, lead) (below)
//   window | x in [..] | menu M at the fixed point"
//   "selection change of the combo | index i"              SelectionTo(combo, i, lead)
//   "click on the check box | ticked after the click"      ClickLeavingChecked(box, lead)
//   "change of the text | equals "t""                      TextChangeTo(edit, { "t" }, Fold::Exact, lead)
//   "change of the scroll bar's position | v",             PositionTo(control, v, lead)
//   "slider released | position v"
//   "click on X | boxes ticked, options chosen, texts"     GatedButton(x, y, s, { gates }, lead, blink) or
//                                                          foot.Ok(lead, { gates }); "otherwise step j":
//                                                          Otherwise(Button(x, y, s, ShowStep(j)))
//   "key K | GetKeyState(VK_CONTROL) < 0"                  KeyPress(K, kCtrl, lead); the key's own state
//                                                          read too: kKeyDown
//   a menu bar, its item closing it                        StepMenuBar<Bar>(frame, n, x, y), MenuBarItem,
//                                                          MenuBarClosesOnPress (questions/kit/menu_bar_rows.h)
//   the Start menu's item #k                               StepStartMenu(frame, n), StartMenuItem(frame, menu,
//                                                          k, lead), StartMenuClosesOnPress()
//   an image-list drag of a slider's thumb or a picture    ImageListDrag(from, size, drop, lead) (below)
//
// Every step's slots and its key callback are the kit's: a step with no rows accepts nothing, and a row acts
// only on its own step. A row that names several steps ("3, 4 | ...") is written on each of them. Where the
// rows of one press would both move the question (a close box that lies outside a band whose presses go
// back as well), the class passes Matching::First: the first matching row decides. The button styles with
// and without WS_CLIPSIBLINGS look and act alike here; the kit's one style serves both.

#include "questions/kit/kit.h"

#include <vector>

// The push buttons along a dialog's foot by the pictures the tables name, each at its top-left corner: OK
// "btn_ok", Cancel "btn_qx" (or "btn_cancel"), Apply "btn_app"; a smaller dialog on top has "btn_ok1" and
// "btn_qx1". A row of the foot's OK may read the dialog's controls first (gates).
struct DialogFoot {
    HotSpotAt ok;
    HotSpotAt cancel;
    HotSpotAt apply {};

    Rule Ok(Lead lead, std::vector<Gate> when = {}) const { return GatedClickOn(ok, std::move(when), lead); }
    Rule BlinkingOk(Lead lead, std::vector<Gate> when = {}) const
    {
        return GatedClickOn(Blinking(ok), std::move(when), lead);
    }
    Rule Cancel(Lead lead) const { return ClickOn(cancel, lead); }
    Rule Apply(Lead lead, std::vector<Gate> when = {}) const { return GatedClickOn(apply, std::move(when), lead); }
};

// The dialogs several families of this series show at the same place: Display Properties (and the other
// property sheets of its size), with OK, Cancel and Apply at y 452.
inline constexpr DialogFoot kPropertiesFoot { { 183, 452, "btn_ok" }, { 264, 452, "btn_qx" }, { 345, 452, "btn_app" } };

// "left button down on the title's hot-spot or on the step window | x in box | menu M at the fixed point
// (x, y)": the title is the step window beneath it, and the menu's corner stands one pixel below the point.
Rule MenuTitleAt(HotSpotAt title, Box box, UINT resource, POINT fixed, UINT command, Lead lead);

// An image-list drag: a left press in from starts it, the picture "bk_drag.jpg" cut to size (mask colour
// transparent) follows the pointer while the step window holds the mouse, and the release that ends it
// leads on when it lies in drop; a release elsewhere only ends it, and the learner can drag again.
Rule ImageListDrag(Box from, SIZE size, Box drop, Lead lead, COLORREF mask = RGB(0, 0, 0));
