#pragma once
// The bank runner: plays a question written as a rule table along the path its own record names, as a
// learner does, through the real input path. At every step it checks that the pictures the rows name
// exist, tries each row's near misses (one pixel outside each edge of its boxes: nothing may happen),
// then performs the first row that leads on and checks the step it reaches; further rounds take the other
// ways on. After each round the hint lines done must be those of the ways played. At the end the question
// must be rated 2, have told its owner once, and leave no window or bitmap behind once closed. It also
// plays a question's demonstration script (RunDemonstration).

#include "engine/question_rules.h"
#include "tests/engine/question_harness.h"

#include <set>
#include <string>
#include <utility>

namespace enginetest {

class BankRunner : public QuestionTest {
protected:
    // "" when the question passes, else the first fault: "question 1001, step 2, rule 1 (...): ...". The
    // question's data is its container, or the source it is made from.
    std::string Run(int id, const std::string& container, QuestionMaker make = nullptr);
    std::string Run(int id, const mkcourse::QuestionSource& source, QuestionMaker make = nullptr);
    // Plays the demonstration script of source headless to its end, on the host's clock: every step switch
    // of the script must find the question on that step already (the actions before it were taken), it must
    // end on the last step, record nothing (a demonstration marks no hint line and leaves the result), tell
    // the owner once, and leave no window, bitmap, timer or replay behind. "" when it does, else the fault,
    // naming the step and the rule whose action was refused.
    std::string RunDemonstration(int id, const std::string& container, QuestionMaker make = nullptr);
    std::string RunDemonstration(int id, const mkcourse::QuestionSource& source, QuestionMaker make = nullptr);

private:
    std::string PlayOnce(int round);
    std::string CheckPictures(int rule, const StepRule& row);
    std::string TryNearMisses(int rule, const StepRule& row, const std::vector<StepRule>& rows);
    std::string Follow(int rule, const StepRule& row);
    void Perform(const Rule& rule, POINT at);
    void PerformAction(const Rule& rule, POINT at);
    void Satisfy(const Gate& gate);
    void Retype(CWnd* field, const std::string& text);
    POINT Centre(const StepRule& row) const;
    POINT CentreOf(const CWnd* wnd) const;
    std::string Where(int rule, const StepRule& row) const;
    std::string DemonstrationRejected(int shown, int total);

    int m_id { 0 };
    int m_rounds { 1 }; // plays needed to do every way on of every step
    std::set<std::pair<int, int>> m_done; // the hint lines (step, line) done in the rounds so far
    std::set<std::pair<int, int>> m_marks; // hint lines the ways played should have marked: step, line
};

// A row in words: "right press in [100,199]x[100,149]", "click on btn_start", "key 27 with Ctrl".
std::string DescribeRule(const Rule& rule);

} // namespace enginetest
