#pragma once
// The frame of the second series of file, folder and disk questions (CTM1395-1616) and the rows several
// of them share. A class reads like its table through the kit (questions/kit/kit.h); what its tables
// write maps to the kit as follows.
//
//   "x a-b, y c-d" (both bounds inside)            Xy(a, b, c, d)
//   "a left press / right press / double-click"    PressIn, RightPress rows, DoubleClickIn; "a left press
//   at ... inside A but outside B"                 { .on = On::Press, .area = { A }, .except = B }
//   "-> method k, advance" / "go to step j"        MethodNext(k) / ShowStep(j); "method k, go to step j"
//                                                  MethodTo(k, j); "method 1 of step s" MethodOfStepNext
//   an image button "btn_ok" at (x, y)             ClickOn({ x, y, "btn_ok" }, lead); it blinks: Blinking(hs);
//   drawn without WS_CLIPSIBLINGS (0x50000000)     ClickOn(Unclipped({ x, y, "btn_ok" }), lead), GatedClickOn(
//   (a table that names no style for its buttons)  Unclipped(hs), ...); a dialog's foot: DialogFoot { .ok =
//                                                  Unclipped(hs), ... } (questions/kit/dialog_foot.h)
//   "a click on it while ..." / "any other state"  GatedClickOn({ x, y, stem }, { gates }, lead), then
//                                                  Otherwise(ClickOn({ x, y, stem }, ShowStep(j)))
//   a check box "复选框" / option "单选按钮"        CheckBox / RadioButton (id 1001), gates Ticked / Clear;
//   (with an empty caption)                        UncaptionedCheckBox / UncaptionedOptions
//   a typed text "..." (exact, upper- or lower-    Reads(edit, "...", Fold::Upper)
//   cased)
//   a combo box's selection i                      Combo (id 1005) and { combo, Gate::Selected, i }
//   a scroll bar's, slider's position              ScrollBar / Slider, { .on = On::Change, .control = bar,
//                                                  .when = { { bar, Gate::PosAtLeast, v } } }
//   context menu M, command c                      RightClickIn(boxes, MenuChoice { M, { c } }, lead); the
//                                                  menus a file, My Computer and a folder's background
//                                                  open with their marks: FileIconMenu, MyComputerMenu,
//                                                  FolderBackgroundMenu (questions/kit/folder_window.h);
//                                                  opened upwards (bottom-align): kMenuAbove
//   "with Ctrl down", "or in demonstration mode"   .mods = kCtrl | kOrDemo; "Shift unless in
//                                                  demonstration mode": kShift | kShiftOrDemo
//   the key callback with code k while Ctrl is     KeyPress(k, kCtrl, lead); the key itself read as down:
//   down                                           kKeyDown
//   the folder window's menu bar and its item      FolderBar(frame, n) (at (1, 27) unless told), then
//                                                  FileItemRows / EditItemRows / ViewItemRows /
//                                                  ToolsItemRows / HelpItemRows / FileNewItemRows: the item
//                                                  closes the bar and leads on, a left press elsewhere
//                                                  closes the bar; a bar per step answers its own step
//   the Start menu's item #n                       StepStartMenu(frame, n), StartMenuItem(frame, menu, #n,
//                                                  lead)
//   Properties from the File menu (1) or a context  PropertiesTwoWays(bar, item, menu)
//   menu (2)
//   OK and Apply (method 1), Cancel and the close  OkAndApplyConfirm(foot, j)
//   box back to j
//   cut, copy or paste by the Edit menu (1), a     ClipboardRows(bar, kEditCopy, { boxes }, menu, 'C')
//   context menu (2) or Ctrl+key (3)
//
// Every step's left and right press and release, double-click and key callback are the kit's: a step with
// no rows accepts nothing. A dialog's close box is a press in its box that goes back (PressIn(box,
// ShowStep(j))); an OK and Apply that both record method 1 are two rows with the same lead.

#include "questions/kit/dialog_foot.h"
#include "questions/kit/folder_window.h"
#include "questions/kit/start_menu_rows.h"

