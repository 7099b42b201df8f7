/*
 * Settles by a file lock whether this process is the first instance, and passes the first one's
 * main window to a later start. Only when the lock is refused is a window looked up, in the
 * database row first and then in the lock file's text. The window is written to the file only
 * while g_lockFile is held, so IsAnotherInstanceRunning has to run before StoreRunningWindow.
 */
#include "data/running_instance.h"

#include "data/data_messages.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/db/db_error.h"
#include "state/globals.h"
#include "state/session_log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int g_lockFile = -1;

std::string LockPath() { return ResolvePath(ResourcePath(".instance.lock").view()); }

std::uint32_t HandleValue(HWND wnd) { return std::uint32_t(reinterpret_cast<std::uintptr_t>(wnd)); }
HWND HandleOf(std::uint32_t value) { return reinterpret_cast<HWND>(std::uintptr_t(value)); }

// False only when another process holds the lock.
bool TakeLock()
{
    // flock counts each open of the file separately, so a second try would be refused by this
    // process's own lock.
    if (g_lockFile >= 0)
        return true;
    // Opened without O_TRUNC, as the text may be the running instance's window. O_CLOEXEC keeps a
    // program started from here from inheriting the descriptor and holding the lock on.
    int fd = ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        ShowDataMessage(kInstanceLockMessage);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    g_lockFile = fd;
    return true;
}

void WriteLockedWindow(HWND wnd)
{
    if (g_lockFile < 0)
        return;
    std::string text = wnd ? std::to_string(HandleValue(wnd)) + "\n" : std::string();
    // Emptied first, so that a shorter number leaves no old digits: 99 over 12345 would read as
    // 99, a line end and 45.
    if (::ftruncate(g_lockFile, 0) == 0 && !text.empty())
        (void)!::pwrite(g_lockFile, text.data(), text.size(), 0);
}

// Row 0 of tb_rawdata counts only when it holds exactly 4 bytes.
HWND WindowOfRow()
{
    HWND wnd = nullptr;
    WalkRecords(*g_pConnection, kSqlSelectRunningWindow, [&wnd](const DbRecordset& row) {
        DbValue data = row.GetCollect("f_data");
        const DbValue::Bytes& bytes = data.AsBytes();
        // Lowest byte first: 34 12 00 00 (hex) gives 0x1234.
        if (bytes.size() == 4)
            wnd = HandleOf(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
                | std::uint32_t(bytes[3]) << 24);
    });
    return wnd;
}

HWND WindowOfLockFile()
{
    std::optional<std::string> text = ReadWholeFile(LockPath());
    // An emptied file converts to 0, which is the null window.
    return text ? HandleOf(std::uint32_t(std::strtoul(text->c_str(), nullptr, 10))) : nullptr;
}

} // namespace

bool IsAnotherInstanceRunning(HWND& runningWnd)
{
    runningWnd = nullptr;
    if (TakeLock())
        return false;
    if (InDatabaseMode())
        runningWnd = WindowOfRow();
    // Reached in file mode, and when the row is absent or holds zero.
    if (!runningWnd)
        runningWnd = WindowOfLockFile();
    return true;
}

void StoreRunningWindow(HWND mainWnd)
{
    // The old row goes and the new one comes in one transaction: a second start meanwhile never finds
    // neither, and the start waits for the disk once, not twice.
    RecordTransaction replacing;
    ClearRunningWindow();
    // Comes after the clear, which empties the file too.
    WriteLockedWindow(mainWnd);
    if (!InDatabaseMode())
        return;
    std::uint32_t value = HandleValue(mainWnd);
    DbValue::Bytes bytes { std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
        std::uint8_t(value >> 24) };
    try {
        g_pConnection->Execute(kSqlInsertRunningWindow, { bytes });
    } catch (const DbError& error) {
        WriteLog(error.ErrorMessage());
        TellUnwritableFile(g_pConnection->Path());
    }
}

void ClearRunningWindow()
{
    WriteLockedWindow(nullptr);
    ExecuteSQL(kSqlDeleteRunningWindow);
}

void ReleaseInstanceLock()
{
    if (g_lockFile >= 0)
        ::close(g_lockFile);
    // With -1 here, later window writes do nothing and TakeLock can lock anew.
    g_lockFile = -1;
}
