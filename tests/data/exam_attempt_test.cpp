/*
 * Follows a stored exam attempt through its life: written when the exam begins, written again by
 * saves of the learner's state while it runs, read back after a restart, and removed. The
 * StoredExamAttempt tests take a flag that selects learner files or the database as the storage.
 * BeginExamAttempt gets the paper and a callable for the seconds left, which later saves ask
 * again. Ending an attempt and removing its stored copy are separate calls. The ExamAttemptForm
 * tests check the text form alone, without storage.
 */
#include "data/exam_attempt.h"

#include "data/record_statements.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_recordset.h"
#include "state/session_log.h"
#include "tests/data/learner_fixture.h"

#include <filesystem>

namespace {

// The attempt at paper 1 (items 1001 and 1002) as the exam leaves it: item 1 done and marked, item 2 not.
void SitPaperOne(CTest& paper)
{
    paper.m_tStart = 1700000000;
    paper.m_bAnswerViewed = 0;
    // In the stored attempt this item becomes { 1, 1001, 1, 2 }: the answered flag is the third
    // value and the mark the fourth.
    paper.m_items.at(0)->m_pTM->m_bExamAnswered = 1;
    paper.m_items.at(0)->m_nMark = 2;
    paper.m_items.at(1)->m_pTM->m_bExamAnswered = 0;
    paper.m_items.at(1)->m_nMark = 1;
}

class StoredExamAttempt : public LearnerFolderTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        LearnerFolderTest::SetUp();
        // The database is opened before the state is loaded, so that loading already finds the
        // storage under test.
        if (GetParam())
            OpenDatabase();
        LoadLearnerState();
    }
    bool Database() const { return GetParam(); }
    // Looks at the table or file directly instead of calling LoadStoredExamAttempt, so a form that
    // cannot be parsed still counts as stored.
    bool Stored() const
    {
        if (Database())
            return !Rows("select f_data from tb_st_examattempt").empty();
        return std::filesystem::exists(LearnerPath(".exam.st"));
    }
};

TEST_P(StoredExamAttempt, IsWrittenAtBeginAndAtEverySaveAndReadBackByTheNextRun)
{
    CTest& paper = *Paper(0);
    SitPaperOne(paper);
    std::int64_t left = 2400;
    // The lambda holds left by reference: the save below therefore sees 1800 instead of 2400, and
    // left must live as long as a save may call it.
    BeginExamAttempt(paper, [&left] { return left; });
    ASSERT_TRUE(Stored());

    // The second item is answered and the clock runs on: the next save of the learner's state stores it.
    paper.m_items.at(1)->m_pTM->m_bExamAnswered = 1;
    left = 1800;
    SaveLearnerState();

    Restart();
    std::optional<ExamAttempt> read = LoadStoredExamAttempt();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->paperId, 1);
    EXPECT_EQ(read->kmId, 1);
    EXPECT_EQ(read->start, 1700000000);
    EXPECT_EQ(read->secondsLeft, 1800);
    // The time of saving differs from run to run, so only its order relative to the start can be
    // checked.
    EXPECT_GE(read->saved, read->start);
    EXPECT_EQ(read->items, (std::vector<ExamAttempt::Item> { { 1, 1001, 1, 2 }, { 2, 1002, 1, 1 } }));

    // The new run sits no exam: its saves leave the stored attempt as it is, until it is removed.
    LoadLearnerState();
    SaveLearnerState();
    EXPECT_EQ(LoadStoredExamAttempt(), read);
    RemoveStoredExamAttempt();
    EXPECT_FALSE(Stored());
    EXPECT_FALSE(LoadStoredExamAttempt());
}

TEST_P(StoredExamAttempt, EndedAttemptIsNoLongerStoredBySaves)
{
    CTest& paper = *Paper(0);
    SitPaperOne(paper);
    BeginExamAttempt(paper, [] { return std::int64_t(60); });
    // Both calls are needed: the removal deletes the copy written at the beginning, and ending the
    // attempt keeps the next save from writing it again.
    EndExamAttempt();
    RemoveStoredExamAttempt();
    SaveLearnerState();
    EXPECT_FALSE(Stored());
}

TEST_P(StoredExamAttempt, DamagedFormIsRemovedAndReadsAsNone)
{
    // Bound before the read, because the test ends by looking in the log for the name of the table
    // or file that held the damaged form.
    BindSessionLog("mvtest");
    CString damaged = "<paper:1><kmid:1><kind:0><start:17000"; // a form cut short
    if (Database())
        ASSERT_TRUE(ExecuteSQL("insert into tb_st_examattempt(f_userid,f_data) values('default',?)", { damaged }));
    else
        WriteLearnerFile(".exam.st", damaged.str());
    // Loading does the removal itself: the damaged form is gone afterwards without a call to
    // RemoveStoredExamAttempt.
    EXPECT_FALSE(LoadStoredExamAttempt());
    EXPECT_FALSE(Stored());
    EXPECT_NE(SessionLog().find(Database() ? "tb_st_examattempt" : ".exam.st"), std::string::npos) << SessionLog();
}

