// The pages in WebKitGTK on the virtual X display: real clicks and keys through xdotool, what reaches the
// dialog, and what the display shows.

#include "tests/platform/host/gtk_test_support.h"
#include "tests/platform/html/page_places.h"
#include "tests/platform/html/test_page.h"

#include "platform/html/webkit_html_view.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

// Notes the key-downs its pre-translation sees.
class KeyWatchingDialog : public test::PracticeDialog {
public:
    std::vector<UINT> keys;

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            keys.push_back(UINT(msg->wParam));
        return PracticeDialog::PreTranslateMessage(msg);
    }
};

// A click on "#next" keeps the program busy for a while, as writing a long list does, and then loads the
// page next.
class PageSwitchingDialog : public test::PracticeDialog {
public:
    std::string next;

    HRESULT OnNext(const HtmlElement&)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Navigate(next.c_str());
        return S_OK;
    }

protected:
    const std::vector<DHtmlEventEntry>& GetDHtmlEventMap() const override
    {
        static const std::vector<DHtmlEventEntry> table { DHtmlId("next", &PageSwitchingDialog::OnNext) };
        return table;
    }
};

class WebKitViewTest : public GtkHostTest {
protected:
    static void SetUpTestSuite()
    {
        UseWebKitHtmlViews();
        GtkHostTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() { SetHtmlViewFactory(nullptr); }

    // Shows dialog at (left, top) and a page in it, and waits until the page is complete and on the display
    // (the pixel at the screen point probe has the colour expected).
    bool ShowPage(test::PracticeDialog& dialog, const std::string& path, POINT probe, COLORREF expected)
    {
        if (!dialog.GetSafeHwnd()) {
            dialog.Create(130);
            dialog.SetWindowPos(HWND_TOP, kLeft, kTop, 640, 420, SWP_SHOWWINDOW);
        }
        int completions = dialog.completions;
        dialog.Navigate(path.c_str());
        return WaitUntil([&] { return dialog.completions > completions; })
            && WaitUntil([&] { return DisplayPixel(probe) == expected; });
    }

    // Runs a script in the dialog's page and waits for its JSON answer.
    CString Evaluate(test::PracticeDialog& dialog, const CString& script)
    {
        auto* view = dynamic_cast<WebKitHtmlView*>(dialog.GetHtmlView());
        return view ? pagetest::Evaluate(*view, script, Waiter()) : CString();
    }

    // The screen point at the middle of the first element the CSS selector matches, once the page is complete.
    POINT CentreOf(test::PracticeDialog& dialog, const char* selector)
    {
        auto* view = dynamic_cast<WebKitHtmlView*>(dialog.GetHtmlView());
        RECT box {};
        EXPECT_TRUE(view && WaitUntil([&] {
            return !IsRectEmpty(box = pagetest::ElementBox(*view, selector, Waiter()));
        })) << selector;
        POINT origin {};
        ::ClientToScreen(dialog.GetBrowser().m_hWnd, &origin);
        return POINT { origin.x + (box.left + box.right) / 2, origin.y + (box.top + box.bottom) / 2 };
    }

    bool ClickAt(POINT screen, int button = 1)
    {
        return Xdo("mousemove " + At(screen) + " click " + std::to_string(button));
    }

    // The web processes this process runs now.
    static int WebProcesses()
    {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.find("(WebKitWebProces") == std::string::npos)
                continue;
            // After the name: the state, then the parent's id.
            char state = 0;
            long parent = 0;
            if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %ld", &state, &parent) == 2 && state != 'Z'
                && parent == long(::getpid()))
                ++count;
        }
        return count;
    }

    // Whether a pop-up menu of the toolkit is on the screen.
    static bool MenuShown()
    {
        GList* windows = gtk_window_list_toplevels();
        bool shown = false;
        for (GList* each = windows; each; each = each->next) {
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(each->data));
            shown = shown || (gtk_widget_get_visible(GTK_WIDGET(each->data)) && child && GTK_IS_MENU(child));
        }
        g_list_free(windows);
        return shown;
    }

    static constexpr int kLeft = 40;
    static constexpr int kTop = 30;
    // The question cell "tm7" of the practice page, and its colour.
    static constexpr POINT kCell { kLeft + 40, kTop + 70 };
    static constexpr COLORREF kCellColour = RGB(0xC5, 0x18, 0x18);

    TempFolder folder;
};

