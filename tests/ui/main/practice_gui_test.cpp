// The practice and exam roads on the desktop: the main window with its WebKit pages and its panels on the
// virtual X display, the learner folder's own style sheets and pictures, and real clicks through xdotool.
// A learner goes from the home page to the unit study, picks a chapter, opens a question by a double
// click, turns the step hints on, watches the demonstration, plays the question to its end, marks it a
// favourite and goes back; the list, the favourites and the learner files then show it. Screenshots of
// the pages go to the folder STUDIO_SCREENSHOTS names, else the test's build folder.

#include "tests/engine/test_questions.h"
#include "tests/platform/host/gtk_test_support.h"
#include "tests/platform/html/page_places.h"
#include "tests/support/stored_learner_state.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/main/finished_real_paper.h"

#include "data/catalogue.h"
#include "data/course_records.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/learner_store.h"
#include "data/record_database.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "platform/html/webkit_html_view.h"
#include "platform/media/gtk_video_output.h"
#include "platform/media/media_graph.h"
#include "state/globals.h"
#include "state/settings.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/question_source.h"
#include "tools/mkvideo/wmv_writer.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/studio_dlg.h"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char kCatalogue[] = "<type:km><id:7><name:中文Windows XP操作系统><version:20150402>\n"
                                    "<type:zj><kmid:7><zjid:1><name:Windows XP入门>\n"
                                    "<type:zj><kmid:7><zjid:2><name:文件和文件夹>\n"
                                    "<type:zsd><kmid:7><zjid:1><id:1><require:2><desc:开始菜单>\n"
                                    "<type:zsd><kmid:7><zjid:2><id:1><require:2><desc:新建文件>\n"
                                    "<type:tm><tmid:1001><leix:0><kmid:7><zjid:1><zsdid:1><diff:1><disabled:1>"
                                    "<jifen:1><zsddesc:开始菜单><tmdesc:打开“开始”菜单，新建文本文件mytest.txt。>\n"
                                    "<type:wzt><tmid:9001><kmid:7><zjid:2><zsdid:1><diff:1><disabled:1><jifen:1>"
                                    "<zsddesc:新建文件><tmdesc:新建文件用哪个菜单？/tmdesc><leix:1>"
                                    "<opt:A. 文件&nbsp;B. 编辑/opt><ans:1/ans><fscore:2><pscore:0>\n"
                                    "<type:test><kmid:7><testid:1><tmindex:1><tmid:1001>\n"
                                    "<type:test><kmid:7><testid:1><tmindex:2><tmid:9001>\n";

// The demonstration of the menu question: the Start button, the double click, the name and Enter.
constexpr const char kDemonstration[] = "Goto 1\r\nMoveTo 400,300\r\nDelay 200\r\nMoveTo 24,585\r\nLeftClick 1\r\n"
                                        "Delay 200\r\nGoto 2\r\nMoveTo 325,325\r\nLeftDoubleClick 1\r\nDelay 200\r\n"
                                        "Goto 3\r\nMoveTo 200,90\r\nLeftClick 1\r\nInputFocus \"mytest.txt\"\r\n"
                                        "KeyDown \"Enter\",28\r\nKeyUp \"Enter\",28\r\nDelay 200\r\nGoto 0\r\n";

// In the background: twice, waits for a message box titled "提示", gives it the keyboard and presses Enter.
constexpr const char kAnswerTwoBoxesWithEnter[]
    = "sh -c 'last=; for i in 1 2; do w=; for t in $(seq 150); do "
      "for x in $(xdotool search --onlyvisible --name \"\"); do "
      "[ \"$x\" != \"$last\" ] && [ \"$(xdotool getwindowname $x)\" = \"提示\" ] && w=$x; done; "
      "[ -n \"$w\" ] && break; sleep 0.2; done; "
      "[ -n \"$w\" ] && xdotool windowfocus $w && sleep 0.3 && xdotool key Return; last=$w; sleep 0.5; done' "
      ">/dev/null 2>&1 &";

// The script's guard of a band measure on the page of that name: nothing (null) while another page is
// shown, while the page is not complete, or while it is one measured already.
CString NewPageGuard(const char* pageName)
{
    CString guard;
    guard.Format("if (location.href.indexOf('%s') < 0 || document.readyState !== 'complete' || window.bandMeasured)"
                 " return null;",
        pageName);
    return guard;
}
// The parts of the practice band from left to right, each with the selector that finds it in the band.
constexpr const char kBandParts[] = "[['logo', '.utop_img img'], ['title', '.utop_obj img'], ['chapter', "
                                    "'.utop_objtext'], ['spacer', '.utop_space'], ['problem', '#problem'], "
                                    "['minimise', '#btn_min'], ['close', '#btn_close']]";

