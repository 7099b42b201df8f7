#pragma once
// Questions written as rule tables. A step's accepted actions are rows: what the learner does (a mouse
// action in an area or on a hot-spot, a key with its modifiers, a control changing, a command chosen from
// a pop-up menu), what must hold then (control states, typed texts), and where the row leads. A class
// hands each step's rows to Rules from its BuildStep, and the kit fills the step's slots with generic
// callbacks that walk the rows:
//
//   void BuildStep(int n) override
//   {
//       CFrame* frame = StepFrame(n);
//       switch (n) {
//       case 1:
//           Rules(frame, n, {
//               { .on = On::Click, .hotSpot = { 0, 570, "btn_start" }, .lead = Next(1) },
//               { .on = On::Key, .key = VK_ESCAPE, .mods = kCtrl, .lead = Next(2) },
//           });
//           break;
//       }
//   }
//
// Drags and cursor feedback are rows too:
//
//   { .on = On::Drag, .area = { Span("[3,66]", "[296,325]") },
//       .drag = DragOf { .from = { { 20, 40, 70, 90 } }, .imageSize = { 53, 54 } }, .lead = Next(1) },
//   { .on = On::Draw, .area = { Around({ 180, 76 }, 15) }, .mods = kShift,
//       .drag = DragOf { .from = { Around({ 72, 182 }, 15) }, .anchor = { 72, 182 }, .target = { 180, 76 },
//           .figure = Figure::Ellipse, .arrowAfter = true },
//       .strict = { .start = 1, .drop = 0 }, .lead = Next(1) },
//   { .on = On::Pointer, .area = { Around({ 72, 182 }, 20) }, .strict = { .start = 1 } },
//
// A step window keeps one cross-cursor flag for all its rows, so the cursor changes once per crossing.
//
// Every row that matches an event runs, in table order, each on the step the event arrived at. A class
// whose overlapping rows would both move the question in one action passes Matching::First, and then
// the first matching row decides.
//
// The rows a question built are kept (RuleRecord): the course builder and the bank runner read from them
// what each step accepts and where it leads.

#include "engine/question_kit.h"

#include <optional>
#include <string>
#include <vector>

// The learner's action a row waits for.
enum class On {
    Press, // left button down in the area (or anywhere)
    Release, // left button up
    DoubleClick,
    RightPress,
    RightRelease,
    Click, // a hot-spot's left press (a hot-spot of the row's own, or .control: a menu item, a button)
    Hover, // the pointer entering a hot-spot
    Leave, // the pointer leaving a hot-spot
    HotSpotDoubleClick,
    HotSpotRightButton,
    Key, // key-down of .key with every modifier of .mods held
    Change, // .control reports a change (selection, click, scroll, slider release, spin, edit)
    // Drags (.drag says how): a left press in .drag.from with .mods held starts one, and the release
    // that ends it leads on when it lies in the row's area, the drop boxes.
    Drag, // the step window holds the mouse; a drag image follows the pointer
    Draw, // a drawing overlay draws .drag.figure from .drag.anchor to the pointer
    Select, // a selection overlay shades the rectangle from .drag.anchor to the pointer
    Pointer, // cursor feedback: the cross while the pointer is in the area, the arrow when it leaves
};

// Modifiers a key row or a press row needs held (others are not looked at).
constexpr unsigned kCtrl = 1;
constexpr unsigned kShift = 2;
constexpr unsigned kAlt = 4;

// Boxes in the notation question tables use: an x range then a y range, each "[a,b]", "(a,b]", "[a,b)"
// or "(a,b)"; a round bracket leaves its bound out. Returns the inclusive pixel box.
Box Span(const char* xRange, const char* yRange);

// What must hold when the action comes: every gate of a row.
struct Gate {
    enum Test { Checked, Unchecked, Selected, PosIs, PosAtLeast, TextIs };
    CWnd* control { nullptr };
    Test test { Checked };
    int value { 0 };
    Fold fold { Fold::Exact };
    std::vector<std::string> texts {};
};
bool GateHolds(const Gate& gate);

// Where a row leads.
struct Lead {
    enum Kind { Nothing, Next, To, Back, Advance, Timer, Literal };
    Kind kind { Nothing };
    int method { 0 };
    int step { 0 };
};
inline Lead Next(int method) { return { Lead::Next, method, 0 }; } // method k, then the next step
inline Lead To(int method, int step) { return { Lead::To, method, step }; } // method k, then step j
inline Lead Back(int step) { return { Lead::Back, 0, step }; } // step j without a method
inline Lead Advance() { return { Lead::Advance, 0, 0 }; } // the next step without a method
inline Lead Timer(int method) { return { Lead::Timer, method, 0 }; } // method k, then the step timer
inline Lead Literal(int method, int step) { return { Lead::Literal, method, step }; } // method k of step j, next
inline Lead Stay() { return {}; }

