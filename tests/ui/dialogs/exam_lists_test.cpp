// The exam list by part, the candidate card with its notice tab, and the sample-picture window.

#include "tests/ui/dialogs/panel_fixture.h"

#include "platform/base/gbk.h"
#include "ui/dialogs/sample_dlg.h"

#include <algorithm>

namespace {

using namespace paneltest;

class ExamLists : public PanelTest { };

TEST_F(ExamLists, TheExamListShowsThePapersItemsAndOpensTheClickedOne)
{
    MakePaper(4);
    // The mark is kept on the paper's item and the done state in the record, so the two rows
    // looked for below differ in both columns: item 2 is marked and unfinished, item 1 unmarked
    // and finished.
    paper->m_items[1]->m_nMark = 2;
    records[0]->m_status = 1;
    CHtmlPopupDlg* list = CHtmlPopupDlg::OpenCentred(
        owner, CHtmlPopupDlg::kListSize, [](CHtmlPopupDlg& panel) { return panel.WriteExamSelectPage(1); }, false);
    ASSERT_NE(list, nullptr);
    owner.SetPanel(PanelRole::Select, list);
    host.Pump();
    EXPECT_EQ(list->m_pPaper, paper.get());
    HeadlessHtmlView& page = Page(list);
    EXPECT_EQ(page.Title(), "选题界面");
    // The paper is one part of all its items.
    EXPECT_EQ(page.Attribute("li#part1", "class").value_or(""), "btn_jspart  listBgClick");
    EXPECT_EQ(page.Text("li#part1 div.navTxt"), "中文Windows XP操作系统（每题25分，共100分）");
    EXPECT_EQ(page.Attribute("li#part1", "onclick").value_or(""), "window.external.showpart('1');");
    EXPECT_EQ(page.Count("input.hbseltm"), 4);
    // The page file is written in GBK, so the expected cells are converted from UTF-8 before the
    // byte search.
    std::string bytes = folder.Read("resource/.select.htm");
    EXPECT_NE(
        bytes.find(Utf8ToGbk("<td class=\"td3\">已标记</td><td class=\"td3\">未完成</td>").value()), std::string::npos);
    EXPECT_NE(
        bytes.find(Utf8ToGbk("<td class=\"td3\">&nbsp;</td><td class=\"td3\">完成</td>").value()), std::string::npos);
    // A part that does not exist shows the last one.
    Page(list).CallExternal("showpart", { "9" });
    host.Pump();
    EXPECT_EQ(Page(list).Attribute("li#part1", "class").value_or(""), "btn_jspart  listBgClick");

    // The handle is taken first because the click closes the window, and list may not be usable
    // after that.
    HWND hwnd = list->m_hWnd;
    // With examRunning cleared, choosing an item just shows it: input 1002 is the second item,
    // hence "show 2".
    owner.examRunning = FALSE;
    Click(list, "input#1002");
    EXPECT_EQ(owner.calls, std::vector<std::string> { "show 2" });
    EXPECT_FALSE(IsLive(hwnd));
}

// A paper of questions shares its 100 points alike among its items, as the hand-in scores them; the part
// says so, fractions included, and each row bears its item's number.
TEST_F(ExamLists, ThePartOfAQuestionPaperSaysWhatEachItemIsWorthAndEveryRowItsNumber)
{
    // The share is 100 divided by the item count, with at most one decimal and none when it is
    // whole: 100/4 is 25, 100/40 is 2.5, 100/3 is 33.3. The stated total stays 100 although 3
    // times 33.3 is 99.9.
    const struct {
        int items;
        const char* heading;
    } cases[] = {
        { 4, "中文Windows XP操作系统（每题25分，共100分）" },
        { 40, "中文Windows XP操作系统（每题2.5分，共100分）" },
        { 3, "中文Windows XP操作系统（每题33.3分，共100分）" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        MakePaper(c.items);
        CHtmlPopupDlg* list = CHtmlPopupDlg::OpenCentred(
            owner, CHtmlPopupDlg::kListSize, [](CHtmlPopupDlg& panel) { return panel.WriteExamSelectPage(1); }, false);
        ASSERT_NE(list, nullptr);
        host.Pump();
        EXPECT_EQ(Page(list).Text("li#part1 div.navTxt"), c.heading);
        std::vector<std::string> numbers, expected;
        for (auto cell : Page(list).Document().Select("td.td1"))
            numbers.push_back(HtmlDocument::Text(cell).str());
        for (int n = 1; n <= c.items; ++n)
            expected.push_back(std::to_string(n));
        EXPECT_EQ(numbers, expected);
        Click(list, "input#btn_ok");
    }
}

TEST_F(ExamLists, OpeningAnExamItemByIdGoesThroughTheExamPanel)
{
    MakePaper(4);
    CHtmlPopupDlg* list = CHtmlPopupDlg::OpenCentred(
        owner, CHtmlPopupDlg::kListSize, [](CHtmlPopupDlg& panel) { return panel.WriteExamSelectPage(1); }, false);
    ASSERT_NE(list, nullptr);
    host.Pump();
    // The call stands in for the page's script calling window.external. Id 1002 is turned into the
    // item's place in the paper, 2, which both the logged call and the exam panel's m_nCurItem
    // must show.
    Page(list).CallExternal("opentm", { "1002" });
    host.Pump();
    EXPECT_EQ(owner.calls, (std::vector<std::string> { "banner", "done 2" }));
    ASSERT_NE(owner.Panel(PanelRole::Exam), nullptr);
    EXPECT_EQ(owner.Panel(PanelRole::Exam)->m_nCurItem, 2);
    // An id that is not in the paper changes nothing.
    owner.calls.clear();
    CHtmlPopupDlg* second = CHtmlPopupDlg::OpenCentred(
        owner, CHtmlPopupDlg::kListSize, [](CHtmlPopupDlg& panel) { return panel.WriteExamSelectPage(1); }, false);
    host.Pump();
    Page(second).CallExternal("opentm", { "4711" });
    host.Pump();
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_TRUE(second->IsWindowVisible());
}

TEST_F(ExamLists, TheCandidateCardAndItsNoticeShareOnePanel)
{
    CHtmlPopupDlg* card
        = CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kCardSize, &CHtmlPopupDlg::WriteCandidateInfoPage, false);
    ASSERT_NE(card, nullptr);
    host.Pump();
    RECT rect = Rect(card);
    // The card is centred across a screen 1024 wide: (1024 - 546) / 2 is 239.
    EXPECT_EQ(rect.left, (1024 - 546) / 2);
    EXPECT_EQ(Page(card).Title(), "考生信息");
    std::vector<std::string> shown;
    for (auto node : Page(card).Document().Select("div.box_mainc li"))
        shown.push_back(HtmlDocument::Text(node).str());
    EXPECT_EQ(shown, (std::vector<std::string> { "\xC2\xA0", "考生甲", "123456789012345678", "Office 2003" }));
    EXPECT_EQ(Page(card).Attribute("div.box_mainr img", "src").value_or(""), "images/head_logo.png");
    Click(card, "a#btn_jsksxz");
    EXPECT_TRUE(card->Shows(".czts.htm"));
    EXPECT_EQ(Page(card).Document().Select("div.ksxzbox_main p").size(), 7u);
    // The notice replaces the page within the same window, so card stays valid and its left edge
    // does not move.
    EXPECT_EQ(Rect(card).left, rect.left);
    Click(card, "a#btn_jsksxx");
    EXPECT_TRUE(card->Shows(".ksxx.htm"));
    HWND hwnd = card->m_hWnd;
    Click(card, "input#btn_ok");
    EXPECT_FALSE(IsLive(hwnd));
}

class SampleDialog : public PanelTest {
protected:
    // Runs the window on folder; check sees it while it is shown, then Esc closes it.
    INT_PTR Run(const std::string& sampleFolder, const std::function<void(CSampleDlg&)>& check)
    {
        CSampleDlg dialog(nullptr);
        dialog.m_strFolder = sampleFolder.c_str();
        // The callback must be queued before DoModal, which returns only once the window has
        // closed. A failed ASSERT inside check leaves only that lambda, so Esc is still sent and
        // the modal loop can end.
        host.WhenIdle([&] {
            check(dialog);
            // The check may have closed the window itself; the key would then have no dialog to go
            // to.
            if (::IsWindow(dialog.m_hWnd)) {
                dialog.SetForegroundWindow();
                host.PressKey(VK_ESCAPE);
            }
        });
        return dialog.DoModal();
    }
};

TEST_F(SampleDialog, ListsEveryJpegPictureUnderItsNameWithNamesKeptAsText)
{
    // The extension is matched without regard to case, so A.JPG is listed, while photo.jpeg and
    // note.txt are not.
    for (const char* name : { "样张1.jpg", "A.JPG", "a&b <c>.jpg", "note.txt", "photo.jpeg" })
        folder.Write(std::string("db/1003/SMP/") + name, "picture");
    // Without this flag the picture checks could be skipped unnoticed if the callback did not run.
    bool checked = false;
    Run((g_appPath + "\\db\\1003\\SMP").str(), [&](CSampleDlg& dialog) {
        checked = true;
        RECT rect {};
        dialog.GetWindowRect(&rect);
        EXPECT_EQ(rect.left, 112);
        EXPECT_EQ(rect.top, 54);
        EXPECT_EQ(RectWidth(rect), 800);
        EXPECT_EQ(RectHeight(rect), 660);
        HeadlessHtmlView* page = HeadlessHtmlView::Of(dialog.m_hWnd);
        ASSERT_NE(page, nullptr);
        EXPECT_NE(dialog.m_strCurrentUrl.Find("resource/.sample.htm"), -1);
        std::vector<std::string> sources;
        for (auto node : page->Document().Select("img"))
            sources.push_back(HtmlDocument::Attribute(node, "src").value_or("").str());
        // Sorting makes the check independent of the order in which the folder is listed; by byte
        // value '%' comes before 'A' and 'A' before 'a'.
        std::sort(sources.begin(), sources.end());
        // File names are percent-encoded from their UTF-8 bytes, so 样 becomes %E6%A0%B7, and '&',
        // the space, '<' and '>' are encoded too.
        EXPECT_EQ(sources, (std::vector<std::string> { "%E6%A0%B7%E5%BC%A01.jpg", "A.JPG", "a%26b%20%3Cc%3E.jpg" }));
        // The captions drop the extension, and finding "<c>" in the text shows that it was escaped
        // and not taken for a tag.
        CString text = page->Text("div");
        for (const char* caption : { "样张1", "A", "a&b <c>" })
            EXPECT_NE(text.Find(caption), -1) << caption;
        // The pictures are found in their own folder.
        EXPECT_EQ(
            page->Attribute("base", "href").value_or(""), CString("file://") + (folder / "db/1003/SMP").c_str() + "/");
    });
    EXPECT_TRUE(checked);
    // The course's folder gets no page of ours.
    EXPECT_FALSE(std::filesystem::exists(folder / "db/1003/SMP/.sample.htm"));
}

// The window has no frame of the desktop's to close it by: its page's own button closes it.
TEST_F(SampleDialog, ThePagesCloseButtonClosesTheWindow)
{
    folder.Write("db/1003/SMP/样张1.jpg", "picture");
    CSampleDlg dialog(nullptr);
    dialog.m_strFolder = g_appPath + "\\db\\1003\\SMP";
    CString label;
    bool clicked = false, leftOpen = false;
    // The two idle callbacks rely on running in the order they are queued: this one clicks, the
    // next looks whether the window is gone.
    host.WhenIdle([&] {
        HeadlessHtmlView* page = HeadlessHtmlView::Of(dialog.m_hWnd);
        ASSERT_NE(page, nullptr);
        label = page->Value("input#btn_close");
        clicked = page->Click("input#btn_close");
    });
    host.WhenIdle([&] {
        // Still open after the click: Esc ends the test's window.
        if (::IsWindow(dialog.m_hWnd)) {
            leftOpen = true;
            dialog.SetForegroundWindow();
            host.PressKey(VK_ESCAPE);
        }
    });
    // Esc ends a dialog with IDCANCEL by default too, so this result alone does not prove that the
    // button worked; leftOpen does.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(label, "关 闭");
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(leftOpen);
}

TEST_F(SampleDialog, AMissingFolderSaysSoAndTheWindowCloses)
{
    CSampleDlg dialog(nullptr);
    dialog.m_strFolder = g_appPath + "\\db\\1004\\SMP";
    // No idle callback is queued here, so DoModal returns only if the dialog closes itself after
    // the message.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string> { "目录不存在" });
}

} // namespace
