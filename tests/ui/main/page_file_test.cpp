#include "ui/main/page_file.h"

#include "platform/base/gbk.h"
#include "platform/host/headless/headless_host.h"
#include "platform/html/cdhtmldialog.h"
#include "platform/html/headless_html_view.h"
#include "state/globals.h"
#include "tests/support/child_process.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace {

class PageFileTest : public ::testing::Test {
protected:
    PageFileTest()
    {
        std::filesystem::create_directories(folder / "resource");
        g_appPath = folder.path();
        dialog.Create(130);
        dialog.SetWindowPos(HWND_TOP, 0, 0, 400, 300, SWP_NOMOVE | SWP_SHOWWINDOW);
        host.Pump();
    }
    ~PageFileTest() override { g_appPath.Empty(); }

    // A small notice page, as the pop-ups show them.
    void WriteNotice(const char* text, const char* failureText = PageFile::kCreateFailed)
    {
        PageFile page(".exit.htm");
        if (!page.Open(failureText))
            return;
        page.Line("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\" /></head>");
        page.Line("<body><p id=\"text\">%s</p></body></html>", HtmlEscape(text).GetString());
        page.Show(dialog);
        host.Pump();
    }
    HeadlessHtmlView& Page() { return *HeadlessHtmlView::Of(dialog.m_hWnd); }

    HeadlessHost host;
    TempFolder folder;
    CDHtmlDialog dialog { 130 };
};

TEST_F(PageFileTest, LinesAreWrittenInGbkWithCrLfAndNoLengthLimit)
{
    std::string longText(5000, 'x');
    longText += "：结束";
    PageFile page(".score.htm");
    ASSERT_TRUE(page.Open());
    page.Write("<html>");
    page.Line("<body>");
    page.Line("<p>%s</p>", longText.c_str());
    page.Line("<p>%d%%</p>", 85);
    page.Show(dialog);
    std::string expected = "<html><body>\r\n<p>" + longText + "</p>\r\n<p>85%</p>\r\n";
    EXPECT_EQ(folder.Read("resource/.score.htm"), Utf8ToGbk(expected).value());
    EXPECT_EQ(page.Path(), g_appPath + "\\resource\\.score.htm");
}

TEST_F(PageFileTest, APageWrittenTwiceShowsTheNewContent)
{
    WriteNotice("你确定要关闭程序？");
    EXPECT_EQ(Page().Text("#text"), "你确定要关闭程序？");
    EXPECT_NE(dialog.m_strCurrentUrl.Find(".exit.htm"), -1);
    WriteNotice("已是最新版本，无需升级");
    EXPECT_EQ(Page().Text("#text"), "已是最新版本，无需升级");
}

TEST_F(PageFileTest, CatalogueAndLearnerTextsAreEscapedWhereTheyLandInMarkup)
{
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        { "a<b>&c", "a&lt;b&gt;&amp;c" },
        { "say \"hi\" 'there'", "say &quot;hi&quot; &#39;there&#39;" },
        { "打开“C:\\Exam”文件夹", "打开“C:\\Exam”文件夹" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlEscape(c.text), c.escaped) << c.text;
    // What the learner typed shows as text, not as markup.
    WriteNotice("<b>粗体</b> & 更多");
    EXPECT_EQ(Page().Text("#text"), "<b>粗体</b> & 更多");
    EXPECT_FALSE(Page().Has("#text b"));
}

// Tests run as root, whom file permissions do not stop: the learner folder is made unwritable by putting a
// plain file in its place, so that no page can be created inside it.
TEST_F(PageFileTest, ALearnerFolderThatCannotTakeFilesGivesTheWritersMessageAndKeepsThePage)
{
    WriteNotice("第一页");
    CString shown = dialog.m_strCurrentUrl;
    std::filesystem::remove_all(folder / "resource");
    folder.Write("resource", "not a folder");
    for (const char* failureText : { PageFile::kCreateFailed, PageFile::kFileCreateFailed }) {
        size_t before = host.MessageBoxes().size();
        WriteNotice("第二页", failureText);
        ASSERT_EQ(host.MessageBoxes().size(), before + 1);
        EXPECT_EQ(host.MessageBoxes().back().text,
            CString(failureText) + "\r\n页面文件 " + (folder / "resource/.exit.htm").c_str()
                + " 无法创建（文件夹不可写，或磁盘已满）。");
        EXPECT_EQ(dialog.m_strCurrentUrl, shown);
        EXPECT_EQ(Page().Text("#text"), "第一页");
    }
}