// Whether a lead takes the question on from step (to the next step, a later one, or through the step
// timer), and the step it shows next when it does.
bool LeadsOn(const Lead& lead, int step);
int StepAfter(const Lead& lead, int step);

// A hot-spot the row's action is on: images stem + "_in.jpg" / "_out.jpg", top-left at (x, y). Rows
// naming the same hot-spot share one button. A hot-spot whose pictures are named otherwise names them in
// out (at rest) and in (hover); stem then only names the hot-spot.
struct HotSpotAt {
    int x { 0 };
    int y { 0 };
    const char* stem { nullptr };
    bool blink { false };
    const char* tip { nullptr };
    const char* out { nullptr };
    const char* in { nullptr };
    // The pictures' size where the question's screens give one; the course builder draws them at it, and at
    // a stand-in size otherwise. The button itself takes the size of its "_in" picture.
    int width { 0 };
    int height { 0 };
    DWORD style { kHotSpotStyle };
    UINT id { 1001 };
};
// The file name of a hot-spot's picture: the hover picture or the one at rest. A stem that ends in ".jpg"
// names one picture for both.
std::string HotSpotPicture(const HotSpotAt& at, bool hover);
// A hot-spot's picture by its name: a name with a folder ("menu_smenu\btn_start_in.jpg") is first sought
// in the shared packs, any other name (and a folder's name missing there) among the question's images.
HBITMAP HotSpotImage(const std::string& name);

// How a drag row's drag looks. Image drags (On::Drag) show the question's picture .image cut to
// .imageSize with .mask transparent (no size: no picture) and, with .feedback, turn the pointer into a
// cross over .from and the drop boxes while no drag runs. Overlays (On::Draw, On::Select) freeze the
// step's picture, draw on it from the fixed .anchor to the pointer (a red .figure of .penWidth pixels, or
// the shaded selection) and show the cross within 20 pixels of .target; with .arrowAfter an accepted drop
// shows the arrow again.
enum class Figure { Line, Rectangle, Ellipse };

struct DragOf {
    std::vector<Box> from {};
    SIZE imageSize {};
    const char* image { "bk_drag.jpg" };
    COLORREF mask { RGB(255, 255, 255) };
    bool feedback { true };
    POINT anchor {};
    POINT target {};
    Figure figure { Figure::Line };
    int penWidth { 3 };
    bool arrowAfter { false };
};

// The setting Strict waives a drag's tests: with Strict above .start a press anywhere starts the drag (a
// pointer row shows the cross anywhere), above .drop a release anywhere is accepted.
constexpr int kNotWaived = 1 << 30;
struct StrictWaiver {
    int start { kNotWaived };
    int drop { kNotWaived };
};

// A pop-up menu the row's action opens: sub-menu 0 of resource, at the cursor + 1 or at a fixed point;
// the row leads on when one of its commands is chosen.
struct MenuChoice {
    UINT resource { 0 };
    std::vector<UINT> commands {};
    UINT flags { kMenuBelow };
    std::vector<MenuEdit> edits {};
    std::optional<POINT> at {};
};

struct Rule {
    On on { On::Press };
    std::vector<Box> area {}; // any of these boxes; none: anywhere
    std::optional<Box> except {}; // a band inside the area that does not count
    HotSpotAt hotSpot {};
    UINT key { 0 };
    unsigned mods { 0 };
    CWnd* control { nullptr };
    std::vector<Gate> when {};
    std::optional<MenuChoice> menu {};
    // A shell menu's item (the Start menu, a menu bar) is the row's .control; through names the buttons
    // that bring it into sight (the Start button or the bar's title, then the entries that open its
    // panels), and closes is the menu's own close, called before the row leads on.
    std::vector<CWnd*> through {};
    WndCallback closes { nullptr };
    std::optional<DragOf> drag {};
    StrictWaiver strict {};
    Lead lead {};
};

enum class Matching { Every, First };

// Installs a step's rows: makes the hot-spots they name, fills the step window's slots, the question's
// key callback and the named controls' slots, and keeps the rows in the question's record. Matching::First
// on any step makes the first matching row decide on every step of the question.
void Rules(CFrame* frame, int step, std::vector<Rule> rows, Matching matching = Matching::Every);

// Whether a point lies in a row's area (anywhere when it has none).
bool InArea(const Rule& rule, POINT pt);
// Whether a point lies where a drag row's drag starts (anywhere when .drag.from is empty).
bool InDragStart(const Rule& rule, POINT pt);

// The rows the question has built so far, each with its step, in the order they were built.
struct StepRule {
    int step { 0 };
    Rule rule;
    CWnd* button { nullptr }; // the hot-spot made for the row
};
const std::vector<StepRule>* RuleRecord(const CFrameMgr* question);
