// The pop-up panels on the desktop: WebKit pages in GtkWindows on the virtual X display, with the learner
// folder's own style sheets and pictures. Each test waits until the display shows the page, takes a
// screenshot of it (written to the folder STUDIO_SCREENSHOTS names, else the test's build folder) and
// acts with real clicks through xdotool.

#include "tests/engine/test_questions.h"
#include "tests/platform/host/gtk_test_support.h"
#include "tests/ui/dialogs/panel_fixture.h"

#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "platform/html/webkit_html_view.h"
#include "tools/mkcourse/question_source.h"

#include <cstdio>
#include <filesystem>

namespace {

using paneltest::OwnerDouble;

class PanelsOnTheDesktop : public GtkHostTest {
protected:
    static void SetUpTestSuite()
    {
        UseWebKitHtmlViews();
        GtkHostTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() { SetHtmlViewFactory(nullptr); }

    void SetUp() override
    {
        GtkHostTest::SetUp();
        g_appPath = folder.path().c_str();
        g_resourceDir = "resource";
        std::filesystem::copy(STUDIO_WEB_ASSETS, folder / "resource", std::filesystem::copy_options::recursive);
        for (int i = 0; i < 3; ++i) {
            auto record = std::make_unique<CTM>();
            record->m_nId = 1001 + i;
            records.push_back(std::move(record));
        }
        records[0]->m_strTmDesc = "打开“开始”菜单，在桌面上新建一个名为mytest.txt的文本文件。";
        records[1]->m_strTmDesc = "把任务栏移到屏幕的右边。";
        records[2]->m_strTmDesc = "设置屏幕保护程序为“字幕”，等待时间为5分钟。";
        for (auto& record : records)
            owner.list.push_back(record.get());
        owner.Create(130);
        owner.SetWindowPos(HWND_TOP, 0, 0, 802, 640, SWP_SHOWWINDOW);
    }
    void TearDown() override
    {
        delete g_pCurQuestion;
        g_pCurQuestion = nullptr;
        g_pCurFrame = nullptr;
        if (::IsWindow(owner.m_hWnd))
            owner.DestroyWindow();
        GtkHostTest::TearDown();
        g_appPath.Empty();
    }

    // What a script run on the panel's page answers, as JSON.
    CString Ask(WebKitHtmlView& view, const char* script)
    {
        CString answer;
        bool answered = false;
        view.RunScript(script, [&](const CString& json) {
            answer = json;
            answered = true;
        });
        EXPECT_TRUE(WaitUntil([&] { return answered; }));
        return answer;
    }

    // The view of a panel's page, once the display shows the panel's title strip; none, with a failure
    // noted, when it never does.
    WebKitHtmlView* ShownView(CHtmlPopupDlg* panel)
    {
        if (!panel) {
            ADD_FAILURE() << "no panel opened";
            return nullptr;
        }
        RECT rect = Rect(panel);
        if (!ShownAt(POINT { rect.left + 100, rect.top + 8 }, kTitleBlue)) {
            ADD_FAILURE() << "the panel never showed";
            return nullptr;
        }
        return dynamic_cast<WebKitHtmlView*>(panel->GetHtmlView());
    }

    // Clicks the middle of the page's element of the given id, as the learner clicks it.
    void ClickElement(CWnd* panel, WebKitHtmlView& view, const char* id)
    {
        const std::string script = std::string("(function () { var e = document.getElementById('") + id
            + "'); if (!e) return []; var r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; "
              "})()";
        double left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_EQ(std::sscanf(Ask(view, script.c_str()), "[%lf,%lf,%lf,%lf]", &left, &top, &right, &bottom), 4) << id;
        RECT rect = Rect(panel);
        ASSERT_TRUE(Xdo("mousemove "
            + At(POINT { rect.left + int((left + right) / 2), rect.top + int((top + bottom) / 2) }) + " click 1"));
    }

    // Waits until the display shows the colour expected at the screen point probe.
    bool ShownAt(POINT probe, COLORREF expected)
    {
        return WaitUntil([&] { return DisplayPixel(probe) == expected; });
    }

    // A screenshot of a screen rectangle, kept as name.png.
    void Screenshot(const char* name, const RECT& rect)
    {
        const char* chosen = std::getenv("STUDIO_SCREENSHOTS");
        std::string target = chosen && *chosen ? chosen : STUDIO_SCREENSHOT_FOLDER;
        std::filesystem::create_directories(target);
        HBITMAP shot = Host().CaptureDisplay(rect);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->WritePng(target + "/" + name + ".png"));
    }

