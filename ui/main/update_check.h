#pragma once
// UpdateChecker: the main window's two online checks against the distributor's update server, each on a
// worker thread of its own.
//
// - The question-bank version check, started once while the window starts: when the server publishes a
//   newer version than the installed one, the window tells the learner that it can be downloaded.
// - The update command of the home page: fetches the updater's version, downloads a newer updater (over
//   HTTPS only, at most kMaxUpdaterBytes, and taken only when the signature published beside it is the
//   course publisher's, checked against the key the program carries), then compares the question-bank
//   version: the window hands over to the updater, or says the bank is up to date.
//
// The server is the setting UpdateServer of the settings file ("http://host[:port]"); without it every
// request fails as an unreachable server does. A version file is one line of exactly 8 decimal digits
// (yyyymmdd) with no line break after it.
//
// The workers never touch a window: they report by posting the messages below to the window given at
// construction. One worker runs at a time (IsBusy); the checker cancels and joins it when it is destroyed,
// so no worker outlives the window.

#include "platform/base/cstring.h"
#include "platform/base/win_messages.h"
#include "platform/base/win_types.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace net {
class InternetSession;
struct RequestOptions;
}

constexpr UINT WM_UPDATE_FAILED = WM_USER + 100; // wParam: the stage that failed, 1 to 4
constexpr UINT WM_UPDATE_RESULT = WM_USER + 101; // wParam: 1 a newer question bank exists, 0 none
constexpr UINT WM_UPDATE_NOTICE = WM_USER + 102; // wParam: an UpdateNotice the window shows in a message box

enum UpdateNotice : WPARAM {
    kNoticeNewerVersion = 0, // the start-up check found a newer question bank
    kNoticeFileFailed = 1, // the updater's version file (update\\AUver.txt) could not be written or opened
    kNoticeBankFileFailed = 2, // the question bank's version file (update\\version.txt) could not be written
};

class UpdateChecker {
public:
    static constexpr const char* kAgent = "Agent-AutoUpdate";

    explicit UpdateChecker(HWND window);
    ~UpdateChecker();
    UpdateChecker(const UpdateChecker&) = delete;
    UpdateChecker& operator=(const UpdateChecker&) = delete;

    // 0 when the session exists or was opened now, -1 otherwise.
    int OpenInternetSession();
    bool IsBusy() const { return m_bUpdateBusy.load(); }
    // Start a worker; false, and nothing starts, while another one runs.
    bool StartVersionCheck();
    bool StartAutoUpdate();

    // The first line of a version file as its version: exactly 8 decimal digits; nothing otherwise.
    static std::optional<int> ReadVersionFile(const CString& path);
    // The updater's bytes carry the course publisher's signature (a detached Ed25519 signature, checked
    // against the publisher key the program carries).
    static bool IsPublishersUpdater(const std::string& program, const std::string& signature);

    static constexpr size_t kMaxUpdaterBytes = 64 * 1024 * 1024;
    static constexpr size_t kMaxSignatureBytes = 1024;
    static constexpr size_t kMaxVersionFileBytes = 64 * 1024;

private:
    bool StartWorker(int (UpdateChecker::*proc)());
    std::shared_ptr<net::InternetSession> Session();
    // kStored when the whole response body is stored in the file; kNoAnswer when the URL cannot be opened
    // (which closes the window's session: the next update command opens a new one); kNotStored when the
    // answer came but the file could not be created or written whole (a folder that takes no files, a full
    // disk), which is the learner's machine's fault, not the network's.
    enum class Download { kStored, kNoAnswer, kNotStored };
    Download DownloadUrlToFile(
        net::InternetSession& session, const CString& url, const CString& path, const net::RequestOptions& options);
    // The bytes of a response over HTTPS, at most maxBytes; nothing when it cannot be fetched whole.
    std::optional<std::string> FetchSecure(net::InternetSession& session, const CString& url, size_t maxBytes);
    int VersionCheckThreadProc();
    int AutoUpdateThreadProc();
    int DownloadUpdater(net::InternetSession& session, int version);
    void Post(UINT message, WPARAM wParam);

    HWND m_hWnd { nullptr };
    std::mutex m_sessionMutex;
    std::shared_ptr<net::InternetSession> m_hInternet;
    std::atomic<int> m_bUpdateBusy { 0 };
    std::atomic<bool> m_cancel { false };
    std::thread m_worker;
};

// The URL of a path on the update server (the setting UpdateServer); "" when no server is set.
CString UpdateUrl(const char* path);

// Starts the updater program (a POSIX path) without waiting for it; false when it could not be started.
// Tests put their own starter in; nullptr puts the system's back.
bool StartUpdaterProgram(const std::string& path);
void SetUpdaterStarter(std::function<bool(const std::string&)> starter);

// The publisher key updaters are checked against (PEM). Tests put a key of their own in; nothing puts the
// carried one back.
void SetPublisherKey(std::optional<std::string> pem);
