// The question classes linked into this build against the bank: every registered id lies in the bank and
// makes an object of its own class, CTM followed by the id, and no two ids make one class. (A second class
// for one id ends the program while it starts, before any test runs.)

#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <typeindex>

namespace {

using namespace enginetest;

// The class name of an object, without the namespaces around it.
std::string ClassNameOf(const CFrameMgr& question)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(question).name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : typeid(question).name();
    size_t scope = text.rfind("::");
    return scope == std::string::npos ? text : text.substr(scope + 2);
}

class Registration : public QuestionTest {
protected:
    // One line for each fault of these classes, "" when there is none; make gives the object of an id.
    std::string Faults(const std::vector<int>& ids, const std::function<CFrameMgr*(int)>& make)
    {
        std::ostringstream faults;
        std::map<std::type_index, int> madeBy;
        for (int id : ids) {
            if (id < kFirstQuestionId || id > kLastQuestionId)
                faults << "question " << id << " lies outside the bank\n";
            CFrameMgr* made = make(id);
            if (!made) {
                faults << "question " << id << " makes nothing\n";
                continue;
            }
            const std::string name = ClassNameOf(*made);
            if (name != "CTM" + std::to_string(id))
                faults << "question " << id << " makes " << name << "\n";
            auto [first, fresh] = madeBy.emplace(typeid(*made), id);
            if (!fresh)
                faults << "questions " << first->second << " and " << id << " make one class, " << name << "\n";
            delete made;
            g_pCurQuestion = nullptr;
        }
        return faults.str();
    }
    // The faults of the classes registered in this build.
    std::string Faults()
    {
        return Faults(RegisteredQuestionIds(), [](int id) {
            QuestionMaker make = QuestionClassOf(id);
            return make ? make() : nullptr;
        });
    }
};

TEST_F(Registration, EveryClassInTheBuildHoldsItsOwnIdOfTheBankAndNoIdMakesAnotherOnesClass)
{
    EXPECT_EQ(Faults(), "");
    for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion, kScriptedQuestion, kDemoQuestion })
        EXPECT_FALSE(HasQuestionClass(id)) << "the engine's test question " << id << " is not the bank's";
}

TEST_F(Registration, AClassUnderAnotherIdOrUnderTwoIdsIsNamed)
{
    // The bank's every id has its class, so the check is shown on two ids that would make one test class.
    const QuestionMaker testClass = TestQuestionMaker(kMenuQuestion);
    EXPECT_EQ(Faults({ 1001, 1002 }, [testClass](int) { return testClass(); }),
        "question 1001 makes CTM9001\n"
        "question 1002 makes CTM9001\n"
        "questions 1001 and 1002 make one class, CTM9001\n");
}

} // namespace
