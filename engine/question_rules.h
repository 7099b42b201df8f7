#pragma once
// Questions written as rule tables. A step's accepted actions are rows: what the learner does (a mouse
// action in an area or on a hot-spot, a key with its modifiers, a control changing, a command chosen from
// a pop-up menu), what must hold then (control states, typed texts), and the result: the method recorded
// and the step shown next. A class hands each step's rows to Rules from its BuildStep, and the kit fills
// the step's slots with generic callbacks that walk the rows. questions/kit/kit.h is the index: a worked
// example, every row kind with the helper that writes it, and the results.
//
// Every row that matches an event runs, in table order, each on the step the event arrived at. A class
// whose overlapping rows would both move the question in one action passes Matching::First, and then
// the first matching row decides; rows that only have an effect (closing a menu, taking the keys) run on
// every matching event either way, and an .otherwise row runs only when no row before it acted.
//
// A learner's press that shows another step goes on there as the same gesture goes on over one screen:
// held down, it starts that step's drag from the pressed point, and the next press there within the
// double-click time and distance is that step's double-click (a press on an icon selects it, the next
// step opens it). A demonstration presses as its script says.
//
// The rows a question built are kept with the question (RuleRecord): the course builder and the bank
// runner read from them what each step accepts and where it leads.

#include "engine/question_kit.h"

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

// The learner's action a row waits for.
enum class On {
    Press, // left button down in the area (or anywhere)
    Release, // left button up
    DoubleClick,
    RightPress,
    RightRelease,
    Move, // the pointer moving over the step window while it is in the area
    Click, // a hot-spot's left press (a hot-spot of the row's own, or .control: a menu item, a button)
    Hover, // the pointer entering a hot-spot
    Leave, // the pointer leaving a hot-spot
    HotSpotDoubleClick,
    HotSpotRightButton,
    Key, // key-down of .key with every modifier of .mods held
    Change, // .control reports a change (selection, click, scroll, slider release, spin, edit)
    // Drags (.drag says how): a press in .drag.from with .mods held starts one, and the release that ends
    // it leads on when it lies in the row's area, the drop boxes. The left button, or the right one with
    // .drag.rightButton.
    Drag, // the step window holds the mouse; a drag image follows the pointer
    Draw, // a drawing overlay draws .drag.figure from .drag.anchor to the pointer
    Select, // a selection overlay shades the rectangle from .drag.anchor to the pointer
    Pointer, // cursor feedback: the cross while the pointer is in the area, the arrow when it leaves
    // An item (.control) of a pop-up panel (.panel): a right press in the row's area shows the panel at the
    // pointer, flipped to the left of it at x 800 and above it at y 600; a click on the item hides it
    // and leads on; any left press on the step window hides it, unless the row says .panelStays.
    PanelItem,
};

// Modifiers a key row or a mouse row needs held (others are not looked at).
constexpr unsigned kCtrl = 1;
constexpr unsigned kShift = 2;
constexpr unsigned kAlt = 4;
// With kOrDemo the modifiers count as held while a demonstration runs (it shows the action without them).
constexpr unsigned kOrDemo = 8;
// With kShiftOrDemo only Shift counts as held while a demonstration runs; the others must be held then too.
constexpr unsigned kShiftOrDemo = 32;
// A key row's key itself must read as held (GetKeyState of the key) when it arrives.
constexpr unsigned kKeyDown = 16;

// Boxes in the notation question tables use: an x range then a y range, each "[a,b]", "(a,b]", "[a,b)"
// or "(a,b)"; a round bracket leaves its bound out. Returns the inclusive pixel box.
Box Span(const char* xRange, const char* yRange);