class PracticeOnTheDesktop : public GtkHostTest {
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
        // The engine's menu question stands in for question 1001 of the bank.
        RegisterQuestionClass(1001, enginetest::TestQuestionMaker(enginetest::kMenuQuestion));
        mkcourse::QuestionSource question = enginetest::TestQuestionSource(enginetest::kMenuQuestion);
        question.demoScript = kDemonstration;
        ASSERT_TRUE(mkcourse::WriteFileBytes(folder / "db/1001.dll", mkcourse::BuildQuestionContainer(question)));
        Globals::LoadKMFromXML();
        g_clickInterval = 0;
        g_autoTurnNext = 0;
        g_autoShowKey = 0;
        g_demoFromCurrentStep = 0;
    }
    void TearDown() override
    {
        if (::IsWindow(dialog.m_hWnd))
            dialog.DestroyWindow();
        delete g_pCurQuestion;
        g_pCurQuestion = nullptr;
        g_pCurFrame = nullptr;
        ForgetLearnerState();
        GtkHostTest::TearDown();
        g_appPath.Empty();
    }

    // The trainer's window on its home page: drawn off the screen first, then in place.
    bool ShowsTheHomePage()
    {
        if (!dialog.Create(CStudioDlg::IDD))
            return false;
        dialog.ShowWindow(SW_SHOW);
        return Shows(".index.html") && WaitUntil([&] { return dialog.IsInPlace(); });
    }

    // The screen rectangle of the element of that id on the page of wnd; empty when there is none, or while the
    // page is loading or not complete.
    RECT ElementRect(CDHtmlDialog& wnd, const char* id)
    {
        auto* view = dynamic_cast<WebKitHtmlView*>(wnd.GetHtmlView());
        if (!view)
            return {};
        CString selector;
        selector.Format("[id=\"%s\"]", id);
        RECT box = pagetest::ElementBox(*view, selector, Waiter());
        if (IsRectEmpty(box))
            return {};
        RECT window {};
        wnd.GetWindowRect(&window);
        return RECT { window.left + box.left, window.top + box.top, window.left + box.right, window.top + box.bottom };
    }
    // The text the page of wnd shows, as the page view renders it.
    CString PageText(CDHtmlDialog& wnd) { return Evaluate(wnd, "document.body.innerText"); }
    // What a script returns on the page of wnd, as JSON.
    CString Evaluate(CDHtmlDialog& wnd, const char* script)
    {
        auto* view = dynamic_cast<WebKitHtmlView*>(wnd.GetHtmlView());
        return view ? pagetest::Evaluate(*view, script, Waiter()) : CString();
    }
    // What is wrong with the title band of the page the window shows, "" when it is whole: each of its
    // parts (the logo, the title picture, the chapter, the spacer, the problem report, minimise, close)
    // there, in this order from left to right without overlapping, inside the band and not covered by
    // another element of the page, the chapter's text whole on one line; the band inside the window and
    // above the step window, whose top is stepTop. The script change runs on the page first. null while
    // another page or one the test has measured already is shown: a page rewritten under the same name is
    // measured once it has replaced the one before.
    CString BandFaults(const char* pageName, int stepTop, const char* change = "")
    {
        CString script;
        script.Format(
            "(function (stepTop) { %s %s;"
            " var band = document.querySelector('.u_top'); if (!band) return 'no band';"
            " var faults = [], b = band.getBoundingClientRect(), before = null;"
            " if (b.left < 0 || b.top < 0 || b.right > window.innerWidth || b.bottom > stepTop)"
            "   faults.push('band outside the window or under the step');"
            " %s.forEach(function (part) {"
            "   var e = band.querySelector(part[1]); if (!e) { faults.push(part[0] + ' missing'); return; }"
            "   var r = e.getBoundingClientRect();"
            "   if (r.left < b.left || r.right > b.right || r.top < b.top || r.bottom > b.bottom)"
            "     faults.push(part[0] + ' outside the band');"
            "   if (before && r.left < before.right - 0.5) faults.push(part[0] + ' not after ' + before.name);"
            "   if (part[0] !== 'spacer') {"
            "     var hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);"
            "     if (r.width < 1 || r.height < 1) faults.push(part[0] + ' of no size');"
            "     else if (!hit || !e.contains(hit)) faults.push(part[0] + ' covered');"
            "   }"
            "   before = { name: part[0], right: r.right };"
            " });"
            " var text = band.querySelector('.utop_objtext'); if (!text) return faults.join(', ');"
            " if (text.scrollWidth > text.clientWidth) faults.push('chapter shortened');"
            " var words = document.createRange(); words.selectNodeContents(text);"
            " var lines = new Set(Array.from(words.getClientRects()).map(function (r) {"
            "   return Math.round(r.top); }));"
            " if (lines.size > 1) faults.push('chapter wrapped');"
            " return faults.join(', '); })(%d)",
            NewPageGuard(pageName).GetString(), change, kBandParts, stepTop);
        return Evaluate(dialog, script);
    }
    // The boxes of the band's parts, as the page shows them.
    CString BandBoxes(const char* pageName)
    {
        CString script;
        script.Format("(function () { %s var band = document.querySelector('.u_top'); if (!band) return '';"
                      " return %s.map(function (part) { var e = band.querySelector(part[1]);"
                      " if (!e) return part[0] + ' none'; var r = e.getBoundingClientRect();"
                      " return part[0] + ' ' + [r.left, r.top, r.right, r.bottom].map(Math.round).join(',');"
                      " }).join(' '); })()",
            NewPageGuard(pageName).GetString(), kBandParts);
        return Evaluate(dialog, script);
    }
    // The page shown, once it is complete, is marked as measured: the guard above then waits for the next.
    void MarkPageMeasured() { Evaluate(dialog, "window.bandMeasured = true"); }
    // The band of the page the window shows once it is complete and not yet measured: its faults, its
    // parts' boxes and its chapter's text.
    struct Band {
        CString faults, boxes, chapter;
    };
    Band MeasureBand(const char* pageName, int stepTop)
    {
        Band band;
        EXPECT_TRUE(WaitUntil([&] { return (band.faults = BandFaults(pageName, stepTop)) != "null"; })) << pageName;
        band.boxes = BandBoxes(pageName);
        band.chapter = Evaluate(dialog, "document.querySelector('.utop_objtext').textContent");
        return band;
    }

    // Where the step window begins in the main window, from its top.
    int StepTop()
    {
        if (!g_pCurFrame)
            return 0;
        RECT step {};
        g_pCurFrame->GetWindowRect(&step);
        return int(step.top - WindowRect(dialog).top);
    }

    // A real click (or double click) in the middle of the element, once the page shows it.
    void ClickElement(CDHtmlDialog& wnd, const char* id, int clicks = 1)
    {
        RECT rect {};
        ASSERT_TRUE(WaitUntil([&] { return !IsRectEmpty(rect = ElementRect(wnd, id)); })) << id;
        POINT centre { (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 };
        ASSERT_TRUE(Xdo("mousemove " + At(centre) + " click --repeat " + std::to_string(clicks) + " --delay 80 1"))
            << id;
    }
    // A real click at a point of the current step window's screen.
    void ClickStep(POINT at, int clicks = 1)
    {
        ASSERT_NE(g_pCurFrame, nullptr);
        RECT step {};
        g_pCurFrame->GetWindowRect(&step);
        POINT screen { step.left + at.x, step.top + at.y };
        ASSERT_TRUE(Xdo("mousemove " + At(screen) + " click --repeat " + std::to_string(clicks) + " --delay 80 1"));
    }
    // The menu question from its step 1 to its end, as the learner plays it.
    void PlayMenuQuestionByHand()
    {
        ClickStep({ 24, 585 });
        ASSERT_TRUE(WaitUntil([&] { return StepNow() == 2; }));
        ClickStep({ 325, 325 }, 2);
        ASSERT_TRUE(WaitUntil([&] { return StepNow() == 3; }));
        ClickStep({ 200, 90 });
        ASSERT_TRUE(WaitForKeyboard(dialog.m_hWnd));
        // The name field holds the suggested name: it is selected and typed over.
        ASSERT_TRUE(Xdo("key Home shift+End"));
        ASSERT_TRUE(Xdo("type --delay 40 mytest.txt"));
        ASSERT_TRUE(Xdo("key Return"));
    }
    bool Shows(const char* page)
    {
        return WaitUntil([&] { return dialog.m_strCurrentUrl.Find(page) != -1; });
    }
    int StepNow() const { return g_pCurQuestion ? g_pCurQuestion->m_nCurStep : 0; }

    void Screenshot(const char* name, const RECT& rect)
    {
        const char* chosen = std::getenv("STUDIO_SCREENSHOTS");
        std::string target = chosen && *chosen ? chosen : STUDIO_SCREENSHOT_FOLDER;
        std::filesystem::create_directories(target);
        // The page is drawn a moment after it completed.
        RunLoopFor(std::chrono::milliseconds(600));
        HBITMAP shot = Host().CaptureDisplay(rect);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->WritePng(target + "/" + name + ".png"));
    }
    RECT WindowRect(CWnd& wnd) const
    {
        RECT rect {};
        wnd.GetWindowRect(&rect);
        return rect;
    }

    TempFolder folder;
    CStudioDlg dialog;
};