TEST_F(WebKitViewTest, ARealClickReachesTheClassEntryWithTheValuesThePageShows)
{
    std::string path = folder.Write(".exerplay.htm", test::Gbk(test::kPracticePage));
    test::PracticeDialog dialog;
    dialog.m_seat = "07";
    dialog.m_ans[3] = 1;
    ASSERT_TRUE(ShowPage(dialog, path, kCell, kCellColour));
    EXPECT_NE(dialog.m_strCurrentUrl.Find(".exerplay.htm"), -1);

    // The learner's choices, then the question cell.
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "input[name=answer]:nth-of-type(2)")));
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#ans2")));
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#cb_known1")));
    // What the program put into the page at load is what the page gives back.
    dialog.m_seat.Empty();
    dialog.m_ans[3] = 0;
    ASSERT_TRUE(ClickAt(kCell));
    ASSERT_TRUE(WaitUntil([&] { return dialog.practiceNumber == 7; }));
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "practice tm7" }));
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_answer, 1);
    EXPECT_EQ(dialog.m_ans[1], 1);
    EXPECT_EQ(dialog.m_ans[3], 1);
    EXPECT_EQ(dialog.m_bKnown1, 1);
    EXPECT_EQ(dialog.m_seat, "07");

    // The element's own onclick calls window.external, which brings the box's new state with it.
    dialog.calls.clear();
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#cb_autoshowkey")));
    ASSERT_TRUE(WaitUntil([&] { return !dialog.calls.empty(); }));
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "updatedata" }));
    EXPECT_EQ(dialog.m_autoShowKey, 1);

    // Both the class and the id of the exit element name it: one call. Reports come in order, so once the
    // next click has arrived, no second call of the first can come.
    dialog.calls.clear();
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#exit")));
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#tm8")));
    ASSERT_TRUE(WaitUntil([&] { return dialog.calls.size() >= 2; }));
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "exit div", "practice tm8" }));
}

TEST_F(WebKitViewTest, AClickOnALinkToAPlaceOnThePageKeepsThePageAndReportsTheClick)
{
    std::string path = folder.Write(".index.html", test::Gbk(test::kPracticePage));
    test::PracticeDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, kCell, kCellColour));
    int completions = dialog.completions;

    // The picture inside the link to "#", twice: each click is reported, and no page is loaded.
    for (int click = 1; click <= 2; ++click) {
        ASSERT_TRUE(ClickAt(CentreOf(dialog, "#btn_sample")));
        ASSERT_TRUE(WaitUntil([&] { return dialog.calls.size() >= size_t(click); }));
    }
    // A report of a later click comes after any load the first one started.
    ASSERT_TRUE(ClickAt(kCell));
    ASSERT_TRUE(WaitUntil([&] { return dialog.practiceNumber == 7; }));
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "sample", "sample", "practice tm7" }));
    EXPECT_EQ(dialog.completions, completions);
    EXPECT_NE(dialog.m_strCurrentUrl.Find(".index.html"), -1);
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('tm7').textContent"), "\"7\"");
    EXPECT_EQ(DisplayPixel(kCell), kCellColour);
}

TEST_F(WebKitViewTest, TypedTextReachesTheProgramAndFunctionKeysReachTheDialogInsteadOfThePage)
{
    std::string path = folder.Write(".exerplay.htm", test::Gbk(test::kPracticePage));
    KeyWatchingDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, kCell, kCellColour));
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#match")));
    ASSERT_TRUE(WaitForKeyboard(dialog.m_hWnd));
    // The view passes mouse and key events on to the page by separate ways: keys typed before the click has
    // focused the field would go elsewhere.
    ASSERT_TRUE(WaitUntil([&] { return Evaluate(dialog, "document.activeElement.id") == "\"match\""; }));
    ASSERT_TRUE(Xdo("type --delay 20 abc"));
    ASSERT_TRUE(WaitUntil([&] {
        const CString* typed = dialog.GetHtmlView()->Values().Text("match");
        return typed && *typed == "abc";
    }));
    int completions = dialog.completions;
    ASSERT_TRUE(Xdo("key F5"));
    ASSERT_TRUE(WaitUntil([&] { return std::count(dialog.keys.begin(), dialog.keys.end(), VK_F5) == 1; }));
    EXPECT_EQ(std::count(dialog.keys.begin(), dialog.keys.end(), UINT('A')), 1);
    // F5 did not reload the page: the text typed is still there and nothing completed again.
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('match').value"), "\"abc\"");
    EXPECT_EQ(dialog.completions, completions);
}

