// The trainer killed (SIGKILL) at moments spread over a scripted session of practice and exam, in file mode
// and in database mode. The session runs in a process of its own on one program folder and notes in a
// journal the phase it enters (start-up, practice, text answer, exam, hand-in, error-book clear), what it is
// about to do and what it did once the program had returned from it. Each kill aims at a phase: it waits
// until the session enters it, in its first or second round, and strikes at a random moment within the
// phase's average time seen so far. After each kill the program starts on what the kill left: every learner
// file holds whole lines of its format (the record database passes its integrity check, and a hand-in's rows
// are there together or not at all), no temporary file of a save is left, everything the journal says was
// done before the kill is there, and the error book and the exam history agree; the action the kill
// interrupted may be either way. The kills that landed in each phase are printed, and every phase must get
// some. STUDIO_KILL_COUNT sets the number of kills in each mode (96 when not set). An exam killed is handed
// in at the next start, once, with the answers stored before the kill.

#include "tests/app/studio_fixture.h"

#include "data/course_records.h"
#include "data/km.h"
#include "engine/step_timer.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_recordset.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace studiotest;

int KillCount()
{
    const char* count = std::getenv("STUDIO_KILL_COUNT");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 96;
}

// The phases of a round, in their order; the session's start-up comes once, before the first round.
constexpr const char* kPhases[] = { "start-up", "practice", "text", "exam", "hand-in", "clear" };
constexpr int kPhaseCount = int(std::size(kPhases));

std::int64_t Microseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The session's notes, one a line: "doing key=value" before an action, "did key=value" after it, and
// "phase name=time" (microseconds of the steady clock) when a phase begins.
class Journal {
public:
    explicit Journal(const std::string& path)
        : m_fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644))
    {
    }
    ~Journal() { ::close(m_fd); }
    void Phase(int phase) { Note("phase", kPhases[phase], std::to_string(Microseconds())); }
    void Note(const char* phase, const std::string& key, const std::string& value)
    {
        std::string line = std::string(phase) + " " + key + "=" + value + "\n";
        (void)!::write(m_fd, line.data(), line.size());
    }

private:
    int m_fd;
};

// What the journal allows the stored state to hold for each key: the value of the last action done, and
// that of an action begun after it, which the kill may have cut before or after it was stored. Before any
// action was done the value is whatever it was ("*").
std::map<std::string, std::set<std::string>> AllowedValues(const std::string& journal)
{
    std::map<std::string, std::set<std::string>> allowed;
    std::string lastPhase;
    std::istringstream lines(journal);
    std::string line;
    while (std::getline(lines, line)) {
        size_t space = line.find(' '), equals = line.find('=');
        if (space == std::string::npos || equals == std::string::npos)
            continue; // the line the kill cut
        std::string phase = line.substr(0, space);
        if (phase == "phase") {
            lastPhase = line.substr(space + 1, equals - space - 1);
            continue;
        }
        std::string key = line.substr(space + 1, equals - space - 1);
        std::string value = line.substr(equals + 1);
        if (phase == "did")
            allowed[key] = { value };
        else if (allowed.count(key))
            allowed[key].insert(value);
        else
            allowed[key] = { "*" };
    }
    // An exam the kill interrupted is handed in at the next start: its wrong questions may join the book.
    if (lastPhase == "exam" || lastPhase == "hand-in") {
        for (auto& [key, values] : allowed)
            if (key.starts_with("error"))
                values.insert("1");
    }
    return allowed;
}

// The lines each learner file may hold, whole.
const std::map<std::string, std::regex>& LineFormats()
{
    static const std::map<std::string, std::regex> formats {
        { ".tm.st", std::regex("<tmid:-?\\d+><status:-?\\d+>") },
        { ".favorite.dat", std::regex("<tmid:-?\\d+><status:-?\\d+>") },
        { ".error.dat", std::regex("<tmid:-?\\d+><status:-?\\d+>") },
        { ".video.st", std::regex("<filename:[^<>]*><startpos:-?\\d+><endpos:-?\\d+><status:-?\\d+>") },
        { ".test.st", std::regex("<id:-?\\d+><lastchange:-?\\d+><timeused:-?\\d+><score:-?\\d+>") },
        { "tm1001method.dat", std::regex("<kmid:-?\\d+><tmid:1001><fmindex:-?\\d+><method:-?\\d+>") },
    };
    return formats;
}

