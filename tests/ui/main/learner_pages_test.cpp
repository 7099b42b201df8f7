// The learner's list and exam-hall pages in the running trainer, headless: each page reached by the
// learner's clicks from the home page, with its title and the blocks of its layout in their order; the
// wrong-question book's filter; the last exam time of a paper that was handed in.

#include "tests/app/studio_fixture.h"

#include "data/course_records.h"
#include "data/km.h"
#include "platform/base/gbk.h"
#include "platform/base/local_time.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <vector>

namespace {

using namespace studiotest;

// Fixture for walks through the learner's pages. The constructor writes only the question and the
// click settings; each test writes the course, and the learner files it needs, before it calls
// Run.
class LearnerPages : public StudioTest {
protected:
    LearnerPages()
    {
        WriteThreeStepQuestion(1001);
        // These settings are globals, so they are set for every test and not inherited from
        // whichever test ran before in the same process.
        g_clickInterval = 0;
        g_lastClickTime = 0;
        g_autoTurnNext = 0;
    }

    // The page files hold GBK text; after the conversion they can be searched with the UTF-8
    // literals used here. Positions found in the result count bytes of the converted text, not of
    // the file.
    std::string PageFile(const std::string& name) const { return GbkToUtf8Lossy(folder.Read("resource/" + name)); }