// Keys typed into a field before the page's completion is handed over stay when the page is filled then;
// the program's own copy into the page afterwards writes the field.
TEST_F(WebKitViewTest, ThePageCompleteFillKeepsWhatWasTypedAndALaterCopyWrites)
{
    std::string path = folder.Write(".exerplay.htm", test::Gbk(test::kPracticePage));
    test::PracticeDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, kCell, kCellColour));
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#match")));
    ASSERT_TRUE(WaitForKeyboard(dialog.m_hWnd));
    ASSERT_TRUE(WaitUntil([&] { return Evaluate(dialog, "document.activeElement.id") == "\"match\""; }));
    ASSERT_TRUE(Xdo("type --delay 20 1092"));
    HtmlView& view = *dialog.GetHtmlView();
    ASSERT_TRUE(WaitUntil([&] {
        const CString* typed = view.Values().Text("match");
        return typed && *typed == "1092";
    }));
    const ExchangeItem match { ExchangeKind::Text, "match" };
    const ExchangeItem seat { ExchangeKind::Text, "edit_zuowei" };
    view.WriteValue(match, "", 0, HtmlView::Overwrite::KeepTyped);
    view.WriteValue(seat, "07", 0, HtmlView::Overwrite::KeepTyped);
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('match').value"), "\"1092\"");
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('edit_zuowei').value"), "\"07\"");
    ASSERT_TRUE(WaitUntil([&] {
        const CString* shown = view.Values().Text("match");
        return shown && *shown == "1092";
    }));
    view.WriteValue(match, "", 0);
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('match').value"), "\"\"");
}

// Keys typed into a field and a click right after them, on a page too busy to take each key at once (as a
// loaded machine makes it): the view hands the page its keys one by one and its clicks by another way, so the
// click reaches the page first. The program still hears of the click with everything typed before it.
TEST_F(WebKitViewTest, AClickRightAfterTypingCarriesEveryKeyTypedBeforeItOnABusyPage)
{
    std::string path = folder.Write(".exerplay.htm", test::Gbk(test::kPracticePage));
    test::PracticeDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, kCell, kCellColour));
    POINT box = CentreOf(dialog, "#cb_autoshowkey");
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#match")));
    ASSERT_TRUE(WaitForKeyboard(dialog.m_hWnd));
    ASSERT_TRUE(WaitUntil([&] { return Evaluate(dialog, "document.activeElement.id") == "\"match\""; }));
    // Each key keeps the page busy for a while.
    Evaluate(dialog,
        "document.addEventListener('keydown', function () { var t = Date.now(); while (Date.now() - t < 150) {} });"
        " 1");
    ASSERT_TRUE(Xdo("type --delay 10 1355"));
    ASSERT_TRUE(ClickAt(box));
    ASSERT_TRUE(WaitUntil([&] { return std::count(dialog.calls.begin(), dialog.calls.end(), "updatedata") == 1; }));
    EXPECT_EQ(dialog.m_match, "1355");
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('match').value"), "\"1355\"");
}

// Keys typed at once after a click that has the program load another page, while the program is busy and
// that page is coming, reach the new page's text field, every one and in order: none is typed into the page
// going away.
TEST_F(WebKitViewTest, KeysTypedRightAfterAClickThatLoadsAnotherPageReachThatPagesTextField)
{
    const char* first = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" /></head>
<body style="margin:0;background:#ffffff">
<div id="next" style="position:absolute;left:10px;top:10px;width:120px;height:40px;background:#c51818">下一页</div>
</body></html>)";
    std::string list;
    for (int row = 0; row < 3000; ++row)
        list += "<tr><td>" + std::to_string(row) + "</td><td>一行文字 a row of text</td></tr>";
    std::string second = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" /></head>
