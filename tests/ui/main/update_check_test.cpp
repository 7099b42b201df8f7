// The online update checks in the running trainer, against a server the test starts on 127.0.0.1: the
// start-up check of the question bank's version and the home page's update command, for a newer version,
// the same version, malformed version files, no server and a slow server. The window stays responsive
// while a worker waits for the server.

#include "tests/app/studio_fixture.h"

#include "tests/support/local_http_server.h"
#include "tests/support/signing_keys.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/update_check.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using namespace studiotest;
using namespace std::chrono_literals;

constexpr const char kNewerVersion[] = "目前有更新的版本可以下载。\r\n您可以点击“软件升级”进行更新！";
constexpr const char kInitFailed[] = "更新初始化失败，请与技术支持联系!";
constexpr const char kInstalledBank[] = "20150402";
constexpr const char kUpdaterVersionPath[] = "/morvath/update/AutoUpdate/version.txt";

class UpdateCheck : public StudioTest {
protected:
    UpdateCheck() { host.SetStallLimit(20s); }
    ~UpdateCheck() override { SetUpdaterStarter(nullptr); }

    // The course with the installed versions and the update server at url.
    void WriteCourseFor(const std::string& url)
    {
        WriteCourse(kCatalogue,
            std::string("[Version]\nSoftVer=") + kInstalledBank + "\nAUVer=20150422\n[Settings]\nUpdateServer=" + url
                + "\n");
    }
    static std::string StartupBankPath()
    {
        return "/morvath/update/NetVer/" + std::string(GetModuleId()) + "/version.txt";
    }
    static std::string BankPath() { return "/morvath/update/" + std::string(GetModuleId()) + "/version.txt"; }

    // Runs the window's messages until no update worker runs, then handles what the worker posted.
    void WaitForWorker(CStudioDlg& dialog)
    {
        wnd::RunModalLoop([&] { return !dialog.UpdateBusy(); });
        host.Pump();
    }
    void ClickUpdate(CStudioDlg& dialog)
    {
        ASSERT_TRUE(HeadlessHtmlView::Of(dialog.m_hWnd)->Click("#btn_update"));
        host.Pump();
    }
    // How many message boxes said text.
    int Shown(const char* text) const
    {
        auto texts = MessageBoxTexts();
        return int(std::count(texts.begin(), texts.end(), std::string(text)));
    }
    // The pop-up pages on the screen, by file name.
    static std::vector<std::string> PopUps()
    {
        std::vector<std::string> pages;
        for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
            auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandle(top));
            if (!panel || !panel->IsWindowVisible())
                continue;
            for (const char* page : { ".updatesucc.htm", ".verfail1.htm", ".verfail2.htm" }) {
                if (panel->Shows(page))
                    pages.emplace_back(page);
            }
        }
        return pages;
    }

    LocalHttpServer server;
};

