#pragma once
// The sample data of a question written as rule tables, made from the question's own record: the course
// builder opens the question headless, shows its steps one after the other (each step's rows are built on
// its first show), and writes from the rows
//
//   - an 800 x 600 screen per step in the Windows XP look: what the course's screen sheet
//     (course/screens/*.txt) lists for the step, and what its rows imply besides (the hot-spots as push
//     buttons with their captions, a dialog around controls the sheet puts in no window);
//   - every picture the class names: "_out" and "_in" of each hot-spot, cut from its step's screen where a
//     sheet line draws it (at rest and under the pointer), else a push button with its caption, at the
//     size its row gives (the line's, or 75 x 23, otherwise); a stand-in for any other name;
//   - the step file: one hint line per method of a step, naming the action and what it acts on with the
//     sheet's names (or the sheet's own hint), and the hint's frame around the first way on;
//   - a demonstration script that performs the accepted path to the last step at a learner's pace.
//
// The path: from step 1, the first row of each step that leads on (to the next step, a later one, or the
// step timer), up to the last step. The step count: step by step, the furthest step any row leads to; the
// last step is the first step at or after it that has no rows. A row that starts the step timer has two
// more screens pass by themselves before the last step.
//
// A test installs the result in place of a hand-made container:
//
//   Install(1001, mkcourse::GeneratedQuestionSource(1001));

#include "engine/question_factory.h"
#include "tools/mkcourse/question_source.h"
#include "tools/mkcourse/step_changes.h"
#include "tools/mkcourse/step_screen.h"

#include <string>
#include <vector>

namespace mkcourse {

struct GeneratedQuestion {
    QuestionSource source;
    int steps { 0 }; // the last step's number
    std::string error; // what could not be written ("question 1001, step 2: no rule leads on"); "" when none
    // What the learner is not told: a box, hot-spot or control of a row that no screen-sheet line names, a
    // dialog without its title, a hint or task text that names nothing to act on or leaves the learner
    // guessing ("question 1006, step 2: the check box at (33,423) has no text").
    std::vector<std::string> untold;
    // The digest of the container with a description of each picture in place of its bytes (what its
    // screen plan shows, the part cut from it, a stand-in's size and caption): equal recipes, equal
    // containers, whether the pictures were drawn or not.
    std::string recipe;
    // Each step's screen as drawn, step 1 first: its sheet's lines and rows' buttons, over the dialogs left
    // open from the step it is reached from (marked carried).
    std::vector<ScreenPlan> screens;
    // How each step is reached, step 1 first: the step before and what the row taken there does (step_changes.h).
    std::vector<StepWay> ways;
};

// Whether GenerateQuestion draws and encodes the pictures, or only names and describes them (their bytes
// left empty), which costs a small part of the time: enough to tell whether a container made earlier from
// the same recipe still holds.
enum class Pictures { Drawn, Described };

// The sample data of question id: the class registered for it, or make's (a class outside the bank,
// opened under id). Works on the calling thread's headless screen when there is one and leaves it as it
// was; call it before the test opens a question.
GeneratedQuestion GenerateQuestion(int id, QuestionMaker make = nullptr, Pictures pictures = Pictures::Drawn);
QuestionSource GeneratedQuestionSource(int id);
QuestionSource GeneratedQuestionSource(int id, QuestionMaker make);

// Where the course source lies whose shared image packs (db/share) the questions are built with; the
// source folder of this tree unless told otherwise before the first question is made.
void SetCourseSource(const std::string& folder);

} // namespace mkcourse