<body style="margin:0;background:#00ff00"><input id="match" type="text" style="margin:10px;width:200px" />
<table>)"
        + list + "</table></body></html>";
    PageSwitchingDialog dialog;
    dialog.next = folder.Write(".dyxx.htm", test::Gbk(second.c_str()));
    ASSERT_TRUE(ShowPage(
        dialog, folder.Write(".index.html", test::Gbk(first)), POINT { kLeft + 20, kTop + 20 }, RGB(0xC5, 0x18, 0x18)));
    POINT next = CentreOf(dialog, "#next");
    int completions = dialog.completions;
    ASSERT_TRUE(Xdo("mousemove " + At(next) + " sleep 0.2 click 1 type --delay 10 4711"));
    ASSERT_TRUE(WaitUntil([&] { return dialog.completions > completions; }));
    EXPECT_TRUE(WaitUntil([&] { return Evaluate(dialog, "document.getElementById('match').value") == "\"4711\""; }))
        << Evaluate(dialog, "document.getElementById('match').value");
}

// Keys typed once the page a click brought is there, before the learner has clicked anything on it, go to
// its text field as keys typed while it came do; once a click on the page put the keyboard somewhere,
// the page's own way stands and text typed outside a field goes nowhere.
TEST_F(WebKitViewTest, TextTypedOnAPageJustComeReachesItsTextFieldUntilAClickOnThePage)
{
    const char* first = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" /></head>
<body style="margin:0;background:#ffffff">
<div id="next" style="position:absolute;left:10px;top:10px;width:120px;height:40px;background:#c51818">下一页</div>
</body></html>)";
    const char* second = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" /></head>
<script>var keys = 0; document.addEventListener('keydown', function () { ++keys; });</script>
<body style="margin:0;background:#00ff00"><p id="text" style="margin:0;height:60px">一段文字 some text</p>
<input id="match" type="text" style="margin:10px;width:200px" /></body></html>)";
    const struct {
        bool clickFirst;
        const char* value;
    } cases[] = { { false, "\"4711\"" }, { true, "\"\"" } };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.clickFirst ? "a click on the page's text first" : "no click on the page");
        PageSwitchingDialog dialog;
        dialog.next = folder.Write(".dyxx.htm", test::Gbk(second));
        ASSERT_TRUE(ShowPage(dialog, folder.Write(".index.html", test::Gbk(first)), POINT { kLeft + 20, kTop + 20 },
            RGB(0xC5, 0x18, 0x18)));
        int completions = dialog.completions;
        ASSERT_TRUE(Xdo("mousemove " + At(CentreOf(dialog, "#next")) + " sleep 0.2 click 1"));
        ASSERT_TRUE(WaitUntil([&] { return dialog.completions > completions; }));
        ASSERT_TRUE(WaitUntil([&] { return DisplayPixel(POINT { kLeft + 300, kTop + 5 }) == RGB(0, 0xFF, 0); }));
        if (each.clickFirst) {
            ASSERT_TRUE(Xdo("mousemove " + At(CentreOf(dialog, "#text")) + " sleep 0.2 click 1"));
        }
        ASSERT_TRUE(Xdo("type --delay 10 4711"));
        // The page counts the keys it saw: once all four are there, the field holds what it will.
        ASSERT_TRUE(WaitUntil([&] { return Evaluate(dialog, "keys") == "4"; })) << Evaluate(dialog, "keys");
        EXPECT_EQ(Evaluate(dialog, "document.getElementById('match').value"), CString(each.value));
    }
}

