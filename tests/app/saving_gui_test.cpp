// The learner's records on the desktop when they cannot be written at once: a disk that fills while the
// learner practises (the program runs with a preloaded library that makes its disk full while a flag file
// is there), and a record database that another program holds locked while a paper is handed in.

#include "tests/app/desktop_fixture.h"

#include "platform/base/gbk.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"

namespace {

using namespace desktoptest;

class SavingOnTheDesktop : public StudioOnTheDesktop {
protected:
    std::string FullFlag() const { return folder / "disk-full"; }

    // The program on a disk that is full while the flag is there.
    Environment OnAFullDisk() const
    {
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string options = asan && *asan ? std::string(asan) + ":" : "";
        return {
            { "LD_PRELOAD", FULL_DISK_PRELOAD },
            { "FULL_DISK_FLAG", FullFlag() },
            // The preloaded library comes before a sanitizer's runtime.
            { "ASAN_OPTIONS", options + "verify_asan_link_order=0" },
        };
    }

    // The rows a query of data.mdb gives, each as its columns joined by "|"; "(busy)" while it cannot be read.
    std::vector<std::string> Rows(const std::string& query) const
    {
        std::vector<std::string> rows;
        try {
            DbConnection db;
            db.Open(folder / "data.mdb", false);
            auto set = db.OpenRecordset(query.c_str());
            if (set->IsBOF())
                return rows;
            for (set->MoveFirst(); !set->IsEOF(); set->MoveNext()) {
                std::string row;
                for (int c = 0; c < set->GetFieldCount(); ++c)
                    row += (c ? "|" : "") + set->GetCollect(set->GetFieldName(c).GetString()).AsText().str();
                rows.push_back(row);
            }
        } catch (const DbError&) {
            rows = { "(busy)" };
        }
        return rows;
    }

    // Answers every message box that comes within a few seconds with its default button; how many came.
    int AnswerBoxes() const
    {
        int answered = 0;
        Window box = 0;
        while (desktoptest::WaitUntil([&] { return (box = MessageBox()) != 0; }, 4s)) {
            if (!Xdo("key --window " + std::to_string(box) + " Return"))
                break;
            desktoptest::WaitUntil([&] { return MessageBox() != box; }, 5s);
            ++answered;
        }
        return answered;
    }

    // Whether the window at `at` shows a page: the band across its top, not an empty white window.
    bool PageShown(const RECT& at) const
    {
        return !Near(PixelAt(at.left + 500, at.top + 60), RGB(255, 255, 255))
            && Near(PixelAt(at.left + 950, at.top + 60), RGB(0x24, 0x5B, 0xA8));
    }

    // The question of the list's first row, opened by a double click: true once its panel's page is written.
    bool OpenFirstRow(const RECT& at) const
    {
        std::string panelPage = folder / "resource/.exerplay_right.htm";
        std::filesystem::remove(panelPage);
        return DoubleClickFirstRow(at, panelPage);
    }

    // The session logs of the program folder, as UTF-8, one after the other.
    std::string SessionLogs() const
    {
        std::string logs;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "resource")) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("mv") && name.ends_with(".txt"))
                logs += GbkToUtf8Lossy(folder.Read("resource/" + name));
        }
        return logs;
    }

    // The practice panel's 返回 button.
    static constexpr POINT kBack { 150, 506 };

    // Question 1073 (open My Computer) on the screen of the window at `at`: its icon selected by a click
    // (method 1.1), then opened with Enter (method 2.3), which finishes the question.
    bool SelectMyComputer(const RECT& at) const { return ClickAt(at.left + 1 + 38, at.top + 38 + 106); }
    bool OpenTheSelectedIcon() const { return Xdo("key Return"); }

    // Question 1073's mark as stored (its status in tb_st_tm: 1 once finished), and its methods known.
    std::vector<std::string> Mark1073() const { return Rows("select f_status from tb_st_tm where f_id = 1073"); }
    std::vector<std::string> Methods1073() const
    {
        return Rows("select f_fmindex || '.' || f_method from tb_st_tmmethod where f_id = 1073 order by rowid");
    }

    // From the start of the program to question 1073 on the unit list, open with its practice panel, its
    // mark stored as not finished.
    void OpenMyComputerQuestion(Program& program, RECT& at)
    {
        ASSERT_NE(StartOnHomePage(program, folder / "program.out", at), 0u);
        ASSERT_TRUE(OpenUnitStudy(at));
        ASSERT_FALSE(IsRectEmpty(OpenQuestionWithPanel(at, 1073))) << "the question did not open";
        ASSERT_EQ(Mark1073(), std::vector<std::string> { "0" });
    }

    // Question 1073 stored finished within seconds, with no action of the learner's, and a kill right after
    // (as a power switch or a crash ends the program) keeping it with its methods.
    void ExpectTheMarkStoredAndKeptThroughAKill(Program& program) const
    {
        EXPECT_TRUE(WaitUntil([&] { return Mark1073() == std::vector<std::string> { "1" }; }, 20s))
            << "the question's mark was not stored: " << Mark1073().size() << " rows, methods " << Methods1073().size();
        program.Signal(SIGKILL);
        desktoptest::WaitUntil([&] { return !program.Running(); }, 10s);
        EXPECT_EQ(Mark1073(), std::vector<std::string> { "1" });
        EXPECT_EQ(Methods1073(), (std::vector<std::string> { "1.1", "2.3" }));
        EXPECT_EQ(Rows("pragma integrity_check"), std::vector<std::string> { "ok" });
    }
};

