#pragma once
// What a step's screen changes of the screen of the step it is reached from, and what the learner's action there
// allows it to change: a window, dialog, control or label on both stays where it was, at its size, and a label
// keeps its text, unless the way on acts on it (closes its dialog, turns its tab page, moves its frame, leads its
// frame elsewhere). With what a single screen draws wrongly: a control past its frame, letters too small to read.
// The course builder records each step's way (question_generator.h); the test command compares the records.

#include "tools/mkcourse/step_screen.h"

#include <optional>
#include <string>
#include <vector>

namespace mkcourse {

// How the learner comes to a step: from which step, and what the row taken there does.
struct StepWay {
    int from { 0 }; // the step it is reached from; 0 for the first step
    // A row of the step before leads here; without one the demonstration or the step timer brings the step, and
    // what it shows is what its sheet says.
    bool byRow { false };
    bool closes { false }; // the row closes the dialog it acts in (its OK, Cancel or close box, Enter, Esc)
    std::optional<ScreenRect> at {}; // where the row acts on the screen of from; none for a key
    // The class's hot-spots on the step: a button drawn at one stands where the class puts it, whatever the step
    // before showed.
    std::vector<ScreenRect> hotSpots {};
};

// A thing a step's screen draws, as the comparison sees it.
struct ComparedThing {
    ScreenKind kind { ScreenKind::Text };
    std::string owner; // the title of the frame it stands in ("" on the desktop; a frame's own is "")
    ScreenRect rect; // where it stands
    std::string label; // the words it shows as its own (a caption, a box's label, a title), "" for none
    int letters { 0 }; // how high its letters are drawn; 0 without text
    std::optional<ScreenRect> frame {}; // the frame it stands in
    std::optional<ScreenRect> page {}; // the tab page it stands on
    // What of it is drawn, where that is less than where it stands: an icon's picture and name, not its cell.
    std::optional<ScreenRect> drawn {};
};

// What the screen of plan draws that a learner works with or reads: frames, controls and labels, each with the
// frame it stands in (the last frame drawn before it that holds its corner); not menus, names, the taskbar or the
// desktop's icons, which come and go with every click.
std::vector<ComparedThing> ThingsDrawn(const ScreenPlan& plan);

// The smallest letters a screen may draw: the screens' own font is 12 pixels high, and the smallest text a
// course screen draws on purpose (an editor's page at its least row) 8; below that a Chinese character's strokes
// run together (。 a filled dot).
constexpr int kLeastLetters = 8;

// What the step's screen (after) changes of the screen it is reached from (before) that its way does not allow,
// one fault a thing ("the dialog \"显示 属性\" moved from (10,20,400,450) to (10,26,400,450)"): a frame, control
// or label on both moved or resized, a label vanished or renamed, a frame gone. The way allows what it acts on:
// the dialog it closes (and what lies in it), the page of the tab it turns, the frame whose title bar it drags or
// whose caption buttons it presses, the frame it leads to another place (the same frame with another title);
// without a row (the demonstration, the timer), everything.
std::vector<std::string> StepChangeFaults(const ScreenPlan& before, const ScreenPlan& after, const StepWay& way,
    const std::vector<ScreenRect>& hotSpotsBefore);

// What one screen draws wrongly (its things, ThingsDrawn): a control or a label reaching past the frame it stands
// in, letters smaller than kLeastLetters.
std::vector<std::string> ScreenFaults(const std::vector<ComparedThing>& things);

} // namespace mkcourse
