// The information pages, the learning analysis and a study report on the desktop: the main window with
// its WebKit pages on the virtual X display, the learner folder's own style sheets, pictures and chart
// script, a learner with a made-up history in the record database, and real clicks through xdotool. The
// charts must be drawn: both chart holders get a canvas with colour on it. Screenshots go to the folder
// STUDIO_SCREENSHOTS names, else the test's build folder.

#include "tests/platform/host/gtk_test_support.h"
#include "tests/platform/html/page_places.h"
#include "tests/support/temp_folder.h"

#include "data/globals.h"
#include "data/km.h"
#include "data/learner_store.h"
#include "data/record_database.h"
#include "platform/html/webkit_html_view.h"
#include "state/globals.h"
#include "tools/mkcourse/container.h"
#include "ui/main/studio_dlg.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr const char kCatalogue[] = "<type:km><id:7><name:中文Windows XP操作系统><version:20150402>\n"
                                    "<type:zj><kmid:7><zjid:1><name:Windows XP入门>\n"
                                    "<type:zj><kmid:7><zjid:2><name:窗口与程序>\n"
                                    "<type:zj><kmid:7><zjid:3><name:文件和文件夹>\n"
                                    "<type:zsd><kmid:7><zjid:1><id:1><require:2><desc:开始菜单>\n"
                                    "<type:zsd><kmid:7><zjid:2><id:1><require:2><desc:窗口>\n"
                                    "<type:zsd><kmid:7><zjid:3><id:1><require:2><desc:新建文件>\n"
                                    "<type:tm><tmid:1001><leix:0><kmid:7><zjid:1><zsdid:1><diff:1><disabled:1>"
                                    "<jifen:1><zsddesc:开始菜单><tmdesc:打开“开始”菜单。>\n"
                                    "<type:tm><tmid:1002><leix:0><kmid:7><zjid:1><zsdid:1><diff:1><disabled:1>"
                                    "<jifen:1><zsddesc:开始菜单><tmdesc:注销<当前>用户。>\n"
                                    "<type:tm><tmid:1003><leix:0><kmid:7><zjid:2><zsdid:1><diff:1><disabled:1>"
                                    "<jifen:1><zsddesc:窗口><tmdesc:最大化窗口。>\n"
                                    "<type:tm><tmid:1004><leix:0><kmid:7><zjid:3><zsdid:1><diff:1><disabled:1>"
                                    "<jifen:1><zsddesc:新建文件><tmdesc:新建文件夹。>\n"
                                    "<type:test><kmid:7><testid:1><tmindex:1><tmid:1001>\n"
                                    "<type:test><kmid:7><testid:2><tmindex:1><tmid:1002>\n"
                                    "<type:test><kmid:7><testid:3><tmindex:1><tmid:1003>\n"
                                    "<type:test_v><kmid:7><testid:4><tmindex:1><tmid:1004>\n";

constexpr double kDay0 = 42122.0; // 2015-04-28
constexpr double kSecond = 1.0 / 86400;