#include <vector>

// The folder window's menu bar with its titles from (x, y), held for step n.
inline CMenu_FolderMain* FolderBar(CFrame* frame, int n, int x = 1, int y = 27)
{
    return StepMenuBar<CMenu_FolderMain>(frame, n, x, y);
}

// The style of a button drawn without WS_CLIPSIBLINGS (WS_CHILD | WS_VISIBLE).
constexpr DWORD kUnclippedStyle = 0x50000000;

// A properties dialog opened two ways: File > Properties (method 1) or the command of menu opened by a right
// press in item (method 2); each leads to the next step.
std::vector<Rule> PropertiesTwoWays(CMenu_FolderMain* bar, Box item, MenuChoice menu);

// A dialog's last page: its OK, blinking, and Apply record method 1 and lead on; Cancel and the close box
// (where the foot has one) go back to step back.
std::vector<Rule> OkAndApplyConfirm(const DialogFoot& foot, int back);

// Menu 220 of a folder window's background with its icons arranged by type: "类型(&T)" checked, "粘贴(&P)" and
// "粘贴快捷方式(&S)" greyed.
MenuChoice ArrangedBackgroundMenu(UINT command);

// Icons arranged two ways: View > Arrange Icons By > item number item of bar (method 1), or the command of
// menu opened by a right press on the folder's background (method 2); each leads to the next step.
std::vector<Rule> ArrangeIconsRows(CMenu_FolderMain* bar, int item, Box background, MenuChoice menu);

// Folder Options opened from the folder window's Tools menu (the bar at (7, 28), method 1) or the toolbar's
// button beside the menu (method 2); each leads to the next step.
std::vector<Rule> FolderOptionsRows(CFrame* frame, int n, Box toolbarButton);
// The Folder Options dialog's foot (its close box at x 371-392, y 17-38): a step of the dialog writes its rows
// as kFolderOptionsFoot.Rows(rows, back).
inline constexpr DialogFoot kFolderOptionsFoot { { 153, 453, "btn_ok" }, { 234, 453, "btn_qx" }, {},
    Xy(371, 392, 17, 38) };

// Send To two ways: the File button's menu 195 below the button at (1, 27) (a click on its caption, x 1-53,
// y 26-47), or the same menu opened by a right press on the selected icons; command leads on. The button
// takes style.
std::vector<Rule> SendToRows(
    UINT command, Lead byFileButton, std::vector<Box> icons, Lead byIcons, DWORD style = kHotSpotStyle);

// Option buttons at rects, the one numbered chosen (from 0) selected: the step window's one group, or with
// newGroup a group of their own that starts at the first. UncaptionedOptions makes them with an empty caption
// ("单选按钮" otherwise), and UncaptionedCheckBox a check box so.
std::vector<CButtonEx*> OptionButtons(CFrame* frame, std::vector<RECT> rects, int chosen = 0, bool newGroup = false);
std::vector<CButtonEx*> UncaptionedOptions(
    CFrame* frame, std::vector<RECT> rects, int chosen = 0, bool newGroup = false);
inline CButtonEx* UncaptionedCheckBox(CFrame* frame, RECT rc, bool checked = false)
{
    return CheckBox(frame, rc, { .checked = checked, .caption = "" });
}
// A click on option number pick (from 0) after which it is the only one of options selected.
Rule ChoosingOnly(const std::vector<CButtonEx*>& options, size_t pick, Lead lead);
// The gates of options read at a confirm: number pick (from 0) selected, every other one clear.
std::vector<Gate> OnlyChosen(const std::vector<CButtonEx*>& options, size_t pick);

// A new folder's name box: a multi-line box over the folder's label holding "新建文件夹".
CEditEx* NewFolderNameEdit(CFrame* frame, RECT rc);
// The name counts when the learner presses Enter (method 1) or presses the left button anywhere on the
// screen outside the box (method 2) with it typed exactly; any other text does nothing.
std::vector<Rule> NewNameRows(CEditEx* edit, const char* name);
