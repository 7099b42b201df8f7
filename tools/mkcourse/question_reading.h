#pragma once
// The rooms of the question generator (GenerateQuestion, question_generator.h), each in a file of its own by what
// it decides, and what they share: the question as the builder read it while it stood open. Read this header as
// their table of contents. GenerateQuestion (question_generator.cpp) opens the question, shows its steps to the
// last, runs the rooms in this order, and writes each step's part of the step file from the hint rooms' answers.
//
//   course_texts.cpp       the course's screen and task sheets and its shared packs' menu sheets, read once a source
//   question_reading.cpp   what each row is: the hot-spot, control and shell menu's way it acts on, where they stand,
//                          their captions and names; what a gate asks of the learner; where a row's action falls
//   step_plans.cpp         what each step shows: its sheet's lines, the hot-spots no line draws as push buttons, a
//                          dialog around the controls no frame holds, the dialogs carried from the step before; a
//                          hot-spot's size from what the screen draws on it
//   demonstration.cpp      the demonstration: the path from step 1, performed at a learner's pace
//   watched_question.cpp   a class with no rows on any step: its steps from its sheet, what each step's hint names
//                          (its frame), the demonstration that points at it and shows the next step
//   hint_wording.cpp       the hint lines: the action, what it falls on and what must hold first, in the words of
//                          the row and the screen's names
//   hint_frame.cpp         where a step's hint frame goes: around the first click of its way on, grown to the label
//                          the screen draws for it
//   hint_window_place.cpp  where the hint window stands: the screen's corner that covers least of what the rows
//                          act on
//   untold_checks.cpp      what the screens and texts fail to tell the learner (GeneratedQuestion::untold)
//   question_pictures.cpp  the container's pictures with their descriptions: the step screens, the hot-spots' faces
//                          cut from them, the drags' images, stand-ins
//
// The names a screen gives what is on it are screen_labels.h's; the quotes of hints and task texts are read by
// hint_quotes.h.

#include "engine/question_rules.h"
#include "tools/mkcourse/course_texts.h"
#include "tools/mkcourse/screen_labels.h"
#include "tools/mkcourse/step_changes.h"
#include "tools/mkcourse/step_screen.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFrameMgr;
class CScrollBar;
class CWnd;

namespace mkcourse {

// The size of a hot-spot whose row gives none, until a line on the screen gives it one.
constexpr SIZE kStandInButton { 75, 23 };

// What the course builder read of one row while its question was open.
struct RowShape {
    StepRule row;
    std::optional<ScreenRect> button {}; // a hot-spot's rectangle at its pictures' size
    std::optional<ScreenRect> control {}; // the row's control (a kit control, or a shell menu's item)
    // The buttons that bring a shell menu's item into sight, and whether each (the item last) lies within
    // the step window: a menu bar's panels do, the Start menu's pop-up panels do not.
    std::vector<ScreenRect> through {};
    std::vector<bool> inStep {};
    std::vector<std::string> throughNames {}; // a shell menu's entries named by their pictures, "" unknown
    std::string controlName {}; // the same of the row's control
    // The panels the way opens (the Start menu, a drop-down and its submenus), each whole: the hint window
    // keeps off them, their foot and blank parts as well as the entries.
    std::vector<ScreenRect> panels {};
    std::string caption {}; // a hot-spot's caption from its picture's name or tooltip, "" when neither says
    bool captionOfEntry { false }; // the caption is a shared menu entry's label, not a push button's
};

// A step's screen and what names the things on it.
struct PlannedStep {
    ScreenPlan plan;
    std::unique_ptr<StepLabels> labels;
    std::map<const RowShape*, size_t> drawnAt; // a hot-spot row -> the plan's item that draws its button
    StepWay way; // how the learner comes to it
};

// The question open on its last step, as every room reads it: its rows as read, and each step's screen once
// planned.
struct QuestionReading {
    int id { 0 };
    CFrameMgr* question { nullptr };
    const CourseTexts& texts;
    int last { 0 }; // the last step's number
    std::vector<RowShape> rows {}; // in the order the question built them
    std::map<int, PlannedStep> screens {}; // step -> its screen, once planned

    std::vector<const RowShape*> RowsOf(int step) const;
    // Where a window stands on the step window.
    ScreenRect InFrame(CWnd* wnd) const;
    // What names what lies in r on the step's screen (StepLabels::Naming); nullptr when nothing does, or the step
    // is not planned yet.
    const Spot* SpotAt(int step, const ScreenRect& r) const;
    // Its name, "" when nothing names it.
    std::string NameAt(int step, const ScreenRect& r) const;
    std::string NameOf(int step, CWnd* control) const;
    // The name of the i-th button on a shell menu's way: its picture's label, else what the screen names there.
    std::string ThroughName(const RowShape& shape, size_t i) const;
    // Where the row's action falls: a hot-spot's or a control's middle, else the middle of its first box (its
    // corner where the middle lies outside its area), else the middle of the screen.
    POINT PointOf(const RowShape& shape) const;
    // The text typed for a gate: of the texts it accepts, the one the task text quotes, else its first.
    std::string TypedVariant(const Gate& gate) const;
    // "question 1001, step 2: what".
    std::string Fault(int step, const std::string& what) const;
};

// Reads every row the open question built (q.rows), the question standing on its last step.
void ReadRows(QuestionReading& q);

// Where a row acts on the step window: its hot-spot, its control, else its first box where its action falls on
// the step window; nullopt where it acts on nothing there (a key, a shell menu's item off the step window).
std::optional<ScreenRect> ActedOn(const RowShape& shape);

// Captions of the buttons the question tables name most, by the stem's word after "btn_"; else the first line of
// the tooltip; "" when neither says.
std::string CaptionOfStem(const std::string& stem, const char* tip);

// Whether gate asks a radio button to be clear that choosing the rule's radio button clears anyway: the
// demonstration does not click it (a click would choose it) and the hint does not name it.
bool ClearedByTheChosenRadio(const Rule& rule, const Gate& gate);
// Whether gate's control is a radio button: a check on it chooses it.
bool OnARadioButton(const Gate& gate);
// Whether the hint asks the learner to bring gate's control to its value: not where the control already holds
// it ("选中" a ticked box would have it cleared), nor where choosing the rule's radio button does.
bool AskedFor(const Rule& rule, const Gate& gate);
// Whether a scroll bar's arrows and page clicks, which stop one short of its range's end, cannot bring it to
// value: only its scroll box, dragged, reaches the end.
bool OnlyTheScrollBoxReaches(const CScrollBar& bar, int value);

// A rule's box as a rectangle (its right and bottom edges are inside it).
ScreenRect BoxRect(const Box& box);
POINT Centre(const ScreenRect& r);

} // namespace mkcourse
