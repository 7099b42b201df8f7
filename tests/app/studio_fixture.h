#pragma once
// The trainer started and ended as the program does, headless: a program folder of its own with a small
// course (catalogue, splash picture, learner files) made with the course builder's library, the
// application object run on it, and what a test does while the main window is shown. Afterwards the
// session log, the learner files, the settings file and the message boxes can be read.

#include "app/splash_wnd.h"
#include "app/studio_app.h"
#include "data/course_records.h"
#include "data/learner_store.h"
#include "data/record_database.h"
#include "data/running_instance.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "platform/base/gbk.h"
#include "platform/host/headless/headless_host.h"
#include "platform/html/headless_html_view.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "tests/state/session_lines.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/question_source.h"
#include "ui/main/studio_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace studiotest {

// One subject with two chapters, an operation question, two text questions, a video and a paper.
inline constexpr const char kCatalogue[] = "<type:km><id:7><name:中文Windows XP操作系统><version:20150402>\n"
                                           "<type:zj><kmid:7><zjid:1><name:Windows XP入门>\n"
                                           "<type:zj><kmid:7><zjid:2><name:文件和文件夹>\n"
                                           "<type:zsd><kmid:7><zjid:1><id:1><require:2><desc:关闭计算机>\n"
                                           "<type:zsd><kmid:7><zjid:2><id:1><require:2><desc:新建文件夹>\n"
                                           "<type:tm><tmid:1001><leix:0><kmid:7><zjid:1><zsdid:1><diff:1>"
                                           "<disabled:1><jifen:1><zsddesc:关闭计算机><tmdesc:请关闭计算机。>\n"
                                           "<type:wzt><tmid:9001><kmid:7><zjid:1><zsdid:1><diff:1><disabled:1>"
                                           "<jifen:1><zsddesc:关闭计算机><tmdesc:关机前做什么？/tmdesc><leix:1>"
                                           "<opt:A. 保存&nbsp;B. 拔电源/opt><ans:1/ans><fscore:2><pscore:0>\n"
                                           "<type:wzt><tmid:9002><kmid:7><zjid:2><zsdid:1><diff:1><disabled:1>"
                                           "<jifen:1><zsddesc:新建文件夹><tmdesc:桌面最下方是______。/tmdesc>"
                                           "<leix:3><opt:/opt><ans:任务栏/ans><fscore:2><pscore:0>\n"
                                           "<type:video><kmid:7><zjid:1><filename:1001.wmv><length:120><jifen:1>"
                                           "<desc:关闭计算机>\n"
                                           "<type:test><kmid:7><testid:1><tmindex:1><tmid:1001>\n"
                                           "<type:test><kmid:7><testid:1><tmindex:2><tmid:9001>\n";

// The learner's files as the learner store writes them for that course, with some progress in them.
inline const std::map<std::string, std::string>& SeedLearnerFiles()
{
    static const std::map<std::string, std::string> files {
        { ".tm.st", "<tmid:1001><status:1>\r\n<tmid:9001><status:0>\r\n<tmid:9002><status:1>\r\n" },
        { ".favorite.dat", "<tmid:1001><status:0>\r\n" },
        { ".error.dat", "<tmid:9001><status:1>\r\n" },
        { ".video.st", "<filename:1001.wmv><startpos:0><endpos:30><status:1>\r\n" },
        { ".test.st", "<id:1><lastchange:1430000000><timeused:600><score:85>\r\n" },
    };
    return files;
}