    // Reads the list the program holds, not the page, so a test can compare the two.
    static std::vector<int> ListedIds(const CStudioDlg& dialog)
    {
        std::vector<int> ids;
        for (const CTM* record : dialog.m_questionList)
            ids.push_back(record->m_nId);
        return ids;
    }
    // Keeps one entry for each match, empty texts included, so comparing the result with a list
    // checks the number and the order as well as the words.
    static std::vector<std::string> Texts(HeadlessHtmlView& page, const char* selector)
    {
        std::vector<std::string> texts;
        for (const auto& node : page.Document().Select(selector))
            texts.emplace_back(HtmlDocument::Text(node).view());
        return texts;
    }
    static std::vector<std::string> Sources(HeadlessHtmlView& page, const char* selector)
    {
        std::vector<std::string> sources;
        // An element without src adds an empty string and is not left out, so the entries stay in
        // step with the matched elements.
        for (const auto& node : page.Document().Select(selector))
            sources.emplace_back(HtmlDocument::Attribute(node, "src").value_or("").view());
        return sources;
    }
    // Builds the expected line from the local time, so the tests do not depend on the machine's
    // time zone. Each part has two digits: 5 March, 9:07 gives "03-05 09:07".
    static std::string LastExamLine(std::int64_t at)
    {
        LocalTime local = ToLocalTime(at);
        CString text;
        text.Format("最后考试时间：%02d-%02d %02d:%02d", local.month, local.day, local.hour, local.minute);
        return text.str();
    }
    // Hands the paper being sat in after viewing the answer, which leaves it unscored, and goes back to the
    // hall from the score page.
    void HandInUnscored(CStudioDlg& dialog)
    {
        // The replies are set before the clicks because the message boxes come up while a click is
        // still being handled.
        host.AnswerMessageBoxes({ IDYES, IDYES, IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_testsbs");
        Click(*dialog.m_pExamPanel, "#btn_finish");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        Click(dialog, "#btn_return");
        ASSERT_TRUE(Shows(dialog, ".mnkc.htm"));
    }
};

TEST_F(LearnerPages, EachPageHasItsTitleAndTheBlocksOfItsLayout)
{
    WriteCourse();
    WriteLearnerFiles(); // favourite 1001, wrong question 9001, a result of paper 1
    // Nested selectors check which block lies inside which; inOrder checks the sequence of the
    // blocks in the file, which selectors do not show.
    const struct {
        std::vector<const char*> clicks; // from the home page
        const char* file;
        const char* title;
        std::vector<const char*> blocks; // selectors each page holds
        std::vector<const char*> absent; // selectors it does not hold
        // The closing quote matters in these fragments: class="search" does not match inside
        // class="searchsapce", which comes earlier on the same pages.
        std::vector<const char*> inOrder; // fragments of the page file, in this order
    } pages[] = {
        { { "#btn_dyxx" }, ".dyxx.htm", "Morvath-单元学习",
            { "div.dyxx_top img[src='images/playtitle.png']", "div.m_left li.all_dy", "div.other input#rb_exer_all",
                "div.other div.search input#match", "img#btn_exer_start1", "div.box_table table.mytable tr.content",
                "div.footer_dy" },
            { "div.footer_dy div.text1" },
            { "id=\"rb_exer_mastered\"", "class=\"searchsapce\"", "class=\"search\"", "images/th_head.png",
                "class=\"box_table\"", "id=\"btn_return\"", "id=\"btn_exer_start1\"", "class=\"footer_dy\"" } },
        { { "#btn_fav" }, ".fav.htm", "Morvath-单元学习",
            { "div.dyxx_top img[src='images/playtitle.png']", "div.fav_main div.other2 input#rb_fav_all",
                "div.other2 div.search input[name=input]", "div.search img#Image33",
                "div.fav_center div.youtabletitle img[src='images/fav_title.png']",
                "div.tmfav_table table.youtable tr.conthh", "div.fav_bot img#btn_startreview1",
                "div.fav_bot img#btn_clearfav" },
            { "div.footer_dy div.text1" },
            { "id=\"rb_fav_reviewed\"", "class=\"searchsapce\"", "class=\"searchsapce2\"", "class=\"search\"",
                "images/fav_title.png", "class=\"tmfav_table\"", "id=\"btn_return\"", "id=\"btn_startreview1\"",
                "id=\"btn_clearfav\"", "class=\"footer_dy\"" } },
        // The wrong-question book is one of the hall's pages: its band, its sections, its footer.
        { { "#btn_myerror" }, ".error.htm", "Morvath-错题复习",
            { "div.dyxx_top img[src='images/playtitle.png']", "#downmenu #btn_help",
                "div.dyxx_main div.nav_left img#left_mnkc", "div.nav_left img[src='images/left_error_click.png']",
                "div.m_right div.other input#rb_error_all", "div.other div.search input[name=input]",
                "div.search img#Image33", "div.m_right img[src='images/th_head.png']",
                "div.box_table table.mytable tr.content", "div.other div.starttoback",
                "div.other div.clearE img#btn_clearerror", "div.starttostudy img#btn_error_start1",
                "div.footer_dy div.text1" },
            { "div.fav_main", "img#left_error", "div.nowrongtm" },
            { "class=\"dyxx_top\"", "class=\"nav_left\"", "class=\"m_right\"", "id=\"rb_error_reviewed\"",
                "class=\"searchsapce\"", "class=\"search\"", "images/th_head.png", "class=\"box_table\"",
                "id=\"btn_return\"", "id=\"btn_clearerror\"", "id=\"btn_error_start1\"", "软件版本V2015" } },
        { { "#btn_mnkc" }, ".mnkc.htm", "morvath",
            { "div.dyxx_top img[src='images/playtitle.png']", "div.nav_left img[src='images/left_mnkc_click.png']",
                "div.mnkc_list li div.li_title2", "div.btn_strat img.btn_starttest", "div.relativeDiv #btn_return",
                "div.footer_dy div.text1" },
            { "img#left_mnkc" },
            { "class=\"mnkc_list\"", "class=\"holdHeight\"", "class=\"footer_dy\"", "软件版本V2015",
                "class=\"relativeDiv\"", "</body>" } },
        { { "#btn_mnkc", "#left_random" }, ".random.htm", "morvath",
            { "div.dyxx_top div.obj_name", "div.dyxx_menu img#btn_ana", "img#left_random", "div.sj_main div.sj_text1",
                "div.sjbtn_start img#btn_randomstart", "div.footer_dy div.text1" },
            {},
            { "images/sjsjsm_text.png", "试题说明", "class=\"sj_text1\"", "保存位置", "id=\"btn_randomstart\"",
                "class=\"footer_dy\"", "软件版本V2015", "</body>" } },
        { { "#btn_mnkc", "#left_hist" }, ".hist.htm", "hist",
            { "div.dyxx_menu img#btn_mnkc", "img#left_hist", "div.mnkc_list img.sjsj_noexerimg",
                "div.footer_dy div.text1" },
            {}, { "class=\"mnkc_list\"", "images/noExercsise_title.png", "class=\"footer_dy\"", "软件版本V2015" } },
        { { "img#btn_help" }, "rjjs.htm", "rjjs",
            { "div.dyxx_top img[src='images/playtitle.png']", "div.help_scroll div.sj_title",
                "div.footer_dy div.text1" },
            {}, { "images/rjjs_title.png", "class=\"help_scroll\"", "class=\"footer_dy\"", "软件版本V2015" } },
        { { "#btn_mnkc", "#test1" }, ".login.htm", "login",
            { "div.land div.land_space", "div.land_text input#edit_zuowei", "div.land_text input#edit_sfz",
                "div.land_btn img#btn_login", "div.land_btn img#btn_loginexit" },
            {}, { "id=\"edit_zuowei\"", "id=\"edit_sfz\"", "id=\"btn_login\"", "id=\"btn_loginexit\"" } },
    };
    Run([&](CStudioDlg& dialog) {
        for (const auto& p : pages) {
            SCOPED_TRACE(p.file);
            // Takes the dialog back to the home page, where each row's clicks begin, whatever page
            // the row before it ended on.
            dialog.Refresh();
            for (const char* click : p.clicks)
                Click(dialog, click);
            // A failure here leaves the whole lambda, so the remaining rows are not visited.
            ASSERT_TRUE(Shows(dialog, p.file));
            HeadlessHtmlView& page = Page(dialog);
            EXPECT_EQ(page.Title(), p.title);
            for (const char* block : p.blocks)
                EXPECT_TRUE(page.Has(block)) << block;
            for (const char* block : p.absent)
                EXPECT_FALSE(page.Has(block)) << block;
            std::string text = PageFile(p.file);
            size_t at = 0;
            // Each search begins one byte after the start of the fragment found before it: a hit
            // at 500 makes the next search start at 501, and a fragment that stands only earlier
            // counts as missing. A missing fragment is reported but does not move the position, so
            // the rest are still checked from the last hit.
            for (const char* fragment : p.inOrder) {
                size_t found = text.find(fragment, at);
                EXPECT_NE(found, std::string::npos) << fragment << " after byte " << at;
                if (found != std::string::npos)
                    at = found + 1;
            }
        }
        // The last row ends on the login page, which is left by its own exit button before the run
        // finishes. The login row therefore has to stay last in the table.
        Click(dialog, "#btn_loginexit");
    });
    // None of the routes, nor leaving the login, may raise a message box.
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(LearnerPages, TheSoftwareIntroductionTellsItsOpeningAndItsSevenSections)
{
    WriteCourse();
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "img#btn_help");
        ASSERT_TRUE(Shows(dialog, "rjjs.htm"));
        HeadlessHtmlView& page = Page(dialog);
        EXPECT_EQ(Texts(page, "div.help_scroll div.title_r"),
            (std::vector<std::string> { "★ 独特的手把手教学及答案演示功能", "★ 100%真题", "★ 单元学习，紧扣考点",
                "★ 全真模拟考场，速成过关", "★ 错题复习，强化训练", "★ 题目收藏，针对练习", "★ 我要分析，把握进度" }));
        std::vector<std::string> paragraphs = Texts(page, "div.help_scroll div.sj_text2");
        // Fatal, because the lines below take the first, second and last entry. Entry 0 is the
        // opening, so entry 1 is the text of the first section.
        ASSERT_EQ(paragraphs.size(), 8u);
        EXPECT_EQ(paragraphs.front(),
            "《Morvath全国职称计算机考试模拟练习系统》经全国专业技术人员计算机应用能力考试"
            "命题研究专家组共同研制开发，涵盖考试大纲要求的所有考点，知识点覆盖全面，"
            "本软件题库与国家考试题库同步更新。是您通过职称计算机考试的好帮手！");
        // Comparing the complete list also shows that no other paragraph of the introduction
        // contains p elements.
        EXPECT_EQ(Texts(page, "div.help_scroll div.sj_text2 p"),
            (std::vector<std::string> {
                "1、软件独有即时手把手教学功能，可以从题目的当前步骤显示或者取消手把手教学提示。",
                "2、软件独有即时答案演示功能，可以从题目的当前步骤显示或者取消答案演示。" }));
        EXPECT_NE(paragraphs[1].find("特有的两个功能，迅速提升学习效率，为您的考试保驾护航！"), std::string::npos);
        EXPECT_EQ(paragraphs.back(),
            "我要分析功能，清晰显示软件题库的学习情况以及模拟考场考试分数，轻松掌控学习进度和了解自己的学习状况。");
        // The section and its paragraph follow each other: title, text, title, text.
        std::string text = PageFile("rjjs.htm");
        // The lists above collect titles and texts separately, so they cannot show that a text
        // follows its own title. The raw markup can, with the line break between the two blocks
        // included.
        EXPECT_NE(text.find("<div class=\"title_r\">★ 100%真题</div></div>\r\n<div class=\"sj_text2\">每个模块收录"
                            "300~700道2015年最新考试真题"),
            std::string::npos);
    });
}

TEST_F(LearnerPages, TheWrongQuestionBookListsAndCountsItsQuestionsByTheFilter)
{
    WriteCourse();
    // 1001 and 9002 reviewed, 9001 not; 4242 is no question of the course.
    folder.Write("resource/.error.dat",
        "<tmid:9002><status:1>\r\n<tmid:9001><status:0>\r\n<tmid:4242><status:0>\r\n<tmid:1001><status:1>\r\n");
    const struct {
        const char* filter;
        // The book's file names 9002, 9001, 4242 and 1001 in that order. With all shown, the list
        // is 1001, 9001, 9002, so the file's order is not kept and the total is 3, not 4.
        std::vector<int> listed; // in catalogue order
        // The counts cover the listed questions, not the whole book: with only the unreviewed
        // shown, the reviewed count is 0 although two questions in the file are reviewed.
        std::vector<std::string> counts;
        // One picture for each listed row, in the same order as listed: yes.png for a reviewed
        // question, no.png for one that is not.
        std::vector<std::string> marks;
    } cases[] = {
        { "#rb_error_notreview", { 9001 }, { "全部(1题)", "未复习(1题)", "已复习(0题)" }, { "images/no.png" } },
        { "#rb_error_reviewed", { 1001, 9002 }, { "全部(2题)", "未复习(0题)", "已复习(2题)" },
            { "images/yes.png", "images/yes.png" } },
        { "#rb_error_all", { 1001, 9001, 9002 }, { "全部(3题)", "未复习(1题)", "已复习(2题)" },
            { "images/yes.png", "images/no.png", "images/yes.png" } },
    };
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_myerror");
        // The order of the cases matters after the loop, which leaves the page showing all three
        // questions. Row tr1 is then the second of them, 9001, whose text is checked below.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.filter);
            Click(dialog, c.filter);
            ASSERT_TRUE(Shows(dialog, ".error.htm"));
            HeadlessHtmlView& page = Page(dialog);
            EXPECT_EQ(ListedIds(dialog), c.listed);
            EXPECT_EQ(Texts(page, "div.other div.input_text"), c.counts);
            EXPECT_TRUE(page.IsChecked(c.filter));
            EXPECT_EQ(page.Count("table.mytable tr.content"), int(c.listed.size()));
            EXPECT_EQ(Sources(page, "tr.content td.td1 img"), c.marks);
            // Each row starts the review at itself.
            EXPECT_EQ(page.Attribute("tr#tr0", "ondblclick").value_or(""), "window.external.JSMoveTo('0');");
        }
        // The book's start picture reviews the list from the marked row.
        EXPECT_EQ(Page(dialog).Attribute("img#btn_error_start1", "onclick").value_or(""),
            "window.external.JSMoveTo(selitem);");
        EXPECT_EQ(Page(dialog).Text("tr#tr1 td.td4"), "关机前做什么？");

