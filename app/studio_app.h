#pragma once
// CStudioApp: the program's spine. Start-up makes the session, takes the program folder, loads the course
// catalogue, takes learner data over from an older installation, opens the record database when the
// settings ask for it, refuses to start beside a running instance (which is brought to the front), and
// runs the main window modally; InitInstance always answers FALSE, so exit follows at once. Exit saves
// the learner's state, records the session, closes the database and frees the catalogue. Every message
// the program's loops take passes its PreTranslateMessage first.

#include "platform/base/cstring.h"
#include "platform/wnd/cwinapp.h"
#include "ui/main/main_window_host.h"

#include <cstdint>
#include <functional>
#include <string>

class CStudioApp : public CWinApp, public MainWindowHost {
public:
    // Writes the first line of the session log.
    CStudioApp();
    ~CStudioApp() override;

    // The running application, if it is a CStudioApp.
    static CStudioApp* Get();

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // A box of the program comes above everything: the splash, which would cover it, goes first.
    int DoMessageBox(const char* text, UINT type, UINT helpId) override;

    void TakeOverOlderInstallation();
    // TRUE when another instance runs on this program folder; its main window has been brought to the
    // front when the desktop can name it.
    BOOL isRunning();
    // Publishes the main window as the running instance's, and withdraws it.
    void SaveRunningWindow() override;
    void ClearRunningWindow() override;
    void ShowSplashScreen() override;
    void FirstPageShown() override;
    // The desktop session ends, or the program is told to stop: the main window hands an exam in and
    // closes, and the exit saves everything. Before the main window runs, start-up ends at its first loop.
    void EndSession();

    // The program folder: m_programFolder when set, else the folder of the environment variable
    // STUDIO_HOME when set, else the user's program folder made and refreshed from the course the
    // executable came with (program_folder.h); the executable's folder when it came with none. Absolute,
    // without a trailing separator; empty when the user has no home for it. problem, when given, is set to
    // why the user's program folder could not be found, made or brought up to date, as the learner is told it.
    CString ProgramFolder(std::string* problem = nullptr) const;

    // The exit code of a start that was refused (its message told why): the program did not run.
    static constexpr int kStartRefusedExitCode = 1;

    CString m_sessionId; // "mv20150428-090503": names the session log and fills the rows' f_sessionid
    CString m_userId; // "default"
    std::int64_t m_startTime { 0 }; // seconds since 1970
    std::int64_t m_endTime { 0 };
    HWND m_hRunningWnd { nullptr }; // the running instance's main window as it published it

    // Given on the command line ("--program-folder DIR"); empty: see ProgramFolder.
    CString m_programFolder;
    // The course the program folder was made from, whose settings replace a damaged settings file; empty:
    // the course the executable came with (program_folder.h).
    CString m_courseFolder;
    // How the desktop names a top-level window to other processes (an X window), and brings a window so
    // named to the front when it still exists and its title holds a text. The desktop program sets them;
    // without them the window layer's own handle is published, and nothing of another process is raised.
    std::function<std::uint32_t(HWND)> m_desktopWindowId;
    std::function<bool(std::uint32_t, const char* titlePart)> m_raiseDesktopWindow;

private:
    // Ends the start as refused: FALSE, and the exit answers kStartRefusedExitCode.
    BOOL Refused();
    // Writes the session's row, as started now.
    static void OnSessionRowTimer(HWND, UINT, UINT_PTR id, DWORD);
    static constexpr UINT kSessionRowDelay = 500; // ms after the home page is seen

    bool m_startRefused { false };
    UINT_PTR m_sessionRowTimer { 0 };
};