class StudioTest : public ::testing::Test {
protected:
    StudioTest()
    {
        // The desktop speaks Chinese unless a test says otherwise.
        for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
            const char* value = std::getenv(name);
            m_savedLocale.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        SetDesktopLanguage("zh_CN.UTF-8");
        ::unsetenv("STUDIO_HOME");
        std::filesystem::create_directories(folder / "resource");
    }
    ~StudioTest() override
    {
        g_pConnection.reset();
        ForgetLearnerState();
        ReleaseInstanceLock();
        UnbindSessionLog();
        g_appPath.Empty();
        for (const auto& [name, value] : m_savedLocale) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

    static void SetDesktopLanguage(const char* lang)
    {
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", lang, 1);
    }

    // The course: its catalogue (none when empty), the splash picture and the settings file.
    void WriteCourse(const std::string& catalogue = kCatalogue, const std::string& settings = "")
    {
        if (!catalogue.empty()) {
            ASSERT_TRUE(mkcourse::WriteFileBytes(folder / "db/main.dll", mkcourse::EncipherText(catalogue)));
        }
        ASSERT_TRUE(mkcourse::WriteFileBytes(
            folder / "resource/img/prepare.bmp", mkcourse::SolidPicture(40, 30, 0x245BA8, "bmp")));
        if (!settings.empty()) {
            std::string gbk;
            ASSERT_TRUE(mkcourse::ToGbk(settings, gbk));
            ASSERT_TRUE(mkcourse::WriteFileBytes(folder / "cfg.ini", gbk));
        }
    }

    // Three steps on plain screens, each with the one hint line given.
    static mkcourse::QuestionSource ThreeStepSource(const char* hint)
    {
        mkcourse::QuestionSource source;
        for (int i = 1; i <= 3; ++i) {
            std::string name = std::to_string(i) + ".jpg";
            source.steps.push_back(mkcourse::StepSource { .background = name, .lines = { hint } });
            source.images.push_back({ name, mkcourse::ScreenPicture(800, 600, 0x3A6EA5) });
        }
        return source;
    }

    // The container of question id: three steps on plain screens, one hint line each.
    void WriteThreeStepQuestion(int id)
    {
        folder.Write("db/" + std::to_string(id) + ".dll",
            mkcourse::BuildQuestionContainer(ThreeStepSource("(0,0,255),做第一步")));
    }

    // The same with the pictures of the Restart and Cancel buttons of a shut-down question's dialog (step 2).
    void WriteRestartQuestion(int id)
    {
        mkcourse::QuestionSource source = ThreeStepSource("(0,0,255),重新启动");
        for (const char* button : { "btn_restart", "btn_cancel" }) {
            for (const char* state : { "_in.jpg", "_out.jpg" })
                source.images.push_back({ std::string(button) + state, mkcourse::SolidPicture(33, 33, 0x2F9A3C) });
        }
        folder.Write("db/" + std::to_string(id) + ".dll", mkcourse::BuildQuestionContainer(source));
    }
    // A click at a point of the current step window, as the learner's mouse makes it, and the double-click
    // time the step waits before it takes a press as a single click.
    void ClickStep(POINT at)
    {
        ASSERT_NE(g_pCurFrame, nullptr);
        RECT step {};
        g_pCurFrame->GetWindowRect(&step);
        host.Click(POINT { step.left + at.x, step.top + at.y });
        host.Advance(GetDoubleClickTime() + 100);
    }

    void WriteLearnerFiles()
    {
        for (const auto& [name, bytes] : SeedLearnerFiles())
            folder.Write("resource/" + name, bytes);
    }

    // The learner files as they are now; a missing file reads as "(none)".
    std::map<std::string, std::string> LearnerFiles() const
    {
        std::map<std::string, std::string> now;
        for (const auto& [name, bytes] : SeedLearnerFiles()) {
            std::string path = folder / ("resource/" + name);
            now[name] = std::filesystem::is_regular_file(path) ? folder.Read("resource/" + name) : "(none)";
        }
        return now;
    }

    // Starts the trainer on the folder with the test's application object (a fresh one each time);
    // whileShown runs once the main window is shown, and the window is then closed as the OK of the close's
    // question closes it (an exam still running, which no close ends, ends with the session). Answers
    // RunApplication's result.
    int Run(const std::function<void(CStudioDlg&)>& whileShown = nullptr)
    {
        CStudioApp& app = App();
        app.m_programFolder = folder.path();
        shownMain = false;
        WhenMainWindowShown([this, whileShown](CStudioDlg& dialog) {
            shownMain = dialog.IsWindowVisible() != FALSE;
            if (whileShown)
                whileShown(dialog);
            if (::IsWindow(dialog.m_hWnd) && dialog.m_bExamRunning)
                dialog.EndSession();
            else if (::IsWindow(dialog.m_hWnd))
                dialog.PostMessage(WM_CLOSE);
        });
        int result = app.RunApplication();
        lastSession = app.m_sessionId.str();
        m_app.reset();
        return result;
    }

    // Runs action once the main window is up. The window comes to its place when its first page completed:
    // when it is not there at the first idle moment, the clock is moved on by the longest wait for that
    // page, and the action runs at the next one, when the window is in its place (or there is nothing to
    // show).
    void WhenMainWindowShown(std::function<void(CStudioDlg&)> action)
    {
        auto step = std::make_shared<std::function<void(bool)>>();
        std::weak_ptr<std::function<void(bool)>> again = step;
        *step = [this, action, again](bool waited) {
            auto* dialog = dynamic_cast<CStudioDlg*>(AfxGetMainWnd());
            if (!dialog)
                return;
            if (!waited && (!dialog->IsWindowVisible() || !dialog->IsInPlace())) {
                host.Advance(kFirstPageWait);
                host.WhenIdle([again] {
                    if (auto next = again.lock())
                        (*next)(true);
                });
                return;
            }
            action(*dialog);
        };
        m_pending.push_back(step);
        host.WhenIdle([step] { (*step)(false); });
    }

    // The session log of the last run.
    std::vector<std::string> SessionLog() const { return LogLines(folder.Read("resource/" + lastSession + ".txt")); }

    std::vector<std::string> MessageBoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : host.MessageBoxes())
            texts.push_back(box.text.str());
        return texts;
    }

    // The page a window shows, and a click on one of its elements with what the click caused handled.
    static HeadlessHtmlView& Page(CWnd& wnd) { return *HeadlessHtmlView::Of(wnd.m_hWnd); }
    void Click(CWnd& wnd, const char* selector)
    {
        ASSERT_TRUE(Page(wnd).Click(selector)) << selector;
        host.Pump();
    }
    static bool Shows(const CStudioDlg& dialog, const char* page) { return dialog.m_strCurrentUrl.Find(page) != -1; }
    // Alt+F4 typed on the page the window shows.
    void PressAltF4OnThePage(CStudioDlg& dialog)
    {
        dialog.GetBrowser().SetFocus();
        host.KeyDown(VK_MENU);
        host.PressKey(VK_F4);
        host.KeyUp(VK_MENU);
        host.Pump();
    }
    // The practice page of the real-file question 1005 (kRealFileQuestion in the catalogue), from the
    // unit-study list.
    void OpenRealFileQuestion(CStudioDlg& dialog)
    {
        Click(dialog, "#btn_dyxx");
        auto found = std::find_if(dialog.m_questionList.begin(), dialog.m_questionList.end(),
            [](const CTM* record) { return record->m_nId == 1005; });
        ASSERT_NE(found, dialog.m_questionList.end());
        Page(dialog).CallExternal("JSMoveTo", { CString(std::to_string(found - dialog.m_questionList.begin())) });
        host.Pump();
        ASSERT_TRUE(Shows(dialog, ".exerrealtm.htm"));
    }
    // Brings the current question to its last step, as the learner's last action does.
    void FinishQuestion()
    {
        ASSERT_NE(g_pCurQuestion, nullptr);
        g_pCurQuestion->GotoStep(g_pCurQuestion->StepCount());
        host.Pump();
    }
    // From the login page of a paper: the numbers typed, the login clicked, the loading page's eleven ticks.
    void LogIn(CStudioDlg& dialog, const char* seat = "01", const char* id = "110101199001010011")
    {
        Page(dialog).SetValue("#edit_zuowei", seat);
        Page(dialog).SetValue("#edit_sfz", id);
        Click(dialog, "#btn_login");
        ASSERT_TRUE(Shows(dialog, ".loading.htm"));
        host.Advance(kExamLoadingTicks * kExamLoadingPeriod);
    }

    // The application object of the test, made on first use: a test may make its own instead.
    CStudioApp& App()
    {
        if (!m_app)
            m_app = std::make_unique<CStudioApp>();
        return *m_app;
    }

    HeadlessHost host;
    TempFolder folder;
    bool shownMain { false };
    std::string lastSession;

private:
    std::unique_ptr<CStudioApp> m_app;
    std::vector<std::shared_ptr<std::function<void(bool)>>> m_pending;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_savedLocale;
};

} // namespace studiotest