TEST_F(PracticeOnTheDesktop, AQuestionOfAChapterIsPlayedWithHintsAndTheDemonstrationAndKeptAsAFavourite)
{
    ASSERT_TRUE(ShowsTheHomePage());

    ClickElement(dialog, "btn_dyxx");
    ASSERT_TRUE(Shows(".dyxx.htm"));
    ClickElement(dialog, "chapter1");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_chapterFilter == 1 && dialog.m_strCurrentUrl.Find(".dyxx") != -1; }));
    Screenshot("unit-study", WindowRect(dialog));
    ASSERT_EQ(dialog.m_questionList.size(), 1u);

    // A double click on the row opens the question beside its side panel.
    ClickElement(dialog, "tr0", 2);
    ASSERT_TRUE(WaitUntil([&] { return StepNow() == 1; }));
    CTM* record = dialog.m_pCurTM;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nId, 1001);
    CHtmlPopupDlg* panel = dialog.m_pSidePanel;
    ASSERT_NE(panel, nullptr);
    // The panel takes clicks once the display shows it where it stands: its blue title strip.
    RECT side = WindowRect(*panel);
    ASSERT_TRUE(WaitUntil([&] {
        return DisplayPixel(POINT { side.left + 100, side.top + 10 }) == RGB(0x2F, 0x6F, 0xC4);
    }));
    // The band above the step window is whole, and the step window leaves it uncovered.
    Band during = MeasureBand(".exerplay_left.htm", StepTop());
    EXPECT_EQ(during.faults, "\"\"");
    MarkPageMeasured();

    // The step hints by the panel's "手把手教学".
    ClickElement(*panel, "btn_sbs");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_bStepByStep == 1; }));
    EXPECT_TRUE(g_pCurQuestion->m_bAutoHint);
    RECT main = WindowRect(dialog);
    Screenshot("practice-player",
        RECT { main.left, std::min(main.top, side.top), side.right, std::max(main.bottom, side.bottom) });

    // The demonstration plays the question to its end; the practice page then shows "start" again.
    ClickElement(*panel, "btn_slide");
    ASSERT_TRUE(WaitUntil([&] { return g_bDemoMode == 0 && StepNow() == 4; }, std::chrono::seconds(60)))
        << "demonstration " << int(g_bDemoMode) << ", step " << StepNow();
    ASSERT_TRUE(Shows(".exerplay.htm"));
    EXPECT_EQ(record->m_status, 0); // a demonstration earns nothing
    // At the end the practice page shows the same band, as whole, above the last step.
    Band atTheEnd = MeasureBand(".exerplay.htm", StepTop());
    EXPECT_EQ(atTheEnd.faults, "\"\"");
    EXPECT_EQ(atTheEnd.boxes, during.boxes);

    // The learner plays it again, by hand: 重做 builds it anew from step 1. Done once more with the step
    // hints on, it builds it with them off, and the panel's button says so.
    ClickElement(*panel, "btn_exerredo");
    ASSERT_TRUE(WaitUntil([&] { return StepNow() == 1; }));
    ClickElement(*panel, "btn_sbs");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_bStepByStep == 1; }));
    const char* kHintsButton = "document.getElementById('btn_sbs').value";
    ASSERT_TRUE(WaitUntil([&] { return Evaluate(*panel, kHintsButton).Find("关闭手把手") >= 0; }));
    ClickElement(*panel, "btn_exerredo");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_bStepByStep == 0 && StepNow() == 1; }));
    EXPECT_FALSE(g_pCurQuestion->m_bAutoHint);
    EXPECT_FALSE(g_pCurQuestion->StepHintShown());
    EXPECT_TRUE(WaitUntil([&] { return Evaluate(*panel, kHintsButton).Find("手把手教学") >= 0; }))
        << "the button still reads " << Evaluate(*panel, kHintsButton).GetString();
    PlayMenuQuestionByHand();
    ASSERT_TRUE(WaitUntil([&] { return record->m_status == 1; }));

    ClickElement(*panel, "btn_exerplay_fav");
    ASSERT_TRUE(WaitUntil([&] { return record->m_bFavorite == 1; }));
    // The button says the mark is taken, and every label of the panel's button row fits inside its button.
    ASSERT_TRUE(WaitUntil(
        [&] { return Evaluate(*panel, "document.getElementById('btn_exerplay_fav').value") == "\"取消收藏\""; }));
    const char* kLabelsPastTheirButtons
        = "(function () { var pen = document.createElement('canvas').getContext('2d'); var past = [];"
          " document.querySelectorAll('.EplayBtn input').forEach(function (b) { var s = getComputedStyle(b);"
          " pen.font = s.font; var room = b.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);"
          " if (pen.measureText(b.value).width > room) past.push(b.value); }); return past.join('|'); })()";
    EXPECT_EQ(Evaluate(*panel, kLabelsPastTheirButtons), "\"\"");
    ClickElement(*panel, "btn_exerplay_back");
    ASSERT_TRUE(Shows(".dyxx.htm"));
    EXPECT_EQ(dialog.m_pSidePanel, nullptr);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    Screenshot("unit-study-done", WindowRect(dialog));

    // Home, then the favourites: the question is there; the error book is empty.
    ClickElement(dialog, "btn_close");
    ASSERT_TRUE(Shows(".index.html"));
    ClickElement(dialog, "btn_fav");
    ASSERT_TRUE(Shows(".fav.htm"));
    EXPECT_FALSE(IsRectEmpty(ElementRect(dialog, "tr0")));
    Screenshot("favourites", WindowRect(dialog));
    ClickElement(dialog, "btn_close");
    ASSERT_TRUE(Shows(".index.html"));
    ClickElement(dialog, "btn_myerror");
    ASSERT_TRUE(Shows(".error.htm"));
    EXPECT_TRUE(dialog.m_questionList.empty());

    SaveLearnerState();
    EXPECT_NE(folder.Read("resource/.tm.st").find("<tmid:1001><status:1>\r\n"), std::string::npos);
    EXPECT_EQ(folder.Read("resource/.favorite.dat"), "<tmid:1001><status:0>\r\n");
}

