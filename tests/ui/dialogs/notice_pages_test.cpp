// Notices and confirmations: each page as it opens, and what each of its buttons answers.

#include "tests/ui/dialogs/panel_fixture.h"

#include "platform/base/gbk.h"

namespace {

using namespace paneltest;
using Writer = CHtmlPopupDlg::Writer;

class NoticePages : public PanelTest { };

TEST_F(NoticePages, EveryNoticeOpensCentredWithItsTextAndEachButtonGivesItsAnswer)
{
    // One row is one way to leave a notice: the writer makes the page, the button is clicked, and
    // calls lists what the owner must have been told. An empty list means the notice closes
    // without giving a command.
    struct Case {
        const char* name;
        Writer writer;
        SIZE size;
        const char* page;
        const char* icon; // nullptr: no icon
        // Compared just when the row has an icon. An empty string next to an icon is therefore a
        // real expectation, as in the "hand in first" rows, while without an icon it is not looked
        // at.
        const char* text;
        // The close mark and the cancel image share the id btn_close, so the selectors tell them
        // apart by their surroundings: div.top_close_img for the mark, div.import_btn
        // img#btn_close for the image.
        const char* button;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        { "exit confirmed", &CHtmlPopupDlg::WriteExitPage, CHtmlPopupDlg::kNoticeSize, ".exit.htm", "images/xx.png",
            "你确定要关闭程序？", "img#btn_ok", { "close" } },
        { "exit cancelled", &CHtmlPopupDlg::WriteExitPage, CHtmlPopupDlg::kNoticeSize, ".exit.htm", "images/xx.png",
            "你确定要关闭程序？", "div.import_btn img#btn_close", {} },
        { "exit closed by the mark", &CHtmlPopupDlg::WriteExitPage, CHtmlPopupDlg::kNoticeSize, ".exit.htm",
            "images/xx.png", "你确定要关闭程序？", "div.top_close_img", {} },
        { "favourites cleared", &CHtmlPopupDlg::WriteClearFavoritesPage, CHtmlPopupDlg::kNoticeSize, ".clearfav.htm",
            nullptr, "", "img#btn_ok", { "clear favourites" } },
        { "favourites kept", &CHtmlPopupDlg::WriteClearFavoritesPage, CHtmlPopupDlg::kNoticeSize, ".clearfav.htm",
            nullptr, "", "div.import_btn img#btn_close", {} },
        { "wrong questions cleared", &CHtmlPopupDlg::WriteClearErrorsPage, CHtmlPopupDlg::kNoticeSize,
            ".clearerror.htm", nullptr, "", "img#btn_ok", { "clear errors" } },
        { "wrong questions kept", &CHtmlPopupDlg::WriteClearErrorsPage, CHtmlPopupDlg::kNoticeSize, ".clearerror.htm",
            nullptr, "", "div.top_close_img", {} },
        { "demonstration running", &CHtmlPopupDlg::WriteDemoRunningPage, CHtmlPopupDlg::kNoticeSize, ".inslide.htm",
            "images/gth.png", "当前正在演示，请停止演示或等待演示结束后再切换题目！", "img#btn_ok", {} },
        { "hand in first, OK", &CHtmlPopupDlg::WriteHandInFirstPage, CHtmlPopupDlg::kNoticeSize, ".needjj.htm",
            "images/question.png", "", "img#btn_ok", {} },
        { "hand in first, cancel", &CHtmlPopupDlg::WriteHandInFirstPage, CHtmlPopupDlg::kNoticeSize, ".needjj.htm",
            "images/question.png", "", "div.import_btn img#btn_close", {} },
        { "no network", &CHtmlPopupDlg::WriteNetworkFailPage, CHtmlPopupDlg::kNoticeSize, ".verfail1.htm",
            "images/xx.png", "网络连接失败，无法获取版本信息！", "img#btn_ok", {} },
        { "no version", &CHtmlPopupDlg::WriteVersionFailPage, CHtmlPopupDlg::kNoticeSize, ".verfail2.htm",
            "images/gth.png", "获取版本信息失败，请与技术支持联系！", "img#btn_ok", {} },
        { "up to date", &CHtmlPopupDlg::WriteUpToDatePage, CHtmlPopupDlg::kUpToDateSize, ".updatesucc.htm", nullptr, "",
            "div#btn_ok", {} },
    };
    g_softVer = 20150402;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.calls.clear();
        // Taken before the panel opens, so that the count at the end also reveals a child window
        // left behind, which the check on the panel's own handle would miss.
        size_t windowsBefore = host.LiveWindowCount();
        CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenCentred(owner, c.size, c.writer, false);
        ASSERT_NE(panel, nullptr);
        host.Pump();
        HWND hwnd = panel->m_hWnd;
        EXPECT_TRUE(panel->Shows(c.page));
        EXPECT_TRUE(panel->IsWindowVisible());
        RECT rect = Rect(panel);
        // The notice is centred on the 1024 x 768 screen and not on the owner, whose window is
        // 1002 x 682.
        EXPECT_EQ(rect.left, (1024 - c.size.cx) / 2);
        EXPECT_EQ(rect.top, (768 - c.size.cy) / 2);
        EXPECT_EQ(RectWidth(rect), c.size.cx);
        HeadlessHtmlView& page = Page(panel);
        if (c.icon) {
            EXPECT_EQ(page.Attribute("div.import_main img", "src").value_or(""), c.icon);
            EXPECT_EQ(page.Text("div.import_maintext"), c.text);
            EXPECT_EQ(page.Title(), "重要提示");
        }
        // Enter and Esc leave it open.
        panel->SetForegroundWindow();
        // A plain dialog closes on Enter and Esc, so the panel has to hold both keys back. They go
        // to the foreground window, which is why the panel is brought there first.
        host.PressKey(VK_RETURN);
        host.PressKey(VK_ESCAPE);
        EXPECT_TRUE(panel->IsWindowVisible());

        // The click ends the panel, so the pointer must not be used after this line; what follows
        // goes by the saved handle and the window count.
        Click(panel, c.button);
        EXPECT_EQ(owner.calls, c.calls);
        // Its use ended: the notice is gone, window and all.
        EXPECT_FALSE(IsLive(hwnd));
        EXPECT_EQ(host.LiveWindowCount(), windowsBefore);
    }
}