// What must hold when the action comes: every gate of a row. A gate names its control, or a control of
// another step by the member the class keeps it in (.controlIn), read when the action comes: a step not
// built yet has none there, and then the gate does not hold.
struct Gate {
    enum Test { Checked, Unchecked, Selected, PosIs, PosAtLeast, TextIs };
    CWnd* control { nullptr };
    Test test { Checked };
    int value { 0 };
    Fold fold { Fold::Exact };
    std::vector<std::string> texts {};
    CWnd* const* controlIn { nullptr };
};
bool GateHolds(const Gate& gate);
// The control a gate reads now.
CWnd* GateControl(const Gate& gate);
// The field a position gate's spin button reads its position back from (UDS_SETBUDDYINT), when the value
// lies more than a few arrow clicks away: the number typed there is the position, and the demonstration
// and the bank type it rather than click the arrows that many times. Null for any other gate.
CWnd* FieldToTypeInto(const Gate& gate);

// The result of a row: the method it records (none with 0) for the step the action came on, or for
// .methodStep when a table names the step, and where the question goes.
struct Lead {
    enum Move { Stay, Next, To, Timer };
    int method { 0 };
    int methodStep { 0 };
    Move move { Stay };
    int step { 0 }; // the step shown, for To
};
// The results, for tables (.lead = MethodNext(1)) and hand-written slots (return Act(MethodNext(1));).
inline Lead MethodNext(int method) { return { .method = method, .move = Lead::Next }; }
inline Lead MethodTo(int method, int step) { return { .method = method, .move = Lead::To, .step = step }; }
inline Lead MethodStay(int method) { return { .method = method }; }
inline Lead MethodThenTimer(int method) { return { .method = method, .move = Lead::Timer }; }
inline Lead MethodOfStepNext(int method, int step)
{
    return { .method = method, .methodStep = step, .move = Lead::Next };
}
inline Lead ShowNext() { return { .move = Lead::Next }; }
inline Lead ShowStep(int step) { return { .move = Lead::To, .step = step }; }
inline Lead Nothing() { return {}; }
// Does what the result says for the current question's current step; 0, so a slot can end with it.
int Act(const Lead& lead);

// Whether a result takes the question on from step (to the next step, a later one, or through the step
// timer), and the step it shows next when it does.
bool LeadsOn(const Lead& lead, int step);
int StepAfter(const Lead& lead, int step);
// The step whose method a result records when it comes on step; 0 when it records none.
int MethodStepOf(const Lead& lead, int step);
bool RunsTimer(const Lead& lead);

// A hot-spot the row's action is on: images stem + "_in.jpg" / "_out.jpg", top-left at (x, y). Rows
// naming the same hot-spot share one button. A hot-spot whose pictures are named otherwise names them in
// out (at rest) and in (hover); stem then only names the hot-spot. With asPress a click on the hot-spot is
// a press on the step window at the pointer: the step's press rows run, not the hot-spot's.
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
    bool asPress { false };
};
// The file name of a hot-spot's picture: the hover picture or the one at rest. A stem that ends in ".jpg"
// names one picture for both.
std::string HotSpotPicture(const HotSpotAt& at, bool hover);
// A hot-spot's picture by its name: a name with a folder ("menu_smenu\btn_start_in.jpg") is first sought
// in the shared packs, any other name (and a folder's name missing there) among the question's images.
HBITMAP HotSpotImage(const std::string& name);

// How a drag row's drag looks. Image drags (On::Drag) show the question's picture .image cut to
// .imageSize with .mask transparent (no size: no picture) and, with .feedback, turn the pointer into a
// cross over .crossOver (when it names no box: over .from and the drop boxes) while no drag runs, and
// back into the arrow elsewhere; with .crossStays the cross, once shown, stays until a press. Overlays (On::Draw,
// On::Select) freeze the step's picture, draw on it from the fixed .anchor to the pointer (a red .figure of .penWidth
// pixels, or the shaded selection) and show the cross within 20 pixels of .target; with .arrowAfter an accepted drop
// shows the arrow again. An image drag with .rightButton is made with the right button.
enum class Figure { Line, Rectangle, Ellipse };

