/*
 * Asks the update server for version numbers on a worker thread and reports by posted messages,
 * which the CStudioDlg handlers at the end turn into message boxes, panels or the start of the
 * updater. The session is opened before a worker starts, because the worker takes its own shared
 * pointer to it first and gives up without one. When a version file's URL cannot be opened the
 * shared session is dropped, so the next update command opens a fresh one. The busy flag admits
 * one worker at a time, and m_cancel reaches each request through its options.
 */
#include "ui/main/update_check.h"

#include "data/data_messages.h"
#include "data/record_database.h"
#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/base/profile.h"
#include "platform/net/internet_session.h"
#include "platform/net/signature.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/window_api.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/page_file.h"
#include "ui/main/publisher_key.h"
#include "ui/main/studio_dlg.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

// POSIX leaves this declaration to the program. SpawnDetached passes it on so that the child
// inherits the environment.
extern char** environ;

namespace {

constexpr size_t kChunk = 16384;
constexpr int kVersionLength = 8;
constexpr int kVersionLineBuffer = 3077; // a first line is read as at most 3076 characters
constexpr DWORD kServerBuffer = 1024;

constexpr const char* kUpdaterVersionPath = "/morvath/update/AutoUpdate/version.txt";
constexpr const char* kUpdaterPath = "/morvath/update/AutoUpdate/AutoUpdate.exe";
constexpr const char* kUpdaterSignaturePath = "/morvath/update/AutoUpdate/AutoUpdate.exe.sig";

// The options hold a pointer to the cancel flag, not its value, so a change made during a transfer
// can still be seen. The flag must therefore outlive the request; m_cancel does, since the
// destructor joins the worker first.
net::RequestOptions RequestOptionsFor(const std::atomic<bool>& cancel, bool httpsOnly, size_t maxBytes)
{
    net::RequestOptions options;
    options.headers = "Accept: */*";
    options.httpsOnly = httpsOnly;
    options.cancel = &cancel;
    options.maxBytes = maxBytes;
    return options;
}

// No lock guards this string and the worker reads it through PublisherKey, so it is to be set
// while no worker runs.
std::optional<std::string>& PublisherKeyOverride()
{
    static std::optional<std::string> key;
    return key;
}

// The view points into the override or the constant, so it holds only until the next
// SetPublisherKey.
std::string_view PublisherKey()
{
    const std::optional<std::string>& key = PublisherKeyOverride();
    return key ? std::string_view(*key) : std::string_view(kPublisherKey);
}

// Nothing is put between the two parts: the argument brings its own leading separator.
CString ProgramFile(const char* relative) { return g_appPath + relative; }

void EnsureFolder(const char* relative) { CreateFolders(ResolvePath(ProgramFile(relative).view())); }

std::function<bool(const std::string&)>& Starter()
{
    static std::function<bool(const std::string&)> starter;
    return starter;
}

// The program, run in a child of its own whose end nobody waits for; false when it is no program this
// system can run.
bool SpawnDetached(const std::string& path)
{
    // Tested here because the shell reports success for a background command even when that
    // command cannot be run.
    if (::access(path.c_str(), X_OK) != 0)
        return false;
    // The path travels as $0 instead of being pasted into the command text, so spaces and quotes
    // in it need no escaping. It must be absolute, as it is used after the cd. The program starts
    // with its own folder as working directory, and the shell ends at once.
    const char* argv[]
        = { "/bin/sh", "-c", "cd \"$(dirname \"$0\")\" && \"$0\" >/dev/null 2>&1 &", path.c_str(), nullptr };
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    // Collects the short-lived shell, which would otherwise stay as a zombie. Its exit status is
    // not looked at.
    waitpid(child, nullptr, 0);
    return true;
}

} // namespace

// Reads the setting anew on each call, so a changed server applies from the next request on.
CString UpdateUrl(const char* path)
{
    CString server;
    GetPrivateProfileString("Settings", "UpdateServer", "", server, kServerBuffer, SettingsPath().view());
    server.Trim();
    while (server.Right(1) == "/")
        server = server.Left(server.GetLength() - 1);
    if (server.IsEmpty())
        return CString();
    return server + path;
}