// The band above a practice question in every chapter of the sample course, in the window's size for a
// question of 800 x 600: the page above the step window during the question and the practice page at its
// end show every part whole in its place, the two alike. A chapter too long for the band is shortened and
// the rest stays whole. The measure finds the faults of a band of floats beside a fixed spacer, and of a
// too long chapter that is not shortened.
TEST_F(PracticeOnTheDesktop, TheBandAboveTheQuestionStandsWholeInEveryChapterDuringTheQuestionAndAtItsEnd)
{
    FreeCourseRecords();
    std::filesystem::copy_file(std::string(STUDIO_PROGRAM_FOLDER) + "/db/main.dll", folder / "db/main.dll",
        std::filesystem::copy_options::overwrite_existing);
    Globals::LoadKMFromXML();
    ASSERT_TRUE(ShowsTheHomePage());
    ASSERT_NE(dialog.m_pCurKM, nullptr);
    std::vector<std::unique_ptr<CZhangjie>>& chapters = dialog.m_pCurKM->m_chapters;
    ASSERT_GE(chapters.size(), 7u);
    dialog.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 802, 638, SWP_NOMOVE | SWP_NOZORDER);
    // The step window of such a question stands this far below the window's top.
    constexpr int kStepTop = 36;
    RECT main = WindowRect(dialog);
    RECT bandOnScreen { main.left, main.top, main.right, main.top + kStepTop + 4 };

    CTM record;
    record.m_nLeix = 0;
    size_t widest = 0, narrowest = 0;
    int widestText = 0, narrowestText = 1 << 20;
    auto show = [&](size_t chapter, bool atTheEnd) {
        record.m_nZjId = int(chapter + 1);
        MarkPageMeasured();
        if (atTheEnd)
            dialog.WritePracticePage(&record);
        else
            dialog.WriteQuestionListPanel(&record);
        return MeasureBand(atTheEnd ? ".exerplay.htm" : ".exerplay_left.htm", kStepTop);
    };
    for (size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        SCOPED_TRACE(chapters[chapter]->m_strName.GetString());
        Band during = show(chapter, false);
        Screenshot(("band-chapter" + std::to_string(chapter + 1) + "-during").c_str(), bandOnScreen);
        Band atTheEnd = show(chapter, true);
        Screenshot(("band-chapter" + std::to_string(chapter + 1) + "-end").c_str(), bandOnScreen);
        EXPECT_EQ(during.faults, "\"\"");
        EXPECT_EQ(atTheEnd.faults, "\"\"");
        EXPECT_EQ(during.boxes, atTheEnd.boxes);
        EXPECT_NE(atTheEnd.chapter.Find(chapters[chapter]->m_strName), -1) << atTheEnd.chapter.GetString();
        int text = std::atoi(Evaluate(dialog, "document.querySelector('.utop_objtext').scrollWidth").GetString());
        if (text > widestText) {
            widestText = text;
            widest = chapter;
        }
        if (text < narrowestText) {
            narrowestText = text;
            narrowest = chapter;
        }
    }

    // Each measure finds what it is for: on the widest and the narrowest chapter titles as the band was once
    // laid out, on the widest title four times over, and on bands changed on the page.
    constexpr const char kFloatsBesideAFixedSpacer[]
        = "addRules('.u_top { display: block; } .utop_img, .utop_obj, .ufback, .utop_obj img, .utop_objtext "
          "{ float: left; } .utop_obj { display: block; padding-top: 9px; } .utop_objtext { white-space: normal; } "
          ".utop_space { float: left; width: 300px; } .u_top .umin_close { float: right; margin: 7px 6px 0 0; }')";
    CString wide = chapters[widest]->m_strName;
    CString narrow = chapters[narrowest]->m_strName;
    CString tooLong = wide + wide + wide + wide;
    const struct {
        const char* name;
        size_t chapter;
        const CString& title;
        const char* change; // a script run on the page
        std::vector<std::string> faults; // among those found
        bool nothingElse;
    } cases[] = {
        { "the widest title among floats beside a fixed spacer", widest, wide, kFloatsBesideAFixedSpacer,
            { "problem outside the band", "close outside the band" }, false },
        { "the narrowest title among floats beside a fixed spacer", narrowest, narrow, kFloatsBesideAFixedSpacer,
            { "close not after minimise" }, false },
        { "a title four times as wide", widest, tooLong, "", { "chapter shortened" }, true },
        { "a title four times as wide, not shortened", widest, tooLong, "addRules('.utop_objtext { flex-shrink: 0; }')",
            { "chapter outside the band", "spacer not after chapter" }, false },
        { "a title four times as wide, wrapped", widest, tooLong, "addRules('.utop_objtext { white-space: normal; }')",
            { "chapter wrapped" }, false },
        { "the title over the logo", widest, wide, "addRules('.utop_obj { margin-left: -30px; }')", { "logo covered" },
            false },
        { "minimise hidden", widest, wide, "addRules('#btn_min { display: none; }')", { "minimise of no size" },
            false },
        { "no problem report", widest, wide, "document.querySelector('.ufback').remove()", { "problem missing" },
            false },
        { "a band taller than the room above the step", widest, wide, "addRules('.u_top { height: 40px; }')",
            { "band outside the window or under the step" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString kept = chapters[c.chapter]->m_strName;
        chapters[c.chapter]->m_strName = c.title;
        for (bool atTheEnd : { false, true }) {
            SCOPED_TRACE(atTheEnd ? "at the end" : "during the question");
            show(c.chapter, atTheEnd);
            CString change;
            change.Format("function addRules(css) { document.head.insertAdjacentHTML('beforeend', '<style>' + css"
                          " + '</style>'); } %s",
                c.change);
            std::string answer = BandFaults(atTheEnd ? ".exerplay.htm" : ".exerplay_left.htm", kStepTop, change).str();
            std::vector<std::string> found;
            for (size_t at = 1, comma = 0; at + 1 < answer.size(); at = comma + 2) {
                comma = std::min(answer.find(", ", at), answer.size() - 1);
                found.push_back(answer.substr(at, comma - at));
            }
            for (const std::string& fault : c.faults)
                EXPECT_NE(std::find(found.begin(), found.end(), fault), found.end()) << fault << " in " << answer;
            if (c.nothingElse) {
                EXPECT_EQ(found.size(), c.faults.size()) << answer;
            }
        }
        chapters[c.chapter]->m_strName = kept;
    }
}

// The exam road on the desktop: the hall, the paper's login and loading, the operation item played by
// hand beside the exam panel, the choice item answered on its page, the hand-in confirmed twice by the
// keyboard, and the score page.
TEST_F(PracticeOnTheDesktop, AShortPaperIsSatFromTheHallToTheScorePage)
{
    ASSERT_TRUE(ShowsTheHomePage());

    ClickElement(dialog, "btn_mnkc");
    ASSERT_TRUE(Shows(".mnkc.htm"));
    Screenshot("exam-hall", WindowRect(dialog));
    ClickElement(dialog, "test1");
    ASSERT_TRUE(Shows(".login.htm"));
    ClickElement(dialog, "btn_login");
    ASSERT_TRUE(Shows(".loading.htm"));
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_bExamRunning && StepNow() == 1; }));
    ASSERT_TRUE(Shows(".TestPlay.htm"));
    CHtmlPopupDlg* panel = dialog.m_pExamPanel;
    ASSERT_NE(panel, nullptr);
    CTM* operation = dialog.m_pCurTM;

    PlayMenuQuestionByHand();
    ASSERT_TRUE(WaitUntil([&] { return operation->m_bExamAnswered == 1; }));

    // The panel's 选题: the item played, which the main window opened, is drawn green; the one not yet
    // opened white. The back bar returns to the panel's buttons.
    ClickElement(*panel, "btn_select");
    const char* kGridColours = "[1, 2].map(function (n) { var e = document.getElementById('tm' + n);"
                               " return e ? getComputedStyle(e).backgroundImage : ''; }).join(' ')";
    ASSERT_TRUE(WaitUntil([&] { return Evaluate(*panel, kGridColours).Find("btn_") >= 0; }));
    CString colours = Evaluate(*panel, kGridColours);
    EXPECT_NE(colours.Find("btn_green_out.png"), -1) << colours.GetString();
    EXPECT_GT(colours.Find("btn_white_out.png"), colours.Find("btn_green_out.png")) << colours.GetString();
    Screenshot("exam-item-grid", WindowRect(*panel));
    ClickElement(*panel, "btn_return");

    // The panel's next item: the single choice on its exam page; A is right.
    ClickElement(*panel, "btn_nexttm");
    ASSERT_TRUE(Shows(".testsingle.htm"));
    ClickElement(dialog, "answer1");
    Screenshot("exam-choice", WindowRect(dialog));
    // Two questions before the paper is handed in: Enter answers each with its first button, Yes.
    ASSERT_EQ(std::system(kAnswerTwoBoxesWithEnter), 0);
    ClickElement(dialog, "btn_jiaojuan");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_strCurrentUrl.Find(".score.htm") != -1; }, std::chrono::seconds(20)));
    EXPECT_FALSE(dialog.m_bExamRunning);
    EXPECT_EQ(dialog.m_pCurTest->m_nScore, 100);
    EXPECT_EQ(dialog.m_pExamPanel, nullptr);
    Screenshot("exam-score", WindowRect(dialog));

    ClickElement(dialog, "btn_return");
    ASSERT_TRUE(Shows(".mnkc.htm"));
    RECT home = WindowRect(dialog);
    EXPECT_EQ(RectWidth(home), CStudioDlg::kWidth);
    SaveLearnerState();
    EXPECT_NE(folder.Read("resource/.test.st").find("<id:1>"), std::string::npos);
    EXPECT_NE(folder.Read("resource/.test.st").find("<score:100>"), std::string::npos);
}

