// An exam whose program was killed is handed in at the next start, once, with the answers stored before
// the kill. The kill is taken as the learner folder stood at a moment of the exam: its files (and the
// record database) are copied then, the session ends as it will, and the copy is put back before the next
// start.

#include "tests/app/studio_fixture.h"

#include "data/course_records.h"
#include "data/exam_attempt.h"
#include "data/km.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_recordset.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <filesystem>

namespace {

using namespace studiotest;
namespace fs = std::filesystem;

class InterruptedExam : public StudioTest, public ::testing::WithParamInterface<bool> {
protected:
    InterruptedExam()
    {
        WriteThreeStepQuestion(1001);
        g_clickInterval = 0;
        g_lastClickTime = 0;
        WriteCourse(kCatalogue, Database() ? "[Settings]\r\nUseDB=1\r\n" : "[Settings]\r\nUseDB=0\r\n");
    }
    ~InterruptedExam() override
    {
        std::error_code ec;
        fs::remove_all(m_killed, ec);
    }
    bool Database() const { return GetParam(); }

    // The learner folder and the record database as they are now, as a kill would leave them: the
    // database's file and its write-ahead log, which holds what was committed since the last checkpoint.
    void TakeKilledState()
    {
        fs::remove_all(m_killed);
        fs::create_directories(m_killed);
        fs::copy(folder / "resource", m_killed / "resource", fs::copy_options::recursive);
        for (const char* file : kDatabaseFiles)
            if (fs::exists(folder / file))
                fs::copy_file(folder / file, m_killed / file);
    }
    void PutBackKilledState()
    {
        fs::remove_all(folder / "resource");
        fs::copy(m_killed / "resource", folder / "resource", fs::copy_options::recursive);
        fs::remove(folder / "data.mdb-shm"); // the index of a log no longer there
        for (const char* file : kDatabaseFiles) {
            fs::remove(folder / file);
            if (fs::exists(m_killed / file))
                fs::copy_file(m_killed / file, folder / file);
        }
    }
    static constexpr const char* kDatabaseFiles[] = { "data.mdb", "data.mdb-wal" };

    // Paper 1 sat: its operation item finished, its choice item answered right only when answerChoice,
    // each left as the learner leaves it; the state is taken before the session ends by itself (which
    // hands the paper in).
    void SitPaperAndKill(bool answerChoice)
    {
        Run([&](CStudioDlg& dialog) {
            Click(dialog, "#btn_mnkc");
            Click(dialog, "#test1");
            LogIn(dialog);
            FinishQuestion();
            Click(*dialog.m_pExamPanel, "img#btn_nexttm");
            ASSERT_TRUE(Shows(dialog, ".testsingle.htm"));
            Page(dialog).SetChecked(
                answerChoice ? "input[name='answer'][value='1']" : "input[name='answer'][value='2']", true);
            Click(dialog, "#btn_prevtm");
            TakeKilledState();
        });
        PutBackKilledState();
    }

    // The messages of the last start that tell of an interrupted exam.
    std::vector<std::string> InterruptionNotices() const
    {
        std::vector<std::string> told;
        std::vector<std::string> texts = MessageBoxTexts();
        for (size_t i = m_boxesBefore; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            if (text.starts_with("上次考试意外中断"))
                told.push_back(text);
        }
        return told;
    }

    // A start that only looks: the paper's last score and the number of hand-in rows of the database.
    struct Seen {
        int score { -2 };
        std::string page;
        size_t handIns { 0 };
    };
    Seen Restart()
    {
        m_boxesBefore = host.MessageBoxes().size();
        Seen seen;
        Run([&](CStudioDlg& dialog) {
            seen.score = dialog.m_pCurKM->m_tests.front()->m_nScore;
            seen.page = dialog.m_strCurrentUrl.str();
            if (Database()) {
                auto rows = g_pConnection->OpenRecordset("select count(*) as n from tb_op_test where f_id = 1");
                rows->MoveFirst();
                seen.handIns = size_t(rows->GetCollect("n").AsInt32());
            }
        });
        return seen;
    }

    bool AttemptStored() const
    {
        if (!Database())
            return fs::exists(folder / "resource/.exam.st");
        DbConnection db;
        db.Open(folder / "data.mdb", false);
        auto rows = db.OpenRecordset("select count(*) as n from tb_st_examattempt");
        rows->MoveFirst();
        return rows->GetCollect("n").AsInt32() > 0;
    }

    size_t m_boxesBefore { 0 };
    fs::path m_killed { fs::path(folder.path()).parent_path()
        / (fs::path(folder.path()).filename().string() + ".killed") };
};

TEST_P(InterruptedExam, IsHandedInAtTheNextStartOnceWithTheAnswersStoredBeforeTheKill)
{
    SitPaperAndKill(false);
    ASSERT_TRUE(AttemptStored());

    Seen first = Restart();
    // Item 1 finished, item 2 answered wrong: half the paper.
    EXPECT_EQ(first.score, 50);
    EXPECT_NE(first.page.find(".score.htm"), std::string::npos) << first.page;
    std::vector<std::string> told = InterruptionNotices();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("得分：50 分"), std::string::npos) << told[0];
    EXPECT_FALSE(AttemptStored());
    if (Database()) {
        EXPECT_EQ(first.handIns, 1u);
    }

    Seen second = Restart();
    EXPECT_TRUE(InterruptionNotices().empty());
    EXPECT_EQ(second.score, 50);
    if (Database()) {
        EXPECT_EQ(second.handIns, 1u);
    }
}

TEST_P(InterruptedExam, CountsAnAnswerGivenBeforeTheKill)
{
    SitPaperAndKill(true);
    EXPECT_EQ(Restart().score, 100);
    ASSERT_EQ(InterruptionNotices().size(), 1u);
    EXPECT_NE(InterruptionNotices()[0].find("得分：100 分"), std::string::npos);
}

// In files the hand-in's files are written before the attempt is removed: a kill between the two leaves
// the attempt, and the start after it hands in again what the first one handed in, at the same time.
TEST_P(InterruptedExam, AHandInRepeatedAfterAKillBeforeTheRemovalWritesTheSame)
{
    if (Database())
        GTEST_SKIP() << "the database removes the attempt in the hand-in's transaction";
    SitPaperAndKill(false);
    std::string attempt = folder.Read("resource/.exam.st");
    Restart();
    std::map<std::string, std::string> handedIn = LearnerFiles();
    folder.Write("resource/.exam.st", attempt);
    Restart();
    EXPECT_EQ(LearnerFiles(), handedIn);
    EXPECT_FALSE(AttemptStored());
}

TEST_P(InterruptedExam, DamagedAttemptIsDroppedAndTheStartGoesOn)
{
    WriteLearnerFiles();
    if (Database()) {
        Restart(); // makes the database
        DbConnection db;
        db.Open(folder / "data.mdb", false);
        db.Execute("insert into tb_st_examattempt(f_userid,f_data) values('default','<paper:1><kmid:7>')");
    } else {
        folder.Write("resource/.exam.st", "<paper:1><kmid:7>");
    }
    Seen seen = Restart();
    EXPECT_TRUE(shownMain);
    EXPECT_TRUE(InterruptionNotices().empty());
    EXPECT_FALSE(AttemptStored());
    EXPECT_EQ(seen.page.find(".score.htm"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedExam, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InDatabase" : "InFiles"; });

} // namespace