// A learner edits a page's text field with the keyboard's editing keys, as real key events: Ctrl+A selects
// the field's text, Ctrl+C copies it, Ctrl+V and Shift+Insert paste, Ctrl+X cuts, on a page that forbids
// selecting its text as the program's pages do. While the field has the keyboard they are the field's
// alone; outside it Ctrl+A is the program's and selects nothing of the page.
TEST_F(WebKitViewTest, EditingKeysWorkInATextFieldAndAreTheProgramsElsewhere)
{
    const char* page = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" /></head>
<body style="margin:0;background:#ffffff" onselectstart='return false' onselect='document.selection.empty()'>
<p id="text" style="margin:0;height:40px">一段文字 some text</p>
<input id="match" type="text" style="position:absolute;left:10px;top:100px;width:300px" /></body></html>)";
    std::string path = folder.Write(".exerplay.htm", test::Gbk(page));
    KeyWatchingDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, POINT { kLeft + 300, kTop + 300 }, RGB(255, 255, 255)));
    auto* view = dynamic_cast<WebKitHtmlView*>(dialog.GetHtmlView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#match")));
    ASSERT_TRUE(WaitForKeyboard(dialog.m_hWnd));
    // The page tells the program where the keyboard is: once it has, the keys follow.
    ASSERT_TRUE(WaitUntil([&] { return view->TextFieldFocused(); }));
    ASSERT_TRUE(Xdo("type --delay 20 abc"));
    auto field = [&] { return Evaluate(dialog, "document.getElementById('match').value"); };
    ASSERT_TRUE(WaitUntil([&] { return field() == "\"abc\""; }));
    const struct {
        const char* keys;
        const char* value;
    } steps[] = {
        { "ctrl+a ctrl+c End ctrl+v", "abcabc" },
        { "ctrl+a ctrl+x", "" },
        { "shift+Insert", "abcabc" },
        { "ctrl+a ctrl+v ctrl+v", "abcabcabcabc" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        ASSERT_TRUE(Xdo(std::string("key --delay 40 ") + step.keys));
        std::string expected = std::string("\"") + step.value + "\"";
        EXPECT_TRUE(WaitUntil([&] { return field().str() == expected; })) << field();
    }
    // The typed letters reached the program; the editing keys did not.
    for (UINT key : { UINT('A'), UINT('C'), UINT('V'), UINT('X'), UINT(VK_INSERT) })
        EXPECT_EQ(std::count(dialog.keys.begin(), dialog.keys.end(), key), key == 'A' || key == 'C' ? 1 : 0) << key;

    // Off the field the same key is the program's, and the page keeps no selection.
    ASSERT_TRUE(ClickAt(POINT { kLeft + 300, kTop + 300 }));
    ASSERT_TRUE(WaitUntil([&] { return !view->TextFieldFocused(); }));
    ASSERT_TRUE(Xdo("key ctrl+a"));
    ASSERT_TRUE(WaitUntil([&] { return std::count(dialog.keys.begin(), dialog.keys.end(), UINT('A')) == 2; }));
    EXPECT_EQ(Evaluate(dialog, "window.getSelection().toString()"), "\"\"");
}

// A field of more than 64 KiB (here pasted) cannot travel with a click: the click does nothing, and the
// learner is told so in a message box.
TEST_F(WebKitViewTest, AClickThatCarriesAnOversizedFieldIsToldAndDoesNothing)
{
    std::string path = folder.Write(".exerplay.htm", test::Gbk(test::kPracticePage));
    test::PracticeDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, kCell, kCellColour));
    auto* view = dynamic_cast<WebKitHtmlView*>(dialog.GetHtmlView());
    ASSERT_NE(view, nullptr);
    // The box runs a loop of its own: a look every few milliseconds from inside it notes its text and
    // answers it.
    struct Seen {
        std::vector<std::string> texts;
    } seen;
    guint look = g_timeout_add(
        20,
        +[](gpointer data) -> gboolean {
            GList* windows = gtk_window_list_toplevels();
            for (GList* each = windows; each; each = each->next) {
                if (!GTK_IS_MESSAGE_DIALOG(each->data) || !gtk_widget_get_visible(GTK_WIDGET(each->data)))
                    continue;
                char* text = nullptr;
                g_object_get(each->data, "text", &text, nullptr);
                static_cast<Seen*>(data)->texts.push_back(text ? text : "");
                g_free(text);
                gtk_dialog_response(GTK_DIALOG(each->data), GTK_RESPONSE_OK);
            }
            g_list_free(windows);
            return G_SOURCE_CONTINUE;
        },
        &seen);
    struct Removed {
        guint source;
        ~Removed() { g_source_remove(source); }
    } removed { look };
    const std::string pasted(70000, 'x');
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), pasted.c_str(), int(pasted.size()));
    // The page gets the keyboard by a click whose report has come (mouse and keys reach the page by
    // separate ways: a click still on its way could carry the pasted text), then the field gets it.
    ASSERT_TRUE(ClickAt(CentreOf(dialog, "#tm8")));
    ASSERT_TRUE(WaitUntil([&] { return dialog.practiceNumber == 8; }));
    ASSERT_TRUE(WaitForKeyboard(dialog.m_hWnd));
    Evaluate(dialog, "document.getElementById('match').focus()");
    ASSERT_TRUE(WaitUntil([&] { return view->TextFieldFocused(); }));
    ASSERT_TRUE(Xdo("key ctrl+v"));
    ASSERT_TRUE(
        WaitUntil([&] { return Evaluate(dialog, "document.getElementById('match').value.length") == "70000"; }));

    dialog.calls.clear();
    ASSERT_TRUE(ClickAt(kCell));
    EXPECT_TRUE(WaitUntil([&] { return !seen.texts.empty(); }));
    EXPECT_EQ(seen.texts, std::vector<std::string> { HtmlView::kTooLargeMessage });
    EXPECT_EQ(dialog.calls, std::vector<std::string> {});
    EXPECT_EQ(dialog.practiceNumber, 8);
}

