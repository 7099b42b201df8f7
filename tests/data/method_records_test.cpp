/*
 * Checks what is kept when a learner performs a method of a question's step: the operation row,
 * the remembered row in tb_st_tmmethod, the line in tm1001method.dat and the flags on the hint
 * lines. StorePerformedMethod and Globals::loadTMMethods reach those flags through StepHintView,
 * and FakeSteps turns them into text to compare with the rows and the log. The recorded flags
 * carry over from call to call, so a new FakeSteps begins a new attempt. A test that does not call
 * OpenDatabase runs in file mode.
 */
#include "data/globals.h"
#include "data/learner_store.h"
#include "data/method_records.h"
#include "data/record_statements.h"
#include "data/step_hint_view.h"
#include "platform/base/local_time.h"
#include "tests/data/learner_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

// The hint lines of a question's steps, as the question object keeps them.
class FakeSteps : public StepHintView {
public:
    explicit FakeSteps(std::initializer_list<int> linesPerStep)
    {
        // The number is a count: 2 adds a step of two lines, both flags of each still false.
        for (int lines : linesPerStep)
            m_steps.emplace_back(size_t(lines));
    }

    int StepCount() const override { return int(m_steps.size()); }
    int HintLineCount(int step) const override { return int(m_steps.at(size_t(step - 1)).size()); }
    bool IsHintLineRecorded(int step, int line) const override { return Line(step, line).recorded; }
    void SetHintLineDone(int step, int line) override { Line(step, line).done = true; }
    void SetHintLineRecorded(int step, int line) override { Line(step, line).recorded = true; }

    // "step.line" of every line, with D when done and R when recorded.
    std::string Flags() const
    {
        std::string text;
        for (size_t s = 0; s < m_steps.size(); ++s) {
            for (size_t l = 0; l < m_steps[s].size(); ++l) {
                text += (text.empty() ? "" : " ") + std::to_string(s + 1) + "." + std::to_string(l + 1);
                text += m_steps[s][l].done ? "D" : "";
                text += m_steps[s][l].recorded ? "R" : "";
            }
        }
        return text;
    }

private:
    struct Flags_ {
        bool done { false };
        bool recorded { false };
    };
    // Steps and lines count from 1, so (1, 2) is m_steps[0][1]. Step 0 wraps to a huge index and
    // at() throws, as it does past the end: a caller that skips its range check fails the test
    // instead of going unnoticed.
    Flags_& Line(int step, int line) { return m_steps.at(size_t(step - 1)).at(size_t(line - 1)); }
    const Flags_& Line(int step, int line) const { return m_steps.at(size_t(step - 1)).at(size_t(line - 1)); }

    // The sizes stay as the constructor set them, so a reference from Line() remains valid while
    // the object lives.
    std::vector<std::vector<Flags_>> m_steps;
};

class MethodRecords : public LearnerFolderTest {
protected:
    static constexpr std::int64_t kAttemptStart = 1430183103;

    static void Perform(StepHintView& steps, int step, int method)
    {
        // Only step and method vary, so every call carries the same attempt name and start. The
        // leading 1001 and 1 come back as tmid and kmid in the log.
        StorePerformedMethod({ 1001, 1, "mv20150428-090503", kAttemptStart, step, method }, steps);
    }

    std::string MethodLog() const { return LearnerFile("tm1001method.dat"); }
};