        // Clearing the book leaves the empty picture in place of the table.
        Click(dialog, "#btn_clearerror");
        // The confirmation is a top-level window of its own, so its button cannot be reached
        // through the dialog's page. The walk goes through the desktop's children, and the cast
        // passes over windows that are not popups of this kind.
        for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
            auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandle(top));
            // Visibility is required as well as the right page, so a hidden popup that still holds
            // the page is not clicked.
            if (panel && panel->IsWindowVisible() && panel->Shows(".clearerror.htm"))
                Click(*panel, "#btn_ok");
        }
        ASSERT_TRUE(Shows(dialog, ".error.htm"));
        // Both the program's list and the counts on the page have to be empty, so clearing must
        // reach the data and the redrawn page alike.
        EXPECT_TRUE(ListedIds(dialog).empty());
        EXPECT_EQ(Texts(Page(dialog), "div.other div.input_text"),
            (std::vector<std::string> { "全部(0题)", "未复习(0题)", "已复习(0题)" }));
        EXPECT_TRUE(Page(dialog).Has("div.nowrongtm img[src='images/nowrongtm_title.png']"));
        EXPECT_FALSE(Page(dialog).Has("div.box_table"));
    });
}

TEST_F(LearnerPages, APaperHandedInShowsWhenItWasLastSatEvenWhenItsResultWasNotKept)
{
    WriteCourse();
    WriteLearnerFiles(); // paper 1 last sat at 1430000000
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        // The starting point for the end of the test, where the same paper must show a later time.
        EXPECT_NE(Page(dialog).Text(".mnkc_list").Find(LastExamLine(1430000000).c_str()), -1);

        // A random paper not yet sat.
        Click(dialog, "#left_random");
        Click(dialog, "#btn_randomstart");
        // Starting a random paper makes it the current one even though the login is left at once.
        // The pointer is kept through the page changes below, so its id, records and end time can
        // be read after the hand-in.
        CTest* random = dialog.m_pCurTest;
        ASSERT_NE(random, nullptr);
        Click(dialog, "#btn_loginexit");
        Click(dialog, "#left_hist");
        EXPECT_NE(Page(dialog).Text(".mnkc_list").Find("最后考试时间：您还未考试！"), -1);
        EXPECT_NE(Page(dialog).Text(".mnkc_list").Find("错题复习（0）"), -1);

        // Sat and handed in after the answer was viewed: no result is kept, but the paper was sat.
        CString start;
        // The start button's id is "test" followed by the paper's id, which for a random paper is
        // known only at run time.
        start.Format("#test%d", random->m_nId);
        Click(dialog, start.GetString());
        LogIn(dialog);
        HandInUnscored(dialog);
        // The sitting must have left exactly one record, although it was handed in unscored.
        ASSERT_EQ(random->m_records.size(), 1u);
        Click(dialog, "#left_hist");
        CString history = Page(dialog).Text(".mnkc_list");
        EXPECT_NE(history.Find(LastExamLine(random->m_tEnd).c_str()), -1) << history.str();
        EXPECT_EQ(history.Find("您还未考试"), -1);
        // The number in brackets was 0 before the sitting.
        EXPECT_NE(history.Find("错题复习（1）"), -1);

        // The fixed paper: its hand-in is later than its stored result.
        Click(dialog, "#left_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        // Taken while the paper is being sat and is the current one; its end time is read only
        // after the hand-in.
        CTest* paper = dialog.m_pCurTest;
        HandInUnscored(dialog);
        CString hall = Page(dialog).Text(".mnkc_list");
        // The end time now comes from the new sitting, while the next line still expects the 85
        // points of the stored result: an unscored hand-in moves the time but not the score.
        EXPECT_NE(hall.Find(LastExamLine(paper->m_tEnd).c_str()), -1) << hall.str();
        EXPECT_NE(hall.Find("上次成绩： 85 分"), -1);
    });
}

} // namespace