// A disk that fills while a page is written (a file-size limit stands for it): the learner is told which
// file could not be written, once until it is written again, the page shown stays, the stored page keeps its
// bytes, and nothing is left beside it. Bytes a writer puts through the stream of its own are checked as well.
TEST_F(PageFileTest, APageThatCannotBeWrittenWholeIsToldByNameAndTheShownPageStays)
{
    WriteNotice("第一页");
    const std::string stored = folder.Read("resource/.exit.htm");
    CString shown = dialog.m_strCurrentUrl;
    const std::string path = folder / "resource/.exit.htm";
    const struct {
        const char* how;
        std::function<void(PageFile&)> write;
    } cases[] = {
        { "lines", [](PageFile& page) { page.Line("<p>%s</p>", std::string(4096, 'x').c_str()); } },
        { "the stream", [](PageFile& page) { std::fputs(std::string(4096, 'y').c_str(), page.Stream()); } },
    };
    CString told;
    told.Format(PageFile::kWriteFailed, path.c_str());
    auto failOnce = [&](const std::function<void(PageFile&)>& write) {
        FileSizeLimit limit(1024);
        PageFile page(".exit.htm");
        ASSERT_TRUE(page.Open());
        write(page);
        page.Show(dialog);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        size_t before = host.MessageBoxes().size();
        failOnce(c.write);
        host.Pump();
        // The second failure of the same page goes to the log only.
        bool first = &c == &cases[0];
        ASSERT_EQ(host.MessageBoxes().size(), before + (first ? 1 : 0));
        if (first) {
            EXPECT_EQ(host.MessageBoxes().back().text, told);
        }
        EXPECT_EQ(dialog.m_strCurrentUrl, shown);
        EXPECT_EQ(Page().Text("#text"), "第一页");
        EXPECT_EQ(folder.Read("resource/.exit.htm"), stored);
        EXPECT_EQ(std::distance(
                      std::filesystem::directory_iterator(folder / "resource"), std::filesystem::directory_iterator()),
            1);
    }
    // With room again the page is written and shown, and its next failure is told again.
    WriteNotice("第二页");
    EXPECT_EQ(Page().Text("#text"), "第二页");
    size_t before = host.MessageBoxes().size();
    failOnce(cases[0].write);
    host.Pump();
    ASSERT_EQ(host.MessageBoxes().size(), before + 1);
    EXPECT_EQ(host.MessageBoxes().back().text, told);
}

// A learner folder that is read-only to the learner: the page cannot be created, the writer's own message
// says so, and the stored page is the one shown before. Root is not stopped by permissions, so the writer
// runs as another user in a child process.
TEST_F(PageFileTest, AReadOnlyLearnerFolderGivesTheWritersMessageAndKeepsTheStoredPage)
{
    WriteNotice("第一页");
    const std::string stored = folder.Read("resource/.exit.htm");
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder / "resource", std::filesystem::perms(0555));
    std::string report = InChildProcess([this] {
        size_t before = host.MessageBoxes().size();
        WriteNotice("第二页");
        std::string boxes;
        for (size_t i = before; i < host.MessageBoxes().size(); ++i)
            boxes += host.MessageBoxes()[i].text.str() + ";";
        return boxes + Page().Text("#text").str();
    });
    std::filesystem::permissions(folder / "resource", std::filesystem::perms(0755));
    EXPECT_EQ(report,
        std::string(PageFile::kCreateFailed) + "\r\n页面文件 " + (folder / "resource/.exit.htm")
            + " 无法创建（文件夹不可写，或磁盘已满）。;第一页");
    EXPECT_EQ(folder.Read("resource/.exit.htm"), stored);
}

} // namespace
