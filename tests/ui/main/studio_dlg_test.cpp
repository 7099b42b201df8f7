/*
 * Runs the trainer's main window headless and checks its size, warnings, keys, timers, dragging,
 * pop-ups and frame. The fixture writes a course with a playable question 1001; a test then hands
 * Run a callback that works on the live dialog, and mostly compares the values noted there once
 * the run has ended and the window is gone. Time, keys and mouse come from the simulated host, so
 * nothing waits for a real clock. Some state outlives a run: the host's list of message boxes, the
 * course folder, the key log and object count of the question class, and globals such as the
 * demonstration flag.
 */
#include "tests/app/studio_fixture.h"

#include "data/course_records.h"
#include "data/km.h"
#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "tools/mkcourse/question_source.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <algorithm>
#include <array>

namespace {

using namespace studiotest;

// A question of three screens whose keyboard callback notes every key; it counts its live objects.
class KeyQuestion : public CFrameMgr {
public:
    // Constructor and destructor keep the count balanced, so a count of 0 after a run proves that
    // the program deleted the question on its way out.
    KeyQuestion() { ++alive; }
    ~KeyQuestion() override { --alive; }
    // The callback is installed while a step is built, so a question must have been taken to its
    // first step before keys can reach it.
    void BuildStep(int) override { m_pfnKey = &OnKey; }

    // Static, because the question stores a plain function pointer without an object; the log it
    // writes to has to be static for the same reason.
    static void OnKey(int key, int, int) { keys.push_back(key); }
    // Outlives the question, which is deleted with the window, so a test can still read it after
    // the run.
    static inline std::vector<int> keys;
    static inline int alive = 0;
};
// Makes the class available under id 1001, the id that OpenQuestion asks for and that the
// container file below is named after.
STUDIO_QUESTION(1001, KeyQuestion);

class MainWindow : public StudioTest {
protected:
    // Runs anew for each test, so each starts from a freshly written course.
    MainWindow()
    {
        WriteCourse();
        mkcourse::QuestionSource source;
        // A step finds its picture by name, so both entries must carry the same one: step 1 and
        // image 1 are both "1.jpg", and so on up to 3.
        for (int i = 1; i <= 3; ++i) {
            std::string name = std::to_string(i) + ".jpg";
            source.steps.push_back(mkcourse::StepSource { .background = name });
            source.images.push_back({ name, mkcourse::ScreenPicture(800, 600, 0x3A6EA5) });
        }
        folder.Write("db/1001.dll", mkcourse::BuildQuestionContainer(source));
        // The log is shared by the whole process; without this, keys of an earlier test would show
        // up in the next comparison.
        KeyQuestion::keys.clear();
    }

