#include "data/data_messages.h"
#include "data/globals.h"
#include "data/record_statements.h"
#include "tests/data/learner_fixture.h"

#include <cstdint>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

HWND Window(std::uint32_t value) { return reinterpret_cast<HWND>(std::uintptr_t(value)); }

// A first instance of the program in a process of its own, on the same program folder: it starts as the
// program does (opening the database when asked, the single-instance test, publishing its main window)
// and runs until it is told to end. It ends without withdrawing its window, as a crash would.
class FirstInstance {
public:
    FirstInstance(bool database, std::uint32_t window)
    {
        if (::pipe(m_toChild) != 0 || ::pipe(m_fromChild) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0)
            RunChild(database, window);
        char answer = 0;
        m_started = m_pid > 0 && ::read(m_fromChild[0], &answer, 1) == 1 && answer == 'y';
    }
    ~FirstInstance() { End(); }

    bool Started() const { return m_started; }

    void End()
    {
        if (m_pid <= 0)
            return;
        char go = 'x';
        (void)!::write(m_toChild[1], &go, 1);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        for (int fd : { m_toChild[0], m_toChild[1], m_fromChild[0], m_fromChild[1] })
            ::close(fd);
    }

private:
    [[noreturn]] void RunChild(bool database, std::uint32_t window)
    {
        if (database)
            Globals::OpenConnection();
        HWND other = nullptr;
        bool refused = IsAnotherInstanceRunning(other);
        StoreRunningWindow(Window(window));
        char answer = refused || (database && !g_pConnection) ? 'n' : 'y';
        (void)!::write(m_fromChild[1], &answer, 1);
        char go = 0;
        (void)!::read(m_toChild[0], &go, 1);
        ::_exit(0);
    }

    pid_t m_pid { -1 };
    int m_toChild[2] { -1, -1 };
    int m_fromChild[2] { -1, -1 };
    bool m_started { false };
};

class RunningInstance : public LearnerFolderTest { };

TEST_F(RunningInstance, ASecondStartIsRefusedWhileTheFirstRuns)
{
    const struct {
        const char* name;
        bool database;
        std::function<void()> tamper; // what happens to the running-window row meanwhile
        std::uint32_t found; // the first instance's window as the second start finds it
    } cases[] = {
        { "file mode", false, [] {}, 0x00012345 },
        { "database mode", true, [] {}, 0x00012345 },
        { "a row of another length is no window", true,
            [] { ExecuteSQL("update tb_rawdata set f_data = x'010203' where f_id = 0"); }, 0x00012345 },
        { "the row names the window first", true,
            [] { ExecuteSQL("update tb_rawdata set f_data = x'78563412' where f_id = 0"); }, 0x12345678 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_dir / "data.mdb");
        {
            FirstInstance first(c.database, 0x00012345);
            ASSERT_TRUE(first.Started());
            if (c.database)
                OpenDatabase();
            c.tamper();
            HWND running = nullptr;
            EXPECT_TRUE(IsAnotherInstanceRunning(running));
            EXPECT_EQ(running, Window(c.found));
            EXPECT_TRUE(IsAnotherInstanceRunning(running)); // still refused: the lock stays with the first
        }

        // The first instance is gone without withdrawing its window: the next start proceeds and replaces it.
        HWND running = Window(1);
        EXPECT_FALSE(IsAnotherInstanceRunning(running));
        EXPECT_EQ(running, nullptr);
        StoreRunningWindow(Window(0x00ABCDEF));
        if (c.database) {
            EXPECT_EQ(Rows(kSqlSelectRunningWindow), std::vector<std::string> { "0|efcdab00" });
        }
        EXPECT_EQ(LearnerFile(".instance.lock"), "11259375\n");
        ClearRunningWindow();
        if (c.database) {
            EXPECT_EQ(Rows(kSqlSelectRunningWindow), std::vector<std::string> {});
        }
        ReleaseInstanceLock();
        g_pConnection.reset();
    }
}

// A record database that takes no writes: publishing the window is told as the learner's file that cannot
// be written, once, and the engine's own text stays out of the message.
TEST_F(RunningInstance, ADatabaseThatTakesNoWritesIsToldByItsFileOnce)
{
    OpenDatabase();
    ASSERT_TRUE(ExecuteSQL("pragma query_only = 1"));
    HWND running = Window(1);
    EXPECT_FALSE(IsAnotherInstanceRunning(running));
    StoreRunningWindow(Window(0x00ABCDEF));
    CString told;
    told.Format(kUnwritableFilesMessage, (m_dir / "data.mdb").c_str());
    EXPECT_EQ(Messages(), std::vector<std::string> { told.str() });
    EXPECT_EQ(LearnerFile(".instance.lock"), "11259375\n");
}

// No lock can be made in a learner folder that is not there: the start goes on, and the learner is told
// that a second instance cannot be recognised.
TEST_F(RunningInstance, ALockThatCannotBeMadeIsToldAndBlocksNoStart)
{
    std::filesystem::remove_all(m_dir / "resource");
    HWND running = Window(1);
    EXPECT_FALSE(IsAnotherInstanceRunning(running));
    EXPECT_EQ(running, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string> { kInstanceLockMessage });
}

} // namespace
