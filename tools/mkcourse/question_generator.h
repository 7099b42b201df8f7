#pragma once
// The sample data of a question written as rule tables, made from the question's own record: the course
// builder opens the question headless, shows its steps one after the other (each step's rows are built on
// its first show), and writes from the rows
//
//   - an 800 x 600 screen per step: the desktop, a dialog frame around what the step accepts, its
//     buttons with their captions and the areas to act on outlined;
//   - every picture the class names: "_out" and "_in" of each hot-spot at the size its row gives (75 x 23
//     otherwise), and a stand-in for any other name the class asks for;
//   - the step file: one hint line per method of a step, and the hint's frame around the first way on;
//   - a demonstration script that performs the accepted path to the last step.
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

#include <string>

namespace mkcourse {

struct GeneratedQuestion {
    QuestionSource source;
    int steps { 0 }; // the last step's number
    std::string error; // what could not be written ("question 1001, step 2: no rule leads on"); "" when none
};

// The sample data of question id: the class registered for it, or make's (a class outside the bank,
// opened under id). Works on the calling thread's headless screen when there is one and leaves it as it
// was; call it before the test opens a question.
GeneratedQuestion GenerateQuestion(int id, QuestionMaker make = nullptr);
QuestionSource GeneratedQuestionSource(int id);
QuestionSource GeneratedQuestionSource(int id, QuestionMaker make);

// Where the course source lies whose shared image packs (db/share) the questions are built with; the
// source folder of this tree unless told otherwise before the first question is made.
void SetCourseSource(const std::string& folder);

} // namespace mkcourse
