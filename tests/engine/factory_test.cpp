#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include <cstring>
#include <typeinfo>

using namespace enginetest;

namespace {

using QuestionFactoryTest = QuestionTest;

TEST_F(QuestionFactoryTest, AnIdMakesAnObjectOfExactlyItsClassAndAnIdWithoutAClassMakesNone)
{
    struct Case {
        int id;
        const char* className; // nullptr: no question
    };
    const Case cases[] = {
        { 1001, "CTM1001" },
        { 1002, "CTM1002" },
        { 1003, "CTM1003" },
        { 1010, "CTM1010" },
        { 1500, nullptr }, // in the bank, but its class has not been written yet
        { 1000, nullptr },
        { 1644, nullptr },
    };
    for (const Case& c : cases) {
        Install(c.id, TestQuestionSource(c.id));
        CFrameMgr* made = CreateQuestion(&owner, 0, 0, FALSE, c.id);
        EXPECT_EQ(g_pCurQuestion, made) << c.id;
        if (!c.className) {
            EXPECT_EQ(made, nullptr) << c.id;
            EXPECT_FALSE(HasQuestionClass(c.id));
            continue;
        }
        ASSERT_TRUE(made) << c.id;
        EXPECT_NE(std::string(typeid(*made).name()).find(c.className), std::string::npos) << typeid(*made).name();
        EXPECT_EQ(made->m_nId, c.id);
        EXPECT_EQ(made->m_strId, std::to_string(c.id));
        delete made;
    }
}

TEST_F(QuestionFactoryTest, OnlyIdsOfTheBankRegisterAndASecondClassForAnIdEndsTheStart)
{
    QuestionMaker maker = []() -> CFrameMgr* { return nullptr; };
    EXPECT_FALSE(RegisterQuestionClass(1000, maker));
    EXPECT_FALSE(RegisterQuestionClass(1644, maker));
    EXPECT_FALSE(RegisterQuestionClass(1643, nullptr));
    EXPECT_FALSE(HasQuestionClass(1643));
    EXPECT_TRUE(HasQuestionClass(1001));
    EXPECT_DEATH(RegisterQuestionClass(1001, maker), "question id 1001 is registered by two classes");
}

TEST_F(QuestionFactoryTest, TheQuestionIsCurrentAndLinkedToTheFirstRecordOfItsIdBeforeItIsBuilt)
{
    static std::vector<std::string> seen;
    seen.clear();
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n == 0)
            seen.push_back(std::string(g_pCurQuestion == &q ? "current" : "not current") + " " + std::to_string(q.m_nId)
                + " " + std::to_string(q.m_pRecord ? q.m_pRecord->m_nSeq : -1));
    });
    Install(kScriptedQuestion, Screens({ {}, {} }));
    CTM other;
    other.m_nId = kScriptedQuestion;
    other.m_nSeq = 2;
    record.m_nSeq = 1;
    record.m_nId = kScriptedQuestion;
    g_tmList = { &record, &other };
    CFrameMgr* made = CreateQuestion(&owner, 0, 0, FALSE, kScriptedQuestion);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->m_pRecord, &record);
    delete made;

    g_tmList = { &other };
    made = CreateQuestion(&owner, 0, 0, FALSE, kScriptedQuestion);
    EXPECT_EQ(made->m_pRecord, &other);
    delete made;

    g_tmList.clear();
    made = CreateQuestion(&owner, 0, 0, FALSE, kScriptedQuestion);
    EXPECT_EQ(made->m_pRecord, nullptr);
    EXPECT_EQ(made->StepCount(), 2) << "loaded all the same";
    delete made;
    EXPECT_EQ(seen, (std::vector<std::string> { "current 1010 1", "current 1010 2", "current 1010 -1" }));
}

TEST_F(QuestionFactoryTest, AMissingOrDamagedContainerIsReportedAndGivesAQuestionWithoutSteps)
{
    struct Case {
        const char* contents; // nullptr: no file
        std::string message;
    };
    const Case cases[] = {
        { nullptr, folder.path() + "\\db\\1010.dll 不存在，请与技术支持联系！" },
        { "not a container at all", "读取文件列表失败，请与技术支持联系！" },
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "db/1010.dll");
        if (c.contents)
            folder.Write("db/1010.dll", c.contents);
        size_t boxes = host.MessageBoxes().size();
        ASSERT_TRUE(Open(kScriptedQuestion));
        ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(host.MessageBoxes().back().text, c.message.c_str());
        EXPECT_EQ(question->StepCount(), 0);
        EXPECT_EQ(Step(), 1);
        EXPECT_EQ(g_pCurFrame, nullptr);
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
    EXPECT_EQ(BuildCalls(), std::vector<int> { 0 });
}

TEST(FormatBounded, FormatsIntoTwoHundredAndFiftySixBytesAtMost)
{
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
