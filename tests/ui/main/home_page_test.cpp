/*
 * Drives the trainer headlessly to its start screen and checks the page in two forms: the document
 * held by the view and the bytes of resource/.index.html. The fixture writes the course before the
 * trainer starts; every test then passes a check to OnHomePage, which runs the dialog, finds the
 * view on its window and calls the check while the trainer is still up. Expectations about the
 * session as a whole, such as log lines and message box texts, come after that call has returned.
 */
#include "tests/app/studio_fixture.h"

#include "state/settings.h"

#include <algorithm>

namespace {

using namespace studiotest;

constexpr const char kContact[] = "<div class=\"text2\">练习课程的联系方式</div>";

class HomePage : public StudioTest {
protected:
    // The contact markup goes into the [Version] section, and the layout test reads it back as the
    // text of div.text2 in the footer.
    HomePage() { WriteCourse(kCatalogue, std::string("[Version]\r\nContact=") + kContact + "\r\n"); }

    // Runs the trainer and hands the home page it shows to check.
    void OnHomePage(const std::function<void(CStudioDlg&, HeadlessHtmlView&)>& check)
    {
        // If Run returned without calling the lambda, none of the expectations in it would have
        // failed; the flag turns that case into a failure. A fatal assertion inside check returns
        // from check alone, so the flag is still set then.
        bool checked = false;
        Run([&](CStudioDlg& dialog) {
            HeadlessHtmlView* page = HeadlessHtmlView::Of(dialog.m_hWnd);
            ASSERT_NE(page, nullptr);
            check(dialog, *page);
            checked = true;
        });
        EXPECT_TRUE(checked);
    }
};

TEST_F(HomePage, TheStartScreenHasTheTitleBandTheMenuTheEntryButtonsAndTheContactLine)
{
    OnHomePage([&](CStudioDlg& dialog, HeadlessHtmlView& page) {
        EXPECT_NE(dialog.m_strCurrentUrl.Find(".index.html"), -1);
        EXPECT_EQ(page.Title(), "Morvath");
        EXPECT_EQ(page.Attribute("link[href='style.css']", "rel").value_or(""), "stylesheet");
        EXPECT_EQ(page.Attribute("link[href='morvath.css']", "rel").value_or(""), "stylesheet");
        EXPECT_TRUE(page.Has("script[src='./js/jquery-1.7.1.min.js']"));
        // The page's own script is a file of the learner folder; the page holds no script text.
        EXPECT_TRUE(page.Has("script[src='./js/rollover.js']"));
        EXPECT_TRUE(page.Has("script[src='./js/menu.js']"));
        EXPECT_EQ(page.Count("script"), page.Count("script[src]"));
        EXPECT_EQ(page.Attribute("body", "oncontextmenu").value_or(""), "return false");
        EXPECT_EQ(page.Attribute("body", "onselectstart").value_or(""), "return false");

        // One size serves for both width and height. A null style stands for an img that has no
        // style attribute.
        const struct {
            const char* id;
            const char* size;
            const char* style;
        } buttons[] = {
            { "btn_min", "22", nullptr },
            { "btn_close", "22", nullptr },
            { "btn_dyxx", "200", nullptr },
            { "btn_mnkc", "200", nullptr },
            { "btn_fav", "72", nullptr },
            { "btn_myerror", "72", nullptr },
            { "btn_update", "72", "padding-top:4px;" },
            { "btn_help", "72", "padding-top:4px;" },
        };
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.id);
            std::string image = std::string("img#") + b.id;
            EXPECT_EQ(page.Attribute(image, "src").value_or(""), std::string("images/") + b.id + "_out.png");
            EXPECT_EQ(page.Attribute(image, "name").value_or(""), b.id);
            EXPECT_EQ(page.Attribute(image, "width").value_or(""), b.size);
            EXPECT_EQ(page.Attribute(image, "height").value_or(""), b.size);
            // Comparing optionals tells a missing attribute from an empty one, so btn_min would
            // fail with an empty style as well. The lines above use value_or, where the two cases
            // look alike.
            EXPECT_EQ(page.Attribute(image, "style"), b.style ? std::optional<CString>(b.style) : std::nullopt);
            // The picture inside its link, which swaps in the hover picture and back.
            std::string linked
                = std::string("<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('") + b.id
                + "','','images/" + b.id + "_in.png',1)\"><img src=\"images/" + b.id + "_out.png\"";
            // Searched in the bytes of the file because the nesting and the order of the
            // attributes are checked as written. The fragment is pure ASCII, so it needs no
            // conversion to the file's encoding.
            EXPECT_NE(folder.Read("resource/.index.html").find(linked), std::string::npos);
        }
        EXPECT_TRUE(page.Has("div.center_box div.center img#btn_dyxx"));
        EXPECT_TRUE(page.Has("div.f_space div.yx_icon li img#btn_update"));
        EXPECT_TRUE(page.Has("div.min_close img#btn_close"));
        EXPECT_EQ(page.Attribute("img[src='images/dyxx_logo.png']", "onmousedown").value_or(""),
            "window.external.onmousedown();");
        EXPECT_EQ(page.Attribute("img[src='images/kmtitle.png']", "onmousedown").value_or(""),
            "window.external.onmousedown();");
        EXPECT_EQ(page.Attribute("div.t_space", "onmousedown").value_or(""), "window.external.onmousedown();");

        // The main menu and its drop-down: help and home, and the help button of the icon row.
        EXPECT_EQ(page.Text("div.feedback a#mainmenu"), "主菜单");
        EXPECT_EQ(page.Attribute("a#mainmenu", "_t_nav").value_or(""), "downmenu");
        EXPECT_EQ(page.Attribute("div#downmenu", "class").value_or(""), "nav-down-menu menu-1");
        EXPECT_EQ(page.Attribute("div#downmenu", "_t_nav").value_or(""), "downmenu");
        EXPECT_EQ(page.Text("div#downmenu a#btn_help"), "软件帮助");
        EXPECT_EQ(page.Text("div#downmenu a#btn_return"), "返回首页");
        // The id stands twice on the page, on the drop-down's link and on the picture in the icon
        // row, so other checks put a tag or a parent before it to say which one they mean.
        EXPECT_EQ(page.Count("#btn_help"), 2);

        EXPECT_EQ(page.Text("div.footer_dy div.text2"), "练习课程的联系方式");
    });
    std::string bytes = folder.Read("resource/.index.html");
    EXPECT_NE(bytes.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" />\r\n"),
        std::string::npos);
    // The file holds GBK text while the literal is UTF-8, so the word is converted before the
    // search.
    EXPECT_NE(bytes.find(Utf8ToGbk("主菜单").value()), std::string::npos);
    EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
    // The first line feed must belong to the first CRLF pair: if the pair starts at byte 120, the
    // line feed is at 121. A lone line feed before it would give a smaller position and fail.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
}

