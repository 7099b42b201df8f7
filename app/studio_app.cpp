#include "app/studio_app.h"

#include "app/folder_write_check.h"
#include "app/program_folder.h"
#include "app/splash_wnd.h"
#include "data/catalogue.h"
#include "data/data_messages.h"
#include "data/globals.h"
#include "data/learner_store.h"
#include "data/older_installation.h"
#include "data/record_database.h"
#include "data/running_instance.h"
#include "engine/demo_replay.h"
#include "engine/frame_mgr.h"
#include "platform/base/files.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "platform/base/start_phases.h"
#include "platform/gfx/font_config.h"
#include "platform/wnd/host.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/studio_dlg.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The file name of the running executable.
std::string ExecutableName()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.filename().string();
}

CString Absolute(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec);
    if (ec)
        path = folder;
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return CString(text);
}

void ShowMessage(const char* text) { AfxMessageBox(text); }
bool AskQuestion(const char* text) { return AfxMessageBox(text, MB_OKCANCEL | MB_ICONWARNING) == IDOK; }

// A message that ends the start: shown, and printed for whoever started the program from a terminal or a
// script, where a box may not be seen.
void RefuseStart(const char* text)
{
    std::string line(text);
    std::erase(line, '\r');
    std::fprintf(stderr, "studio: %s\n", line.c_str());
    std::fflush(stderr);
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

constexpr const char kRepairOwnFolder[]
    = "请重新安装本程序：程序文件夹从安装的课程补齐后仍不完整，安装的课程也缺少这些部分。";
constexpr const char kNoUserFolder[]
    = "找不到用户的数据文件夹：没有设置HOME和XDG_DATA_HOME，系统的用户信息中也没有这个用户的主文件夹";
constexpr const char kRepairNoUserFolder[]
    = "请把HOME设置为用户自己的文件夹，或者用 --program-folder 指定程序文件夹启动本程序。";
constexpr const char kRepairUnmadeFolder[]
    = "请排除这个问题后再启动本程序，或者用 --program-folder 指定另一个程序文件夹启动本程序。";
constexpr const char kRepairGivenFolder[]
    = "请把完整的课程复制到这个文件夹；或者不指定程序文件夹（--program-folder、STUDIO_HOME）启动本程序，"
      "使用从安装的课程生成的程序文件夹。";

// The one message of a program folder the trainer cannot start on: what is wrong with it, and how to
// repair it. ownFolder: the user's program folder, already completed from the installed course.
void TellFolderUnusable(const CString& folder, const std::string& problem, bool ownFolder)
{
    CString text;
    text.Format("程序文件夹“%s”%s，程序无法启动。\r\n%s", folder.GetString(), problem.c_str(),
        ownFolder ? kRepairOwnFolder : kRepairGivenFolder);
    RefuseStart(text);
}

// The user's program folder could not be made, or completed, from the installed course: the learner is told
// why (a file where a folder should be, no room, no permission), not that the course lacks something.
void TellFolderNotMade(const CString& folder, const std::string& problem)
{
    CString text;
    text.Format("程序文件夹“%s”无法从安装的课程建立：%s，程序无法启动。\r\n%s", folder.GetString(), problem.c_str(),
        kRepairUnmadeFolder);
    RefuseStart(text);
}

// The settings file of the course the program folder was made from; "" when there is no course.
std::string CourseSettingsFile(const CString& given)
{
    std::string course = given.IsEmpty() ? CourseFolder(ExecutableFolder()) : given.str();
    return course.empty() ? std::string() : course + "/cfg.ini";
}

// Whether the folder takes files; when it does not, the learner is told what and where, once.
bool TellIfUnwritable(const char* what, const CString& folder)
{
    std::string path = ResolvePath(folder.view());
    FolderWrite result = CheckFolderWrite(path);
    if (result == FolderWrite::Writable)
        return false;
    RefuseStart(FolderWriteMessage(what, path, result).c_str());
    return true;
}

std::string Listed(const std::vector<std::string>& parts)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? "和" : "、") + parts[i];
    return text;
}

} // namespace

// Message boxes without a title of their own bear the product's name, as the main window's title does.
CStudioApp::CStudioApp()
    : CWinApp(g_productTitle.GetString())
    , m_userId("default")
{
    // The session's log is named only once start-up knows the program folder and the session; the line
    // waits until then and opens the log.
    StartLog("CStudioApp::CStudioApp exited ok!");
    SetMainWindowHost(this);
}

CStudioApp::~CStudioApp()
{
    if (GetMainWindowHost() == this)
        SetMainWindowHost(nullptr);
}

CStudioApp* CStudioApp::Get() { return dynamic_cast<CStudioApp*>(AfxGetApp()); }

