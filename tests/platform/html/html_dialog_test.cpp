#include "tests/platform/html/test_page.h"

#include "platform/html/headless_html_view.h"

#include "platform/host/headless/headless_host.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class HtmlDialogTest : public ::testing::Test {
protected:
    HtmlDialogTest()
    {
        practicePath = folder.Write(".exerplay.htm", test::Gbk(test::kPracticePage));
        noticePath = folder.Write(".inslide.htm", test::Gbk(test::kNoticePage));
        dialog.Create(130);
        dialog.SetWindowPos(HWND_TOP, 0, 0, 600, 400, SWP_NOMOVE | SWP_SHOWWINDOW);
        host.Pump();
    }

    HeadlessHtmlView& Page() { return *HeadlessHtmlView::Of(dialog.m_hWnd); }
    void Show(const std::string& path)
    {
        dialog.Navigate(path.c_str());
        host.Pump();
    }

    HeadlessHost host;
    TempFolder folder;
    std::string practicePath;
    std::string noticePath;
    test::PracticeDialog dialog;
};

TEST_F(HtmlDialogTest, ClicksReachTheFirstEntryThatMatchesTheElementTheClickCameFrom)
{
    struct Case {
        const char* selector;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // The class entry comes before the id entry of the same element.
        { "#tm7", { "practice tm7" } },
        { "#tm8", { "practice tm8" } },
        // Both the class and the id name "exit": one call, through the class entry.
        { "#exit", { "exit div" } },
        // An entry without a handler takes the click: the later class entry of the element is not tried.
        { "#btn_set", {} },
        // A picture with an id inside a link reaches its own handler, not the link's.
        { "a#btn_open img", { "sample" } },
        // A picture without an id inside a link with one reaches nothing.
        { "a#btn_video img", {} },
        { "a#btn_video", { "video" } },
        // An element without an entry.
        { "#title", {} },
    };
    Show(practicePath);
    for (const Case& c : cases) {
        dialog.calls.clear();
        ASSERT_TRUE(Page().Click(c.selector)) << c.selector;
        EXPECT_EQ(dialog.calls, c.calls) << c.selector;
    }
}

TEST_F(HtmlDialogTest, AQuestionCellClickReadsTheNumberFromTheId)
{
    Show(practicePath);
    Page().Click("[class=curseltm]");
    EXPECT_EQ(dialog.practiceNumber, 7);
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "practice tm7" }));
}

TEST_F(HtmlDialogTest, TheAddressIsEmptyWhileANavigationRunsAndSetWhenItCompletes)
{
    EXPECT_EQ(dialog.m_strCurrentUrl, "about:blank");
    dialog.Navigate(practicePath.c_str());
    EXPECT_EQ(dialog.m_strCurrentUrl, "");
    host.Pump();
    EXPECT_NE(dialog.m_strCurrentUrl.Find(".exerplay.htm"), -1);
    EXPECT_EQ(dialog.m_strCurrentUrl.Find("file://"), 0);
    EXPECT_EQ(dialog.m_strCurrentUrl, dialog.GetBrowser().GetLocationURL());

    // Of two navigations in a row only the second completes.
    int before = dialog.completions;
    dialog.Navigate(practicePath.c_str());
    dialog.Navigate(noticePath.c_str());
    host.Pump();
    EXPECT_EQ(dialog.completions, before + 1);
    EXPECT_NE(dialog.m_strCurrentUrl.Find(".inslide.htm"), -1);
    EXPECT_EQ(Page().Text("#note"), "当前正在演示，请停止演示或等待演示结束后再切换题目！");
}

TEST_F(HtmlDialogTest, AFileThatCannotBeLoadedCompletesNothing)
{
    Show(practicePath);
    int before = dialog.completions;
    Show(folder / "missing.htm");
    EXPECT_EQ(dialog.completions, before);
    EXPECT_EQ(dialog.m_strCurrentUrl, "");
    EXPECT_FALSE(Page().Has("#tm7"));
}

TEST_F(HtmlDialogTest, TheMembersAreCopiedIntoEachPageThatCompletes)
{
    dialog.m_answer = 2;
    dialog.m_ans[1] = 1;
    dialog.m_key[0] = "北京";
    dialog.m_leftTime = "剩余49分钟";
    dialog.m_autoShowKey = 1;
    Show(practicePath);
    HeadlessHtmlView& page = Page();
    EXPECT_EQ(page.Value("#edit_zuowei"), "01");
    EXPECT_EQ(page.Value("#edit_sfz"), "110101199001011234");
    EXPECT_EQ(page.Value("#key1"), "北京");
    EXPECT_EQ(page.Value("#lefttime"), "剩余49分钟");
    EXPECT_TRUE(page.IsChecked("input[name=answer][value=C]"));
    EXPECT_EQ(page.Count("input[name=answer][checked]"), 1);
    EXPECT_FALSE(page.IsChecked("#ans1"));
    EXPECT_TRUE(page.IsChecked("#ans2"));
    EXPECT_TRUE(page.IsChecked("#cb_autoshowkey"));
    EXPECT_FALSE(page.IsChecked("#cb_known1"));
}