TEST_F(NoticePages, TheNoticeBoxHasItsDragStripCloseMarkAndImageButtons)
{
    CHtmlPopupDlg* panel
        = CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteExitPage, false);
    ASSERT_NE(panel, nullptr);
    host.Pump();
    HeadlessHtmlView& page = Page(panel);
    // The strip passes the press on to the program through window.external, since a window without
    // a caption has nothing else to be dragged by.
    EXPECT_EQ(page.Attribute("div.tips_general div.import_close", "onmousedown").value_or(""),
        "window.external.onmousedown();");
    EXPECT_TRUE(page.Has("div.tips_general div.top_close_img#btn_close"));
    EXPECT_EQ(page.Count("div.import_space"), 2);
    const struct {
        const char* id;
        const char* picture;
        const char* hover;
    } buttons[] = {
        { "btn_ok", "images/btn_tipsim_sure_out.png", "images/btn_tipsim_sure_in.png" },
        { "btn_close", "images/btn_tipsim_off_out.png", "images/btn_tipsim_off_in.png" },
    };
    for (const auto& b : buttons) {
        std::string image = std::string("div.import_btn a img#") + b.id;
        EXPECT_EQ(page.Attribute(image, "src").value_or(""), b.picture);
        EXPECT_EQ(page.Attribute(image, "width").value_or(""), "70");
        EXPECT_EQ(page.Attribute(image, "height").value_or(""), "30");
        // The hover picture is named inside a script call and not in an attribute of its own, so
        // the written file is searched for the call's text.
        EXPECT_NE(folder.Read("resource/.exit.htm").find(std::string("MM_swapImage('") + b.id + "','','" + b.hover),
            std::string::npos);
    }
    EXPECT_EQ(page.Attribute("body", "oncontextmenu").value_or(""), "return false");
    EXPECT_EQ(page.Attribute("body", "onload").value_or(""),
        "MM_preloadImages('images/btn_tipsim_sure_in.png','images/btn_tipsim_off_in.png')");
    std::string bytes = folder.Read("resource/.exit.htm");
    EXPECT_NE(bytes.find("charset=gb2312"), std::string::npos);
    // The bytes must agree with the charset the page declares, or the browser would show the text
    // garbled. GBK contains GB2312, so the converted text fits that declaration.
    EXPECT_NE(bytes.find(Utf8ToGbk("你确定要关闭程序？").value()), std::string::npos);
}