TEST_F(MethodRecords, StoredMethodsMarkTheirHintLinesWhenAQuestionIsBuilt)
{
    OpenDatabase();
    // With two lines in step 1 and one in step 2, only the first two rows fit. The others name
    // step 0, step 3, a second method of step 2, method 0 and another question; none of them may
    // set a flag.
    const int rows[][3] = { { 1001, 1, 2 }, { 1001, 2, 1 }, { 1001, 0, 1 }, { 1001, 3, 1 }, { 1001, 2, 2 },
        { 1001, 1, 0 }, { 1002, 1, 1 } };
    for (const auto& r : rows)
        ExecuteSQL(kSqlInsertMethodKnown, { kLearnerUserId, 1, r[0], r[1], r[2] });
    // A NULL step must be passed over like a step out of range.
    ExecuteSQL("insert into tb_st_tmmethod(f_id,f_fmindex,f_method) values(1001,NULL,1)");

    FakeSteps steps { 2, 1 };
    Globals::loadTMMethods(1001, steps);
    EXPECT_EQ(steps.Flags(), "1.1 1.2DR 2.1DR");

    g_pConnection.reset(); // file mode remembers no methods
    // A fresh object is needed, since the flags set by the first load would still show here.
    FakeSteps fileSteps { 2, 1 };
    Globals::loadTMMethods(1001, fileSteps);
    EXPECT_EQ(fileSteps.Flags(), "1.1 1.2 2.1");
}

TEST_F(MethodRecords, AMethodIsRecordedOnceEverAndItsOperationEveryTime)
{
    OpenDatabase();
    FakeSteps first { 2, 1 };
    // The second entry repeats the first. The last three have no hint line: there is no step 3, no
    // third line in step 1 and no step 0.
    const int done[][2] = { { 1, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 1, 3 }, { 0, 1 } };
    for (const auto& d : done)
        Perform(first, d[0], d[1]);
    EXPECT_EQ(first.Flags(), "1.1DR 1.2 2.1DR");
    // Formatting the start with the local clock keeps the expected text right in whatever time
    // zone the test runs.
    std::string attempt = "op" + FormatLocalTime(kAttemptStart);
    std::vector<std::string> operations;
    for (const auto& d : done)
        operations.push_back(
            "default|mv20150428-090503|" + attempt + "|1001|" + std::to_string(d[0]) + "|" + std::to_string(d[1]));
    // All six calls leave an operation row, the repeat and the three without a hint line included.
    EXPECT_EQ(Rows("select * from tb_op_tm_detail"), operations);
    // Only 1.1 and 2.1 are remembered, once each: the repeat finds its line recorded, and the rest
    // have no line to record.
    EXPECT_EQ(Rows("select * from tb_st_tmmethod"),
        (std::vector<std::string> { "default|1|1001|1|1", "default|1|1001|2|1" }));
    const std::string log = "<kmid:1><tmid:1001><fmindex:1><method:1>\r\n<kmid:1><tmid:1001><fmindex:2><method:1>\r\n";
    EXPECT_EQ(MethodLog(), log);

    // The next attempt finds both methods known: done again, they are neither stored nor logged again.
    FakeSteps second { 2, 1 };
    Globals::loadTMMethods(1001, second);
    Perform(second, 1, 1);
    Perform(second, 1, 2);
    EXPECT_EQ(second.Flags(), "1.1DR 1.2DR 2.1DR");
    // Six operations from the first attempt and two from the second, though only method 2 of step
    // 1 is new.
    EXPECT_EQ(Rows("select count(*) from tb_op_tm_detail"), std::vector<std::string> { "8" });
    EXPECT_EQ(
        Rows("select f_fmindex, f_method from tb_st_tmmethod"), (std::vector<std::string> { "1|1", "2|1", "1|2" }));
    EXPECT_EQ(MethodLog(), log + "<kmid:1><tmid:1001><fmindex:1><method:2>\r\n");
}