    static RECT Rect(CWnd* wnd)
    {
        RECT rect {};
        wnd->GetWindowRect(&rect);
        return rect;
    }

    // An exam paper of n items, their questions the three records in turn, which the owner sits.
    std::unique_ptr<CTest> SitPaperOf(int n)
    {
        auto paper = std::make_unique<CTest>();
        for (int i = 0; i < n; ++i) {
            auto item = std::make_unique<CTestTM>();
            item->m_nTmId = 1001 + i % 3;
            item->m_pTM = records[size_t(i % 3)].get();
            paper->m_items.push_back(std::move(item));
        }
        owner.paper = paper.get();
        owner.examRunning = TRUE;
        return paper;
    }

    static std::string At(POINT screen) { return std::to_string(screen.x) + " " + std::to_string(screen.y); }

    static constexpr COLORREF kTitleBlue = RGB(0x2F, 0x6F, 0xC4);

    TempFolder folder;
    OwnerDouble owner;
    std::vector<std::unique_ptr<CTM>> records;
};

TEST_F(PanelsOnTheDesktop, AConfirmationAnswersARealClickOnItsOkButton)
{
    CHtmlPopupDlg* panel
        = CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteClearFavoritesPage, true);
    ASSERT_NE(panel, nullptr);
    // It comes to the middle of the screen once its page is drawn.
    RECT rect {};
    ASSERT_TRUE(WaitUntil([&] {
        rect = Rect(panel);
        return rect.left >= 0;
    })) << "the confirmation never came to its place";
    // The title strip, then the OK button (70 x 30, the first of two centred in the button row).
    bool shown = ShownAt(POINT { rect.left + 200, rect.top + 5 }, kTitleBlue);
    Screenshot("confirmation", rect);
    ASSERT_TRUE(shown);
    POINT ok { rect.left + 360 / 2 - 8 - 35, rect.top + 240 - 22 - 15 };
    // Left of the button's label: its face.
    ASSERT_TRUE(ShownAt(POINT { ok.x - 28, ok.y }, RGB(0x2F, 0x6F, 0xC4)));
    HWND hwnd = panel->m_hWnd;
    ASSERT_TRUE(Xdo("mousemove " + At(ok) + " click 1"));
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(hwnd); }));
    EXPECT_EQ(owner.calls, std::vector<std::string> { "clear favourites" });
}

TEST_F(PanelsOnTheDesktop, TheSidePanelStandsBesideTheQuestionAndTakesItsCommands)
{
    folder.Write(
        "db/9001.dll", mkcourse::BuildQuestionContainer(enginetest::TestQuestionSource(enginetest::kMenuQuestion)));
    CFrameMgr* question = enginetest::CreateTestQuestion(&owner, owner.player, 1, 38, TRUE, enginetest::kMenuQuestion);
    ASSERT_NE(question, nullptr);
    question->SetOwnerWnd(&owner);
    question->FirstStep();
    RECT main = Rect(&owner);
    CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenPracticePanel(owner, main.right, main.top);
    ASSERT_NE(panel, nullptr);
    RECT rect = Rect(panel);
    ASSERT_TRUE(ShownAt(POINT { rect.left + 100, rect.top + 10 }, kTitleBlue));
    Screenshot("side-panel", RECT { main.left, main.top, rect.right, std::max(main.bottom, rect.bottom) });
    // The step hints, turned on by a real click on "手把手教学".
    auto* view = dynamic_cast<WebKitHtmlView*>(panel->GetHtmlView());
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickElement(panel, *view, "btn_sbs"));
    EXPECT_TRUE(WaitUntil([&] { return owner.stepByStep == TRUE; }));
    EXPECT_TRUE(question->m_bAutoHint);
    // The button now turns the hints off, and the step shows its hint.
    RunLoopFor(std::chrono::milliseconds(800));
    Screenshot("side-panel-hints", RECT { main.left, main.top, rect.right, std::max(main.bottom, rect.bottom) });
}