TEST_F(NoticePages, ATipShowsItsTextAsTextAndOnlyAPictureOfTheImagesFolder)
{
    // The last two rows give names that must not reach the page: one leads out of the images
    // folder, the other has a quote that would end the src attribute. Both fall back to
    // images/xx.png, while the text is shown unchanged.
    const struct {
        const char* image;
        const char* text;
        const char* shownImage;
    } cases[] = {
        { "gth.png", "问题提交成功！", "images/gth.png" },
        { "xx.png", "<b>验证码</b> & 错误", "images/xx.png" },
        { "../../secret.png", "路径", "images/xx.png" },
        { "a\" onerror=\"x.png", "引号", "images/xx.png" },
    };
    CHtmlPopupDlg* caller
        = CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteProblemReportPage, true);
    ASSERT_NE(caller, nullptr);
    host.Pump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The tip is asked for as the page's script would do it, with the picture's name first and
        // the text second.
        Page(caller).CallExternal("showtip", { c.image, c.text });
        host.Pump();
        std::vector<CHtmlPopupDlg*> tips = ShownPanels(".tip.htm");
        // The script call hands back no panel, so the tip is looked up among the windows on the
        // screen. Exactly one also means that the tip of the round before is gone.
        ASSERT_EQ(tips.size(), 1u);
        CHtmlPopupDlg* tip = tips.front();
        HWND top = tip->m_hWnd;
        EXPECT_TRUE(tip->Shows(".tip.htm"));
        EXPECT_EQ(Page(tip).Attribute("div.import_main img", "src").value_or(""), c.shownImage);
        EXPECT_EQ(Page(tip).Text("div.import_maintext"), c.text);
        // The second row's text contains <b>; there must be no such element in the page, because
        // the tags are to be read as characters.
        EXPECT_FALSE(Page(tip).Has("div.import_maintext b"));
        EXPECT_EQ(::GetWindowLong(top, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
        RECT rect = Rect(tip);
        // A 360 x 240 window centred on the screen has this corner: (1024 - 360) / 2 = 332 and
        // (768 - 240) / 2 = 264.
        EXPECT_EQ(rect.left, 332);
        EXPECT_EQ(rect.top, 264);
        // The calling page stays as it was.
        EXPECT_TRUE(caller->IsWindowVisible());
        // Closing the tip here is what lets the next round expect a single one.
        Click(tip, "img#btn_ok");
    }
}

TEST_F(NoticePages, APageThatCannotBeWrittenLeavesNoPanel)
{
    // The learner folder is a file: no page can be made in it.
    std::filesystem::remove_all(folder / "resource");
    // With a plain file in the folder's place, creating a page below it must fail, whatever rights
    // the test runs with.
    folder.Write("resource", "not a folder");
    size_t windowsBefore = host.LiveWindowCount();
    // A failed write gives the caller nullptr, and the window count below shows that no half-made
    // panel stays behind.
    EXPECT_EQ(
        CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteExitPage, false), nullptr);
    host.Pump();
    EXPECT_EQ(host.LiveWindowCount(), windowsBefore);
    // The user gets one box, and it names the full path of the page that could not be made.
    EXPECT_EQ(MessageBoxTexts(),
        std::vector<std::string> { "创建文件失败！\r\n页面文件 " + (folder / "resource/.exit.htm")
            + " 无法创建（文件夹不可写，或磁盘已满）。" });
}