struct DragOf {
    std::vector<Box> from {};
    SIZE imageSize {};
    const char* image { "bk_drag.jpg" };
    COLORREF mask { RGB(255, 255, 255) };
    bool feedback { true };
    std::vector<Box> crossOver {};
    bool crossStays { false };
    POINT anchor {};
    POINT target {};
    Figure figure { Figure::Line };
    int penWidth { 3 };
    bool arrowAfter { false };
    bool rightButton { false };
};

// The setting Strict waives a drag's tests: with Strict above .start a press anywhere starts the drag (a
// pointer row shows the cross anywhere), above .drop a release anywhere is accepted.
constexpr int kNotWaived = 1 << 30;
struct StrictWaiver {
    int start { kNotWaived };
    int drop { kNotWaived };
};

// A pop-up menu the row's action opens: sub-menu 0 of resource, at the cursor + 1 or at a fixed point;
// the row leads on when one of its commands is chosen with every modifier of .mods held as the menu
// returns.
struct MenuChoice {
    UINT resource { 0 };
    std::vector<UINT> commands {};
    UINT flags { kMenuBelow };
    std::vector<MenuEdit> edits {};
    std::optional<POINT> at {};
    unsigned mods { 0 };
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
    // panels).
    std::vector<CWnd*> through {};
    // Runs when the row matches, before it leads on: a menu's own close, the keys handed to a field. A
    // row with an effect and no result runs on every matching event, also where the first match decides.
    WndCallback effect { nullptr };
    std::optional<DragOf> drag {};
    StrictWaiver strict {};
    CWnd* panel { nullptr }; // the pop-up panel of an On::PanelItem row
    bool panelStays { false }; // a left press on the step window leaves .panel shown: only its items hide it
    bool otherwise { false }; // runs only when no row before it acted on this event
    Lead lead {};
};

enum class Matching { Every, First };

// How a step's window takes its rows: Matching::First on any step makes the first matching row decide
// on every step of the question; in double-click mode a press reaches the press rows only once no second
// press follows within the double-click time, and a double-click only the double-click rows.
struct StepOptions {
    Matching matching { Matching::Every };
    bool doubleClickMode { false };
};

// Installs a step's rows: makes the hot-spots they name, fills the step window's slots, the question's
// key callback and the named controls' slots, and keeps the rows with the question. A frame that is no
// step window of a question stops the program with a message: a table that could never run is a fault
// of its class, not something to pass over.
void Rules(CFrame* frame, int step, std::vector<Rule> rows, StepOptions options = {});
void Rules(CFrame* frame, int step, std::vector<Rule> rows, Matching matching);

// Whether a point lies in a row's area (anywhere when it has none).
bool InArea(const Rule& rule, POINT pt);
// Whether a point lies where a drag row's drag starts (anywhere when .drag.from is empty).
bool InDragStart(const Rule& rule, POINT pt);
// Where a pop-up panel of that size stands when shown at the pointer: its top-left corner, left of the
// pointer when it would reach x 800, above it when it would reach y 600.
POINT PanelPlace(POINT pointer, SIZE panel);

// The rows the question has built so far, each with its step, in the order they were built.
struct StepRule {
    int step { 0 };
    Rule rule;
    CWnd* button { nullptr }; // the hot-spot made for the row
};
const std::vector<StepRule>* RuleRecord(const CFrameMgr* question);
// Whether the question's current step takes this key with the modifiers held now: a key row of the step
// waits for it, or the question sees its keys through a callback of its own.
bool StepTakesKey(const CFrameMgr* question, UINT key);

// The menus a question holds for its steps (a menu bar, the Start menu, a pop-up panel), at most one of a
// kind a step; the shell's hooks ask for the one of the current step (questions/kit/step_menus.h).
void HoldStepMenu(CFrameMgr* question, int step, const std::type_info& kind, CObject* menu);
CObject* StepMenu(const CFrameMgr* question, int step, const std::type_info& kind);