    // Opens question 1001 at its first step, as the practice player does.
    static CFrameMgr* OpenQuestion(CStudioDlg& dialog)
    {
        // A null result is handed on to the caller, which must check it: the ASSERT macros return
        // without a value and cannot be used in this function.
        CFrameMgr* question = CreateQuestion(&dialog, dialog, 1, 38, TRUE, 1001);
        if (question) {
            question->SetOwnerWnd(&dialog);
            question->FirstStep();
        }
        return question;
    }
};

TEST_F(MainWindow, TheWindowFitsTheScreenAndWarnsOnSmallOnes)
{
    // The height follows the screen's height, the warning its width: at 600 lines the window
    // shrinks to 550 in both cases, but only the 800 pixel wide screen is warned about.
    const struct {
        SIZE screen;
        int height;
        bool warned;
    } cases[] = {
        { { 1024, 768 }, 682, false },
        { { 1024, 600 }, 550, false },
        { { 800, 600 }, 550, true },
        { { 1280, 1024 }, 682, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.cx * 10000 + c.screen.cy);
        host.SetScreenSize(c.screen);
        // The host keeps the boxes of all runs in this test; those from this index on belong to
        // the current case.
        size_t before = host.MessageBoxes().size();
        RECT shownAt {};
        Run([&](CStudioDlg& dialog) { dialog.GetWindowRect(&shownAt); });
        // Centred, 20 pixels above the middle (halves rounded towards zero).
        int left = (c.screen.cx - CStudioDlg::kWidth) / 2;
        // The 40 is twice the 20 pixels of lift, as it is halved too: 768 lines give (768 - 682 -
        // 40) / 2 = 23, 600 lines give (600 - 550 - 40) / 2 = 5.
        int top = (c.screen.cy - c.height - 40) / 2;
        EXPECT_EQ(shownAt, (RECT { left, top, left + CStudioDlg::kWidth, top + c.height }));
        std::vector<std::string> boxes;
        for (size_t i = before; i < host.MessageBoxes().size(); ++i)
            boxes.push_back(host.MessageBoxes()[i].text.str());
        std::vector<std::string> expected;
        if (c.warned)
            expected.push_back("您的显示器分辨率设置过低，建议不低于1024*768，最低为1024*600，否则程序不能正常使用");
        // Comparing whole lists also catches an unexpected extra box, not just a missing warning.
        EXPECT_EQ(boxes, expected);
    }
}

TEST_F(MainWindow, ADesktopThatDoesNotSpeakChineseIsWarnedAbout)
{
    // LC_ALL outranks LANG, as in POSIX: "C" over a Chinese LANG is warned about, a Chinese LC_ALL
    // over an English LANG is not. Of the Chinese locales here only zh_CN passes, whatever its
    // encoding; zh_TW is warned about.
    const struct {
        const char* lcAll;
        const char* lang;
        bool warned;
    } cases[] = {
        { nullptr, "en_US.UTF-8", true },
        { nullptr, "zh_CN.GBK", false },
        { "zh_CN.UTF-8", "en_US.UTF-8", false },
        { "C", "zh_CN.UTF-8", true },
        { nullptr, "zh_TW.UTF-8", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        SetDesktopLanguage(c.lang);
        if (c.lcAll)
            ::setenv("LC_ALL", c.lcAll, 1);
        size_t before = host.MessageBoxes().size();
        Run();
        std::vector<std::string> boxes;
        for (size_t i = before; i < host.MessageBoxes().size(); ++i)
            boxes.push_back(host.MessageBoxes()[i].text.str());
        std::vector<std::string> expected;
        if (c.warned)
            expected.push_back(
                "您的Windows默认语言不是中文，可能导致题目要求显示为乱码，请在“控制面板”->“区域和语言”中设置"
                "语言和区域为“中文”！");
        EXPECT_EQ(boxes, expected);
    }
}

TEST_F(MainWindow, TheOnlySubjectIsCurrentWhateverItsIdAndOfSeveralTheWantedOne)
{
    // A single subject is taken even with id 7. Among several, the one with id 1 is taken wherever
    // it stands in the catalogue, and without it there is no current subject.
    const struct {
        const char* name;
        std::string catalogue;
        int current; // id of the current subject, 0 for none
    } cases[] = {
        { "one subject of id 7", kCatalogue, 7 },
        { "subjects 2 and 3", "<type:km><id:2><name:甲>\n<type:km><id:3><name:乙>\n", 0 },
        { "subjects 3 and 1", "<type:km><id:3><name:甲>\n<type:km><id:1><name:乙>\n", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCourse(c.catalogue);
        size_t before = host.MessageBoxes().size();
        // Starts at -1 so that a callback that did not run cannot be mistaken for "no subject",
        // which is 0.
        int current = -1;
        Run([&](CStudioDlg& dialog) { current = dialog.m_pCurKM ? dialog.m_pCurKM->m_nId : 0; });
        EXPECT_EQ(current, c.current);
        // True only if the run added exactly one box and it is this one; the start-up must raise
        // no other warning.
        bool warned
            = host.MessageBoxes().size() == before + 1 && host.MessageBoxes().back().text == "没有找到指定的科目";
        EXPECT_EQ(warned, c.current == 0);
    }
}

// Keys that come through the page (the browser has the keyboard) reach the current question's keyboard
// callback once; Alt combinations reach it and no window; Enter and Escape stop a demonstration and
// close nothing.
TEST_F(MainWindow, KeysReachTheCurrentQuestionAndNeverCloseTheWindow)
{
    bool open = false;
    int demoAfterEnter = -1;
    Run([&](CStudioDlg& dialog) {
        ASSERT_NE(OpenQuestion(dialog), nullptr);
        host.Advance(CSplashWnd::kShowTime); // a key while the splash stands only takes the splash away
        dialog.GetBrowser().SetFocus();
        host.PressKey(VK_F5);
        host.KeyDown(VK_CONTROL);
        host.PressKey('P');
        host.KeyUp(VK_CONTROL);
        host.KeyDown(VK_MENU);
        host.PressKey(VK_F4);
        host.KeyUp(VK_MENU);
        // Enter has to end the demonstration, so the Escape after it arrives with none running and
        // must still leave the window open.
        g_bDemoMode = 1;
        host.PressKey(VK_RETURN);
        demoAfterEnter = g_bDemoMode;
        host.PressKey(VK_ESCAPE);
        // Has to be read inside the callback, as the window no longer exists once Run returns.
        open = ::IsWindow(dialog.m_hWnd) && dialog.IsWindowVisible();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(demoAfterEnter, 0);
    // One entry for each key pressed, modifiers included; releasing Ctrl or Alt adds none. Alt+F4
    // therefore appears as VK_MENU and VK_F4, and the keys after it show that the window survived
    // it.
    EXPECT_EQ(KeyQuestion::keys, (std::vector<int> { VK_F5, VK_CONTROL, 'P', VK_MENU, VK_F4, VK_RETURN, VK_ESCAPE }));
}

TEST_F(MainWindow, AQuestionFinishedInTheMainWindowSetsTheStatusFlagOfItsListMode)
{
    // Modes 1 to 4 each set one flag and leave the other three alone; mode 0 sets none.
    const struct {
        int listMode;
        std::array<int, 4> flags; // m_status, m_favStatus, m_paperStatus, m_errStatus
    } cases[] = {
        { 0, { 0, 0, 0, 0 } },
        { 1, { 1, 0, 0, 0 } },
        { 2, { 0, 1, 0, 0 } },
        { 3, { 0, 0, 1, 0 } },
        { 4, { 0, 0, 0, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listMode);
        std::array<int, 4> flags {};
        Run([&](CStudioDlg& dialog) {
            dialog.m_listMode = c.listMode;
            CFrameMgr* question = OpenQuestion(dialog);
            // A failed ASSERT leaves only the callback, so the comparison after Run is still made,
            // with the flags at zero.
            ASSERT_TRUE(question && question->m_pRecord);
            CTM* record = question->m_pRecord;
            // The learner's state is saved when the program ends, so an earlier case could bring
            // its flags into this run; they are cleared to show only what finishing the question
            // sets.
            record->m_status = record->m_favStatus = record->m_paperStatus = record->m_errStatus = 0;
            // Going to the last step finishes the question without playing the steps before it.
            question->GotoStep(question->StepCount());
            flags = { record->m_status, record->m_favStatus, record->m_paperStatus, record->m_errStatus };
        });
        EXPECT_EQ(flags, c.flags);
    }
}

TEST_F(MainWindow, TheNextStepTimerMovesTheQuestionOnAndTheExitDeletesIt)
{
    // Samples of the current step at the start, after 999 ms, after 1000 ms and 3 seconds after
    // the timer was stopped: 1, 1, 2, 2.
    std::vector<int> steps;
    Run([&](CStudioDlg& dialog) {
        CFrameMgr* question = OpenQuestion(dialog);
        ASSERT_NE(question, nullptr);
        steps.push_back(question->m_nCurStep);
        StartNextStepTimer();
        host.Advance(999);
        steps.push_back(question->m_nCurStep);
        host.Advance(1);
        steps.push_back(question->m_nCurStep);
        StopNextStepTimer();
        host.Advance(3000);
        steps.push_back(question->m_nCurStep);
        // Still one object while the window is up; the checks after Run then show that the exit
        // deleted it and cleared the global pointer.
        EXPECT_EQ(KeyQuestion::alive, 1);
    });
    EXPECT_EQ(steps, (std::vector<int> { 1, 1, 2, 2 }));
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(KeyQuestion::alive, 0);
}

TEST_F(MainWindow, TheLoadingPageTurnsIntoTheExamAtTheEleventhTick)
{
    std::vector<int> listAtTen, listAtEleven;
    int runningAtTen = -1, runningAtEleven = -1;
    int answeredFlags = -1;
    Run([&](CStudioDlg& dialog) {
        ASSERT_FALSE(dialog.m_pCurKM->m_tests.empty());
        // The subject keeps ownership of its tests; the dialog gets only a plain pointer.
        dialog.m_pCurTest = dialog.m_pCurKM->m_tests.front().get();
        // All records are marked as answered beforehand, so the zero sum at the end proves that
        // starting the exam clears the marks.
        for (CTM* record : g_tmList)
            record->m_bExamAnswered = 1;
        // The counter is reset before the timer starts, since the exam begins on a tick count and
        // not on elapsed time.
        dialog.m_nLoadTicks = 0;
        dialog.SetTimer(TIMER_EXAM_LOADING, kExamLoadingPeriod);
        // Ten ticks must leave the question list empty and the exam not running; the single tick
        // after them changes both.
        host.Advance(10 * kExamLoadingPeriod);
        runningAtTen = dialog.m_bExamRunning;
        for (CTM* record : dialog.m_questionList)
            listAtTen.push_back(record->m_nId);
        host.Advance(kExamLoadingPeriod);
        runningAtEleven = dialog.m_bExamRunning;
        // Set to 0 only here, so that a callback that stopped earlier leaves -1 and fails the
        // final check.
        answeredFlags = 0;
        for (CTM* record : dialog.m_questionList) {
            listAtEleven.push_back(record->m_nId);
            answeredFlags += record->m_bExamAnswered;
        }
        // The timer stops.
        host.Advance(5 * kExamLoadingPeriod);
        // Five more periods would have raised the count if the timer were still running.
        EXPECT_EQ(dialog.m_nLoadTicks, kExamLoadingTicks);
    });
    EXPECT_EQ(runningAtTen, 0);
    EXPECT_EQ(listAtTen, std::vector<int> {});
    EXPECT_EQ(runningAtEleven, 1);
    EXPECT_EQ(listAtEleven, (std::vector<int> { 1001, 9001 }));
    EXPECT_EQ(answeredFlags, 0);
}

TEST_F(MainWindow, PagesMoveTheWindowByTheirTitleAreasExceptDuringADemonstration)
{
    std::vector<POINT> moves;
    LRESULT hit = 0;
    Run([&](CStudioDlg& dialog) {
        RECT start {};
        dialog.GetWindowRect(&start);
        // A point well inside the window is already reported as caption, which is what lets
        // Windows-style dragging move a window without a title bar.
        hit = dialog.SendMessage(WM_NCHITTEST, 0, MAKEPOINTLPARAM(start.left + 300, start.top + 300));
        HeadlessHtmlView* page = HeadlessHtmlView::Of(dialog.m_hWnd);
        ASSERT_NE(page, nullptr);
        for (int demo : { 0, 1 }) {
            g_bDemoMode = demo;
            POINT grab { start.left + 400, start.top + 10 };
            host.MouseMove(grab);
            host.MouseDown();
            // Stands for the page's script reporting the press on its title area; the window takes
            // up the drag from this call.
            page->CallExternal("onmousedown");
            host.MouseMove(POINT { grab.x + 30, grab.y + 20 });
            host.MouseUp();
            RECT now {};
            dialog.GetWindowRect(&now);
            moves.push_back(POINT { now.left - start.left, now.top - start.top });
            // The first drag has moved the window, so the second one is grabbed and measured from
            // the new place.
            dialog.GetWindowRect(&start);
        }
        // The flag is global and would otherwise stay set for the tests that follow.
        g_bDemoMode = 0;
    });
    EXPECT_EQ(hit, HTCAPTION);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], (POINT { 30, 20 }));
    EXPECT_EQ(moves[1], (POINT { 0, 0 }));
}

// The notice on the screen showing a page, if any.
CHtmlPopupDlg* ShownNotice(const char* pageName)
{
    // Top-level windows are the desktop's children. Those without a permanent C++ object give
    // null, which the cast passes on, so they are skipped.
    for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
        auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandlePermanent(top));
        if (panel && panel->IsWindowVisible() && panel->Shows(pageName))
            return panel;
    }
    return nullptr;
}

TEST_F(MainWindow, TheHeadersMinimiseButtonMinimisesAndItsCloseButtonLeadsHomeThenAsksBeforeTheProgramEnds)
{
    // Any page other than the home page will do; it needs only a close button.
    folder.Write("resource/.other.htm", "<html><body><a href=\"#\"><img id=\"btn_close\" /></a></body></html>");
    bool minimised = false;
    bool homeAgain = false;
    bool keptByCancel = false;
    bool endedByOk = false;
    Run([&](CStudioDlg& dialog) {
        HeadlessHtmlView* page = HeadlessHtmlView::Of(dialog.m_hWnd);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->Click("#btn_min"));
        host.Pump();
        minimised = ::IsIconic(dialog.m_hWnd) != FALSE;
        dialog.ShowWindow(SW_RESTORE);
        // On another page the close button first leads back home.
        dialog.Navigate((folder / "resource/.other.htm").c_str());
        host.Pump();
        ASSERT_TRUE(page->Click("#btn_close"));
        host.Pump();
        homeAgain = ::IsWindow(dialog.m_hWnd) && dialog.m_strCurrentUrl.Find(".index.html") != -1;
        // Noted before the program is asked to end, so that the file found later can only come
        // from the close that OK sets off.
        bool savedBefore = std::filesystem::exists(folder / "cfg.ini");
        // On the home page it asks, 360 x 240 in the middle of the screen; its close mark keeps the program.
        ASSERT_TRUE(page->Click("#btn_close"));
        host.Pump();
        CHtmlPopupDlg* notice = ShownNotice(".exit.htm");
        ASSERT_NE(notice, nullptr);
        RECT at {};
        notice->GetWindowRect(&at);
        SIZE screen = host.ScreenSize();
        // On a 1024 x 768 screen this is 332, 264 to 692, 504.
        EXPECT_EQ(
            at, (RECT { (screen.cx - 360) / 2, (screen.cy - 240) / 2, (screen.cx + 360) / 2, (screen.cy + 240) / 2 }));
        EXPECT_EQ(HeadlessHtmlView::Of(notice->m_hWnd)->Text(".import_maintext"), "你确定要关闭程序？");
        // Both pages have a #btn_close, so the click must go to the notice's own view; on the main
        // page it would ask again.
        ASSERT_TRUE(HeadlessHtmlView::Of(notice->m_hWnd)->Click("#btn_close"));
        host.Pump();
        keptByCancel = !ShownNotice(".exit.htm") && ::IsWindow(dialog.m_hWnd)
            && !std::filesystem::exists(folder / "cfg.ini") && dialog.m_strCurrentUrl.Find(".index.html") != -1;
        // Asked again, its OK ends the program: the window's close ran (it saves the settings).
        ASSERT_TRUE(page->Click("#btn_close"));
        host.Pump();
        // The first notice has been closed, so its pointer must not be used again; this finds the
        // second one.
        notice = ShownNotice(".exit.htm");
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(HeadlessHtmlView::Of(notice->m_hWnd)->Click("#btn_ok"));
        host.Pump();
        endedByOk = !savedBefore && std::filesystem::exists(folder / "cfg.ini");
    });
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(homeAgain);
    EXPECT_TRUE(keptByCancel);
    EXPECT_TRUE(endedByOk);
    // The exit of the desktop's close: the settings and the learner's state are saved.
    EXPECT_NE(folder.Read("cfg.ini").find("isShowSplash="), std::string::npos);
    EXPECT_NE(folder.Read("resource/.tm.st").find("<tmid:1001>"), std::string::npos);
}

// Every pop-up closes from the keyboard: Esc closes the one on top as its close mark does, wherever the
// keyboard is, one at a time; the practice panel and the exam panel are no pop-ups Esc closes.
TEST_F(MainWindow, EscClosesThePopUpOnTopAsItsCloseMarkDoes)
{
    // Each page is paired with the member function that writes it.
    const struct {
        const char* page;
        CHtmlPopupDlg::Writer writer;
    } popups[] = {
        { ".exit.htm", &CHtmlPopupDlg::WriteExitPage },
        { ".verfail1.htm", &CHtmlPopupDlg::WriteNetworkFailPage },
        { ".problem.htm", &CHtmlPopupDlg::WriteProblemReportPage },
    };
    Run([&](CStudioDlg& dialog) {
        // A key while the splash is up only takes the splash away.
        if (CSplashWnd* splash = CSplashWnd::Instance())
            splash->DestroyWindow();
        for (const auto& popup : popups) {
            SCOPED_TRACE(popup.page);
            CHtmlPopupDlg* opened = CHtmlPopupDlg::OpenCentred(dialog, CHtmlPopupDlg::kNoticeSize, popup.writer, true);
            ASSERT_NE(opened, nullptr);
            host.Pump();
            ASSERT_EQ(CHtmlPopupDlg::TopmostClosable(), opened);
            host.PressKey(VK_ESCAPE);
            host.Pump();
            EXPECT_EQ(CHtmlPopupDlg::TopmostClosable(), nullptr);
            EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
            EXPECT_NE(dialog.m_strCurrentUrl.Find(".index.html"), -1);
        }
        // Two notices: the one on top goes first.
        CHtmlPopupDlg* below
            = CHtmlPopupDlg::OpenCentred(dialog, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteExitPage, false);
        // Opened last and therefore on top, so the first Esc must take this one and leave the
        // other.
        CHtmlPopupDlg* above
            = CHtmlPopupDlg::OpenCentred(dialog, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteUpToDatePage, true);
        host.Pump();
        host.PressKey(VK_ESCAPE);
        host.Pump();
        EXPECT_EQ(CHtmlPopupDlg::TopmostClosable(), below);
        // Only the pointer values are compared; the window of the upper notice is already closed
        // here.
        EXPECT_NE(above, below);
        host.PressKey(VK_ESCAPE);
        host.Pump();
        EXPECT_EQ(CHtmlPopupDlg::TopmostClosable(), nullptr);
        // The practice panel stays.
        CHtmlPopupDlg::OpenPracticePanel(dialog, 10, 10);
        host.Pump();
        // The panel is on the screen but does not count as closable, which is why Esc passes it
        // by.
        EXPECT_EQ(CHtmlPopupDlg::TopmostClosable(), nullptr);
        host.PressKey(VK_ESCAPE);
        host.Pump();
        ASSERT_NE(dialog.m_pSidePanel, nullptr);
        EXPECT_TRUE(dialog.m_pSidePanel->IsWindowVisible());
    });
}

TEST_F(MainWindow, TheFrameIsDrawnAroundTheWholeWindow)
{
    std::vector<COLORREF> corners;
    Run([&](CStudioDlg& dialog) {
        // Sets the full size, because the window may have opened lower on a small screen and the
        // points below are reckoned from kWidth and kHeight.
        dialog.MoveWindow(50, 40, CStudioDlg::kWidth, CStudioDlg::kHeight);
        // A window DC covers the frame as well and counts from the window's own corner, not from
        // its client area.
        CDC* dc = dialog.GetWindowDC();
        // Four points lie on the outermost pixels of the edges; the fifth, one pixel further in,
        // must have another colour, so the frame is one pixel thick.
        for (POINT p : { POINT { 0, 0 }, POINT { CStudioDlg::kWidth - 1, 300 }, POINT { 500, CStudioDlg::kHeight - 1 },
                 POINT { 0, 300 }, POINT { 1, 1 } })
            corners.push_back(dc->GetPixel(p.x, p.y));
        dialog.ReleaseDC(dc);
    });
    // Checked first, because the lines below index the list.
    ASSERT_EQ(corners.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(corners[size_t(i)], CStudioDlg::kFrameColour) << i;
    EXPECT_NE(corners[4], CStudioDlg::kFrameColour);
}

} // namespace