// A full disk refuses the rows and the log line of a method: the learner is told once, naming both files;
// the log keeps what it held, never cut short; what was refused waits in memory and the first save once
// there is room writes it, whole and in order.
TEST_F(MethodRecords, WhatAFullDiskRefusesIsWrittenWholeOnceThereIsRoom)
{
    const std::string first = "<kmid:1><tmid:1001><fmindex:1><method:1>\r\n";
    const std::string later
        = "<kmid:1><tmid:1001><fmindex:2><method:1>\r\n<kmid:1><tmid:1001><fmindex:2><method:2>\r\n";
    for (bool database : { false, true }) {
        SCOPED_TRACE(database ? "database" : "files");
        // The second pass must not start with the log the first one left.
        std::filesystem::remove(m_dir / "resource/tm1001method.dat");
        if (database)
            OpenDatabase();
        Messages().clear();
        FakeSteps steps { 1, 2 };
        // Done while there is still room, so the log holds a whole line that the refused writes
        // could damage.
        Perform(steps, 1, 1);
        {
            // The limit lasts until the end of this block. The save inside it has to fail too, and
            // must not add a second message to the one already shown.
            FileSizeLimit full(1);
            Perform(steps, 2, 1);
            Perform(steps, 2, 2);
            SaveLearnerState();
        }
        EXPECT_EQ(MethodLog(), first);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(LearnerPath("tm1001method.dat")), std::string::npos) << Messages()[0];
        // The database file is named in the message exactly when there is one: both sides of the
        // comparison are true or both false.
        EXPECT_EQ(Messages()[0].find(m_dir / "data.mdb") != std::string::npos, database) << Messages()[0];
        if (database) {
            // The two refused methods have not reached the table, although their hint lines were
            // handled in memory.
            EXPECT_EQ(Rows("select f_fmindex, f_method from tb_st_tmmethod"), std::vector<std::string> { "1|1" });
        }

        // Nothing is performed again here, so whatever appears now comes from what was waiting in
        // memory.
        SaveLearnerState();
        EXPECT_EQ(MethodLog(), first + later);
        EXPECT_FALSE(HasUnwrittenMethodLogs());
        EXPECT_FALSE(HasUnstoredRecordRows());
        if (database) {
            EXPECT_EQ(Rows("select f_fmindex, f_method from tb_op_tm_detail"),
                (std::vector<std::string> { "1|1", "2|1", "2|2" }));
            EXPECT_EQ(Rows("select f_fmindex, f_method from tb_st_tmmethod"),
                (std::vector<std::string> { "1|1", "2|1", "2|2" }));
        }
        // Still the one message from the full disk; the save that succeeds adds none.
        EXPECT_EQ(Messages().size(), 1u);
        // The connection is dropped before its file is deleted, so that nothing holds the file
        // open.
        g_pConnection.reset();
        std::filesystem::remove(m_dir / "data.mdb");
    }
}

// A power cut in the middle of a method's line leaves it cut at the log's end: the next method's line takes
// its place, after the whole lines, and the log never holds a line run into another.
TEST_F(MethodRecords, ALineLeftCutByAPowerCutGivesWayToTheNextWholeLine)
{
    const std::string first = "<kmid:1><tmid:1001><fmindex:1><method:1>\r\n";
    // Two kinds of damaged end: a line broken off inside a tag, and a run of zero bytes where text
    // should be. Neither ends in a line break, and both must vanish while the whole first line
    // stays.
    for (const std::string& cut : { std::string("<kmid:1><tmid:1001><fmin"), std::string(12, '\0') }) {
        WriteLearnerFile("tm1001method.dat", first + cut);
        FakeSteps steps { 1, 1 };
        Perform(steps, 2, 1);
        EXPECT_EQ(MethodLog(), first + "<kmid:1><tmid:1001><fmindex:2><method:1>\r\n");
    }
}

TEST_F(MethodRecords, FileModeLogsAMethodOncePerAttempt)
{
    // Both rounds pass the same attempt start, so only the new FakeSteps, with its flags cleared,
    // lets the method be logged again. Within a round the second call finds the flag set and
    // writes nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        FakeSteps steps { 1 };
        Perform(steps, 1, 1);
        Perform(steps, 1, 1);
        EXPECT_EQ(steps.Flags(), "1.1DR");
    }
    EXPECT_EQ(MethodLog(), "<kmid:1><tmid:1001><fmindex:1><method:1>\r\n<kmid:1><tmid:1001><fmindex:1><method:1>\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data.mdb"));
}

} // namespace