TEST_F(WebKitViewTest, APageWrittenTwiceShowsTheNewContent)
{
    test::PracticeDialog dialog;
    const char* page = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" /></head>
<body style="margin:0;background:%s"><p id="note">%s</p></body></html>)";
    CString first, second;
    first.Format(page, "#ff0000", "第一次");
    second.Format(page, "#0000ff", "第二次");
    std::string path = folder.Write(".exit.htm", test::Gbk(first));
    ASSERT_TRUE(ShowPage(dialog, path, POINT { kLeft + 300, kTop + 300 }, RGB(255, 0, 0)));
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('note').textContent"), "\"第一次\"");
    folder.Write(".exit.htm", test::Gbk(second));
    ASSERT_TRUE(ShowPage(dialog, path, POINT { kLeft + 300, kTop + 300 }, RGB(0, 0, 255)));
    EXPECT_EQ(Evaluate(dialog, "document.getElementById('note').textContent"), "\"第二次\"");
}

// A window starts on "about:blank" and is given its first page at once, as the main window is: the page
// is read and loaded once, as the program's own load, and is no navigation of the page's, which would read
// the file again (the program has rewritten it meanwhile here: the page shown must be the one navigated to).
TEST_F(WebKitViewTest, TheFirstPageAfterTheBlankStartIsReadAndLoadedOnce)
{
    const char* page = R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" /></head>
<body style="margin:0;background:%s"><script>window.external.onmousedown();</script></body></html>)";
    CString green, red;
    green.Format(page, "#00ff00");
    red.Format(page, "#ff0000");
    std::string path = folder.Write(".index.html", green.str());
    test::PracticeDialog dialog;
    dialog.Create(130);
    dialog.SetWindowPos(HWND_TOP, kLeft, kTop, 640, 420, SWP_SHOWWINDOW);
    dialog.Navigate(path.c_str());
    folder.Write(".index.html", red.str());
    ASSERT_TRUE(WaitUntil([&] { return dialog.completions > 0; }));
    // Time for a second load to show itself.
    RunLoopFor(std::chrono::milliseconds(800));
    EXPECT_EQ(DisplayPixel(POINT { kLeft + 300, kTop + 300 }), RGB(0, 255, 0));
    EXPECT_EQ(dialog.calls, std::vector<std::string> { "onmousedown" });
    EXPECT_EQ(dialog.completions, 1);
}