TEST_F(SavingOnTheDesktop, ADiskThatFillsDuringPracticeLeavesTheWindowUsableAndTheRecordsAreWrittenWholeWithRoom)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    UseStore(storedstate::Store::Database);
    ASSERT_TRUE(Xdo("mousemove 0 0"));
    Program program(folder.path(), folder / "program.out", OnAFullDisk());
    RECT at {};
    ASSERT_NE(StartOnHomePage(program, folder / "program.out", at), 0u);
    ASSERT_TRUE(OpenUnitStudy(at));
    // Question 1092: the folder icon selected, then opened with Enter, each a method of its step.
    const RECT panel = OpenQuestionWithPanel(at, 1092);
    ASSERT_FALSE(IsRectEmpty(panel)) << "the question did not open";
    const std::string log = folder / "resource/tm1092method.dat";
    std::filesystem::remove(log);

    folder.Write("disk-full", "");
    ASSERT_TRUE(ClickAt(at.left + 1 + 41, at.top + 38 + 26));
    // The records that could not be written are told, naming their files.
    EXPECT_GE(AnswerBoxes(), 1);
    ASSERT_TRUE(Xdo("key Return"));
    AnswerBoxes();
    ASSERT_TRUE(ClickAt(panel.left + kBack.x, panel.top + kBack.y));
    AnswerBoxes();
    // Back on the list, the window shows it, as it was last written, and stays usable.
    EXPECT_TRUE(WaitUntil([&] { return PageShown(at); }, 20s)) << "the window is blank";
    EXPECT_FALSE(std::filesystem::exists(log) && std::filesystem::file_size(log) == 0)
        << "the method log was left empty";
    EXPECT_EQ(Rows("select count(*) from tb_op_tm where f_id = 1092"), std::vector<std::string> { "0" });

    // With room again, the next save writes what waited: the attempt, its methods and the log, whole.
    std::filesystem::remove(FullFlag());
    ASSERT_TRUE(OpenFirstRow(at)) << "the list did not take the learner's double click";
    const std::string detail = "select f_fmindex || '.' || f_method from tb_op_tm_detail where f_id = 1092 "
                               "order by rowid";
    EXPECT_TRUE(WaitUntil([&] { return Rows(detail).size() >= 2; }, 20s)) << Rows(detail).size();
    EXPECT_EQ(Rows("select count(*) from tb_op_tm where f_id = 1092"), std::vector<std::string> { "1" });
    const std::vector<std::string> known
        = Rows("select f_fmindex || '.' || f_method from tb_st_tmmethod where f_id = 1092 order by rowid");
    EXPECT_EQ(Rows(detail), known);
    // The log holds a whole line for each method known, in their order.
    std::string expected;
    for (const std::string& line : Rows("select '<kmid:' || f_kmid || '><tmid:1092><fmindex:' || f_fmindex || "
                                        "'><method:' || f_method || '>' from tb_st_tmmethod where f_id = 1092 "
                                        "order by rowid"))
        expected += line + "\r\n";
    EXPECT_FALSE(known.empty());
    EXPECT_EQ(folder.Read("resource/tm1092method.dat"), expected);
    EXPECT_TRUE(program.Running());
}

