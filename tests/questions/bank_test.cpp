// The bank: every question class built, played with the sample data the course builder makes from its own
// rule tables, as a demonstration and as a learner, through the real input path, with what each step must
// refuse tried at its first show. A class's rows must also be those of its record (tests/questions/rows), the
// rows as they were read against the question's table: playing a class proves it finishable by its own rows,
// the record that those rows are still the ones read. The engine's and the shell's questions written as
// tables play too.

#include "platform/base/files.h"
#include "questions/kit/start_menu_rows.h"
#include "questions/kit/step_menus.h"
#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"
#include "tests/questions/built_course.h"
#include "tests/questions/watched_questions.h"
#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"
#include "tests/support/picture_memory.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/workbench.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace enginetest;
using questiontest::BuiltContainer;
using questiontest::BuiltQuestions;
using questiontest::BuiltRecipes;
using questiontest::kWatchedNotYetDrawn;
using questiontest::kWatchedQuestions;

// What question id's screens, hints and task leave untold, one fault a line; "" when nothing.
std::string Untold(const mkcourse::GeneratedQuestion& generated)
{
    std::string faults;
    for (const std::string& fault : generated.untold)
        faults += fault + "\n";
    return faults;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The record of question id's rows, as they were read against its table.
std::filesystem::path RowRecordPath(int id)
{
    return std::filesystem::path(STUDIO_SOURCE_DIR) / "tests/questions/rows" / ("ctm" + std::to_string(id) + ".txt");
}

// "" when the rows a class built are those of its record; else where they first differ. A class changed on
// purpose is read again against its table, and its record written anew: with STUDIO_WRITE_ROWS set, the bank
// writes the record of every class it plays instead of comparing.
std::string RowsAsRecorded(int id, const std::string& rows)
{
    const std::filesystem::path path = RowRecordPath(id);
    const std::string name = "question " + std::to_string(id) + ": ";
    if (std::getenv("STUDIO_WRITE_ROWS")) {
        std::ofstream(path, std::ios::binary) << rows;
        return "";
    }
    const std::optional<std::string> recorded = ReadWholeFile(path.string());
    if (!recorded)
        return name + "its rows have no record (" + path.string() + ")";
    if (*recorded == rows)
        return "";
    const std::vector<std::string> was = Lines(*recorded);
    const std::vector<std::string> now = Lines(rows);
    size_t line = 0;
    while (line < was.size() && line < now.size() && was[line] == now[line])
        ++line;
    auto at = [line](const std::vector<std::string>& lines) { return line < lines.size() ? lines[line] : "(nothing)"; };
    return name + "its rows differ from their record at line " + std::to_string(line + 1) + ": recorded \"" + at(was)
        + "\", built \"" + at(now) + "\"; once the class is read against its table again, write the record anew "
        + "(STUDIO_WRITE_ROWS=1)";
}

class Bank : public BankRunner {
protected:
    Bank()
    {
        shelltest::LoadCourseSharePacks(folder, subject);
        // A class's generation copies the shared packs the build made, while their source is still the one
        // they were made from.
        mkcourse::OfferBuiltSharePacks(
            STUDIO_PROGRAM_FOLDER "/db/share", mkcourse::ReadSharePacksDigest(BuiltRecipes()));
    }
    ~Bank() override { g_pCurKM = nullptr; }

    // "" when question id's generated demonstration plays it to its end and a learner playing its ways
    // (the demonstration's path first) passes the runner; else the first fault. A class of the bank plays
    // the container the build generated, once its recipe shows that its rules, sheets and task still make
    // that container: its pictures are described here, not drawn again.
    std::string RunGenerated(int id, QuestionMaker make = nullptr)
    {
        // Its generation, its demonstration and each learner round open its pictures anew: each is decoded
        // once, and the memory holds the pictures of one class at a time.
        m_pictures.Forget();
        mkcourse::GeneratedQuestion generated
            = mkcourse::GenerateQuestion(id, make, make ? mkcourse::Pictures::Drawn : mkcourse::Pictures::Described);
        if (!generated.error.empty())
            return generated.error;
        if (!make && !generated.untold.empty())
            return Untold(generated);
        const std::string container
            = make ? mkcourse::BuildQuestionContainer(generated.source) : BuiltContainer(id, generated.recipe);
        if (container.empty())
            return "question " + std::to_string(id) + ": the course's container is not the one its rules generate";
        if (std::string fault = RunDemonstration(id, container, make); !fault.empty())
            return fault;
        if (std::string fault = Run(id, container, make); !fault.empty())
            return fault;
        return make ? "" : RowsAsRecorded(id, RowsInWords());
    }

private:
    testsupport::PictureMemory m_pictures;
};

// The bank in shards that the test command plays side by side, each of about the same weight: a class
// weighs its steps (each shown, its rows tried and its near misses, in the demonstration and in every
// round of the learner), and each class, the heaviest first, goes to the lightest shard so far, so that no
// shard is left with a run of long classes. Every class built is in exactly one shard.
constexpr int kBankShards = 16;

std::vector<int> ShardOfTheBank(int shard)
{
    std::vector<std::pair<int, int>> weighed;
    for (int id : RegisteredQuestionIds()) {
        auto built = BuiltQuestions().find(id);
        weighed.push_back({ built == BuiltQuestions().end() ? 1 : built->second.steps + 1, id });
    }
    std::sort(weighed.rbegin(), weighed.rend());
    std::vector<int> loads(kBankShards);
    std::vector<int> ids;
    for (auto [weight, id] : weighed) {
        const auto lightest = std::min_element(loads.begin(), loads.end()) - loads.begin();
        loads[size_t(lightest)] += weight;
        if (lightest == shard)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Probes that fail, each with its reason: question, step, the kind of probe, and why. These are rows their
// questions' tables have that can never run on their own, kept as the tables write them; an entry for a
// fault goes once its class is mended (the shard's report names the entries no probe met).
const std::vector<KnownFailure> kKnownFailures = {
    { 1333, 4, ProbeKind::BackRow, "the press that sends OK back to step 2 lies wholly under the OK hot-spot" },
    { 1333, 5, ProbeKind::BackRow, "the press that sends OK back to step 4 lies wholly under the OK hot-spot" },
    { 1587, 10, ProbeKind::BackRow, "the icon's double-click comes after the press that ends the question" },
    { 1590, 3, ProbeKind::BackRow,
        "the second option's any-other-state row never runs: its click always meets the gates" },
};

// The probes' report of a shard, in the build folder: one line per class, then the shard's totals.
std::filesystem::path ProbeReportPath(int shard)
{
    return std::filesystem::path(STUDIO_COURSE_RECIPES).parent_path()
        / ("bank-probes-" + std::to_string(shard) + ".txt");
}

class BankShard : public Bank, public ::testing::WithParamInterface<int> { };

TEST_P(BankShard, EveryQuestionClassBuiltPlaysToItsEndWithItsGeneratedData)
{
    AllowKnownFailures(kKnownFailures);
    std::ostringstream report;
    ProbeTally total;
    const std::vector<int> ids = ShardOfTheBank(GetParam());
    for (int id : ids) {
        if (kWatchedNotYetDrawn.contains(id)) {
            report << id << ": a watched question whose sheet does not draw its steps yet\n";
            continue;
        }
        EXPECT_EQ(RunGenerated(id), "");
        report << id << ": " << DescribeTally(Probes()) << "\n";
        for (const std::string& met : KnownMet())
            report << "    known failure: " << met << "\n";
        total += Probes();
    }
    for (const KnownFailure& entry : kKnownFailures)
        if (std::find(ids.begin(), ids.end(), entry.id) != ids.end() && !KnownMetEver(entry))
            report << "known failure no probe met (remove it): question " << entry.id << ", step " << entry.step << ", "
                   << ProbeName(entry.kind) << "\n";
    report << "shard " << GetParam() << ": " << ids.size() << " classes, probes " << DescribeTally(total) << "\n";
    std::cout << report.str();
    std::ofstream(ProbeReportPath(GetParam())) << report.str();
}

INSTANTIATE_TEST_SUITE_P(Shards, BankShard, ::testing::Range(0, kBankShards));

// A learner who ends 1033 resting on All Programs leaves the pointer where 1036's Start menu has that
// entry: 1036's demonstration still opens Accessories and clicks Notepad.
TEST_F(Bank, ADemonstrationPlaysTheSameWhereTheLastQuestionLeftThePointer)
{
    EXPECT_EQ(RunGenerated(1036), "");
    EXPECT_EQ(RunGenerated(1033), "");
    EXPECT_EQ(RunGenerated(1036), "");
}

TEST(BankShards, TakeEveryClassBuiltOnce)
{
    std::vector<int> played;
    for (int shard = 0; shard < kBankShards; ++shard)
        for (int id : ShardOfTheBank(shard))
            played.push_back(id);
    std::sort(played.begin(), played.end());
    std::vector<int> built = RegisteredQuestionIds();
    std::sort(built.begin(), built.end());
    EXPECT_EQ(played, built);
}

TEST_F(Bank, TheEnginesAndTheShellsTableQuestionsPlayWithTheirGeneratedData)
{
    for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion })
        EXPECT_EQ(RunGenerated(id, TestQuestionMaker(id)), "") << id;
    EXPECT_EQ(RunGenerated(shelltest::kStartMenuQuestion, shelltest::MakeStartMenuQuestion), "");
    EXPECT_EQ(RunGenerated(shelltest::kFolderMenuQuestion, shelltest::MakeFolderMenuQuestion), "");
}

TEST_F(Bank, AWatchedQuestionHasAHintOnEveryStepBeforeItsFinishAndItsDemonstrationReachesTheFinish)
{
    for (int id : kWatchedQuestions) {
        SCOPED_TRACE(id);
        const mkcourse::GeneratedQuestion generated
            = mkcourse::GenerateQuestion(id, nullptr, mkcourse::Pictures::Described);
        if (kWatchedNotYetDrawn.contains(id)) {
            EXPECT_TRUE(generated.steps < 3 || !generated.untold.empty()) << "drawn: take it off kWatchedNotYetDrawn";
            continue;
        }
        ASSERT_EQ(generated.error, "");
        EXPECT_GE(generated.steps, 3);
        for (int step = 1; step < generated.steps; ++step) {
            EXPECT_FALSE(generated.source.steps[size_t(step - 1)].lines.empty()) << "step " << step;
            EXPECT_FALSE(generated.source.steps[size_t(step - 1)].focus.empty()) << "step " << step;
        }
        EXPECT_EQ(RunGenerated(id), "");
    }
}

// A class of screenshots and hints alone, and one whose step window moves it on at a click, which no watched
// question may do.
class CWatched : public CFrameMgr {
public:
    static constexpr int kId = 9032;
};

class CWatchedMovedByAClick : public CFrameMgr {
public:
    static constexpr int kId = 9033;
    void BuildStep(int n) override
    {
        if (n >= 1)
            StepFrame(n)->m_pfnStepLDown = [](CWnd*) { return NextStepCallback(nullptr); };
    }
};

class WatchedBank : public Bank {
protected:
    // Three steps, each but the last with its hint line and its frame, and a demonstration script.
    static mkcourse::QuestionSource WatchedSource(const std::string& script)
    {
        mkcourse::QuestionSource source = Screens({ { "(0,0,255),看" }, { "(0,0,255),看" }, {} });
        for (size_t step = 0; step < 2; ++step)
            source.steps[step].focus = "<(255,0,0),4,100,100,200,150>";
        source.demoScript = script;
        return source;
    }
};

TEST_F(WatchedBank, AWatchedQuestionsDemonstrationShowsEveryStepInTurnToTheFinish)
{
    const struct {
        const char* script;
        const char* fault;
    } cases[] = {
        { "Goto 1\r\nMoveTo 150,125\r\nGoto 2\r\nMoveTo 150,125\r\nGoto 0\r\n", "" },
        { "Goto 1\r\nMoveTo 150,125\r\nGoto 3\r\n",
            "question 9032: the demonstration shows step 3 from step 1, not the next" },
        { "Goto 1\r\nMoveTo 150,125\r\nGoto 2\r\nMoveTo 150,125\r\n",
            "question 9032: the demonstration ends on step 2 of 3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(RunDemonstration(
                      CWatched::kId, WatchedSource(c.script), [] { return static_cast<CFrameMgr*>(new CWatched); }),
            c.fault);
    }
}