TEST_F(HomePage, GoingHomeResetsTheUnitStudyFiltersAndRewritesThePage)
{
    OnHomePage([&](CStudioDlg& dialog, HeadlessHtmlView&) {
        dialog.m_match = "文件夹";
        dialog.m_masteryFilter = 2;
        dialog.m_chapterFilter = 3;
        // The file was already written when the trainer started. Without removing it, the exists
        // check below would pass even if going home wrote nothing.
        std::filesystem::remove(folder / "resource/.index.html");
        dialog.RestoreHome();
        host.Pump();
        EXPECT_EQ(dialog.m_match, "");
        EXPECT_EQ(dialog.m_masteryFilter, 0);
        EXPECT_EQ(dialog.m_chapterFilter, 0);
        EXPECT_TRUE(std::filesystem::exists(folder / "resource/.index.html"));
        EXPECT_EQ(HeadlessHtmlView::Of(dialog.m_hWnd)->Title(), "Morvath");
    });
    std::vector<std::string> log = SessionLog();
    // The count is exact over the whole session, startup included, so an additional refresh fails
    // the test just as a missing one does.
    EXPECT_EQ(std::count(log.begin(), log.end(), "CStudioDlg::Refresh()!"), 2);
}

// The home page has none of the exchanged elements: copying its values into the program empties the text
// members and leaves the choices as they were.
TEST_F(HomePage, CopyingTheHomePagesValuesEmptiesTheTextsAndKeepsTheChoices)
{
    OnHomePage([&](CStudioDlg& dialog, HeadlessHtmlView& page) {
        dialog.m_match = "开始";
        dialog.m_leftTime = "10:00";
        dialog.m_answer = 2;
        dialog.m_ans[3] = 1;
        g_autoShowKey = 1;
        // The test does not set the seat itself; this shows that it held a value beforehand, so
        // the empty text further down comes from the exchange.
        EXPECT_EQ(dialog.m_seat, "01");
        page.CallExternal("updatedata");
        EXPECT_EQ(dialog.m_match, "");
        EXPECT_EQ(dialog.m_seat, "");
        EXPECT_EQ(dialog.m_leftTime, "");
        EXPECT_EQ(dialog.m_answer, 2);
        EXPECT_EQ(dialog.m_ans[3], 1);
        EXPECT_EQ(g_autoShowKey, 1);
        // This global outlives the dialog, so it is put back to 0 for the tests that run later in
        // the same process.
        g_autoShowKey = 0;
    });
}

TEST_F(HomePage, ThePositionExportWritesEveryQuestionsOffsetInCatalogueOrder)
{
    std::string catalogue = kCatalogue;
    catalogue += "<type:tm><tmid:1070><leix:0><kmid:7><zjid:2><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:文件>"
                 "<tmdesc:新建文件夹。>\n";
    // Replaces the course written by the constructor, so it has to come before the trainer is
    // started. The appended question 1070 is the last line of the export, with an offset that
    // differs from the other three.
    WriteCourse(catalogue);
    std::vector<HRESULT> results;
    OnHomePage([&](CStudioDlg& dialog, HeadlessHtmlView&) {
        results.push_back(dialog.OnBtnNews(HtmlElement { "btn_news", "", "a" }));
        EXPECT_EQ(folder.Read("resource/.tmpos.txt"), "1001:-1,-6\r\n9001:-1,-6\r\n9002:-1,-6\r\n1070:0,-10\r\n");
        // A learner folder that takes no files: the message, and nothing written.
        std::filesystem::rename(folder / "resource", folder / "resource.kept");
        // A plain file under the folder's name makes it impossible to create .tmpos.txt below it.
        // The real folder waits under another name and is put back before the session goes on.
        folder.Write("resource", "not a folder");
        results.push_back(dialog.OnBtnNews(HtmlElement { "btn_news", "", "a" }));
        std::filesystem::remove(folder / "resource");
        std::filesystem::rename(folder / "resource.kept", folder / "resource");
    });
    EXPECT_EQ(results, (std::vector<HRESULT> { 0, -1 }));
    // Two exports ran but one text is expected, so the successful export must not have shown a
    // message.
    EXPECT_EQ(MessageBoxTexts(),
        std::vector<std::string> { "文件创建失败!\r\n页面文件 " + (folder / "resource/.tmpos.txt")
            + " 无法创建（文件夹不可写，或磁盘已满）。" });
}

} // namespace