// The sample course's paper of real files on the desktop: the learner logs in, reads the items' tasks on the
// task page with the exam panel beside it, moves on by the panel and by the page, saves answers into the
// answer root (the test puts the checkers' finished files there), hands the paper in from
// the page with two Enters, and reads the checkers' items on the score page.
class RealExamOnTheDesktop : public PracticeOnTheDesktop {
protected:
    void SetUp() override
    {
        PracticeOnTheDesktop::SetUp();
        FreeCourseRecords();
        std::filesystem::copy_file(std::string(STUDIO_PROGRAM_FOLDER) + "/db/main.dll", folder / "db/main.dll",
            std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy(std::string(STUDIO_PROGRAM_FOLDER) + "/db/zt1", folder / "db/zt1",
            std::filesystem::copy_options::recursive);
        // The course's store, the record database, as the sample course runs.
        ASSERT_TRUE(mkcourse::WriteFileBytes(folder / "cfg.ini", "[Settings]\r\nUseDB=1\r\nExamRoot=" + root + "\r\n"));
        Globals::LoadKMFromXML();
        Globals::OpenConnection();
        ASSERT_TRUE(InDatabaseMode());
    }
    void TearDown() override
    {
        PracticeOnTheDesktop::TearDown();
        g_pConnection.reset();
    }

    std::string root { folder / "Exam" };
};

// The paper of real files on the desktop: its page alone leads through the items (the exam panel waits
// hidden), and a paper whose every task is done scores 100 with no box of the checkers on the way.
TEST_F(RealExamOnTheDesktop, TheSamplePaperOfRealFilesIsSatOnItsPageAndEveryTaskDoneScoresAHundred)
{
    ASSERT_TRUE(ShowsTheHomePage());

    ClickElement(dialog, "btn_mnkc");
    ASSERT_TRUE(Shows(".mnkc.htm"));
    ClickElement(dialog, "test2");
    ASSERT_TRUE(Shows(".login.htm"));
    ClickElement(dialog, "btn_login");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_bExamRunning && dialog.m_strCurrentUrl.Find(".testrealtm.htm") != -1; },
        std::chrono::seconds(10)));
    CHtmlPopupDlg* panel = dialog.m_pExamPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(std::filesystem::exists(root + "/excel2003_01/考试.xls"));
    RunLoopFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(panel->IsWindowVisible());
    RECT main = WindowRect(dialog);
    Screenshot("exam-real-task", main);

    // On to the last item and back by the page's buttons.
    for (int item = 2; item <= 6; ++item) {
        ClickElement(dialog, "btn_nexttm");
        ASSERT_TRUE(WaitUntil([&] { return dialog.m_curItem == item; })) << item;
        ASSERT_TRUE(Shows(".testrealtm.htm"));
    }
    ClickElement(dialog, "btn_prevtm");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_curItem == 5; }));
    EXPECT_FALSE(panel->IsWindowVisible());

    realpaper::FinishedRealPaper(root).Write();
    ASSERT_EQ(std::system(kAnswerTwoBoxesWithEnter), 0);
    ClickElement(dialog, "btn_jiaojuan");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_strCurrentUrl.Find(".score.htm") != -1; }, std::chrono::seconds(20)));
    EXPECT_FALSE(dialog.m_bExamRunning);
    EXPECT_EQ(dialog.m_pExamPanel, nullptr);
    CTest& paper = *dialog.m_pCurTest;
    EXPECT_EQ(paper.m_nKind, CTest::kRealExam);
    EXPECT_EQ(paper.m_nScore, 100);
    ASSERT_EQ(paper.m_records.size(), 1u);
    CString shown = PageText(dialog);
    // The whole score the card and the analysis show.
    EXPECT_NE(shown.Find("得分：100"), -1) << shown;
    EXPECT_EQ(shown.Find("得分：100."), -1) << shown;
    EXPECT_EQ(shown.Find("不得分"), -1) << shown;
    EXPECT_NE(shown.Find("600103"), -1) << shown;
    Screenshot("exam-real-score", WindowRect(dialog));

    // "退出考场": the hall, back on the home rectangle; the result is stored.
    ClickElement(dialog, "btn_ok");
    ASSERT_TRUE(Shows(".mnkc.htm"));
    EXPECT_EQ(RectWidth(WindowRect(dialog)), CStudioDlg::kWidth);
    SaveLearnerState();
    storedstate::StoredLearnerState stored(folder.path());
    std::optional<storedstate::PaperResult> result = stored.LatestResult(2);
    ASSERT_TRUE(result) << stored.Summary();
    EXPECT_EQ(result->score, 100);
    EXPECT_EQ(result->lastChange, paper.m_tLastChange);
}