class KilledSession : public StudioTest {
protected:
    KilledSession()
    {
        WriteThreeStepQuestion(1001);
        g_clickInterval = 0;
        g_lastClickTime = 0;
        g_autoTurnNext = 0;
    }

    std::string JournalPath() const { return folder / "journal.txt"; }

    // One round of the learner's session: a practice question finished, a favourite mark changed, a text
    // question answered and left, a paper sat and handed in with one item left undone, the error book cleared.
    void PlayRound(CStudioDlg& dialog, Journal& journal)
    {
        journal.Phase(1);
        Click(dialog, "#btn_dyxx");
        Page(dialog).CallExternal("JSMoveTo", { "0" });
        host.Pump();
        FinishQuestion();
        journal.Note("did", "status1001", "1");
        std::string favourite = dialog.m_pCurTM && dialog.m_pCurTM->m_bFavorite ? "0" : "1";
        journal.Note("doing", "favourite1001", favourite);
        Click(dialog, "#btn_exerplay_fav");
        journal.Note("did", "favourite1001", favourite);
        journal.Phase(2);
        Click(dialog, "#btn_nexttm");
        Page(dialog).SetChecked("input[name='answer'][value='1']", true);
        Click(dialog, "#btn_exerplay_back");
        journal.Note("did", "status9001", "1");
        Click(dialog, "#btn_return");

        journal.Phase(3);
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        FinishQuestion();
        CTest* paper = dialog.m_pCurTest;
        journal.Phase(4);
        journal.Note("doing", "error9001", "1");
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_finish");
        journal.Note("did", "error9001", "1");
        journal.Note("did", "paper1", std::to_string(paper->m_tLastChange));
        Click(dialog, "#btn_return");
        Click(dialog, "#btn_return");

        Click(dialog, "#btn_myerror");
        Click(dialog, "#btn_clearerror");
        journal.Phase(5);
        journal.Note("doing", "error9001", "0");
        for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
            auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandle(top));
            if (panel && panel->IsWindowVisible() && panel->Shows(".clearerror.htm")) {
                Click(*panel, "#btn_ok");
                break;
            }
        }
        journal.Note("did", "error9001", "0");
        Click(dialog, "#btn_return");
    }

    // The session in a process of its own, killed within phase: at a random moment of its usual time, after
    // the session entered it for the time given. Answers the phase the kill landed in.
    int RunKilledSession(int phase, int entered, std::mt19937& random)
    {
        size_t journalStart = std::filesystem::exists(JournalPath()) ? std::filesystem::file_size(JournalPath()) : 0;
        pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            return -1;
        }
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            Journal journal(JournalPath());
            journal.Phase(0);
            // A session that goes wrong ends by itself, so that the kill finds it gone.
            Run([&](CStudioDlg& dialog) {
                for (int round = 0; round < 1000 && !HasFailure(); ++round)
                    PlayRound(dialog, journal);
            });
            ::_exit(1);
        }
        // The session is followed through its journal until it enters the phase, or ends.
        std::string beginning = "phase " + std::string(kPhases[phase]) + "=";
        for (int seen = 0; seen < entered;) {
            seen = 0;
            std::string lines = JournalSince(journalStart);
            for (size_t at = lines.find(beginning); at != std::string::npos; at = lines.find(beginning, at + 1))
                seen += at == 0 || lines[at - 1] == '\n';
            if (seen >= entered || ::waitpid(child, nullptr, WNOHANG) == child)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::uniform_int_distribution<std::int64_t> moment(0, PhaseTime(phase));
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the session ended by itself with " << WEXITSTATUS(status);
        return NotePhaseTimes(JournalSince(journalStart));
    }

    std::string JournalSince(size_t start) const
    {
        std::ifstream in(JournalPath(), std::ios::binary);
        in.seekg(std::streamoff(start));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Learns from a killed session's journal how long each phase it went through took, and answers the
    // phase it was in when killed.
    int NotePhaseTimes(const std::string& journal)
    {
        std::istringstream lines(journal);
        std::string line;
        int last = -1;
        std::int64_t lastStart = 0;
        while (std::getline(lines, line)) {
            if (!line.starts_with("phase ") || line.find('=') == std::string::npos)
                continue;
            std::string name = line.substr(6, line.find('=') - 6);
            auto phase = std::find(std::begin(kPhases), std::end(kPhases), name);
            std::int64_t start = std::atoll(line.c_str() + line.find('=') + 1);
            if (phase == std::end(kPhases) || start <= 0)
                continue; // the line the kill cut
            if (last >= 0) {
                m_phaseTotal[size_t(last)] += start - lastStart;
                ++m_phaseSeen[size_t(last)];
            }
            last = int(phase - std::begin(kPhases));
            lastStart = start;
        }
        return last;
    }

    // Every learner file that is there holds whole lines of its format.
    void ExpectWholeFiles()
    {
        for (const auto& [name, format] : LineFormats()) {
            std::string path = folder / ("resource/" + name);
            if (!std::filesystem::exists(path))
                continue;
            std::string text = folder.Read("resource/" + name);
            EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << name << ": " << text;
            std::istringstream lines(text);
            std::string line;
            while (std::getline(lines, line)) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                EXPECT_TRUE(std::regex_match(line, format)) << name << ": " << line;
            }
        }
    }

    // The record database passes its integrity check. A kill before the first start made it leaves none,
    // with nothing stored yet; once made, it stays.
    void ExpectWholeDatabase()
    {
        if (!std::filesystem::exists(folder / "data.mdb")) {
            EXPECT_FALSE(m_databaseMade) << "the record database an earlier start made is gone";
            return;
        }
        m_databaseMade = true;
        DbConnection db;
        db.Open(folder / "data.mdb", false);
        auto check = db.OpenRecordset("PRAGMA integrity_check");
        check->MoveFirst();
        ASSERT_FALSE(check->IsEOF());
        EXPECT_EQ(check->GetCollect(check->GetFieldName(0)).AsText().str(), "ok");
        // A hand-in's attempt, result and wrong questions are there together or not at all. A kill while the
        // first start made the tables may have left some of them to the next start.
        auto count = [&db](const char* query) {
            auto rows = db.OpenRecordset(query);
            rows->MoveFirst();
            return rows->GetCollect(rows->GetFieldName(0)).AsInt32();
        };
        if (count("select count(*) from sqlite_master where name in ('tb_op_test', 'tb_st_test', 'tb_testerror')") < 3)
            return;
        EXPECT_EQ(count("select count(*) from tb_op_test"), count("select count(*) from tb_st_test"));
        EXPECT_EQ(count("select count(*) from tb_testerror where f_lastchange not in "
                        "(select f_lastchange from tb_st_test)"),
            0);
    }

    // The program starts on what the kill left; what the journal says was done is in what it loaded.
    void ExpectNothingDoneLost(bool database)
    {
        std::map<std::string, std::set<std::string>> allowed = AllowedValues(folder.Read("journal.txt"));
        auto expectOneOf = [&](const std::string& key, const std::string& value) {
            auto it = allowed.find(key);
            if (it == allowed.end() || it->second.count("*"))
                return;
            EXPECT_TRUE(it->second.count(value)) << key << " is " << value;
        };
        // What this start holds is where the next session begins: an exam handed in by the start itself
        // may have put its wrong questions into the book, which no session's journal says.
        std::string held;
        Run([&](CStudioDlg& dialog) {
            for (const CTM* record : g_tmList) {
                if (record->m_nId == 1001 || record->m_nId == 9001) {
                    std::string id = std::to_string(record->m_nId);
                    expectOneOf("status" + id, std::to_string(record->m_status));
                    expectOneOf("error" + id, std::to_string(record->m_bError));
                    auto tracked = allowed.find("error" + id);
                    if (tracked != allowed.end() && !tracked->second.count("*"))
                        held += "did error" + id + "=" + std::to_string(record->m_bError) + "\n";
                }
                if (record->m_nId == 1001)
                    expectOneOf("favourite1001", std::to_string(record->m_bFavorite));
            }
            const CTest& paper = *dialog.m_pCurKM->m_tests.front();
            // The book and the newest attempt agree: a question the book does not hold is no wrong question
            // of the newest attempt, whether the kill cut a hand-in or a clear.
            if (database && !paper.m_records.empty()) {
                for (const CTM* record : g_tmList) {
                    if (record->m_nId == 9001 && !record->m_bError) {
                        EXPECT_EQ(paper.m_records.back()->m_nErrorCount, 0);
                    }
                }
            }
            if (allowed.count("paper1")) {
                std::int64_t done = std::stoll(*allowed["paper1"].begin());
                EXPECT_GE(paper.m_tLastChange, done);
                EXPECT_GE(paper.m_nScore, 0);
            }
        });
        if (!HasFailure())
            folder.Write("journal.txt", folder.Read("journal.txt") + "\n" + held);
        // The start removed what saves cut in the middle left.
        for (const std::string& place : { folder.path(), folder / "resource" }) {
            for (const auto& entry : std::filesystem::directory_iterator(place))
                EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }

    void KillAndRestart(bool database)
    {
        WriteCourse(kCatalogue, database ? "[Settings]\r\nUseDB=1\r\n" : "[Settings]\r\nUseDB=0\r\n");
        std::mt19937 random(database ? 35u : 53u);
        std::uniform_int_distribution<int> round(1, 2);
        std::array<int, kPhaseCount> landed {};
        int kills = KillCount();
        auto started = std::chrono::steady_clock::now();
        for (int kill = 0; kill < kills && !HasFatalFailure(); ++kill) {
            int aim = kill % kPhaseCount;
            int entered = aim == 0 ? 1 : round(random);
            SCOPED_TRACE(
                "kill " + std::to_string(kill + 1) + " in " + kPhases[aim] + " of round " + std::to_string(entered));
            int phase = RunKilledSession(aim, entered, random);
            if (phase >= 0)
                ++landed[size_t(phase)];
            ExpectWholeFiles();
            if (database)
                ExpectWholeDatabase();
            ExpectNothingDoneLost(database);
            if (HasFailure()) {
                std::string journal = folder.Read("journal.txt");
                ADD_FAILURE() << "the session's journal ends with:\n"
                              << journal.substr(journal.size() - std::min<size_t>(journal.size(), 400));
                break;
            }
        }
        std::string report;
        for (int phase = 0; phase < kPhaseCount; ++phase)
            report += std::string(phase ? ", " : "") + kPhases[phase] + " " + std::to_string(landed[size_t(phase)]);
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
        std::printf("%d kills in %lld s, landed in %s\n", kills, (long long)seconds.count(), report.c_str());
        if (!HasFailure() && kills >= 4 * kPhaseCount) {
            for (int phase = 0; phase < kPhaseCount; ++phase)
                EXPECT_GT(landed[size_t(phase)], 0) << "no kill landed in " << kPhases[phase] << ": " << report;
        }
    }

    // ---- An exam killed

    // One exam: paper 1 sat, its operation item finished, its choice item answered (right in every other
    // round) and left, the paper handed in. The journal's "attempt" is the score the paper would have were
    // it handed in now, "none" once it is handed in; "handins" counts the hand-ins done.
    void PlayExamRound(CStudioDlg& dialog, Journal& journal, int round, int& handIns)
    {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        journal.Note("doing", "attempt", "0");
        LogIn(dialog);
        journal.Note("did", "attempt", "0");
        journal.Note("doing", "attempt", "50");
        FinishQuestion();
        journal.Note("did", "attempt", "50");
        Click(*dialog.m_pExamPanel, "img#btn_nexttm");
        bool right = round % 2 == 0;
        Page(dialog).SetChecked(right ? "input[name='answer'][value='1']" : "input[name='answer'][value='2']", true);
        std::string score = right ? "100" : "50";
        journal.Note("doing", "attempt", score);
        Click(dialog, "#btn_prevtm");
        journal.Note("did", "attempt", score);
        journal.Note("doing", "attempt", "none");
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_finish");
        journal.Note("did", "attempt", "none");
        journal.Note("did", "handins", std::to_string(++handIns));
        Click(dialog, "#btn_return");
        Click(dialog, "#btn_return");
    }

    // The exam session in a process of its own, killed after delay; its journal begins anew, with no
    // attempt stored (the start before it handed in what there was).
    void RunKilledExamSession(std::chrono::milliseconds delay)
    {
        std::filesystem::remove(JournalPath());
        Journal(JournalPath()).Note("did", "attempt", "none");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            Journal journal(JournalPath());
            int handIns = 0;
            Run([&](CStudioDlg& dialog) {
                for (int round = 0; round < 1000 && !HasFailure(); ++round)
                    PlayExamRound(dialog, journal, round, handIns);
            });
            ::_exit(1);
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the session ended by itself with " << WEXITSTATUS(status);
    }

    // The hand-ins of paper 1 the record database holds.
    size_t HandInRows() const
    {
        if (!std::filesystem::exists(folder / "data.mdb"))
            return 0;
        DbConnection db;
        db.Open(folder / "data.mdb", false);
        auto rows = db.OpenRecordset("select count(*) as n from tb_op_test where f_id = 1");
        rows->MoveFirst();
        return size_t(rows->GetCollect("n").AsInt32());
    }

    // The start after the kill hands in the attempt the kill interrupted, once, with the score of what was
    // stored of it, and tells the learner; it stores none. handIns: the hand-ins the database held before
    // the session.
    void ExpectInterruptedExamHandedInOnce(bool database, size_t& handIns)
    {
        std::string journal = folder.Read("journal.txt");
        std::map<std::string, std::set<std::string>> allowed = AllowedValues(journal);
        // A hand-in the kill cut lands either before the kill or at the start after it, never in both.
        bool handInCut = journal.rfind("doing attempt=none") != std::string::npos
            && journal.rfind("doing attempt=none") > journal.rfind("did attempt=");
        size_t done = allowed.count("handins") ? std::stoul(*allowed["handins"].begin()) : 0;

        size_t boxes = host.MessageBoxes().size();
        Run();
        std::vector<std::string> told;
        for (size_t i = boxes; i < host.MessageBoxes().size(); ++i) {
            std::string text = host.MessageBoxes()[i].text.str();
            if (text.starts_with("上次考试意外中断"))
                told.push_back(text);
        }
        ASSERT_LE(told.size(), 1u);
        std::string outcome = "none";
        if (!told.empty()) {
            std::smatch score;
            ASSERT_TRUE(std::regex_search(told[0], score, std::regex("得分：(\\d+) 分"))) << told[0];
            outcome = score[1];
        }
        EXPECT_TRUE(allowed["attempt"].count(outcome)) << "handed in at the start: " << outcome;
        m_examsHandedInAtStart += told.size();
        if (database) {
            size_t now = HandInRows();
            EXPECT_EQ(now, handIns + done + (handInCut ? 1 : told.size()));
            handIns = now;
            DbConnection db;
            db.Open(folder / "data.mdb", false);
            auto rows = db.OpenRecordset("select count(*) as n from tb_st_examattempt");
            rows->MoveFirst();
            EXPECT_EQ(rows->GetCollect("n").AsInt32(), 0) << "the attempt stayed after its hand-in";
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder / "resource/.exam.st"))
                << "the attempt stayed after its hand-in";
        }
    }

    void KillExamsAndRestart(bool database)
    {
        WriteCourse(kCatalogue, database ? "[Settings]\r\nUseDB=1\r\n" : "[Settings]\r\nUseDB=0\r\n");
        // The moments reach from the start of the program to a few exams into the session.
        std::mt19937 random(database ? 71u : 17u);
        // A slower build (the sanitizers') reaches the exams later: while ten kills in a row found none, the
        // moments reach twice as far.
        int latest = kExamMomentsTo;
        int kills = KillCount();
        size_t handIns = 0;
        for (int kill = 0; kill < kills && !HasFatalFailure(); ++kill) {
            if (kill > 0 && kill % 10 == 0 && m_examsHandedInAtStart == 0 && latest < 16 * kExamMomentsTo)
                latest *= 2;
            int delay = std::uniform_int_distribution<int>(kExamMomentsFrom, latest)(random);
            SCOPED_TRACE("kill " + std::to_string(kill + 1) + " after " + std::to_string(delay) + " ms");
            RunKilledExamSession(std::chrono::milliseconds(delay));
            ExpectWholeFiles();
            if (database)
                ExpectWholeDatabase();
            ExpectInterruptedExamHandedInOnce(database, handIns);
            if (HasFailure()) {
                std::string journal = folder.Read("journal.txt");
                ADD_FAILURE() << "the session's journal ends with:\n"
                              << journal.substr(journal.size() - std::min<size_t>(journal.size(), 400));
                break;
            }
        }
        // The moments reach into the exams: some of the kills interrupt one.
        if (kills >= 20) {
            EXPECT_GT(m_examsHandedInAtStart, 0u);
        }
    }
    static constexpr int kExamMomentsFrom = 0;
    static constexpr int kExamMomentsTo = 400;

    // The time a phase takes on average, in microseconds; a short guess until a session went through it.
    std::int64_t PhaseTime(int phase) const
    {
        if (m_phaseSeen[size_t(phase)] == 0)
            return phase == 0 ? 50000 : 5000;
        return m_phaseTotal[size_t(phase)] / m_phaseSeen[size_t(phase)];
    }

    std::array<std::int64_t, kPhaseCount> m_phaseTotal {};
    std::array<std::int64_t, kPhaseCount> m_phaseSeen {};
    bool m_databaseMade { false };
    size_t m_examsHandedInAtStart { 0 };
};

