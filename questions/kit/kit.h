#pragma once
// The question kit: read this first. A question class CTMnnnn derives from CFrameMgr, lives in the folder
// of its subsystem (questions/s05 ... s14, one file ctmnnnn.cpp), stands with the names of its own in
// namespace ctmnnnn (sixteen classes compile in one file), registers with STUDIO_QUESTION(id, class) and writes each
// step as a rule table: one row per row of its table, in the table's order, with the coordinates as the table writes
// them. BuildStep(n) runs once per step, the first time the step shows (and once with 0, when every step window exists:
// build nothing then); the widgets made there keep their state when the step shows again. Rules(frame, n, rows)
// installs the rows; the kit fills the step window's slots and the key callback. Helpers that only one family of
// classes uses stay in its folder. Rows that several families share live in this folder beside the index, included
// where a class needs them: accessory_steps.h, media_player_rows.h and sound_recorder_rows.h (accessories and
// multimedia), folder_question.h, explorer_rows.h and copy_paste_steps.h (files and folders); the feet of dialogs that
// several families show: system_properties_dialog.h, browse_folder_dialog.h, flip_rotate_dialog.h.
//
// The worked example at the end of this header is compiled with every question and played by the bank
// (tests/questions/kit_example_test.cpp): it is the shape to copy.
//
// A row: .on (the action) + where (.area, .hotSpot, .control, .key) + conditions (.mods, .when) + .lead
// (the result). Every row that matches runs, in table order; rows whose only part is an .effect run on
// every matching action; Otherwise(row) runs only when no row before it acted. Matching::First (passed to
// Rules) lets the first acting row decide, where overlapping rows would both move the question.
//
// Results (engine/question_rules.h), the same in tables (.lead = MethodNext(1)) and in hand-written slots
// (return Act(MethodNext(1));):
//
//   MethodNext(k)              method k of this step, then the next step           "method k, next step"
//   MethodTo(k, j)             method k of this step, then step j (on or back)     "method k, step j"
//   MethodStay(k)              method k of this step, the step stays               "records ... without moving"
//   MethodOfStepNext(k, s)     method k of step s (a step named by number), next   "method 1 of step 4"
//   MethodThenTimer(k)         method k, then the one-second step timer runs on    "method 1, timer"
//   ShowNext()                 the next step, no method                            "advance", "no method, next"
//   ShowStep(j)                step j, no method, forward or back                  "→ step 1", "back", "step j"
//   Nothing()                  nothing                                             "does nothing"
//   closing a menu only        MenuBarClosesOnPress(bar), StartMenuClosesOnPress(), OnEveryPress(effect)
//
// Row kinds of the interaction notes (question-patterns-*.md) and the helper that writes each. Boxes are
// written as the table writes them (boxes.h); "hs" is a HotSpotAt { x, y, "stem", blink }.
//
//   H1  hot-spot click, method           ClickOn({ x, y, "btn_ok" }, MethodNext(1)); one that blinks with the
//                                        step's hint: ClickOn(Blinking({ x, y, "btn_ok" }), lead)
//   H2  hot-spot click, back             ClickOn({ x, y, "btn_qx" }, ShowStep(1))
//   H3  hot-spot click, next, no method  ClickOn({ x, y, "btn_next" }, ShowNext())
//   H4  hot-spot without a click         ShownOnly(hs)                      (a tooltip: hs.tip)
//   H5  hot-spot to the step it is on    ShownOnly(hs)
//   H6  right button on a hot-spot       { .on = On::HotSpotRightButton, .hotSpot = hs, .lead = ... }
//   H7  hot-spot click, cursor in a      MenuBelowHotSpot(hs, cursorBox, resource, { x, y }, command, lead)
//       sub-box, menu at a fixed point
//   H8  press on a menu title's hot-spot MenuTitleAt(hs, box, resource, { x, y }, command, lead): the title
//       or on the step window in a box, is the step window beneath it; the menu stands one pixel below
//       menu at a fixed point            the point
//   F1  the buttons of a dialog's foot   DialogFoot foot { ok, cancel, apply }: foot.Ok(lead, { gates }),
//       (OK, Cancel, Apply)              foot.BlinkingOk(...), foot.Cancel(ShowStep(j)), foot.Apply(lead)
//                                        (dialog_foot.h); "otherwise step j": Otherwise(foot.Ok(ShowStep(j)));
//                                        a wizard's Next and Back (.next, .previous): foot.BlinkingNext(lead,
//                                        { gates }), foot.Previous(ShowStep(k)), as ways of foot.Rows(ways, j);
//                                        Apply tried after OK or after Cancel: ApplyRow::AfterOk, AfterCancel;
//                                        a Properties sheet over a folder window: properties_sheet.h; shared
//                                        feet: kPropertiesFoot, kSystemPropertiesFoot, kBrowseFolderFoot (no
//                                        close box: each class gives its own), kFlipRotateFoot
//   B1  left press in a box, method      PressIn(box, MethodNext(1))
//   B2  left press in a box, back        PressIn(box, ShowStep(1))
//   B3  press in A but not in B          { .on = On::Press, .area = { A }, .except = B, .lead = ... }
//   B4  press anywhere (else) / outside  { .on = On::Press, .lead = ... }, PressOutside(box, lead) for
//                                        "x < a or x > b or y < c or y > d" and "outside [..]",
//                                        Otherwise(PressIn(...)) for "any other press"
//   B5  double-click in a box            DoubleClickIn(box, lead)
//   B6  right press, no menu             RightPressIn(box, lead)
//   B7  right press, context menu        RightMenuIn(box, resource, flags, command, lead, edits),
//                                        ContextMenu(boxes, resource, defaultCommand, command, lead),
//                                        { .on = On::RightPress, .area = ..., .menu = TaskbarMenu(c) }
//                                        (context_menus.h: menus 137, 149, 154, 201)
//   B8  left press, context menu         MenuIn(On::Press, box, resource, flags, command, lead)
//   B9  pointer moves into a box         MoveIn(box, lead)
//   B10 single click in double-click     PressIn rows, with Rules(frame, n, rows, StepOptions {
//       mode                             .doubleClickMode = true })
//   S1  Start-menu item                  StepStartMenu(frame, n); StartMenuItem(frame, menu, #item, lead,
//                                        { openers }); StartMenuClosesOnPress()     (start_menu_rows.h)
//   M1  menu-bar item                    StepMenuBar<CMenu_Wordpad>(frame, n, x, y); bar->BuildFileMenu();
//                                        MenuBarItem(bar, item, { title, opener... }, lead); an item that
//                                        does not blink: MenuBarItem(..., lead, Blink::No);
//                                        MenuBarClosesOnPress(bar)                   (menu_bar_rows.h)
//   M2  Movie Maker pop-up panel         StepPopup<CPopMMJJ>(frame, n);
//                                        PanelItemRow(popup, item, { box }, lead)     (popup_panel_rows.h)
//   K1  key with modifiers               KeyPress(vk, kCtrl, lead); the key itself held: kKeyDown
//   K2  Enter while a text is typed      { .on = On::Key, .key = VK_RETURN, .when = { TextGate(edit, {..}) } }
//   K3  Print Screen                     KeyPress(VK_SNAPSHOT, 0, lead); a keyboard hook: InstallKeyHook
//   T1  text change equals a literal     TextChangeTo(edit, { "2008" }, Fold::Exact, lead); a box of
//                                        several lines (.style = kEditMultiLine) works the same
//   T2  confirm while texts equal        GatedClickOn(Blinking({ x, y, "btn_ok" }), { TextGate(...) }, lead),
//                                        then Otherwise(ClickOn({ x, y, "btn_ok" }, ShowStep(j)))
//   V1  combo selection to index i       SelectionTo(combo, i, lead)
//   V2  confirm while combo index is i   gate { combo, Gate::Selected, i } on the confirm's row
//   V3  check box or radio click         ClickLeavingChecked(box, lead)
//   V4  confirm while boxes match        gates Gate::Checked / Gate::Unchecked (all must hold), then
//                                        Otherwise(...) for any other state
//   V5  scroll position = t or >= t      PositionTo(bar, t, lead); >= t: On::Change, gate Gate::PosAtLeast
//   V6  slider released at p             PositionTo(slider, p, lead) (On::Change of a slider is its release)
//   V7  spin position v                  gate { spin, Gate::PosIs, v } (the number its buddy shows: the
//                                        demonstration and the bank type it into the buddy)
//   D1  drag, press in A, release in B   { .on = On::Drag, .area = { B }, .drag = DragOf { .from = { A },
//                                        .imageSize = ... } }; right button: DragOf::rightButton;
//                                        drawn figure On::Draw, selection On::Select, cross cursor
//                                        On::Pointer, the Strict setting .strict; an image drag's cross
//                                        over areas of its own: DragOf::crossOver (.crossStays: it stays)
//   D2  image-list drag of a slider's    ImageListDrag(from, size, drop, lead): "bk_drag.jpg" cut to size
//       thumb or a picture               follows the pointer; a release outside drop only ends the drag
//   results of the notes' tables         see Results above; "close the bar/Start menu, nothing else":
//                                        MenuBarClosesOnPress, StartMenuClosesOnPress
//
// The later notes number their rows 1-28: 1, 2 = B1, B2 or H1, H2 on "x a-b" boxes; 3 = B3, B4; 4 =
// MenuBarClosesOnPress / StartMenuClosesOnPress; 5 = B6; 6 = B7; 7 = H7 or MenuIn with .menu->at; 8 = B5;
// 9 = B10; 10, 11 = H1, H2; 12 = K1; 13 = press with .mods (kOrDemo where a demonstration waives it);
// 14 = T1, T2; 15 = V1; 16 = V2, V4, V7; 17 = V3; 18 = V5 (MethodOfStepNext for "method 1 of step s");
// 19 = V6; 20 = M1; 21 = S1; 22 = D1; 23 = On::Draw; 24 = On::Select; 25 = B9; 26 = K3; 27 = M2; 28 = a
// class with no rows.
//
// A row that names several steps ("3, 4 | ...") is written on each of them: a row acts only on its own step,
// and a step with no rows accepts nothing. The button styles with and without WS_CLIPSIBLINGS look and act
// alike here, so a class may write either (Unclipped(hs) is the one without).
//
// Conditions and options:
//   .mods = kCtrl | kShift | kAlt       modifiers held (GetKeyState < 0) at the action; others not looked at
//   .mods |= kOrDemo                    ... or a demonstration is running ("Shift held, or g_bDemoMode")
//   .mods |= kShiftOrDemo               Shift waived while a demonstration runs, the others not ("Ctrl and,
//                                       unless in demonstration mode, Shift")
//   .mods |= kKeyDown                   a key row's own key reads as held when it comes
//   MenuChoice::mods                    modifiers held when the pop-up menu returns its command
//   .when = { gate, gate }              every gate holds (checks, radios, combo index, positions, texts)
//   Gate::controlIn = &m_pStep12Radio   a control made on another step, read where the class keeps it
//   .area = { A, B }                    any of the boxes; .except = C leaves a band out; no area: anywhere
//   HotSpotAt::asPress                  a click on the hot-spot is a press on the step window: the step's
//                                       press rows run ("the hot-spot's click calls the left-press slot")
//   .effect                             runs when the row matches, before its result (a menu's close)
//   StepOptions::doubleClickMode        the step window's double-click mode
//
// Box notations of the tables (boxes.h): a class copies its table's boxes as they are written.
//   "x a..b, y c..d", "a≤x≤b, c≤y≤d", "x a-b, y c-d", "x a–b, y c–d"      Xy(a, b, c, d)   both bounds in
//   "(l,t)-(r,b)" of the file and folder tables (s07)                      Rect(l, t, r, b) l < x <= r
//   "x ∈ [a, b]", "x ∈ (a, b]", "x in [a, b]"                              Span("[a,b]", "[c,d]"), a round
//                                                                          bracket leaves its bound out;
//                                                                          "x in [a, b], y in [c, d]" with
//                                                                          square brackets: Xy(a, b, c, d)
//   "(x, y) ± r"                                                           Around({ x, y }, r)
// Widgets are placed by their RECT { l, t, r, b } as the tables write "(l, t, r, b)" or "(l,t)-(r,b)".