CString CStudioApp::ProgramFolder(std::string* problem) const
{
    if (!m_programFolder.IsEmpty())
        return Absolute(m_programFolder.str());
    const char* home = std::getenv("STUDIO_HOME");
    if (home && *home)
        return Absolute(home);
    std::string executable = ExecutableFolder();
    std::string course = CourseFolder(executable);
    // Without a course (a test program) the executable's folder is the program folder, as given.
    if (course.empty())
        return Absolute(executable);
    std::string folder = UserProgramFolder();
    if (folder.empty()) {
        if (problem)
            *problem = kNoUserFolder;
        return {};
    }
    std::string error;
    if (!RefreshFromCourse(course, folder, ExecutableName(), error)) {
        std::fprintf(stderr, "studio: the program folder cannot be brought up to date: %s\n", error.c_str());
        if (problem)
            *problem = error;
    }
    return Absolute(folder);
}

BOOL CStudioApp::InitInstance()
{
    m_startTime = CurrentTime();
    m_sessionId = MakeSessionId(m_startTime);
    g_sessionId = m_sessionId;
    g_sessionStart = m_startTime;
    // The platform's common controls, OLE, sockets and control containment need no start here, and
    // there is no registry.
    WriteLog("InitCommonControlsEx(&InitCtrls)!");
    CWinApp::InitInstance();
    WriteLog("CWinApp::InitInstance()!");
    WriteLog("AfxOleInit();!");
    WriteLog("AfxEnableControlContainer()!");
    WriteLog("SetRegistryKey(_T(morvath));");
    WriteLog("GetModuleFileName(NULL,szExePath,MAX_PATH);");
    std::string folderProblem;
    g_appPath = ProgramFolder(&folderProblem);
    MarkStartPhase("folder-made");
    bool ownFolder = m_programFolder.IsEmpty() && !(std::getenv("STUDIO_HOME") && *std::getenv("STUDIO_HOME"));
    if (g_appPath.IsEmpty()) {
        RefuseStart((folderProblem + "，程序无法启动。\r\n" + kRepairNoUserFolder).c_str());
        return Refused();
    }
    // A folder that takes no files ends the start before anything is written or shown: every page is a
    // file written into the learner folder, and nothing the learner did could be kept.
    if (FolderExists(g_appPath.view()) && TellIfUnwritable("程序文件夹", g_appPath))
        return Refused();
    std::vector<std::string> missing = MissingProgramParts(g_appPath.str());
    if (!missing.empty() && !folderProblem.empty()) {
        TellFolderNotMade(g_appPath, folderProblem);
        return Refused();
    }
    if (!missing.empty()) {
        TellFolderUnusable(g_appPath, "不完整：缺少" + Listed(missing), ownFolder);
        return Refused();
    }
    if (TellIfUnwritable("学习记录文件夹", g_appPath + "\\resource"))
        return Refused();
    MarkStartPhase("folder-checked");
    // Saves that an earlier run was killed in the middle of leave their temporary files behind.
    RemoveStaleTemporaryFiles(g_appPath.view());
    RemoveStaleTemporaryFiles((g_appPath + "\\resource").view());
    BindSessionLog(m_sessionId);
    // A missing Chinese font would leave every text empty: the fallback chosen is noted.
    if (!FontNote().empty())
        WriteLog(FontNote().c_str());
    SetDataMessageHandler(&ShowMessage);
    SetDataQuestionHandler(&AskQuestion);
    // Before anything reads the settings: a damaged file is kept aside and told of here, once.
    TellSettingsFileCheck(CheckSettingsFile(CourseSettingsFile(m_courseFolder)));
    MarkStartPhase("settings-checked");

    g_noLocalVideo = FolderExists((g_appPath + "\\dat\\video").view()) ? 0 : 1;
    Globals::LoadKMFromXML();
    if (g_kmList.empty()) {
        TellFolderUnusable(g_appPath, "的课程目录“db\\main.dll”无法读取", ownFolder);
        return Refused();
    }
    MarkStartPhase("catalogue-loaded");
    TakeOverOlderInstallation();
    if (UseDatabase())
        Globals::OpenConnection();
    MarkStartPhase("database-open");
    WriteLog("Globals::OpenConnection()!");
    if (isRunning()) {
        Globals::CloseConnection();
        return FALSE;
    }
    WriteLog("isRunning()!");
    CSplashWnd::EnableSplashScreen(TRUE);
    WriteLog("CSplashWnd::EnableSplashScreen(TRUE)!");
    InitializeCriticalSection(&g_csPractice);
    InitializeCriticalSection(&g_csExam);

    {
        CStudioDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
    }
    m_pMainWnd = nullptr;
    return FALSE;
}

int CStudioApp::ExitInstance()
{
    // A splash whose time was not up when the window closed goes with it.
    if (CSplashWnd* splash = CSplashWnd::Instance())
        splash->DestroyWindow();
    DeleteCriticalSection(&g_csPractice);
    DeleteCriticalSection(&g_csExam);
    // Each part of the learner's state is saved only when it was loaded: a run that ended before the
    // main window loaded it (a second instance) or that had no catalogue leaves the stored state alone.
    SaveLearnerState();
    // A replay still running would post to a question and windows about to go.
    EndDemoReplays();
    delete g_pCurQuestion;
    g_pCurQuestion = nullptr;
    if (m_sessionRowTimer)
        ::KillTimer(nullptr, std::exchange(m_sessionRowTimer, 0));
    m_endTime = CurrentTime();
    RecordSession(m_sessionId, m_startTime, m_endTime);
    Globals::CloseConnection();
    FreeCourseRecords();
    ForgetLearnerState();
    ReleaseInstanceLock();
    SetDataMessageHandler(nullptr);
    SetDataQuestionHandler(nullptr);
    UnbindSessionLog();
    int exitCode = CWinApp::ExitInstance();
    return m_startRefused ? kStartRefusedExitCode : exitCode;
}