TEST_P(StoredExamAttempt, RemovalJoinsTheOpenTransaction)
{
    if (!Database())
        GTEST_SKIP() << "files have no transaction";
    CTest& paper = *Paper(0);
    SitPaperOne(paper);
    BeginExamAttempt(paper, [] { return std::int64_t(60); });
    EndExamAttempt();
    // What another reader of the file sees, as the next start after a kill would.
    auto storedForOthers = [this] {
        // A second connection sees only what has been committed, while Stored() sees the removal
        // as soon as it is made.
        DbConnection other;
        other.Open(m_dir / "data.mdb", false);
        auto rows = other.OpenRecordset("select count(*) as n from tb_st_examattempt");
        rows->MoveFirst();
        return rows->GetCollect("n").AsInt32() == 1;
    };
    {
        // The transaction lasts until the end of this block. Inside it the row is gone for the
        // program but still there for the other connection; afterwards it is gone for both.
        RecordTransaction transaction;
        RemoveStoredExamAttempt();
        EXPECT_FALSE(Stored());
        EXPECT_TRUE(storedForOthers()) << "the removal landed before the transaction ended";
    }
    EXPECT_FALSE(storedForOthers());
}

INSTANTIATE_TEST_SUITE_P(, StoredExamAttempt, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InDatabase" : "InFiles"; });

TEST(ExamAttemptForm, ReadsBackWhatItWrites)
{
    // The negative seconds left must keep their sign through the text and back.
    ExamAttempt attempt { .paperId = 12,
        .kmId = 7,
        .kind = 5,
        .start = 4102444800LL, // past 2038: the times do not wrap
        .saved = 4102444900LL,
        .secondsLeft = -3,
        .answerViewed = 1,
        .items = { { 1, 1001, 1, 2 }, { 2, 9001, 0, 0 } } };
    std::string form = FormatExamAttempt(attempt);
    // Pins the stored text itself, one line for the paper and one per item, each ended by \r\n.
    // The parser wants exactly these tags, so renaming one would make forms already stored
    // unreadable.
    EXPECT_EQ(form,
        "<paper:12><kmid:7><kind:5><start:4102444800><saved:4102444900><left:-3><viewed:1>\r\n"
        "<item:1><tmid:1001><done:1><mark:2>\r\n<item:2><tmid:9001><done:0><mark:0>\r\n");
    EXPECT_EQ(ParseExamAttempt(form), attempt);
}

TEST(ExamAttemptForm, RejectsEveryDamagedForm)
{
    const std::string paper = "<paper:1><kmid:7><kind:0><start:100><saved:160><left:50><viewed:0>\r\n";
    const std::string item = "<item:1><tmid:1001><done:1><mark:0>\r\n";
    // The undamaged form has to parse first; otherwise the rejections below could have another
    // cause than the damage.
    ASSERT_TRUE(ParseExamAttempt(paper + item));
    // The cut after 20 characters falls just behind the "<" of the done tag, and dropping two
    // characters removes only the line end. 4294967297 is 2^32 + 1, which would pass as 1 if it
    // were truncated to 32 bits instead of being range-checked.
    const std::vector<std::pair<const char*, std::string>> damaged {
        { "empty", "" },
        { "cut in the last line", paper + item.substr(0, 20) },
        { "cut before the last line end", paper + item.substr(0, item.size() - 2) },
        { "an item before the paper", item + paper },
        { "a bare line end", paper + "\r\n" },
        { "a tag missing", "<paper:1><kmid:7><kind:0><start:100><saved:160><viewed:0>\r\n" },
        { "tags out of order", "<item:1><done:1><tmid:1001><mark:0>\r\n" },
        { "a value that is no number", paper + "<item:1><tmid:10x1><done:1><mark:0>\r\n" },
        { "an empty value", paper + "<item:1><tmid:><done:1><mark:0>\r\n" },
        { "a number beyond int", paper + "<item:1><tmid:4294967297><done:1><mark:0>\r\n" },
        { "text after the tags", paper + "<item:1><tmid:1001><done:1><mark:0>x\r\n" },
        { "a lone newline", paper + "<item:1><tmid:1001><done:1><mark:0>\n" },
    };
    for (const auto& [what, form] : damaged)
        EXPECT_FALSE(ParseExamAttempt(form)) << what;
}

} // namespace
