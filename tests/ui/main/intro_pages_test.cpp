// The software introduction in the running trainer, headless: opened from the home page's help button,
// from the main menu of a list page and from its own navigation; its text and navigation.

#include "tests/app/studio_fixture.h"

namespace {

using namespace studiotest;

class IntroPage : public StudioTest {
protected:
    IntroPage() { WriteCourse(); }
    // Precondition: the window already hosts a headless view, since the result of Of is
    // dereferenced directly.
    static HeadlessHtmlView& Page(CWnd& wnd) { return *HeadlessHtmlView::Of(wnd.m_hWnd); }
    void Click(CWnd& wnd, const char* selector)
    {
        // A fatal assertion leaves only this helper, so the calling test goes on after a failed
        // click; the selector in the message tells which click it was.
        ASSERT_TRUE(Page(wnd).Click(selector)) << selector;
        host.Pump();
    }
    // Matches any part of the address, so ".index.htm" also accepts a page named ".index.html".
    static bool Shows(const CStudioDlg& dialog, const char* page) { return dialog.m_strCurrentUrl.Find(page) != -1; }
};

TEST_F(IntroPage, HelpShowsTheIntroductionFromEveryPage)
{
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
    } cases[] = {
        { "home page", { "#btn_help" } },
        { "main menu of the unit-study page", { "#btn_dyxx", "#btn_help" } },
        { "its own navigation", { "#btn_help", "#btn_rjjs" } },
    };
    // The trainer is started anew for each case, so every list of clicks begins at the home page.
    // The result is checked after the run, and it stays false if the callback was never reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        Run([&](CStudioDlg& dialog) {
            for (const char* selector : c.clicks)
                Click(dialog, selector);
            shown = Shows(dialog, "rjjs.htm");
        });
        EXPECT_TRUE(shown);
    }
}

TEST_F(IntroPage, TheIntroductionHasItsSectionsAndNavigation)
{
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_help");
        HeadlessHtmlView& page = Page(dialog);
        EXPECT_EQ(page.Title(), "rjjs");
        EXPECT_EQ(page.Count(".help_scroll .sj_title"), 7);
        // One more text than there are titles, because the opening paragraph stands without a
        // title.
        EXPECT_EQ(page.Count(".help_scroll .sj_text2"), 8);
        std::vector<std::string> titles;
        for (const auto& title : page.Document().Select(".title_r"))
            titles.emplace_back(HtmlDocument::Text(title).view());
        EXPECT_EQ(titles,
            (std::vector<std::string> { "★ 独特的手把手教学及答案演示功能", "★ 100%真题", "★ 单元学习，紧扣考点",
                "★ 全真模拟考场，速成过关", "★ 错题复习，强化训练", "★ 题目收藏，针对练习", "★ 我要分析，把握进度" }));
        // Attribute gives an optional, so a button without src fails here too.
        EXPECT_EQ(page.Attribute("#btn_rjjs", "src"), CString("images/rjjs_click.png"));
        for (const char* id : { "#btn_ksjs", "#btn_ksdg", "#btn_cjwt", "#btn_return", "#btn_min", "#btn_close" })
            EXPECT_TRUE(page.Has(id)) << id;
        EXPECT_TRUE(page.Has(".footer_dy"));
        // Back to the start screen from its navigation.
        Click(dialog, "#btn_return");
        EXPECT_TRUE(Shows(dialog, ".index.htm"));
    });
}

} // namespace