TEST_F(PanelsOnTheDesktop, TheExamPanelShowsTheItemAndTheRemainingTime)
{
    std::unique_ptr<CTest> paper = SitPaperOf(3);
    CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenExamControlPanel(owner);
    ASSERT_NE(ShownView(panel), nullptr);
    RECT rect = Rect(panel);
    RunLoopFor(std::chrono::milliseconds(500));
    Screenshot("exam-panel", rect);
    EXPECT_EQ(panel->m_strLeftTime, "剩余50分钟");
}

TEST_F(PanelsOnTheDesktop, TheItemGridShowsEveryItemOfAFortyItemPaperWithoutScrolling)
{
    // A mock exam paper holds 40 items; the grid shows them all at once, no row cut at the panel's foot.
    std::unique_ptr<CTest> paper = SitPaperOf(40);
    CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenExamControlPanel(owner);
    WebKitHtmlView* view = ShownView(panel);
    ASSERT_NE(view, nullptr);
    RECT rect = Rect(panel);
    ASSERT_NO_FATAL_FAILURE(ClickElement(panel, *view, "btn_select")); // "选题"
    const char* kGrid = "(function () { var c = document.querySelector('.chotm_content'), last = "
                        "document.getElementById('tm40'); if (!c || !last) return [0, 0, 0, 0];"
                        " return [c.scrollHeight, c.clientHeight, last.getBoundingClientRect().bottom,"
                        " c.getBoundingClientRect().bottom]; })()";
    double scrollHeight = 0, clientHeight = 0, lastBottom = 0, gridBottom = 0;
    ASSERT_TRUE(WaitUntil([&] {
        return std::sscanf(
                   Ask(*view, kGrid), "[%lf,%lf,%lf,%lf]", &scrollHeight, &clientHeight, &lastBottom, &gridBottom)
            == 4
            && scrollHeight > 0;
    })) << "the item grid never showed";
    RunLoopFor(std::chrono::milliseconds(300));
    Screenshot("exam-item-grid", rect);
    EXPECT_LE(scrollHeight, clientHeight) << "the grid scrolls: a row is cut";
    EXPECT_LE(lastBottom, gridBottom) << "item 40 lies below the grid's foot";
    EXPECT_LE(gridBottom, double(rect.bottom - rect.top)) << "the grid runs past the panel";
}