TEST_F(UpdateCheck, StartUpCheckTellsOnlyOfANewerQuestionBank)
{
    struct Case {
        const char* name;
        std::optional<std::string> version; // nothing: the server has no such file (an error page)
        bool reachable;
        bool told;
    } cases[] = {
        { "newer", "20150502", true, true },
        { "same", kInstalledBank, true, false },
        { "older", "20140101", true, false },
        { "with a line break", "20150502\n", true, false },
        { "not digits", "2015-5-2", true, false },
        { "eight letters", "abcdefgh", true, false },
        { "error page", std::nullopt, true, false },
        { "no server", "20150502", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer caseServer;
        if (c.version)
            caseServer.Serve(StartupBankPath(), { .body = *c.version });
        WriteCourseFor(c.reachable ? caseServer.Url() : LocalHttpServer::NoServerUrl());
        host.AnswerMessageBoxes({});
        size_t boxesBefore = MessageBoxTexts().size();
        Run([&](CStudioDlg& dialog) { WaitForWorker(dialog); });
        auto texts = MessageBoxTexts();
        int told = int(std::count(texts.begin() + long(boxesBefore), texts.end(), std::string(kNewerVersion)));
        EXPECT_EQ(told, c.told ? 1 : 0);
        if (c.reachable) {
            EXPECT_EQ(caseServer.Paths(), std::vector<std::string> { StartupBankPath() });
        }
        EXPECT_TRUE(std::filesystem::is_directory(folder / "Update"));
    }
}

TEST_F(UpdateCheck, ASlowServerLeavesTheWindowAtTheLearnersCommand)
{
    server.Serve(StartupBankPath(), { .body = "20150502", .delay = 1500ms });
    WriteCourseFor(server.Url());
    bool busyWhileShown = false;
    bool pageWhileBusy = false;
    Run([&](CStudioDlg& dialog) {
        busyWhileShown = dialog.UpdateBusy();
        // The learner opens the help page while the server has not answered.
        ASSERT_TRUE(HeadlessHtmlView::Of(dialog.m_hWnd)->Click("#btn_help"));
        host.Pump();
        pageWhileBusy = dialog.UpdateBusy() && dialog.m_strCurrentUrl.Find("rjjs.htm") != -1;
        EXPECT_EQ(Shown(kNewerVersion), 0);
        WaitForWorker(dialog);
    });
    EXPECT_TRUE(busyWhileShown);
    EXPECT_TRUE(pageWhileBusy);
    EXPECT_EQ(Shown(kNewerVersion), 1);
}

TEST_F(UpdateCheck, UpdateCommandEndsAsTheServerAnswers)
{
    struct Case {
        const char* name;
        bool reachable;
        std::optional<std::string> updater;
        std::optional<std::string> bank;
        std::vector<std::string> popUps;
        std::vector<std::string> asked; // after the start-up check's request
    } cases[] = {
        { "up to date", true, "20150422", kInstalledBank, { ".updatesucc.htm" }, { kUpdaterVersionPath, BankPath() } },
        { "no server", false, "20150422", kInstalledBank, { ".verfail1.htm" }, {} },
        { "updater version is an error page", true, std::nullopt, kInstalledBank, { ".verfail2.htm" },
            { kUpdaterVersionPath } },
        { "updater version malformed", true, "2015042", kInstalledBank, { ".verfail2.htm" }, { kUpdaterVersionPath } },
        // A newer updater comes over HTTPS only: from this server nothing is downloaded.
        { "newer updater over plain HTTP", true, "20160101", kInstalledBank, { ".verfail2.htm" },
            { kUpdaterVersionPath } },
        { "bank version malformed", true, "20150422", "2015.5.2", { ".verfail2.htm" },
            { kUpdaterVersionPath, BankPath() } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer caseServer;
        if (c.updater)
            caseServer.Serve(kUpdaterVersionPath, { .body = *c.updater });
        if (c.bank)
            caseServer.Serve(BankPath(), { .body = *c.bank });
        WriteCourseFor(c.reachable ? caseServer.Url() : LocalHttpServer::NoServerUrl());
        std::vector<std::string> popUps;
        Run([&](CStudioDlg& dialog) {
            WaitForWorker(dialog);
            ClickUpdate(dialog);
            WaitForWorker(dialog);
            popUps = PopUps();
        });
        EXPECT_EQ(popUps, c.popUps);
        std::vector<std::string> asked = caseServer.Paths();
        if (!asked.empty())
            asked.erase(asked.begin());
        EXPECT_EQ(asked, c.asked);
        EXPECT_FALSE(std::filesystem::exists(folder / "AutoUpdate.Exe"));
    }
}

TEST_F(UpdateCheck, ANewerBankHandsOverToTheUpdaterOnlyWhenItStarts)
{
    server.Serve(kUpdaterVersionPath, { .body = "20150422" });
    server.Serve(BankPath(), { .body = "20150502" });
    server.Serve(StartupBankPath(), { .body = kInstalledBank });
    WriteCourseFor(server.Url());
    for (bool starts : { false, true }) {
        SCOPED_TRACE(starts ? "the updater starts" : "no updater to start");
        std::vector<std::string> started;
        SetUpdaterStarter([&](const std::string& path) {
            started.push_back(path);
            return starts;
        });
        size_t boxesBefore = MessageBoxTexts().size();
        bool quitting = false;
        Run([&](CStudioDlg& dialog) {
            WaitForWorker(dialog);
            ClickUpdate(dialog);
            WaitForWorker(dialog);
            MSG quit {};
            quitting = ::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
        });
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(std::filesystem::path(started[0]).filename(), "AutoUpdate.exe");
        std::vector<std::string> boxes = MessageBoxTexts();
        boxes.erase(boxes.begin(), boxes.begin() + long(boxesBefore));
        EXPECT_EQ(boxes, starts ? std::vector<std::string> {} : std::vector<std::string> { kInitFailed });
        // Handing over ends the program at once; otherwise the learner carries on.
        EXPECT_EQ(quitting, starts);
    }
}

TEST_F(UpdateCheck, ASecondClickWhileTheCommandRunsStartsNothing)
{
    server.Serve(kUpdaterVersionPath, { .body = "20150422", .delay = 800ms });
    server.Serve(BankPath(), { .body = kInstalledBank });
    WriteCourseFor(server.Url());
    Run([&](CStudioDlg& dialog) {
        WaitForWorker(dialog);
        ClickUpdate(dialog);
        ClickUpdate(dialog);
        WaitForWorker(dialog);
        EXPECT_EQ(PopUps(), std::vector<std::string> { ".updatesucc.htm" });
    });
    std::vector<std::string> paths = server.Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), std::string(kUpdaterVersionPath)), 1);
}