// A video lesson of a real-file question: the learner opens the question, starts its video and pauses it
// under way; the picture plays in the top-left 800 x 600 of the 802 x 680 window above the page's buttons.
// The lesson lasts half a minute, so that on a loaded machine the pause still comes long before its end
// (whose message box would hold the test).
TEST_F(PracticeOnTheDesktop, AVideoLessonPlaysInThePlayerAboveItsButtons)
{
    constexpr const char kLesson[] = "<type:tm><tmid:1005><leix:4><kmid:7><zjid:2><zsdid:1><diff:1><disabled:1>"
                                     "<jifen:1><zsddesc:新建文件><tmdesc:新建一个文件夹。>\n"
                                     "<type:video><kmid:7><zjid:2><filename:1005.wmv><length:30><jifen:1>"
                                     "<desc:新建文件夹>\n";
    FreeCourseRecords();
    ASSERT_TRUE(
        mkcourse::WriteFileBytes(folder / "db/main.dll", mkcourse::EncipherText(std::string(kCatalogue) + kLesson)));
    Globals::LoadKMFromXML();
    std::filesystem::create_directories(folder / "video");
    constexpr int kLessonSeconds = 30;
    std::string error;
    ASSERT_TRUE(mkvideo::WriteTestWmv(folder / "video/1005.wmv", { .frames = kLessonSeconds * 10 }, error)) << error;
    UseGtkVideoOutput();

    ASSERT_TRUE(ShowsTheHomePage());
    ClickElement(dialog, "btn_dyxx");
    ASSERT_TRUE(Shows(".dyxx.htm"));
    ClickElement(dialog, "chapter2");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_chapterFilter == 2 && dialog.m_strCurrentUrl.Find(".dyxx") != -1; }));
    ASSERT_EQ(dialog.m_questionList.size(), 2u);
    ASSERT_EQ(dialog.m_questionList[1]->m_nId, 1005);
    ClickElement(dialog, "tr1", 2);
    ASSERT_TRUE(Shows(".exerrealtm.htm"));

    ClickElement(dialog, "btn_video");
    ASSERT_TRUE(Shows(".videoplay.htm"));
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_nPlayState == CStudioDlg::kPlayRunning; }));
    RECT window = WindowRect(dialog);
    EXPECT_EQ(RectWidth(window), 802);
    EXPECT_EQ(RectHeight(window), 680);
    // The lesson's blue background fills the whole player, corner to corner, once its first pictures are
    // drawn: the pictures are in the window, not in one of their own.
    auto lessonBlue = [&](POINT at) {
        COLORREF shown = DisplayPixel(POINT { window.left + at.x, window.top + at.y });
        return GetBValue(shown) > 0x90 && GetRValue(shown) < 0x50;
    };
    ASSERT_TRUE(WaitUntil([&] { return lessonBlue({ 20, 20 }) && lessonBlue({ 780, 580 }); }));
    // Paused half a second in, not after a fixed wait.
    auto played = [&] {
        std::int64_t at = 0;
        return dialog.m_pGraph->GetCurrentPosition(&at) == media::kOk && at >= 5000000;
    };
    ASSERT_TRUE(WaitUntil(played));
    ClickElement(dialog, "btn_videopause");
    ASSERT_TRUE(WaitUntil([&] { return dialog.m_nPlayState == CStudioDlg::kPlayPaused; }));
    std::int64_t position = 0;
    ASSERT_EQ(dialog.m_pGraph->GetCurrentPosition(&position), media::kOk);
    EXPECT_GT(position, 0);
    EXPECT_LT(position, std::int64_t(kLessonSeconds) * 10000000);
    Screenshot("video-player", window);

    ClickElement(dialog, "btn_return");
    ASSERT_TRUE(Shows(".exerrealtm.htm"));
    EXPECT_EQ(dialog.m_nPlayState, CStudioDlg::kPlayStopped);
    EXPECT_FALSE(dialog.m_pPlayer->IsWindowVisible());
    media::SetVideoOutputFactory(nullptr);
}