// Question 1001 restarts the computer: the Restart button of its second step records the learner's last
// method (its line in the question's method log) and starts the step timer, which passes the restart's
// screens one a second up to the last. The session clicks it, notes the click in its journal and waits
// there, the timer's screens not yet passed; the kill finds it so.
class KilledWhileTheLastScreensPass : public KilledSession {
protected:
    static constexpr POINT kRestart { 470 + 16, 214 + 16 };

    // Question 1001, the list's first, opened from the unit study at its step with the Restart button.
    void OpenAtItsRestartStep(CStudioDlg& dialog)
    {
        host.Advance(CSplashWnd::kShowTime); // a click while the splash stands only takes it away
        Click(dialog, "#btn_dyxx");
        Page(dialog).CallExternal("JSMoveTo", { "0" });
        host.Pump();
        ASSERT_NE(g_pCurQuestion, nullptr);
        g_pCurQuestion->GotoStep(2);
        host.Pump();
    }

    // The session in a process of its own, killed once it has clicked Restart.
    void ClickRestartAndDie()
    {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            Journal journal(JournalPath());
            Run([&](CStudioDlg& dialog) {
                ASSERT_NO_FATAL_FAILURE(OpenAtItsRestartStep(dialog));
                ClickStep(kRestart);
                ASSERT_TRUE(StepTimerRunning());
                ASSERT_EQ(g_pCurQuestion->m_nCurStep, 2);
                journal.Note("did", "restart", "clicked");
                // The screens would pass on the program's clock, which stands still here.
                std::this_thread::sleep_for(std::chrono::minutes(5));
            });
            ::_exit(1);
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (folder.Read("journal.txt").find("did restart=clicked") == std::string::npos
            && std::chrono::steady_clock::now() < deadline && ::waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the session ended by itself with " << WEXITSTATUS(status);
        ASSERT_NE(folder.Read("journal.txt").find("did restart=clicked"), std::string::npos);
    }

    int SessionRows() const
    {
        DbConnection db;
        db.Open(folder / "data.mdb", false);
        auto rows = db.OpenRecordset("select count(*) as n from tb_op_login where f_end >= f_start");
        rows->MoveFirst();
        return rows->GetCollect("n").AsInt32();
    }
};

TEST_F(KilledWhileTheLastScreensPass, TheQuestionIsKeptFinishedAndTheSessionCounted)
{
    for (bool database : { false, true }) {
        SCOPED_TRACE(database ? "database mode" : "file mode");
        WriteCourse(kCatalogue, database ? "[Settings]\r\nUseDB=1\r\n" : "[Settings]\r\nUseDB=0\r\n");
        WriteRestartQuestion(1001);
        std::filesystem::remove(folder / "resource/.tm.st");
        std::filesystem::remove(folder / "resource/tm1001method.dat");
        std::filesystem::remove(folder / "data.mdb");
        std::filesystem::remove(JournalPath());
        ClickRestartAndDie();
        // The method of the last click is in the question's log, its line whole.
        EXPECT_TRUE(std::regex_match(
            folder.Read("resource/tm1001method.dat"), std::regex("<kmid:\\d+><tmid:1001><fmindex:2><method:1>\r\n")))
            << folder.Read("resource/tm1001method.dat");
        // The killed session left its row, open from its start.
        if (database) {
            EXPECT_EQ(SessionRows(), 1);
            // Sessions are named by the second they start in: the next one takes a name of its own.
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        }
        int status = -1;
        Run([&](CStudioDlg&) {
            for (const CTM* record : g_tmList)
                if (record->m_nId == 1001)
                    status = record->m_status;
        });
        EXPECT_EQ(status, 1);
        // The session that ended closed its own row; the killed one's stays.
        if (database) {
            EXPECT_EQ(SessionRows(), 2);
        }
    }
}

// Restart in question 1001's dialog is the learner's last action: the question is stored finished at once,
// while its last screens pass by themselves. Cancel, clicked before the next screen came, takes it back.
TEST_F(KilledWhileTheLastScreensPass, AQuestionIsStoredFinishedAsItsLastScreensBeginToPassAndCancelTakesItBack)
{
    WriteCourse();
    WriteRestartQuestion(1001);
    constexpr POINT kCancel { 488 + 16, 304 + 16 };
    auto stored = [this](int status) {
        return folder.Read("resource/.tm.st").find("<tmid:1001><status:" + std::to_string(status) + ">\r\n")
            != std::string::npos;
    };
    Run([&](CStudioDlg& dialog) {
        g_autoTurnNext = 0; // the finished question stays on the screen
        ASSERT_NO_FATAL_FAILURE(OpenAtItsRestartStep(dialog));
        ClickStep(kRestart);
        EXPECT_EQ(g_pCurQuestion->m_nCurStep, 2);
        EXPECT_TRUE(stored(1));
        ClickStep(kCancel);
        EXPECT_EQ(g_pCurQuestion->m_nCurStep, 1);
        EXPECT_TRUE(stored(0));
        EXPECT_EQ(dialog.m_pCurTM->m_nPracticeCount, 0);
        host.Advance(3000);
        EXPECT_EQ(g_pCurQuestion->m_nCurStep, 1);
        // Restart again, and the screens pass to the end: one practice pass.
        g_pCurQuestion->GotoStep(2);
        host.Pump();
        ClickStep(kRestart);
        EXPECT_TRUE(stored(1));
        host.Advance(1000);
        ASSERT_NE(g_pCurQuestion, nullptr);
        EXPECT_EQ(g_pCurQuestion->m_nCurStep, 3);
        EXPECT_TRUE(stored(1));
        EXPECT_EQ(dialog.m_pCurTM->m_nPracticeCount, 1);
    });
    EXPECT_TRUE(shownMain);
}

TEST_F(KilledSession, InFileModeEveryFileIsWholeAndNothingDoneBeforeTheKillIsLost) { KillAndRestart(false); }

TEST_F(KilledSession, InDatabaseModeTheDatabaseIsWholeAndNothingDoneBeforeTheKillIsLost) { KillAndRestart(true); }

TEST_F(KilledSession, InFileModeAnExamKilledIsHandedInOnceWithWhatWasStored) { KillExamsAndRestart(false); }

TEST_F(KilledSession, InDatabaseModeAnExamKilledIsHandedInOnceWithWhatWasStored) { KillExamsAndRestart(true); }

} // namespace
