#pragma once
// The step tables of the network, Internet Options and Address Book questions (questions/s10, 1433 and
// on) and of the second desktop series (questions/s11): how their notation reads in the kit, and the few
// rows they share beyond it. A table gives each step as "Step | Made on first show | Event and condition
// | Result"; a class writes one row per table row, in the table's order:
//
//   x a..b, y c..d                         Xy(a, b, c, d)                          both bounds inside
//   `btn_ok` (292,479) blinks              ClickOn(Blinking({ 292, 479, "btn_ok" }), lead), or a constant
//                                          HotSpotAt kOk { 292, 479, "btn_ok" } clicked as ClickOn(kOk, lead)
//                                          and ClickOn(Blinking(kOk), lead)
//   click `btn_ok` or `btn_qx` → step j    one row per button, in that order: ClickOn(kOk, ShowStep(j)), ...
//   a hot-spot with no click callback      ShownOnly(hs) (a tooltip: hs.tip)
//   left down in x .., y .. (close box)    PressIn(Xy(...), ShowStep(j))
//   any other left down on the window      Otherwise({ .on = On::Press, .lead = ShowStep(j) }) after the rows
//                                          of the same press
//   double-click in ...                    DoubleClickIn(Xy(...), lead)
//   right down in ..: menu N at the        RightMenuIn(Xy(...), N, kMenuBelow, command, lead); bottom-aligned:
//   cursor; command C                      kMenuAbove; "C set as its default item": ContextMenu({ box }, N, C,
//                                          command, lead)
//   click `btn_file` with the cursor in    MenuBelowHotSpot(hs, Xy(...), N, { x, y }, command, lead)
//   ..: menu N at (x,y)
//   a hot-spot whose click is the step's   .hotSpot = { ..., .asPress = true } on the press rows
//   left-down handler
//   edit (l,t)-(r,b)                       TableEdit(frame, { l, t, r, b }) (style 0x50010000; the table
//                                          names any other), read by TextGate(edit, { "MMC" }, Fold::Upper)
//   check / radio (l,t)-(r,b) checked      CheckBox / RadioButton(frame, { l, t, r, b }, { .checked = true });
//                                          the radios of one step window are one group
//   click `btn` while the widgets hold     GatedClickOn({ x, y, stem }, { gates }, lead), then
//   a state / in any other state           Otherwise(ClickOn({ x, y, stem }, ShowStep(j))) where it goes back
//   key K (vk) [with Ctrl down]            KeyPress(vk, kCtrl, lead); "GetKeyState reports the key itself
//                                          held": kKeyDown
//   Start menu item #k                     StartMenuLaunch(frame, n, k, lead, { openers }) (below)
//   menu bar at (x,y), item                StepMenuBar<Bar>(frame, n, x, y), bar->BuildFileMenu(), then
//                                          MenuBarItem(bar, item, { title }, lead), MenuBarClosesOnPress(bar)
//   drag from R1 to R2                     { .on = On::Drag, .area = { R2 }, .drag = DragOf { .from = { R1 } } }
//                                          (the right button: .rightButton = true)
//   scroll of the bar, position p or       { .on = On::Change, .control = bar, .when = { { bar,
//   more: method k recorded for step s     Gate::PosAtLeast, p } }, .lead = MethodOfStepNext(k, s) }
//
// Results: "method k, next step" MethodNext(k); "method k, step j" MethodTo(k, j); "step j" ShowStep(j);
// "nothing" Nothing(). Every row that matches one action runs (in table order); where two rows of a
// table would both move the question on one action, Matching::First lets the first decide.

#include "questions/kit/kit.h"

#include <vector>

// Entries of the Start menu the tables name, beyond the kit's.
constexpr int kControlPanelItem = 12; // the main panel's 控制面板
constexpr int kRunItem = 17; // the main panel's 运行
constexpr int kAddressBookItem = 59; // the Accessories panel's thirteenth entry

// An edit of a table: WS_CHILD | WS_VISIBLE | WS_TABSTOP unless the table adds a style, empty unless it
// gives a text.
inline CEditEx* TableEdit(CFrame* frame, RECT rc, const char* text = "", DWORD style = kEditPlain)
{
    return Edit(frame, rc, { .text = text, .style = style });
}

// The rows of a step that starts from the Start menu: the menu on step n's window with its main panel and
// the panels that openers open (All Programs, Accessories, System Tools) built, its entry #item reached
// through the Start button and openers, all blinking, closing the menu and leading on with lead; a press
// elsewhere on the screenshot only closes the menu.
std::vector<Rule> StartMenuLaunch(CFrame* frame, int n, int item, Lead lead, std::vector<int> openers = {});