// A version file the learner's machine cannot take (here a folder stands in its place, which no write
// gets past) is told as that, naming the file, and not as a network failure.
TEST_F(UpdateCheck, AVersionFileThatCannotBeWrittenIsToldByItsPath)
{
    server.Serve(kUpdaterVersionPath, { .body = "20150422" });
    server.Serve(BankPath(), { .body = kInstalledBank });
    WriteCourseFor(server.Url());
    for (const char* file : { "AUver.txt", "version.txt" }) {
        SCOPED_TRACE(file);
        std::filesystem::path blocked = std::filesystem::path(folder.path()) / "Update" / file;
        std::filesystem::remove(blocked); // the start-up check of an earlier case wrote it
        std::filesystem::create_directories(blocked);
        size_t boxesBefore = MessageBoxTexts().size();
        std::vector<std::string> popUps;
        Run([&](CStudioDlg& dialog) {
            WaitForWorker(dialog);
            ClickUpdate(dialog);
            WaitForWorker(dialog);
            popUps = PopUps();
        });
        std::vector<std::string> boxes = MessageBoxTexts();
        boxes.erase(boxes.begin(), boxes.begin() + long(boxesBefore));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("文件创建失败!", 0), 0u) << boxes[0];
        EXPECT_NE(boxes[0].find(blocked.string()), std::string::npos) << boxes[0];
        EXPECT_EQ(popUps, std::vector<std::string> {});
        std::filesystem::remove(blocked);
    }
}

// An updater is taken only with the course publisher's signature, checked against the key the program
// carries; a program built without a publisher key takes none.
TEST(UpdaterSignature, OnlyThePublishersSignatureOfTheVeryUpdaterIsTaken)
{
    using namespace test;
    SigningKey publisher = NewSigningKey();
    SigningKey stranger = NewSigningKey();
    const std::string updater = "\x7f"
                                "ELF the updater";
    const std::string key = PublicKeyPem(publisher.get());
    const std::string signature = SignatureOf(publisher.get(), updater);
    const struct {
        const char* what;
        std::optional<std::string> carried;
        std::string program, signature;
        bool taken;
    } cases[] = {
        { "signed by the publisher", key, updater, signature, true },
        { "signed by someone else", key, updater, SignatureOf(stranger.get(), updater), false },
        { "changed after signing", key, updater + "!", signature, false },
        { "a digest in place of the signature", key, updater,
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", false },
        { "no publisher key built in", std::string(), updater, signature, false },
        { "the key this build carries", std::nullopt, updater, signature, false },
    };
    for (const auto& c : cases) {
        SetPublisherKey(c.carried);
        EXPECT_EQ(UpdateChecker::IsPublishersUpdater(c.program, c.signature), c.taken) << c.what;
    }
    SetPublisherKey(std::nullopt);
}

} // namespace