// The list pages start where the learner marked: a click on a row, then the start picture, opens that row's
// question; without a mark the first row's.
TEST_F(PracticeOnTheDesktop, TheUnitListsStartPictureOpensTheRowTheLearnerClicked)
{
    ASSERT_TRUE(ShowsTheHomePage());
    const struct {
        const char* row; // clicked first, or none
        int opened;
    } cases[] = { { "tr1", 9001 }, { nullptr, 1001 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row ? c.row : "no row");
        ClickElement(dialog, "btn_dyxx");
        ASSERT_TRUE(Shows(".dyxx.htm"));
        ASSERT_EQ(dialog.m_questionList.size(), 2u);
        if (c.row)
            ClickElement(dialog, c.row);
        RECT start {};
        ASSERT_TRUE(WaitUntil([&] {
            return !IsRectEmpty(start = ElementRect(dialog, "btn_exer_start1"))
                || !IsRectEmpty(start = ElementRect(dialog, "btn_exer_start"));
        }));
        POINT centre { (start.left + start.right) / 2, (start.top + start.bottom) / 2 };
        dialog.m_pCurTM = nullptr; // the question of the last case
        ASSERT_TRUE(Xdo("mousemove " + At(centre) + " click 1"));
        ASSERT_TRUE(WaitUntil([&] { return dialog.m_pCurTM != nullptr; }));
        EXPECT_EQ(dialog.m_pCurTM->m_nId, c.opened);
        // Back to the list: a text question's page, or the operation question's side panel.
        CDHtmlDialog* back = dialog.m_pSidePanel ? static_cast<CDHtmlDialog*>(dialog.m_pSidePanel) : &dialog;
        // The panel takes clicks once the display shows it where it stands: its blue title strip.
        if (back != &dialog) {
            RECT side = WindowRect(*back);
            ASSERT_TRUE(WaitUntil([&] {
                return DisplayPixel(POINT { side.left + 100, side.top + 10 }) == RGB(0x2F, 0x6F, 0xC4);
            }));
        }
        ClickElement(*back, "btn_exerplay_back");
        ASSERT_TRUE(WaitUntil([&] { return g_pCurQuestion == nullptr && dialog.m_pSidePanel == nullptr; }));
        ASSERT_TRUE(Shows(".dyxx.htm"));
        dialog.Refresh();
        ASSERT_TRUE(Shows(".index.html"));
    }
}