// A page is filled from the members when it reports complete, which may come after the learner could
// already type into it: what they typed or chose meanwhile stays, the rest is filled; the program's own
// later copies into the page still write.
TEST_F(HtmlDialogTest, ThePageCompleteFillLeavesWhatTheLearnerTypedMeanwhile)
{
    dialog.m_match = "上次的搜索";
    dialog.m_answer = 2;
    dialog.m_key[0] = "北京";
    int completions = dialog.completions;
    dialog.Navigate(practicePath.c_str());
    HeadlessHtmlView& page = Page();
    // Loaded, its completion not yet handed to the dialog.
    ASSERT_TRUE(page.SetValue("#match", "1092"));
    ASSERT_TRUE(page.Click("input[name=answer]", 0));
    host.Pump();
    ASSERT_EQ(dialog.completions, completions + 1);
    EXPECT_EQ(page.Value("#match"), "1092");
    EXPECT_TRUE(page.IsChecked("input[name=answer][value=A]"));
    EXPECT_EQ(page.Value("#key1"), "北京");
    EXPECT_EQ(page.Value("#edit_zuowei"), "01");
    page.CallExternal("updatedata");
    EXPECT_EQ(dialog.m_match, "1092");
    EXPECT_EQ(dialog.m_answer, 0);

    dialog.m_match = "清空";
    dialog.UpdateData(FALSE);
    EXPECT_EQ(page.Value("#match"), "清空");
    // The next page is filled whole again.
    Show(practicePath);
    EXPECT_EQ(Page().Value("#match"), "清空");
}

TEST_F(HtmlDialogTest, WhatTheLearnerEntersReachesTheMembersWithTheNextCall)
{
    Show(practicePath);
    HeadlessHtmlView& page = Page();
    page.SetValue("#match", "文件夹");
    page.SetValue("#key2", "C:\\Exam");
    page.Click("input[name=answer]", 1);
    page.Click("#ans3");
    page.Click("#cb_known1");
    page.CallExternal("updatedata");
    EXPECT_EQ(dialog.m_match, "文件夹");
    EXPECT_EQ(dialog.m_key[1], "C:\\Exam");
    EXPECT_EQ(dialog.m_answer, 1);
    EXPECT_EQ(dialog.m_ans[2], 1);
    EXPECT_EQ(dialog.m_bKnown1, 1);

    // A second click on a check box clears it; another radio button replaces the first.
    page.Click("#ans3");
    page.Click("input[name=answer]", 3);
    page.CallExternal("updatedata");
    EXPECT_EQ(dialog.m_ans[2], 0);
    EXPECT_EQ(dialog.m_answer, 3);
}

TEST_F(HtmlDialogTest, APageWithoutTheElementsEmptiesTextMembersAndKeepsTheOthers)
{
    dialog.m_match = "文件";
    dialog.m_leftTime = "剩余10分钟";
    dialog.m_answer = 2;
    dialog.m_ans[0] = 1;
    dialog.m_key[0] = "答案";
    dialog.m_bKnown1 = 1;
    dialog.m_autoShowKey = 1;
    Show(noticePath);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_match, "");
    EXPECT_EQ(dialog.m_seat, "");
    EXPECT_EQ(dialog.m_idNumber, "");
    EXPECT_EQ(dialog.m_leftTime, "");
    EXPECT_EQ(dialog.m_key[0], "");
    EXPECT_EQ(dialog.m_answer, 2);
    EXPECT_EQ(dialog.m_ans[0], 1);
    EXPECT_EQ(dialog.m_bKnown1, 1);
    EXPECT_EQ(dialog.m_autoShowKey, 1);

    // The seat number emptied by that exchange is what the next page with the element shows.
    Show(practicePath);
    EXPECT_EQ(Page().Value("#edit_zuowei"), "");
    EXPECT_TRUE(Page().IsChecked("#ans1"));
}

TEST_F(HtmlDialogTest, WindowExternalMethodsAreCalledByNameWithTheirTexts)
{
    Show(practicePath);
    HeadlessHtmlView& page = Page();
    page.CallExternal("JSMoveTo", { "12" });
    page.CallExternal("jsmoveto", { "13" });
    page.CallExternal("showtip", { "images/tip.png", "已是最新版本" });
    page.CallExternal("showtip", { "only.png" });
    page.CallExternal("opentm", { "1001" });
    page.CallExternal("onmousedown");
    EXPECT_EQ(dialog.calls,
        (std::vector<std::string> {
            "JSMoveTo 12", "JSMoveTo 13", "showtip images/tip.png 已是最新版本", "showtip only.png ", "onmousedown" }));
}

// The step-hint window's template holds a placeholder browser control that a CWebBrowser2 takes over.
TEST_F(HtmlDialogTest, ABrowserControlOfATemplateShowsPages)
{
    CDialog hint(135);
    ASSERT_TRUE(hint.Create(135));
    CWebBrowser2 browser;
    ASSERT_TRUE(browser.SubclassDlgItem(1034, &hint));
    browser.Navigate(noticePath.c_str());
    EXPECT_EQ(browser.GetLocationURL(), "");
    host.Pump();
    EXPECT_NE(browser.GetLocationURL().Find(".inslide.htm"), -1);
    HeadlessHtmlView* page = HeadlessHtmlView::Of(hint.m_hWnd);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), "重要提示");
}

} // namespace