BOOL CStudioApp::Refused()
{
    m_startRefused = true;
    return FALSE;
}

BOOL CStudioApp::PreTranslateMessage(MSG* msg)
{
    if (CSplashWnd::PreTranslateAppMessage(msg))
        return TRUE;
    // Enter and Esc stop a demonstration, as F11 does, wherever the focus is (the hint window's page, a
    // step control, the main page); the key then goes its way.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)
        && !IsReplayedStopKey(UINT(msg->wParam)))
        g_bDemoMode = 0;
    // Esc closes the pop-up on top (a notice, a list, a form), wherever the keyboard is: a pop-up that stands
    // over the main window does not take the desktop's keyboard from it.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && !IsReplayedStopKey(VK_ESCAPE)) {
        if (CHtmlPopupDlg* popup = CHtmlPopupDlg::TopmostClosable()) {
            popup->CloseFromKeyboard();
            return TRUE;
        }
    }
    // Alt combinations (and F10) go to the current question's keys and to no window. Alt+F4 is the
    // question's too while one is current; otherwise it is the desktop's close, the window's to handle.
    if (msg->message == WM_SYSKEYDOWN && !IsDesktopClose(*msg)) {
        CallKeyCallback(UINT(msg->wParam));
        return TRUE;
    }
    // While a question is on the screen the keyboard is in its step windows: Alt+F4 that no step takes is
    // the desktop's close of the trainer, not of the step window. A modal box up (the main window disabled)
    // takes it as its own close.
    if (IsDesktopClose(*msg) && g_pCurQuestion && m_pMainWnd && ::IsWindow(m_pMainWnd->m_hWnd)
        && m_pMainWnd->IsWindowEnabled()) {
        m_pMainWnd->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        return TRUE;
    }
    return CWinApp::PreTranslateMessage(msg);
}

void CStudioApp::TakeOverOlderInstallation() { ::TakeOverOlderInstallation(); }

BOOL CStudioApp::isRunning()
{
    HWND running = nullptr;
    if (!IsAnotherInstanceRunning(running)) {
        m_hRunningWnd = nullptr;
        return FALSE;
    }
    m_hRunningWnd = running;
    if (running && m_raiseDesktopWindow)
        m_raiseDesktopWindow(std::uint32_t(reinterpret_cast<std::uintptr_t>(running)), g_productTitle.GetString());
    return TRUE;
}

void CStudioApp::SaveRunningWindow()
{
    HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (!main)
        return;
    HWND published = main;
    if (m_desktopWindowId)
        if (std::uint32_t id = m_desktopWindowId(main))
            published = reinterpret_cast<HWND>(std::uintptr_t(id));
    // Replaces what an earlier run left.
    StoreRunningWindow(published);
}

void CStudioApp::ClearRunningWindow() { ::ClearRunningWindow(); }

void CStudioApp::ShowSplashScreen() { CSplashWnd::ShowSplashScreen(nullptr); }

void CStudioApp::FirstPageShown()
{
    CSplashWnd::FirstPageShown();
    // The session's row is there from its first moments, so that a session that never reaches its exit
    // (killed, the power gone) still counts; the exit gives it its end. It is written once the home page is
    // seen: a database write waits for the disk, and the page would wait for it.
    if (!m_sessionRowTimer)
        m_sessionRowTimer = ::SetTimer(nullptr, 0, kSessionRowDelay, &CStudioApp::OnSessionRowTimer);
}

void CStudioApp::OnSessionRowTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    CStudioApp* app = Get();
    if (!app || app->m_sessionRowTimer != id)
        return;
    app->m_sessionRowTimer = 0;
    RecordSession(app->m_sessionId, app->m_startTime, app->m_startTime);
}

int CStudioApp::DoMessageBox(const char* text, UINT type, UINT helpId)
{
    // The splash stands above every window: the start's boxes (the language warning, an interrupted exam handed
    // in, a damaged file) would come under it. A box from a worker is shown by the interface's thread, which
    // owns the splash; the worker leaves the splash alone.
    if (wnd::IsUiThread())
        CSplashWnd::HideNow();
    return CWinApp::DoMessageBox(text, type, helpId);
}

void CStudioApp::EndSession()
{
    auto* dialog = dynamic_cast<CStudioDlg*>(m_pMainWnd);
    if (dialog && ::IsWindow(dialog->m_hWnd))
        dialog->EndSession();
    else
        PostQuitMessage(0); // start-up ends as soon as a loop takes it; the exit saves what was loaded
}