class AnalysisOnTheDesktop : public GtkHostTest {
protected:
    static void SetUpTestSuite()
    {
        UseWebKitHtmlViews();
        GtkHostTest::SetUpTestSuite();
        ::setenv("LANG", "zh_CN.UTF-8", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
    }
    static void TearDownTestSuite() { SetHtmlViewFactory(nullptr); }

    void SetUp() override
    {
        GtkHostTest::SetUp();
        g_appPath = folder.path().c_str();
        g_resourceDir = "resource";
        std::filesystem::copy(STUDIO_WEB_ASSETS, folder / "resource", std::filesystem::copy_options::recursive);
        ASSERT_TRUE(mkcourse::WriteFileBytes(folder / "db/main.dll", mkcourse::EncipherText(kCatalogue)));
        Globals::LoadKMFromXML();
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
        SeedHistory(); // the main window loads the learner's state from it as it starts
    }
    void TearDown() override
    {
        if (::IsWindow(dialog.m_hWnd))
            dialog.DestroyWindow();
        g_pConnection.reset();
        ForgetLearnerState();
        GtkHostTest::TearDown();
        g_appPath.Empty();
    }

    // Three sessions over five days: practice in two chapters, three papers sat, two questions mastered.
    static void SeedHistory()
    {
        DbConnection& db = *g_pConnection;
        auto span = [](double day, double seconds) {
            return std::vector<DbValue> { kDay0 + day, kDay0 + day + seconds * kSecond };
        };
        const std::pair<const char*, std::vector<DbValue>> sessions[] = {
            { "s1", span(0.375, 5400) },
            { "s2", span(2.6, 3000) },
            { "s3", span(4.4, 7300) },
        };
        for (const auto& [id, times] : sessions)
            db.Execute(
                "insert into tb_op_login (f_sessionid,f_start,f_end) values (?,?,?)", { id, times[0], times[1] });
        db.Execute("insert into tb_op_tm (f_sessionid,f_opid,f_zjid,f_zsdid,f_id,f_start,f_end,f_result) values "
                   "('s1','op1',1,1,1001,?,?,1),('s1','op2',1,1,1002,?,?,0),('s2','op3',2,1,1003,?,?,1)",
            { kDay0 + 0.38, kDay0 + 0.38 + 900 * kSecond, kDay0 + 0.4, kDay0 + 0.4 + 1300 * kSecond, kDay0 + 2.61,
                kDay0 + 2.61 + 1500 * kSecond });
        db.Execute("insert into tb_op_test (f_sessionid,f_id,f_score,f_start,f_end) values ('s2',1,55,?,?),"
                   "('s3',2,75,?,?),('s3',3,90,?,?)",
            { kDay0 + 2.62, kDay0 + 2.62 + 2900 * kSecond, kDay0 + 4.41, kDay0 + 4.41 + 2700 * kSecond, kDay0 + 4.45,
                kDay0 + 4.45 + 2500 * kSecond });
        db.Execute("insert into tb_st_test (f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values "
                   "('default',7,1,1430400000,2900,55),('default',7,2,1430600000,2700,75),"
                   "('default',7,3,1430610000,2500,90)");
        db.Execute("insert into tb_st_tm (f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) values "
                   "('default',7,1,1,1001,1),('default',7,2,1,1003,1)");
    }

    WebKitHtmlView* View() { return dynamic_cast<WebKitHtmlView*>(dialog.GetHtmlView()); }

    // The answer of a script run in the page shown, as its JSON text.
    CString Evaluate(const CString& script)
    {
        WebKitHtmlView* view = View();
        return view ? pagetest::Evaluate(*view, script, Waiter()) : CString();
    }

    // The screen rectangle of the first element the selector matches; empty while there is none or the page
    // is not complete.
    RECT ElementRect(const char* selector)
    {
        WebKitHtmlView* view = View();
        return view ? OnScreen(pagetest::ElementBox(*view, selector, Waiter())) : RECT {};
    }
    // A page box on the screen; empty stays empty.
    RECT OnScreen(const RECT& box)
    {
        if (IsRectEmpty(box))
            return {};
        RECT window {};
        dialog.GetWindowRect(&window);
        return RECT { window.left + box.left, window.top + box.top, window.left + box.right, window.top + box.bottom };
    }
    void ClickElement(const char* selector)
    {
        RECT rect {};
        ASSERT_TRUE(WaitUntil([&] { return !IsRectEmpty(rect = ElementRect(selector)); })) << selector;
        ClickMiddleOf(rect, selector);
    }
    // A real click on an element of the report page in the report view, once that page is complete too.
    void ClickElementInReport(const char* selector)
    {
        CString box;
        box.Format("(function () { var f = document.querySelector('iframe.report_view');"
                   " var d = f && f.contentDocument; var e = d && d.readyState === 'complete'"
                   " && d.querySelector(\"%s\"); if (!e) return null;"
                   " var o = f.getBoundingClientRect(), r = e.getBoundingClientRect();"
                   " return [o.left + f.clientLeft + r.left, o.top + f.clientTop + r.top,"
                   " o.left + f.clientLeft + r.right, o.top + f.clientTop + r.bottom]; })()",
            selector);
        WebKitHtmlView* view = View();
        ASSERT_NE(view, nullptr);
        RECT rect {};
        ASSERT_TRUE(WaitUntil([&] { return !IsRectEmpty(rect = OnScreen(pagetest::PageBox(*view, box, Waiter()))); }))
            << selector;
        ClickMiddleOf(rect, selector);
    }
    void ClickMiddleOf(const RECT& rect, const char* what)
    {
        POINT centre { (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 };
        ASSERT_TRUE(Xdo("mousemove " + At(centre) + " click 1")) << what;
    }
    bool Shows(const char* page)
    {
        return WaitUntil([&] { return dialog.m_strCurrentUrl.Find(page) != -1; });
    }
    // How many pixels of the chart holder's canvas carry colour.
    int PaintedPixels(const char* holder)
    {
        CString script;
        script.Format("(function () { var c = document.querySelector('#%s canvas'); if (!c) return -1;"
                      " var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data, n = 0;"
                      " for (var i = 3; i < d.length; i += 4) if (d[i] > 0) n++; return n; })()",
            holder);
        return std::atoi(Evaluate(script));
    }

    void Screenshot(const char* name)
    {
        const char* chosen = std::getenv("STUDIO_SCREENSHOTS");
        std::string target = chosen && *chosen ? chosen : STUDIO_SCREENSHOT_FOLDER;
        std::filesystem::create_directories(target);
        RunLoopFor(std::chrono::milliseconds(600));
        RECT rect {};
        dialog.GetWindowRect(&rect);
        HBITMAP shot = Host().CaptureDisplay(rect);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->WritePng(target + "/" + name + ".png"));
    }

    void ShowHome()
    {
        if (!::IsWindow(dialog.m_hWnd)) {
            ASSERT_TRUE(dialog.Create(CStudioDlg::IDD));
            dialog.ShowWindow(SW_SHOW);
            ASSERT_TRUE(Shows(".index.html"));
            ASSERT_TRUE(WaitUntil([&] { return dialog.IsInPlace(); }));
            return;
        }
        dialog.Refresh();
        ASSERT_TRUE(Shows(".index.html"));
    }
    // From the home page to a learner page by the learner's clicks, each on the page the last one brought.
    void OpenByClicks(const std::vector<const char*>& clicks, const char* file)
    {
        ShowHome();
        for (const char* selector : clicks)
            ClickElement(selector);
        ASSERT_TRUE(Shows(file)) << file;
        // The page's own scripts have run once its footer is laid out.
        ASSERT_TRUE(WaitUntil([&] { return !IsRectEmpty(ElementRect("div.footer_dy")); })) << file;
    }

    TempFolder folder;
    CStudioDlg dialog;
};

// The learner pages and the clicks that lead there from the home page.
struct LearnerPage {
    const char* file;
    std::vector<const char*> clicks;
};
const std::vector<LearnerPage>& LearnerPages()
{
    static const std::vector<LearnerPage> pages {
        { ".dyxx.htm", { "img#btn_dyxx" } },
        { ".fav.htm", { "img#btn_fav" } },
        { ".mnkc.htm", { "img#btn_mnkc" } },
        { ".random.htm", { "img#btn_mnkc", "img#left_random" } },
        { ".hist.htm", { "img#btn_mnkc", "img#left_hist" } },
        { ".error.htm", { "img#btn_mnkc", "img#left_error" } },
        { "rjjs.htm", { "img#btn_help" } },
        { "ksdg.htm", { "img#btn_help", "img#btn_ksdg" } },
        { ".ana.htm", { "img#btn_mnkc", "img#btn_ana" } },
        { ".report.htm", { "img#btn_mnkc", "img#btn_ana", "[id=\"3_report\"]" } },
    };
    return pages;
}

TEST_F(AnalysisOnTheDesktop, TheLearnerReadsTheSyllabusTheAnalysisWithItsChartsAndAStudyReport)
{
    ASSERT_TRUE(dialog.Create(CStudioDlg::IDD));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(Shows(".index.html"));
    ASSERT_TRUE(WaitUntil([&] { return dialog.IsInPlace(); }));

    // Help, then the syllabus by its button in the left column.
    ClickElement("img#btn_help");
    ASSERT_TRUE(Shows("rjjs.htm"));
    ClickElement("img#btn_ksdg");
    ASSERT_TRUE(Shows("ksdg.htm"));
    Screenshot("syllabus");

    // The analysis button stands in the icon row of the exam hall's random-paper page.
    ClickElement("img#btn_return");
    ASSERT_TRUE(Shows(".index.html"));
    ClickElement("img#btn_mnkc");
    ASSERT_TRUE(Shows(".mnkc.htm"));
    ClickElement("img#left_random");
    ASSERT_TRUE(Shows(".random.htm"));
    Screenshot("random-paper-page");
    ClickElement("img#btn_ana");
    ASSERT_TRUE(Shows(".ana.htm"));
    ASSERT_TRUE(WaitUntil([&] { return PaintedPixels("graph1") > 1000 && PaintedPixels("graph2") > 1000; }))
        << "pie " << PaintedPixels("graph1") << ", line " << PaintedPixels("graph2");
    EXPECT_EQ(Evaluate("document.querySelectorAll('#graph2 canvas').length"), "1");
    Screenshot("learning-analysis");
    // The pie's legend stands right of the pie and inside the practice block, also with counts of four
    // digits: the counts of the largest course written in.
    EXPECT_EQ(Evaluate("(function () { var texts = document.querySelectorAll('.ana_imgt_text');"
                       " texts[0].textContent = '已掌握 ：9999题'; texts[1].textContent = '未掌握 ：9999题';"
                       " var legend = document.createRange();"
                       " legend.selectNodeContents(document.querySelector('.ana_dyxx_imgt'));"
                       " var l = legend.getBoundingClientRect();"
                       " var pie = document.querySelector('#graph1 canvas').getBoundingClientRect();"
                       " var block = document.querySelector('.ana_dyxx');"
                       " var b = block.getBoundingClientRect();"
                       " return l.left >= pie.right && l.right <= b.right - block.clientLeft ? 'inside'"
                       " : [l.left, l.right, pie.right, b.right].join(' '); })()"),
        "\"inside\"");
    Screenshot("learning-analysis-legend");

    ClickElement("[id=\"1_report\"]");
    ASSERT_TRUE(Shows(".report.htm"));
    ASSERT_TRUE(WaitUntil([&] {
        return Evaluate("(function () { var f = document.querySelector('iframe.report_view');"
                        " return f && f.contentDocument ? f.contentDocument.title + '|' +"
                        " f.contentDocument.querySelectorAll('#table tr').length : ''; })()")
            == "\"|6\"";
    }));
    Screenshot("study-time-report");
    ClickElement("[id=\"3_report\"]");
    ASSERT_TRUE(WaitUntil([&] {
        return Evaluate("document.querySelector('iframe.report_view').contentDocument.body.innerText.indexOf('"
                        "学习进度分析') >= 0")
            == "true";
    }));
    // A chapter's details open under its row at a click on its toggle, by the report's own script.
    const char* detail = "document.querySelector('iframe.report_view').contentDocument.getElementById('exer1')";
    EXPECT_EQ(Evaluate(CString(detail) + ".style.display"), "\"none\"");
    ClickElementInReport("a[href='javascript:hideaction(exer1);']");
    EXPECT_TRUE(WaitUntil([&] { return Evaluate(CString(detail) + ".style.display") == "\"\""; }));
    Screenshot("study-progress-report");
}

// Every learner page with a main menu: the pointer rests on "主菜单", the drop-down opens right under it on
// its white box, and the pointer goes straight down onto "返回首页" without the menu closing; its click leads home.
TEST_F(AnalysisOnTheDesktop, TheMainMenuOpensUnderItsLinkOnEveryPageAndItsEntryLeadsHome)
{
    for (const LearnerPage& page : LearnerPages()) {
        if (std::string(page.file) == ".random.htm" || std::string(page.file) == ".hist.htm")
            continue; // the icon header has no main menu: its first icon leads home
        SCOPED_TRACE(page.file);
        OpenByClicks(page.clicks, page.file);
        RECT link = ElementRect("#mainmenu");
        ASSERT_FALSE(IsRectEmpty(link));
        POINT pointer { (link.left + link.right) / 2, (link.top + link.bottom) / 2 };
        ASSERT_TRUE(Xdo("mousemove " + At(pointer)));
        RECT entry {};
        ASSERT_TRUE(WaitUntil([&] { return !IsRectEmpty(entry = ElementRect("#downmenu a#btn_return")); }))
            << "the menu never opened";
        RunLoopFor(std::chrono::milliseconds(300)); // it has slid down
        entry = ElementRect("#downmenu a#btn_return");
        // Its entries stand on the menu's own white box, not straight on the blue header under it.
        EXPECT_EQ(Evaluate("getComputedStyle(document.getElementById('downmenu')).backgroundColor"),
            "\"rgb(255, 255, 255)\"");
        // The way down is one run of xdotool in the background, so that the window takes the pointer's
        // moves as they come, as it does from a hand on the mouse.
        int target = (entry.top + entry.bottom) / 2;
        std::string moves;
        while (pointer.y < target) {
            pointer.y = std::min(pointer.y + 4, target);
            moves += " mousemove " + At(pointer) + " sleep 0.02";
        }
        ASSERT_EQ(std::system(("xdotool" + moves + " >/dev/null 2>&1 &").c_str()), 0);
        RunLoopFor(std::chrono::milliseconds(1500));
        RECT window {};
        dialog.GetWindowRect(&window);
        CString probe;
        probe.Format("(function () { var e = document.elementFromPoint(%d, %d); return (e ? e.tagName + '#' + e.id : "
                     "'none') + ' ' + document.getElementById('downmenu').style.display; })()",
            int(pointer.x - window.left), int(pointer.y - window.top));
        std::string under = Evaluate(probe).str();
        ASSERT_TRUE(Xdo("click 1"));
        EXPECT_TRUE(Shows(".index.html")) << "at " << pointer.x << "," << pointer.y << " the entry stood at "
                                          << entry.left << ".." << entry.right << "; under the pointer " << under;
        ASSERT_TRUE(Xdo("mousemove 0 0"));
    }
}

// Every learner page keeps its footer inside the window: what does not fit scrolls inside the page.
TEST_F(AnalysisOnTheDesktop, EveryLearnerPageShowsItsFooterInsideTheWindow)
{
    for (const LearnerPage& page : LearnerPages()) {
        SCOPED_TRACE(page.file);
        OpenByClicks(page.clicks, page.file);
        RECT window {};
        dialog.GetWindowRect(&window);
        RECT footer = ElementRect("div.footer_dy");
        EXPECT_GT(footer.bottom, footer.top);
        EXPECT_LE(footer.bottom, window.bottom);
        EXPECT_EQ(Evaluate("document.documentElement.scrollHeight <= window.innerHeight"), "true");
    }
}

} // namespace