TEST_F(SavingOnTheDesktop, ARecordDatabaseLockedDuringAHandInIsToldOnceAsBusyAndTheHandInStoredOnceItIsFree)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    UseStore(storedstate::Store::Database);
    ASSERT_TRUE(Xdo("mousemove 0 0"));
    Program program(folder.path(), folder / "program.out");
    RECT at {};
    ASSERT_NE(StartOnHomePage(program, folder / "program.out", at), 0u);
    ASSERT_TRUE(StartExam(at));
    const RECT panel = ExamPanelPlace();
    ASSERT_TRUE(WaitUntilDrawnAnew(panel, nullptr, 20s));

    // Another program writes to the database and holds it.
    DbConnection other;
    other.Open(folder / "data.mdb", false);
    other.Execute("begin immediate; insert into tb_rawdata(f_id) values(7)");
    ASSERT_TRUE(ClickAt(panel.left + 38, panel.top + 164));
    ASSERT_TRUE(AnswerHandInWithEnter());
    // The hand-in waits for the lock a while, then asks; the learner puts it off while the lock stays, and is
    // not asked again.
    Window busy = WaitForMessageBox();
    ASSERT_NE(busy, 0u) << "the busy database was not told";
    ASSERT_TRUE(Xdo("key --window " + std::to_string(busy) + " Escape"));
    EXPECT_EQ(AnswerBoxes(), 0) << "more boxes after the first";
    EXPECT_FALSE(PaperScored());
    // The other program is done: the hand-in is stored in this session, with no word more.
    other.Execute("commit");
    other.Close();
    EXPECT_TRUE(WaitUntil([&] { return PaperScore() == 0; }, 30s)) << PaperResults();
    EXPECT_EQ(AnswerBoxes(), 0) << "a box after the database was free";
    EXPECT_EQ(Rows("select count(*) from tb_st_examattempt"), std::vector<std::string> { "0" });
    EXPECT_EQ(Rows("select count(*) from tb_op_test"), std::vector<std::string> { "1" });
    // What the learner was told: the database is in use, not that the disk is full.
    const std::string logs = SessionLogs();
    const std::string database = folder / "data.mdb";
    EXPECT_NE(logs.find("学习记录数据库 " + database + " 正被另一个程序使用"), std::string::npos) << logs;
    EXPECT_EQ(logs.find("磁盘已满"), std::string::npos) << logs;
    EXPECT_TRUE(program.Running());
}

// The question is finished while the disk is full: nothing of it can be written, and the learner is told.
// Once the disk has room, the timer of unstored records writes all of it within seconds, with no action of
// the learner's: the question's mark with its method rows. A kill right after keeps it.
TEST_F(SavingOnTheDesktop, AQuestionFinishedOnAFullDiskIsStoredMasteredOnceThereIsRoomAndAKillKeepsIt)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    UseStore(storedstate::Store::Database);
    ASSERT_TRUE(Xdo("mousemove 0 0"));
    Program program(folder.path(), folder / "program.out", OnAFullDisk());
    RECT at {};
    ASSERT_NO_FATAL_FAILURE(OpenMyComputerQuestion(program, at));

    folder.Write("disk-full", "");
    ASSERT_TRUE(SelectMyComputer(at));
    EXPECT_GE(AnswerBoxes(), 1);
    ASSERT_TRUE(OpenTheSelectedIcon());
    AnswerBoxes();
    EXPECT_EQ(Mark1073(), std::vector<std::string> { "0" });
    EXPECT_EQ(Methods1073(), std::vector<std::string> {});

    std::filesystem::remove(FullFlag());
    ExpectTheMarkStoredAndKeptThroughAKill(program);
}

// The same while another program holds the record database: the learner is asked once and puts it off;
// once the other program lets go, the question's mark is stored with its methods, and a kill keeps it.
TEST_F(SavingOnTheDesktop, AQuestionFinishedWhileTheDatabaseIsHeldIsStoredMasteredOnceItIsFreeAndAKillKeepsIt)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    UseStore(storedstate::Store::Database);
    ASSERT_TRUE(Xdo("mousemove 0 0"));
    Program program(folder.path(), folder / "program.out");
    RECT at {};
    ASSERT_NO_FATAL_FAILURE(OpenMyComputerQuestion(program, at));

    DbConnection other;
    other.Open(folder / "data.mdb", false);
    other.Execute("begin immediate; insert into tb_rawdata(f_id) values(7)");
    ASSERT_TRUE(SelectMyComputer(at));
    // The click's method row waits for the lock a while, then the learner is asked, and puts it off.
    Window busy = WaitForMessageBox();
    ASSERT_NE(busy, 0u) << "the busy database was not told";
    // xdotool may fail its own last step on a box that goes at once: the box gone is what counts.
    Xdo("key --window " + std::to_string(busy) + " Escape");
    ASSERT_TRUE(WaitUntil([&] { return MessageBox() == 0; }, 10s)) << "the busy box stayed";
    ASSERT_TRUE(OpenTheSelectedIcon());
    const auto finished = std::chrono::steady_clock::now();
    EXPECT_EQ(AnswerBoxes(), 0) << "asked again while the lock stayed";
    // The lock stays well past the waits of the Enter's method row and of the finished question's save, each
    // the busy timeout (2 s): the save has given up. What is held is still read as it was.
    std::this_thread::sleep_for(finished + 10s - std::chrono::steady_clock::now());
    EXPECT_EQ(Mark1073(), std::vector<std::string> { "0" });

    other.Execute("commit");
    other.Close();
    ExpectTheMarkStoredAndKeptThroughAKill(program);
}

} // namespace