TEST_F(NoticePages, TheProblemReportKeepsTheLearnersTextWhenSubmittedAndClosesOnReturn)
{
    CHtmlPopupDlg* panel
        = CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kProblemSize, &CHtmlPopupDlg::WriteProblemReportPage, true);
    ASSERT_NE(panel, nullptr);
    host.Pump();
    HWND hwnd = panel->m_hWnd;
    HeadlessHtmlView& page = Page(panel);
    EXPECT_EQ(page.Title(), "problem");
    EXPECT_TRUE(page.Has("textarea#fkinfo"));
    EXPECT_EQ(page.Count("select#lxtype option"), 3);
    EXPECT_EQ(page.Attribute("input#lxnumber", "class").value_or(""), "fback_input1");
    EXPECT_EQ(page.Attribute("img#imgyzm", "title").value_or(""), "点击刷新验证码");
    // The page sends the report itself, without blocking the window and with a time limit.
    std::string bytes = folder.Read("resource/.problem.htm");
    // The third argument true makes the request asynchronous, so the window keeps responding while
    // the report is sent. The limit checked next is in milliseconds, 15 seconds.
    EXPECT_NE(bytes.find("request.open('POST', reportHost + '/problemyz.jsp', true);"), std::string::npos);
    EXPECT_NE(bytes.find("request.timeout = 15000;"), std::string::npos);

    // The & is there on purpose: the text must come back unchanged after the click on submit, and
    // the panel must stay open so that the learner can send it again.
    page.SetValue("#fkinfo", "第3题的答案不对 & 请检查");
    Click(panel, "img#btn_submit");
    EXPECT_TRUE(IsLive(hwnd));
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_EQ(Page(panel).Value("#fkinfo"), "第3题的答案不对 & 请检查");

    // Unlike submit, the return button ends the panel, so from here on just the handle is used.
    Click(panel, "img#btn_return");
    EXPECT_FALSE(IsLive(hwnd));
}

} // namespace

namespace {

using namespace paneltest;

class PanelWindow : public PanelTest { };

TEST_F(PanelWindow, TheTopStripMovesThePanelAndThePlacingMessageShowsItAt800By600)
{
    CHtmlPopupDlg* panel
        = CHtmlPopupDlg::OpenCentred(owner, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteExitPage, false);
    ASSERT_NE(panel, nullptr);
    host.Pump();
    RECT rect = Rect(panel);
    const struct {
        int y; // below the panel's top
        // The strip is 100 pixels high, counted from 0: row 99 still belongs to it and row 100
        // does not. Answering HTCAPTION makes Windows drag the panel as if by a title bar.
        bool caption;
    } cases[] = { { 0, true }, { 99, true }, { 100, false }, { 200, false } };
    for (const auto& c : cases) {
        // WM_NCHITTEST takes screen coordinates, so the panel's own corner is added to the
        // offsets.
        LRESULT hit = panel->SendMessage(WM_NCHITTEST, 0, MAKEPOINTLPARAM(rect.left + 50, rect.top + c.y));
        EXPECT_EQ(hit == HTCAPTION, c.caption) << c.y;
    }
    // Hidden first, so that the visibility check below proves the message itself shows the panel.
    panel->ShowWindow(SW_HIDE);
    // The message carries the left edge in wParam and the top in lParam. The size is not passed:
    // the panel takes 800 x 600 whatever size it was opened with.
    panel->SendMessage(WM_POPUP_PLACE, 30, 40);
    RECT placed = Rect(panel);
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_EQ(placed.left, 30);
    EXPECT_EQ(placed.top, 40);
    EXPECT_EQ(RectWidth(placed), 800);
    EXPECT_EQ(RectHeight(placed), 600);
}

} // namespace