// A chapter longer than the list shows: the list scrolls, and no row's text runs under its scroll bar; a
// requirement of two lines keeps off its row's top and bottom as a line of one does.
TEST_F(PracticeOnTheDesktop, TheUnitListsRowsKeepClearOfItsScrollBarAndOfTheirEdges)
{
    FreeCourseRecords();
    std::string catalogue = kCatalogue;
    for (int id = 1101; id < 1120; ++id)
        catalogue += "<type:tm><tmid:" + std::to_string(id)
            + "><leix:0><kmid:7><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:开始菜单><tmdesc:"
            + (id % 2
                    ? "在桌面上新建一个文件夹，命名为“我的资料”，再把“我的文档”中所有扩展名为txt的文本文件复制到其中，"
                      "然后把这个文件夹设为共享，共享名为“资料”，并允许网络用户更改其中的文件。"
                    : "打开“开始”菜单，新建文本文件mytest.txt。")
            + ">\n";
    ASSERT_TRUE(mkcourse::WriteFileBytes(folder / "db/main.dll", mkcourse::EncipherText(catalogue)));
    Globals::LoadKMFromXML();
    ASSERT_TRUE(ShowsTheHomePage());
    ClickElement(dialog, "btn_dyxx");
    ASSERT_TRUE(Shows(".dyxx.htm"));
    ASSERT_EQ(dialog.m_questionList.size(), 21u);
    // Measured on the page: the list's scroll range, the room its scroll bar takes, and of the requirement
    // cells the least room between their text and the list's visible right edge, the cell's top and its
    // bottom; then how many of them run to more than one line.
    const char* kMeasure
        = "(function () { var box = document.querySelector('.box_table'); if (!box) return [];"
          " var b = box.getBoundingClientRect(), inner = b.left + box.clientLeft + box.clientWidth;"
          " var right = 1e9, top = 1e9, bottom = 1e9, wrapped = 0;"
          " box.querySelectorAll('td:last-child').forEach(function (td) {"
          "   var range = document.createRange(); range.selectNodeContents(td);"
          "   var t = range.getBoundingClientRect(), c = td.getBoundingClientRect();"
          "   right = Math.min(right, inner - t.right); top = Math.min(top, t.top - c.top);"
          "   bottom = Math.min(bottom, c.bottom - t.bottom); wrapped += t.height > 20 ? 1 : 0; });"
          " return [box.scrollHeight - box.clientHeight, box.offsetWidth - box.clientWidth - 2 * box.clientLeft,"
          " right, top, bottom, wrapped]; })()";
    double scrolls = 0, bar = 0, right = 0, top = 0, bottom = 0, wrapped = 0;
    ASSERT_EQ(std::sscanf(Evaluate(dialog, kMeasure), "[%lf,%lf,%lf,%lf,%lf,%lf]", &scrolls, &bar, &right, &top,
                  &bottom, &wrapped),
        6);
    Screenshot("unit-study-long", WindowRect(dialog));
    ASSERT_GT(scrolls, 0) << "the list does not scroll: nothing to see";
    ASSERT_EQ(wrapped, 10) << "the long requirements are not of two lines or more";
    EXPECT_GE(bar, 10) << "the scroll bar takes no room of its own: it lies over the rows";
    EXPECT_GE(right, 4) << "a row's text reaches the scroll bar";
    EXPECT_GE(top, 4) << "a row's text touches the row's top";
    EXPECT_GE(bottom, 4) << "a row's text touches the row's foot";
}

} // namespace
