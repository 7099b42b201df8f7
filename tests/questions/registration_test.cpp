// The question classes linked into this build against the bank: every registered id lies in the bank and
// makes an object of its own class, CTM followed by the id, and no two ids make one class. (A second class
// for one id ends the program while it starts, before any test runs.)

#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include <cxxabi.h>

#include <cstdlib>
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
    // One line for each fault of the registered classes, "" when there is none.
    std::string Faults()
    {
        std::ostringstream faults;
        std::map<std::type_index, int> madeBy;
        for (int id : RegisteredQuestionIds()) {
            if (id < kFirstQuestionId || id > kLastQuestionId)
                faults << "question " << id << " lies outside the bank\n";
            CFrameMgr* made = CreateQuestion(&owner, 0, 0, FALSE, id);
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
};

TEST_F(Registration, EveryClassInTheBuildHoldsItsOwnIdOfTheBankAndNoIdMakesAnotherOnesClass)
{
    EXPECT_EQ(Faults(), "");
    for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion, kScriptedQuestion, kDemoQuestion })
        EXPECT_FALSE(HasQuestionClass(id)) << "the engine's test question " << id << " is not the bank's";
}

// A free id of the bank, for the classes registered on purpose below.
int FreeBankIdAfter(int after)
{
    for (int id = after + 1; id <= kLastQuestionId; ++id)
        if (!HasQuestionClass(id))
            return id;
    return 0;
}

TEST_F(Registration, AClassUnderAnotherIdOrUnderTwoIdsIsNamed)
{
    const int first = FreeBankIdAfter(kFirstQuestionId - 1);
    const int second = FreeBankIdAfter(first);
    ASSERT_TRUE(first && second);
    // In a child process, so that this program's own registry stays as the build made it.
    const std::string expected = "question " + std::to_string(first) + " makes CTM9001\n.*questions "
        + std::to_string(first) + " and " + std::to_string(second) + " make one class, CTM9001";
    EXPECT_EXIT(
        {
            RegisterQuestionClass(first, TestQuestionMaker(kMenuQuestion));
            RegisterQuestionClass(second, TestQuestionMaker(kMenuQuestion));
            std::fputs(Faults().c_str(), stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), expected);
}

} // namespace