bool StartUpdaterProgram(const std::string& path) { return Starter() ? Starter()(path) : SpawnDetached(path); }

void SetUpdaterStarter(std::function<bool(const std::string&)> starter) { Starter() = std::move(starter); }

void SetPublisherKey(std::optional<std::string> pem) { PublisherKeyOverride() = std::move(pem); }

UpdateChecker::UpdateChecker(HWND window)
    : m_hWnd(window)
{
}

UpdateChecker::~UpdateChecker()
{
    // Set before the join, so that a running transfer can stop early instead of holding up the
    // window's end. The join itself is required: destroying a joinable std::thread terminates the
    // program.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

int UpdateChecker::OpenInternetSession()
{
    // The lock is needed because a worker may reset m_hInternet in DownloadUrlToFile.
    std::lock_guard lock(m_sessionMutex);
    if (m_hInternet)
        return 0;
    auto session = std::make_shared<net::InternetSession>(kAgent);
    if (!session->IsOpen())
        return -1;
    // Stored only once it is open, so a failed attempt leaves the member empty and the next call
    // tries again.
    m_hInternet = std::move(session);
    return 0;
}

// Hands out a shared copy, which keeps the session alive for its worker even after m_hInternet is
// reset.
std::shared_ptr<net::InternetSession> UpdateChecker::Session()
{
    std::lock_guard lock(m_sessionMutex);
    return m_hInternet;
}

bool UpdateChecker::StartVersionCheck() { return StartWorker(&UpdateChecker::VersionCheckThreadProc); }

bool UpdateChecker::StartAutoUpdate() { return StartWorker(&UpdateChecker::AutoUpdateThreadProc); }

bool UpdateChecker::StartWorker(int (UpdateChecker::*proc)())
{
    int idle = 0;
    // Test and change are one atomic step, so two calls can never both get past here.
    if (!m_bUpdateBusy.compare_exchange_strong(idle, 1))
        return false;
    // The worker before has cleared the busy flag: it is ending, and the join is short.
    if (m_worker.joinable())
        m_worker.join();
    // Assigning to a thread that is still joinable would terminate the program, hence the join
    // before. The return value of proc is dropped; the window learns the outcome from the posted
    // messages alone.
    m_worker = std::thread([this, proc] {
        (this->*proc)();
        // Cleared before the message below is posted, so that a loop woken by it finds IsBusy
        // false.
        m_bUpdateBusy = 0;
        // Wakes a loop that waits for the worker's end even when it had nothing to report.
        ::PostMessage(m_hWnd, WM_NULL, 0, 0);
    });
    return true;
}

// Posting returns without waiting for the window. A worker that waited for it could deadlock with
// the join in the destructor.
void UpdateChecker::Post(UINT message, WPARAM wParam) { ::PostMessage(m_hWnd, message, wParam, 0); }

// The request is opened before the file, so without an answer an earlier file stays as it was.
// From fopen on its old content is gone, even if the new one is not written whole.
UpdateChecker::Download UpdateChecker::DownloadUrlToFile(
    net::InternetSession& session, const CString& url, const CString& path, const net::RequestOptions& options)
{
    std::unique_ptr<net::UrlRequest> request = url.IsEmpty() ? nullptr : session.OpenUrl(url.str(), options);
    if (!request) {
        std::lock_guard lock(m_sessionMutex);
        // Only the member's reference goes; the worker's own pointer keeps the session valid for a
        // second attempt.
        m_hInternet.reset();
        return Download::kNoAnswer;
    }
    std::string local = ResolvePath(path.view());
    std::FILE* file = std::fopen(local.c_str(), "wb");
    if (!file) {
        WriteLog(("更新检查：版本文件 " + local + " 无法创建。").c_str());
        return Download::kNotStored;
    }
    char buffer[kChunk];
    bool written = true;
    // After a short write the && skips further writes while the body is still read to its end.
    while (size_t count = request->Read(buffer, sizeof buffer))
        written = written && std::fwrite(buffer, 1, count, file) == count;
    // fclose stands first so that the file is closed even after a failed write. It also flushes
    // the buffer, so a full disk may show only here.
    if (std::fclose(file) == 0 && written)
        return Download::kStored;
    WriteLog(("更新检查：版本文件 " + local + " 没有写完整。").c_str());
    return Download::kNotStored;
}

// Collects the response in memory, so that DownloadUpdater can check it before anything is written
// to disk. Unlike DownloadUrlToFile, a failed open leaves m_hInternet in place.
std::optional<std::string> UpdateChecker::FetchSecure(
    net::InternetSession& session, const CString& url, size_t maxBytes)
{
    if (url.IsEmpty())
        return std::nullopt;
    std::unique_ptr<net::UrlRequest> request = session.OpenUrl(url.str(), RequestOptionsFor(m_cancel, true, maxBytes));
    if (!request)
        return std::nullopt;
    std::string bytes;
    char buffer[kChunk];
    while (size_t count = request->Read(buffer, sizeof buffer))
        bytes.append(buffer, count);
    return bytes;
}

std::optional<int> UpdateChecker::ReadVersionFile(const CString& path)
{
    std::FILE* file = std::fopen(ResolvePath(path.view()).c_str(), "r");
    if (!file)
        return std::nullopt;
    char line[kVersionLineBuffer] {};
    // fgets keeps the line break: "20240105" passes the check below, while the same digits with a
    // newline have length 9 and are refused.
    bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    std::string_view text(line);
    // Eight digits and nothing else: an error page or a half-written file is never taken for a version.
    if (!read || text.size() != kVersionLength
        || !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    // Eight digits give at most 99999999, which fits an int.
    return std::atoi(line);
}

bool UpdateChecker::IsPublishersUpdater(const std::string& program, const std::string& signature)
{
    return net::VerifyDetachedSignature(program, signature, PublisherKey());
}

// Reports only a newer version. A missing session, a failed download or an unusable version file
// ends the check silently, so starting without a network disturbs nobody.
int UpdateChecker::VersionCheckThreadProc()
{
    std::shared_ptr<net::InternetSession> session = Session();
    CString name = CString(GetModuleId()) + VersionName();
    // fopen creates no folders, so this one has to exist before the download.
    EnsureFolder("\\Update");
    CString path;
    path.Format("/morvath/update/NetVer/%s/version.txt", name.GetString());
    CString local = ProgramFile("\\update\\version.txt");
    if (!session
        || DownloadUrlToFile(*session, UpdateUrl(path), local, RequestOptionsFor(m_cancel, false, kMaxVersionFileBytes))
            != Download::kStored)
        return -1;
    std::optional<int> version = ReadVersionFile(local);
    if (!version)
        return -1;
    // With the year first, numeric order is date order: 20231231 lies below 20240105.
    if (g_softVer >= *version)
        return 0;
    Post(WM_UPDATE_NOTICE, kNoticeNewerVersion);
    return 1;
}

// Every way out posts exactly one report, so a click on the update button gets an answer. The
// updater is renewed before the bank's version is reported, because that report can make the
// window start the installed updater at once.
int UpdateChecker::AutoUpdateThreadProc()
{
    std::shared_ptr<net::InternetSession> session = Session();
    net::RequestOptions options = RequestOptionsFor(m_cancel, false, kMaxVersionFileBytes);
    // Stage 1: the updater's version, asked twice before the network counts as failed.
    EnsureFolder("\\Update");
    CString updaterVersion = ProgramFile("\\update\\AUver.txt");
    CString url = UpdateUrl(kUpdaterVersionPath);
    Download fetched = Download::kNoAnswer;
    // Only a missing answer is tried again; a file that cannot be stored ends the loop. Without a
    // session the loop is skipped and the initial kNoAnswer leads to failure 1.
    for (int attempt = 0; session && attempt < 2 && fetched == Download::kNoAnswer; ++attempt)
        fetched = DownloadUrlToFile(*session, url, updaterVersion, options);
    if (fetched == Download::kNoAnswer) {
        Post(WM_UPDATE_FAILED, 1);
        return -1;
    }
    if (fetched == Download::kNotStored || !FileExists(ResolvePath(updaterVersion.view()))) {
        Post(WM_UPDATE_NOTICE, kNoticeFileFailed);
        return 1;
    }
    // Stage 2: its content.
    std::optional<int> updater = ReadVersionFile(updaterVersion);
    if (!updater) {
        Post(WM_UPDATE_FAILED, 2);
        return -1;
    }
    // Stage 3: a newer updater.
    if (*updater > g_auVer && DownloadUpdater(*session, *updater) != 0) {
        // Reached only when a newer updater exists and could not be installed; an equal or lower
        // version skips the download.
        Post(WM_UPDATE_FAILED, 3);
        return -1;
    }
    // Stage 4: the question bank's version.
    CString bankVersion = ProgramFile("\\update\\version.txt");
    CString path;
    path.Format("/morvath/update/%s/version.txt", GetModuleId());
    std::optional<int> bank;
    fetched = DownloadUrlToFile(*session, UpdateUrl(path), bankVersion, options);
    if (fetched == Download::kNotStored) {
        Post(WM_UPDATE_NOTICE, kNoticeBankFileFailed);
        return 1;
    }
    // bank stays empty both without an answer and with unusable content, so both end as failure 4.
    if (fetched == Download::kStored)
        bank = ReadVersionFile(bankVersion);
    if (!bank) {
        Post(WM_UPDATE_FAILED, 4);
        return -1;
    }
    // An installed 20240101 against a published 20240301 gives 1; an equal or older published
    // version gives 0.
    Post(WM_UPDATE_RESULT, g_softVer < *bank ? 1 : 0);
    return 0;
}

// The updater is a program the learner's machine will run: it comes only over HTTPS, no larger than
// kMaxUpdaterBytes, and it replaces the installed one only when the course publisher signed it.
int UpdateChecker::DownloadUpdater(net::InternetSession& session, int version)
{
    EnsureFolder("\\update\\AutoUpdate");
    std::optional<std::string> program = FetchSecure(session, UpdateUrl(kUpdaterPath), kMaxUpdaterBytes);
    // Asked for only when the program arrived, so one test below covers the failure of either
    // part.
    std::optional<std::string> signature
        = program ? FetchSecure(session, UpdateUrl(kUpdaterSignaturePath), kMaxSignatureBytes) : std::nullopt;
    if (!program || !signature) {
        WriteLog("更新程序没有下载完整（或超过大小限制），未采用。");
        return -1;
    }
    // This check has to stay ahead of the writing below, which puts the bytes where they can be
    // run.
    if (!IsPublishersUpdater(*program, *signature)) {
        WriteLog("更新程序的签名与课程发布者的公钥不符，未采用。");
        return -1;
    }
    CString downloaded = ProgramFile("\\update\\AutoUpdate\\AutoUpdate.exe");
    std::string target = ResolvePath(ProgramFile("\\AutoUpdate.Exe").view());
    // The download folder is written first, and the installed updater is touched only when that
    // succeeded.
    if (!WriteWholeFile(ResolvePath(downloaded.view()), *program)
        || !CopyFileTo(ResolvePath(downloaded.view()), target, false))
        return -1;
    ::chmod(target.c_str(), 0755);
    // Deleting first keeps a second row for the same file from piling up. Both statements follow
    // the copy, so a failed copy leaves the recorded version unchanged.
    ExecuteSQL("delete from tb_localversion where f_filename = 'autoupdate.exe'");
    CString insert;
    insert.Format("insert into tb_localversion(f_filename,f_path,f_version) values('autoupdate.exe','',%d)", version);
    ExecuteSQL(insert);
    return 0;
}

// ---- The main window's part: the start-up check, the update button and the workers' reports.

namespace {

constexpr const char kNewerVersion[] = "目前有更新的版本可以下载。\r\n您可以点击“软件升级”进行更新！";
constexpr const char kUpdateInitFailed[] = "更新初始化失败，请与技术支持联系!";

} // namespace

// The handlers run as the window handles its messages, which is why they may open dialogs while
// the workers may not.
void CStudioDlg::MapUpdateMessages()
{
    MapMessage(WM_UPDATE_RESULT, [this](WPARAM wParam, LPARAM lParam) { return OnUpdateResult(wParam, lParam); });
    MapMessage(WM_UPDATE_FAILED, [this](WPARAM wParam, LPARAM lParam) { return OnUpdateFailed(wParam, lParam); });
    MapMessage(WM_UPDATE_NOTICE, [this](WPARAM wParam, LPARAM lParam) { return OnUpdateNotice(wParam, lParam); });
}

// The window must already exist, since the checker keeps its handle for all later posts. The
// session's result needs no test here: without one the worker ends silently.
void CStudioDlg::StartUpdateCheck()
{
    m_pUpdate = std::make_unique<UpdateChecker>(m_hWnd);
    OpenInternetSession();
    m_pUpdate->StartVersionCheck();
}

// Gives -1 while there is no checker yet, so OnBtnUpdate shows its message instead of using a null
// pointer.
int CStudioDlg::OpenInternetSession() { return m_pUpdate ? m_pUpdate->OpenInternetSession() : -1; }

bool CStudioDlg::UpdateBusy() const { return m_pUpdate && m_pUpdate->IsBusy(); }

HRESULT CStudioDlg::OnBtnUpdate(const HtmlElement&)
{
    // A click while a check runs does nothing; it must not open a session the running worker may close.
    if (UpdateBusy())
        return S_OK;
    if (OpenInternetSession() != 0) {
        AfxMessageBox(kUpdateInitFailed);
        return S_OK;
    }
    // m_pUpdate cannot be null here, as the session call above returns 0 only through an existing
    // checker.
    m_pUpdate->StartAutoUpdate();
    return S_OK;
}

LRESULT CStudioDlg::OnUpdateResult(WPARAM wParam, LPARAM)
{
    if (wParam) {
        // The updater takes over and the program ends; when it cannot start, the program goes on.
        if (StartUpdaterProgram(ResolvePath((g_appPath + "\\AutoUpdate.exe").view())))
            PostQuitMessage(0);
        else
            AfxMessageBox(kUpdateInitFailed);
        return 0;
    }
    CHtmlPopupDlg::OpenCentred(
        *this, CHtmlPopupDlg::kUpToDateSize, [](CHtmlPopupDlg& panel) { return panel.WriteUpToDatePage(); }, false);
    return 0;
}

LRESULT CStudioDlg::OnUpdateFailed(WPARAM wParam, LPARAM)
{
    // Only stage 1 counts as a network failure; stages 2 to 4, a refused updater signature among
    // them, share the version page.
    CHtmlPopupDlg::OpenCentred(
        *this, CHtmlPopupDlg::kNoticeSize,
        [wParam](
            CHtmlPopupDlg& panel) { return wParam == 1 ? panel.WriteNetworkFailPage() : panel.WriteVersionFailPage(); },
        false);
    return 0;
}

LRESULT CStudioDlg::OnUpdateNotice(WPARAM wParam, LPARAM)
{
    if (wParam == kNoticeNewerVersion) {
        AfxMessageBox(kNewerVersion);
        return 0;
    }
    // The file the learner's machine could not take, named where it lies.
    const char* file = wParam == kNoticeBankFileFailed ? "\\update\\version.txt" : "\\update\\AUver.txt";
    AfxMessageBox(PageCreateFailedMessage(PageFile::kFileCreateFailed, "版本文件", ProgramFile(file).str()).c_str());
    return 0;
}