TEST_F(WebKitViewTest, ARightClickShowsNoMenu)
{
    // A page that does not forbid the menu itself, and tells when the page has seen the right click.
    const char* page = R"PAGE(<html><body style="margin:0"><div id="tm7" class="curseltm"
 oncontextmenu="window.external.JSMoveTo('menu')"
 style="position:absolute;left:0;top:0;width:400px;height:200px;background:#c51818">7</div></body></html>)PAGE";
    std::string path = folder.Write(".menu.htm", page);
    test::PracticeDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, kCell, kCellColour));
    ASSERT_TRUE(ClickAt(kCell, 3));
    ASSERT_TRUE(WaitUntil([&] { return !dialog.calls.empty(); }));
    // An open menu would take the next click; the page gets it instead.
    ASSERT_TRUE(ClickAt(POINT { kCell.x + 100, kCell.y }));
    ASSERT_TRUE(WaitUntil([&] { return dialog.calls.size() == 2; }));
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(dialog.calls, (std::vector<std::string> { "JSMoveTo menu", "practice tm7" }));
}

TEST_F(WebKitViewTest, ViewsShareOneWebProcess)
{
    std::string path = folder.Write(".exerplay.htm", test::Gbk(test::kPracticePage));
    test::PracticeDialog first;
    test::PracticeDialog second;
    ASSERT_TRUE(ShowPage(first, path, kCell, kCellColour));
    second.Create(130);
    second.SetWindowPos(HWND_TOP, 700, kTop, 300, 300, SWP_SHOWWINDOW);
    second.Navigate(path.c_str());
    ASSERT_TRUE(WaitUntil([&] { return second.completions == 1; }));
    // A process of an earlier test may still be on its way out.
    EXPECT_TRUE(WaitUntil([] { return WebProcesses() == 1; }));
}

// Two different characters in the same box must leave two different, well-inked pictures: a missing font
// or a wrong character set would show boxes, question marks or mojibake of other shapes.
TEST_F(WebKitViewTest, ChineseTextRendersAsGlyphs)
{
    const char* page = R"(<html><head><title>字形</title></head><body style="margin:0;background:#fff">
<div id="a" style="position:absolute;left:20px;top:20px;width:100px;height:100px;font-size:80px;line-height:100px;color:#000">中</div>
<div id="b" style="position:absolute;left:140px;top:20px;width:100px;height:100px;font-size:80px;line-height:100px;color:#000">国</div>
<div style="position:absolute;left:20px;top:140px;font-size:24px;color:#173985">当前正在演示，请停止演示或等待演示结束后再切换题目！</div>
<div id="mark" style="position:absolute;left:300px;top:300px;width:20px;height:20px;background:#00ff00"></div>
</body></html>)";
    std::string path = folder.Write(".glyphs.htm", test::Gbk(page));
    test::PracticeDialog dialog;
    ASSERT_TRUE(ShowPage(dialog, path, POINT { kLeft + 310, kTop + 310 }, RGB(0, 255, 0)));
    POINT origin {};
    ::ClientToScreen(dialog.GetBrowser().m_hWnd, &origin);
    HBITMAP shown = Host().CaptureDisplay(RECT { origin.x, origin.y, origin.x + 600, origin.y + 200 });
    ASSERT_TRUE(shown);
    shown->WritePng((std::filesystem::current_path() / "webkit_chinese_text.png").string());

    auto ink = [&](int left) {
        std::vector<bool> dark;
        for (int y = 20; y < 120; ++y)
            for (int x = left; x < left + 100; ++x)
                dark.push_back(GetRValue(shown->GetPixel(x, y)) < 128);
        return dark;
    };
    std::vector<bool> first = ink(20);
    std::vector<bool> second = ink(140);
    int inkFirst = int(std::count(first.begin(), first.end(), true));
    int inkSecond = int(std::count(second.begin(), second.end(), true));
    int differing = 0;
    for (size_t i = 0; i < first.size(); ++i)
        differing += first[i] != second[i];
    EXPECT_GT(inkFirst, 400);
    EXPECT_GT(inkSecond, 400);
    EXPECT_GT(differing, (inkFirst + inkSecond) / 4);
}

} // namespace