TEST_F(WatchedBank, AWatchedQuestionRefusesWhatTheLearnerDoesOnItsSteps)
{
    const std::string script = "Goto 1\r\nGoto 2\r\nGoto 0\r\n";
    EXPECT_EQ(Run(CWatched::kId, WatchedSource(script), [] { return static_cast<CFrameMgr*>(new CWatched); }), "");
    EXPECT_EQ(Run(CWatchedMovedByAClick::kId, WatchedSource(script),
                  [] { return static_cast<CFrameMgr*>(new CWatchedMovedByAClick); }),
        "question 9033, step 1: the learner's click or key moves a watched question");
}

// Start, All Programs, Accessories, Notepad leads on; so does Paint beside it, whose click a hand-written
// slot takes over: the fault the shell menu's probe finds.
class CStartMenuWithPaintTaken : public CFrameMgr {
public:
    static constexpr int kId = 9031;

    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(1);
        CTbXPSMenu* menu = StepStartMenu(frame, 1);
        menu->BuildProgramsPanel();
        menu->BuildAccessoriesPanel();
        Rules(frame, 1,
            { StartMenuItem(frame, menu, kNotepad, MethodNext(1), { kAllPrograms, kAccessories }),
                StartMenuClosesOnPress() });
        menu->m_items[kPaint]->m_pfnLDown = LeadsOn;
    }

    static int LeadsOn(CWnd* raiser)
    {
        CloseXPStartMenu(raiser);
        return Act(MethodNext(1));
    }
};

TEST_F(Bank, TheShellMenuProbeFindsAnotherItemOfThePanelThatLeadsOn)
{
    EXPECT_EQ(Run(CStartMenuWithPaintTaken::kId, shelltest::ShellQuestionSource(nullptr),
                  [] { return static_cast<CFrameMgr*>(new CStartMenuWithPaintTaken); }),
        "question 9031, step 1, rule 1 (click of control 1015): shell menu item probe: the item "
        "menu_smenu\\btn_prog_06_08 at 422,404 was taken (step 2, methods \"1.1\")");
}

} // namespace