// The favourite button, once pressed, reads "取消收藏" written on a plain face: nothing of another button's
// label shows through the text, neither as it stands nor while it is held down.
TEST_F(PanelsOnTheDesktop, TheFavouriteButtonOnceMarkedWritesItsLabelOnAPlainFace)
{
    std::unique_ptr<CTest> paper = SitPaperOf(3);
    CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenExamControlPanel(owner);
    WebKitHtmlView* view = ShownView(panel);
    ASSERT_NE(view, nullptr);
    RECT rect = Rect(panel);
    const char* kButton = "(function () { var b = document.getElementById('btn_fav'); if (!b) return [0, 0, 0, 0, 0];"
                          " var r = b.getBoundingClientRect(); return [b.tagName == 'LI' ? 1 : 0, r.left, r.top,"
                          " r.right, r.bottom]; })()";
    int written = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    auto button = [&] {
        return std::sscanf(Ask(*view, kButton), "[%d,%lf,%lf,%lf,%lf]", &written, &left, &top, &right, &bottom) == 5
            && right > left;
    };
    ASSERT_TRUE(WaitUntil(button));
    ASSERT_EQ(written, 0);
    ASSERT_NO_FATAL_FAILURE(ClickElement(panel, *view, "btn_fav"));
    ASSERT_TRUE(WaitUntil([&] { return button() && written == 1; })) << "the button never turned into its label";
    EXPECT_EQ(Ask(*view, "document.getElementById('btn_fav').textContent"), "\"取消收藏\"");
    RunLoopFor(std::chrono::milliseconds(300));
    Screenshot("exam-panel-favourite", rect);
    // With its text made invisible, the button is its face alone: one colour inside its frame.
    Ask(*view, "document.getElementById('btn_fav').style.color = 'transparent'");
    RECT face { rect.left + int(left) + 2, rect.top + int(top) + 2, rect.left + int(right) - 2,
        rect.top + int(bottom) - 2 };
    auto plain = [&] {
        HBITMAP shot = Host().CaptureDisplay(face);
        if (!shot)
            return false;
        for (int y = 0; y < RectHeight(face); ++y)
            for (int x = 0; x < RectWidth(face); ++x)
                if (shot->GetPixel(x, y) != shot->GetPixel(0, 0))
                    return false;
        return true;
    };
    EXPECT_TRUE(WaitUntil(plain)) << "a label shows through the favourite button";
    // Held down, it shows its pressed face, plain as well.
    COLORREF standing = DisplayPixel(POINT { face.left, face.top });
    ASSERT_TRUE(
        Xdo("mousemove " + At(POINT { (face.left + face.right) / 2, (face.top + face.bottom) / 2 }) + " mousedown 1"));
    EXPECT_TRUE(WaitUntil([&] { return DisplayPixel(POINT { face.left, face.top }) != standing; }));
    EXPECT_TRUE(WaitUntil(plain)) << "a label shows through the pressed favourite button";
    ASSERT_TRUE(Xdo("mouseup 1"));
}

// A task longer than its box scrolls there, and says so: the box's scroll bar takes its room at all times, not only
// while the pointer moves over the box (the desktop's overlay scroll bars would show nothing until then).
TEST_F(PanelsOnTheDesktop, ALongTaskShowsTheScrollBarOfItsBox)
{
    std::string task;
    for (int i = 0; i < 12; ++i)
        task += "单击“下一步”，选中“备份系统状态”，在“另存为”中双击“本地磁盘 (D:)”，然后单击“保存”。";
    records[0]->m_strTmDesc = task.c_str();
    struct Case {
        const char* name;
        const char* box; // the task's box on the panel's page
    };
    for (const Case& c : { Case { "practice", ".topic_textarea" }, Case { "exam", ".pr_textra" } }) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CTest> paper;
        if (std::string(c.name) == "exam")
            paper = SitPaperOf(3);
        RECT main = Rect(&owner);
        CHtmlPopupDlg* panel = paper ? CHtmlPopupDlg::OpenExamControlPanel(owner)
                                     : CHtmlPopupDlg::OpenPracticePanel(owner, main.right, main.top);
        WebKitHtmlView* view = ShownView(panel);
        ASSERT_NE(view, nullptr);
        RECT rect = Rect(panel);
        const std::string script = std::string("(function () { var b = document.querySelector('") + c.box
            + "'); if (!b) return [0, 0, 0]; var s = getComputedStyle(b);"
              " return [b.scrollHeight - b.clientHeight, b.offsetWidth - b.clientWidth"
              " - parseFloat(s.borderLeftWidth) - parseFloat(s.borderRightWidth), 1]; })()";
        double hidden = 0, bar = 0, found = 0;
        ASSERT_TRUE(WaitUntil([&] {
            return std::sscanf(Ask(*view, script.c_str()), "[%lf,%lf,%lf]", &hidden, &bar, &found) == 3 && found == 1;
        })) << "the task's box never showed";
        Screenshot((std::string("long-task-") + c.name).c_str(), rect);
        EXPECT_GT(hidden, 0) << "the task fits its box: the test shows nothing";
        EXPECT_GE(bar, 10) << "the box's scroll bar takes no room: it shows only under the pointer";
        panel->DestroyWindow();
        owner.examRunning = FALSE;
        owner.paper = nullptr;
    }
}

} // namespace
