// The practice side panel: its page for the two kinds of question, its commands with the main window's
// double, the demonstration-running notice, the click guard and the practice options.

#include "tests/ui/dialogs/panel_fixture.h"

#include "ui/dialogs/desktop_open.h"

namespace {

using namespace paneltest;

// Opens the practice side panel on a chosen item, clicks its buttons in a headless page and checks
// what reaches the main window's double, the records and the settings. Open sets the owner's
// current item first, because the panel is built for that item, and then pumps the host so that
// the page is ready. Items count from 1 while records counts from 0, so item 2 is records[1]. The
// demonstration flag and the desktop opener are globals, and the destructor resets them for the
// next test.
class PracticePanel : public PanelTest {
protected:
    CHtmlPopupDlg* Open(int item)
    {
        owner.curItem = item;
        CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenPracticePanel(owner, 700, 40);
        host.Pump();
        return panel;
    }
    ~PracticePanel() override
    {
        g_bDemoMode = 0;
        // The opener one test installs refers to a vector local to that test, so it must not be
        // left for a later one to call.
        SetDesktopOpener(nullptr);
    }
};

TEST_F(PracticePanel, ThePageShowsTheRequirementThePositionAndTheButtonsOfTheQuestionsKind)
{
    CHtmlPopupDlg* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(owner.Panel(PanelRole::Side), panel);
    RECT rect = Rect(panel);
    EXPECT_EQ(rect.left, 700);
    EXPECT_EQ(RectWidth(rect), 302);
    EXPECT_EQ(RectHeight(rect), 553);
    HeadlessHtmlView& page = Page(panel);
    EXPECT_EQ(page.Title(), "dyxx");
    EXPECT_EQ(page.Text("div.tmyqNum"), "第 2 题,共 4 题");
    EXPECT_EQ(page.Text("div.topic_textarea"), "题目要求 2 粗体");
    EXPECT_TRUE(page.Has("div.topic_textarea b")); // the course's markup stands as it is
    EXPECT_EQ(panel->m_nCurItem, 2);
    const char* operationButtons[] = { "btn_exerprevtm", "btn_exernexttm", "btn_exerselecttm", "btn_exerredo",
        "btn_exerplay_fav", "btn_sbs", "btn_slide", "btn_exerplay_back", "cb_autoturn", "cb_autoshowkey" };
    for (const char* id : operationButtons)
        EXPECT_TRUE(page.Has(std::string("#") + id)) << id;
    // The two radio buttons share one name, so they are counted by name and not looked up by id.
    EXPECT_EQ(page.Count("input[name=rb_startfromstart]"), 2);
    EXPECT_EQ(page.Value("#btn_sbs"), "手把手教学");
    EXPECT_FALSE(page.Has("#btn_showsmp"));

    // Item 3 is answered in a real file: its own buttons.
    owner.curItem = 3;
    // The same panel is rewritten in place. curItem has to change first, since CurRecord() picks
    // the record from it.
    panel->WritePracticePanelPage(owner.CurRecord());
    host.Pump();
    for (const char* id : { "btn_showsmp", "btn_open", "btn_video", "btn_showanswer", "btn_exerplay_back" })
        EXPECT_TRUE(Page(panel).Has(std::string("#") + id)) << id;
    EXPECT_FALSE(Page(panel).Has("#btn_sbs"));
    EXPECT_FALSE(Page(panel).Has("#btn_exerredo"));
}

TEST_F(PracticePanel, TheCommandsGoToTheMainWindow)
{
    // One row is one click: the item the panel opens on, the button, the exact calls the owner
    // logs in order, and whether the side panel survives.
    struct Case {
        const char* name;
        int item;
        const char* button;
        std::vector<std::string> calls;
        bool sideKept;
    };
    // With four items, 1 and 4 are the ends: previous on 1 and next on 4 must log nothing, so the
    // list does not wrap round.
    const Case cases[] = {
        { "previous on the first item", 1, "#btn_exerprevtm", {}, true },
        { "previous", 2, "#btn_exerprevtm", { "show 1" }, true },
        { "next", 1, "#btn_exernexttm", { "show 2" }, true },
        { "next on the last item", 4, "#btn_exernexttm", {}, true },
        // Item 3 is shown by the main window itself: the side panel goes.
        { "next to a real-file question", 2, "#btn_exernexttm", { "home", "show 3" }, false },
        { "redo", 2, "#btn_exerredo", { "redo 2" }, true },
        { "back to the list", 2, "#btn_exerplay_back", { "leave", "list page" }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHtmlPopupDlg* panel = Open(c.item);
        ASSERT_NE(panel, nullptr);
        // The handle is read before the click because the click may destroy the panel; afterwards
        // only the handle is used.
        HWND hwnd = panel->m_hWnd;
        // Anything logged while the panel opened is dropped, so the comparison covers this click
        // alone.
        owner.calls.clear();
        Click(panel, c.button);
        EXPECT_EQ(owner.calls, c.calls);
        EXPECT_EQ(owner.Panel(PanelRole::Side) != nullptr, c.sideKept);
        // A panel the main window no longer keeps is gone.
        EXPECT_EQ(IsLive(hwnd), c.sideKept);
    }
}

TEST_F(PracticePanel, TheFavouriteButtonTogglesTheRecord)
{
    CHtmlPopupDlg* panel = Open(2);
    Click(panel, "#btn_exerplay_fav");
    EXPECT_EQ(records[1]->m_bFavorite, 1);
    Click(panel, "#btn_exerplay_fav");
    EXPECT_EQ(records[1]->m_bFavorite, 0);
}

TEST_F(PracticePanel, TheQuestionListOpensOnceAndOpensTheQuestionClicked)
{
    CHtmlPopupDlg* panel = Open(1);
    Click(panel, "#btn_exerselecttm");
    CHtmlPopupDlg* list = owner.Panel(PanelRole::Select);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Shows(".select.htm"));
    EXPECT_EQ(RectWidth(Rect(list)), 800);
    EXPECT_EQ(Rect(list).left, 112);
    // A second click opens no second list.
    Click(panel, "#btn_exerselecttm");
    EXPECT_EQ(ShownPanels(".select.htm").size(), 1u);

    HeadlessHtmlView& page = Page(list);
    EXPECT_EQ(page.Title(), "选题界面");
    EXPECT_EQ(page.Count("input.hbseltm"), 4);
    EXPECT_EQ(page.Count("td.td1"), 4);
    // The written file is searched as text because the counts above would not notice a wrong
    // number in a cell.
    EXPECT_NE(folder.Read("resource/.select.htm").find("<td class=\"td1\">3</td>"), std::string::npos);
    EXPECT_EQ(page.Attribute("input#1003", "name").value_or(""), "jstm1003");
    EXPECT_EQ(page.Attribute("input#1003", "value").value_or(""), "打开试题");

    HWND hwnd = list->m_hWnd;
    owner.calls.clear();
    // The button's id is the record's id, but the main window is told the position: 1004 is the
    // fourth record and gives "show 4".
    Click(list, "input#1004");
    EXPECT_EQ(owner.calls, std::vector<std::string> { "show 4" });
    EXPECT_EQ(owner.Panel(PanelRole::Select), nullptr);
    EXPECT_FALSE(IsLive(hwnd));
}

TEST_F(PracticePanel, WhileADemonstrationRunsTheNavigationOnlyRaisesANoticeEachTime)
{
    CHtmlPopupDlg* panel = Open(2);
    g_bDemoMode = 1;
    for (const char* button : { "#btn_exerprevtm", "#btn_exernexttm", "#btn_exerselecttm", "#btn_sbs", "#btn_exerredo",
             "#btn_exerplay_back" }) {
        SCOPED_TRACE(button);
        // Notices from earlier buttons may still be up, so each click is measured against the
        // count just before it.
        size_t before = ShownPanels(".inslide.htm").size();
        owner.calls.clear();
        Click(panel, button);
        EXPECT_TRUE(owner.calls.empty());
        std::vector<CHtmlPopupDlg*> notices = ShownPanels(".inslide.htm");
        // This has to be fatal, because front() on an empty vector is undefined.
        ASSERT_EQ(notices.size(), before + 1);
        RECT rect = Rect(notices.front());
        // For a notice of 360 by 240 these corners put the middle at 332 + 180 = 512 and 264 + 120
        // = 384, the centre of a 1024 by 768 screen.
        EXPECT_EQ(rect.left, 332);
        EXPECT_EQ(rect.top, 264);
    }
    // The list button was among those clicked, yet no list may have opened.
    EXPECT_EQ(owner.Panel(PanelRole::Select), nullptr);
    // The favourite works; the demonstration button stops the demonstration.
    Click(panel, "#btn_exerplay_fav");
    EXPECT_EQ(records[1]->m_bFavorite, 1);
    Click(panel, "#btn_slide");
    EXPECT_EQ(g_bDemoMode, 0);
}

TEST_F(PracticePanel, TheClickGuardIgnoresNavigationWithinTheIntervalButNotTheFavourite)
{
    g_clickInterval = 2;
    CHtmlPopupDlg* panel = Open(1);
    Click(panel, "#btn_exernexttm");
    Click(panel, "#btn_exernexttm");
    Click(panel, "#btn_exerredo");
    // Of three quick clicks only the first counts; the second next would otherwise have logged
    // "show 3" or "home".
    EXPECT_EQ(owner.calls, std::vector<std::string> { "show 2" });
    Click(panel, "#btn_exerplay_fav");
    // The first click moved the owner on to item 2, so the favourite lands on records[1] although
    // the panel was opened on item 1.
    EXPECT_EQ(records[1]->m_bFavorite, 1);
    // Once the interval has passed the next click counts.
    g_lastClickTime -= 2;
    // Setting the stored click time back by the full interval of 2 replaces a real wait, and redo
    // then acts on item 2.
    Click(panel, "#btn_exerredo");
    EXPECT_EQ(owner.calls, (std::vector<std::string> { "show 2", "redo 2" }));
}

TEST_F(PracticePanel, TheOptionsTravelBetweenThePageAndTheSettings)
{
    // Both settings are set before the panel opens, so the first page already has to show them.
    g_autoTurnNext = 1;
    g_demoFromCurrentStep = 1;
    CHtmlPopupDlg* panel = Open(2);
    HeadlessHtmlView& page = Page(panel);
    // The values are put into every page the panel shows.
    EXPECT_TRUE(page.IsChecked("#cb_autoturn"));
    EXPECT_FALSE(page.IsChecked("#cb_autoshowkey"));
    EXPECT_EQ(
        page.Document().Snapshot({ { ExchangeKind::Radio, "rb_startfromstart" } }).radios["rb_startfromstart"], 1);

    // Each input's own script calls updatedata once the browser changed it.
    auto changeOption = [&](const char* selector) {
        // The click only changes the input; the test makes the updatedata call itself, and that
        // call carries the page's values to the settings.
        Click(panel, selector);
        Page(panel).CallExternal("updatedata");
        host.Pump();
    };
    changeOption("#cb_autoturn");
    // The selector matches both radio buttons and the click takes the first, which turns the value
    // from 1 to 0.
    changeOption("input[name=rb_startfromstart]");
    EXPECT_EQ(g_autoTurnNext, 0);
    EXPECT_EQ(g_demoFromCurrentStep, 0);
    // Ticking "默认显示" without a question on the screen only stores it.
    changeOption("#cb_autoshowkey");
    EXPECT_EQ(g_autoShowKey, 1);
    // The tick is stored in two places, the global setting and the owner's own step-by-step flag.
    EXPECT_EQ(owner.stepByStep, TRUE);
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(PracticePanel, TheRealFileButtonsOpenTheAnswerKeyTheVideoPageAndBack)
{
    std::vector<std::string> opened;
    // The replacement opener records the paths, so no desktop program is started.
    SetDesktopOpener([&](const std::string& path) { opened.push_back(path); });
    CHtmlPopupDlg* panel = Open(3);
    Click(panel, "#btn_open");
    Click(panel, "#btn_showanswer");
    std::string key = folder / "db/1003/KEY";
    // Both buttons open the same file, kept in the folder named after the record's id: item 3
    // gives db/1003/KEY.
    EXPECT_EQ(opened, (std::vector<std::string> { key, key }));

    // Taken before the video page moves and widens this same panel, so that the way back can be
    // compared with it.
    RECT before = Rect(panel);
    Click(panel, "#btn_video");
    EXPECT_TRUE(panel->Shows(".videodemo.htm"));
    RECT video = Rect(panel);
    EXPECT_EQ(video.left, 111);
    EXPECT_EQ(video.top, 24);
    EXPECT_EQ(RectWidth(video), 802);
    EXPECT_EQ(RectHeight(video), 680);
    // The four buttons share one id, so they are counted by class and id together.
    EXPECT_EQ(Page(panel).Count("div.starttoback#btn_return"), 4);
    // Each of its buttons leads back to the side panel, never to an exam page.
    Click(panel, "div.starttoback");
    EXPECT_TRUE(panel->Shows(".exerplay_right.htm"));
    RECT back = Rect(panel);
    EXPECT_EQ(back.left, before.left);
    EXPECT_EQ(RectWidth(back), 302);
}

TEST_F(PracticePanel, CloseDoesNothingAndMinimiseTakesThePanelAndTheMainWindowDown)
{
    CHtmlPopupDlg* panel = Open(1);
    Click(panel, "img#btn_close");
    EXPECT_TRUE(panel->IsWindowVisible());
    Click(panel, "img#btn_min");
    EXPECT_TRUE(::IsIconic(panel->m_hWnd));
    // The panel is a window of its own, so the main window's state has to be checked separately.
    EXPECT_TRUE(::IsIconic(owner.m_hWnd));
}

} // namespace