#include "questions/kit/boxes.h"
#include "questions/kit/context_menus.h"
#include "questions/kit/dialog_foot.h"
#include "questions/kit/key_focus.h"
#include "questions/kit/menu_bar_rows.h"
#include "questions/kit/popup_panel_rows.h"
#include "questions/kit/rows.h"
#include "questions/kit/start_menu_rows.h"
#include "questions/kit/step_menus.h"

// The worked example: a file's Properties opened from its context menu (or Alt+Enter), its "hidden" box
// ticked and confirmed, then Notepad's File > Save As (or Ctrl+S) and the name typed. Step 5 is the
// finish screen. A real class has its table's id and ends with STUDIO_QUESTION(id, CTMnnnn).
class CKitExample : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the desktop
            Rules(frame, n,
                {
                    ContextMenu({ Xy(17, 64, 87, 131) }, 187, 32794 /* 打开(O) */, 32894 /* 属性(R) */, MethodNext(1)),
                    KeyPress(VK_RETURN, kAlt, MethodNext(2)),
                });
            break;
        case 2: { // Properties: the box "隐藏" ticked, then OK; OK with the box clear, Cancel or close: back
            CButtonEx* hidden = CheckBox(frame, { 120, 300, 132, 312 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 300, 420, "btn_ok" }), { { hidden, Gate::Checked } }, MethodNext(1)),
                    Otherwise(ClickOn({ 300, 420, "btn_ok" }, ShowStep(1))), // OK with the box clear
                    ClickOn({ 380, 420, "btn_qx" }, ShowStep(1)),
                    PressIn(Rect(440, 10, 460, 30), ShowStep(1)), // the close box
                });
            break;
        }
        case 3: { // Notepad: File > Save As, or Ctrl+S; a press elsewhere closes the bar
            auto* bar = StepMenuBar<CMenu_Notepad>(frame, n, 0, 27);
            bar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile04, { bar->m_pTitleFile }, MethodNext(1)),
                    KeyPress('S', kCtrl, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 4: { // Save As: the name, then Save (or Enter); Cancel goes back to Notepad
            CEditEx* name = Edit(frame, { 200, 330, 420, 346 }, { .text = "无标题.txt" });
            const Gate named = TextGate(name, { "笔记.txt", "笔记" }, Fold::Lower);
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 440, 330, "btn_save" }), { named }, MethodNext(1)),
                    { .on = On::Key, .key = VK_RETURN, .when = { named }, .lead = MethodNext(2) },
                    ClickOn({ 440, 360, "btn_qx" }, ShowStep(3)),
                });
            break;
        }
        }
    }
};
