/*
 * Follows a question from its id to an open object: a maker is registered under an id, and
 * CreateQuestion makes the object, sets it as g_pCurQuestion, links it to a record in g_tmList and
 * loads its container. The tests never take a registration back, which is why they ask FreeBankId
 * for an id while running and do not name one. Further tests open damaged containers through the
 * fixture and read the message, and the last checks the length limit of FormatBounded.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "data/data_messages.h"

#include <cstring>
#include <optional>
#include <typeinfo>

using namespace enginetest;

namespace {

using QuestionFactoryTest = QuestionTest;

// The factory's own path takes ids of the bank only. This test program links no question class of the
// bank, so the tests below register the engine's test classes under bank ids that no class holds, found
// when they run: they never meet a real class, whatever is linked.
int FreeBankId(int after = kFirstQuestionId - 1)
{
    // The default argument makes the search start at the first id of the bank; passing an id
    // already found gives the next free one. The result 0 means that none is left.
    for (int id = after + 1; id <= kLastQuestionId; ++id)
        if (!HasQuestionClass(id))
            return id;
    return 0;
}

TEST_F(QuestionFactoryTest, AnIdMakesAnObjectOfExactlyItsClassAndAnIdWithoutAClassMakesNone)
{
    const int menuId = FreeBankId();
    // The search must go on after menuId, which is not registered yet: starting over would return
    // the same id twice.
    const int controlId = FreeBankId(menuId);
    ASSERT_TRUE(RegisterQuestionClass(menuId, TestQuestionMaker(kMenuQuestion)));
    ASSERT_TRUE(RegisterQuestionClass(controlId, TestQuestionMaker(kControlQuestion)));
    struct Case {
        int id;
        int source; // the test question whose container it gets
        const char* className; // nullptr: no question
    };
    // The third case looks for its id after both registrations, so it gets one that is in the bank
    // and still has no class.
    const Case cases[] = {
        { menuId, kMenuQuestion, "CTM9001" },
        { controlId, kControlQuestion, "CTM9002" },
        { FreeBankId(controlId), kMenuQuestion, nullptr }, // in the bank, but its class has not been written yet
        { kMenuQuestion, kMenuQuestion, nullptr }, // a test question's own id is not the factory's
        { 1000, kMenuQuestion, nullptr },
        { 1644, kMenuQuestion, nullptr },
    };
    for (const Case& c : cases) {
        // The container is installed for the refused ids too, so a null result comes from the
        // missing class and not from a missing file.
        Install(c.id, TestQuestionSource(c.source));
        CFrameMgr* made = CreateQuestion(&owner, owner, 0, 0, FALSE, c.id);
        // This also covers the refused ids: the pointer must then be null and not still name the
        // question deleted in the round before.
        EXPECT_EQ(g_pCurQuestion, made) << c.id;
        if (!c.className) {
            EXPECT_EQ(made, nullptr) << c.id;
            EXPECT_FALSE(HasQuestionClass(c.id));
            continue;
        }
        ASSERT_TRUE(made) << c.id;
        // The text of type_info::name is up to the implementation and may be decorated, so the
        // class name is searched for within it.
        EXPECT_NE(std::string(typeid(*made).name()).find(c.className), std::string::npos) << typeid(*made).name();
        EXPECT_EQ(made->m_nId, c.id);
        EXPECT_EQ(made->m_strId, std::to_string(c.id));
        EXPECT_EQ(made->StepCount(), 4) << "its container is loaded";
        delete made;
    }
}

TEST_F(QuestionFactoryTest, OnlyIdsOfTheBankRegisterAndASecondClassForAnIdEndsTheStart)
{
    // Registering does not call the maker, so one that makes nothing will do here.
    QuestionMaker maker = []() -> CFrameMgr* { return nullptr; };
    const int id = FreeBankId();
    EXPECT_FALSE(RegisterQuestionClass(1000, maker));
    EXPECT_FALSE(RegisterQuestionClass(1644, maker));
    EXPECT_FALSE(RegisterQuestionClass(kMenuQuestion, maker));
    EXPECT_FALSE(RegisterQuestionClass(id, nullptr));
    EXPECT_FALSE(HasQuestionClass(id));
    EXPECT_TRUE(RegisterQuestionClass(id, TestQuestionMaker(kMenuQuestion)));
    EXPECT_TRUE(HasQuestionClass(id));
    const std::string message = "question id " + std::to_string(id) + " is registered by two classes";
    // The death test runs the second registration in a child process, so this process lives on
    // with its first registration. The message is matched against what the child writes to its
    // error output.
    EXPECT_DEATH(RegisterQuestionClass(id, maker), message);
}

TEST_F(QuestionFactoryTest, TheQuestionIsCurrentAndLinkedToTheFirstRecordOfItsIdBeforeItIsBuilt)
{
    // Static, so that the builder can reach it without a capture, and cleared because it would
    // keep its contents if the test were repeated in one process.
    static std::vector<std::string> seen;
    seen.clear();
    SetStepBuilder([](CFrameMgr& q, int n) {
        // The builder is called with 0 for the question as a whole, before its first step, so this
        // records what was already in place at the earliest moment. A question without a record is
        // noted as -1.
        if (n == 0)
            seen.push_back(std::string(g_pCurQuestion == &q ? "current" : "not current") + " "
                + std::to_string(q.m_pRecord ? q.m_pRecord->m_nSeq : -1));
    });
    const int id = FreeBankId();
    ASSERT_TRUE(RegisterQuestionClass(id, TestQuestionMaker(kScriptedQuestion)));
    Install(id, Screens({ {}, {} }));
    CTM other;
    other.m_nId = id;
    other.m_nSeq = 2;
    record.m_nSeq = 1;
    record.m_nId = id;
    // Both records carry the same id, so the order of the list decides: the first one, with
    // sequence number 1, is linked. With it gone the other is taken, and an empty list leaves the
    // link null.
    g_tmList = { &record, &other };
    CFrameMgr* made = CreateQuestion(&owner, owner, 0, 0, FALSE, id);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->m_pRecord, &record);
    delete made;

    g_tmList = { &other };
    made = CreateQuestion(&owner, owner, 0, 0, FALSE, id);
    EXPECT_EQ(made->m_pRecord, &other);
    delete made;

    g_tmList.clear();
    made = CreateQuestion(&owner, owner, 0, 0, FALSE, id);
    EXPECT_EQ(made->m_pRecord, nullptr);
    EXPECT_EQ(made->StepCount(), 2) << "loaded all the same";
    delete made;
    EXPECT_EQ(seen, (std::vector<std::string> { "current 1", "current 2", "current -1" }));
}

// A question whose container is missing, is no container, is cut short or holds a screen that is no picture
// is not opened: the learner is told which file, and nothing of it is left current.
TEST_F(QuestionFactoryTest, AMissingOrDamagedContainerIsToldByItsFileAndOpensNoQuestion)
{
    // This container is well formed and only its second image is replaced by text, which is why it
    // expects the message about parts and not the one about a damaged file.
    mkcourse::QuestionSource notAPicture = Screens({ {}, {} });
    notAPicture.images[1].bytes = "not a picture";
    std::string whole = mkcourse::BuildQuestionContainer(Screens({ {}, {} }));
    struct Case {
        const char* name;
        std::optional<std::string> contents; // none: no file
        const char* message;
    };
    const Case cases[] = {
        { "missing", std::nullopt, kQuestionFileMissingMessage },
        { "not a container at all", "not a container at all", kQuestionFileDamagedMessage },
        { "cut short", whole.substr(0, whole.size() - 10), kQuestionFileDamagedMessage },
        { "a screen that is no picture", mkcourse::BuildQuestionContainer(notAPicture), kQuestionFilePartsMessage },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the round before wrote, so that a case without contents really has no file.
        std::filesystem::remove(folder / "db/9010.dll");
        if (c.contents)
            folder.Write("db/9010.dll", *c.contents);
        // The host keeps the boxes of earlier rounds, so the check is for exactly one more.
        size_t boxes = host.MessageBoxes().size();
        SetStepBuilder(nullptr);
        EXPECT_EQ(Open(kScriptedQuestion), nullptr);
        CString told;
        told.Format(c.message, (folder / "db/9010.dll").c_str());
        ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(host.MessageBoxes().back().text, told);
        EXPECT_EQ(g_pCurQuestion, nullptr);
        EXPECT_EQ(g_pCurFrame, nullptr);
        EXPECT_EQ(BuildCalls(), std::vector<int> {}) << "no step was built";
        Close();
    }
}

TEST_F(QuestionFactoryTest, AStepFileThatNamesNoImageOfTheQuestionGivesNoSteps)
{
    mkcourse::QuestionSource source = Screens({ {}, {} });
    source.steps[0].background = "elsewhere.jpg";
    Install(kScriptedQuestion, source);
    ASSERT_TRUE(Open(kScriptedQuestion));
    EXPECT_EQ(question->StepCount(), 0);
    // The call for the question as a whole still comes, but no step follows it.
    EXPECT_EQ(BuildCalls(), std::vector<int> { 0 });
}

TEST(FormatBounded, FormatsIntoTwoHundredAndFiftySixBytesAtMost)
{
    // The buffer is longer than the limit so that an overrun can be seen. The text would be 280 +
    // 2 = 282 characters; 255 are kept, the terminator goes to index 255, and index 256 must still
    // hold the filler.
    char buffer[300];
    std::memset(buffer, 'x', sizeof buffer);
    std::string longKey(280, 'k');
    FormatBounded(buffer, "%s_%d", longKey.c_str(), 7);
    EXPECT_EQ(std::strlen(buffer), 255u);
    EXPECT_EQ(buffer[256], 'x');
    FormatBounded(buffer, "TISHI_%d_LINE_%d", 3, 12);
    EXPECT_STREQ(buffer, "TISHI_3_LINE_12");
}

} // namespace
