#include "tests/platform/host/gtk_test_support.h"
#include "tests/support/bound_keys.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/cwinapp.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Seen {
    HWND hwnd { nullptr };
    UINT message { 0 };
    WPARAM wParam { 0 };
    LPARAM lParam { 0 };
};

std::vector<Seen> g_seen;

bool IsRecorded(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_CLOSE:
    case WM_SYSCOMMAND:
        return true;
    default:
        return false;
    }
}

// Records the input it gets; takes the focus when clicked.
LRESULT RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsRecorded(message))
        g_seen.push_back(Seen { hwnd, message, wParam, lParam });
    if (message == WM_LBUTTONDOWN)
        SetFocus(hwnd);
    if (message == WM_CHAR && wParam >= 0x20) {
        CString text;
        GetWindowText(hwnd, text);
        char utf8[8] = {};
        g_unichar_to_utf8(gunichar(wParam), utf8);
        SetWindowText(hwnd, (text + utf8).GetString());
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A toggle: each click inside turns it from white to green and back.
LRESULT ToggleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONUP) {
        SetWindowLongPtr(hwnd, GWL_USERDATA, !GetWindowLongPtr(hwnd, GWL_USERDATA));
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    if (message == WM_ERASEBKGND) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        reinterpret_cast<HDC>(wParam)->FillSolidRect(
            rc, GetWindowLongPtr(hwnd, GWL_USERDATA) ? RGB(0, 160, 0) : RGB(255, 255, 255));
        return TRUE;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterTestClasses()
{
    WNDCLASS recorder { CS_DBLCLKS, RecorderProc, nullptr, GetSysColorBrush(COLOR_WINDOW), "Recorder" };
    RegisterClass(&recorder);
    WNDCLASS toggle { 0, ToggleProc, nullptr, nullptr, "Toggle" };
    RegisterClass(&toggle);
    WNDCLASS face { 0, RecorderProc, nullptr, GetSysColorBrush(COLOR_BTNFACE), "Face" };
    RegisterClass(&face);
    static CBrush redBrush(RGB(200, 0, 0));
    WNDCLASS red { 0, DefWindowProc, nullptr, &redBrush, "Red" };
    RegisterClass(&red);
}

std::vector<Seen> SeenBy(HWND hwnd, UINT message)
{
    std::vector<Seen> out;
    for (const Seen& s : g_seen)
        if (s.hwnd == hwnd && s.message == message)
            out.push_back(s);
    return out;
}

class GtkHostWindowsTest : public GtkHostTest {
protected:
    void SetUp() override
    {
        GtkHostTest::SetUp();
        g_seen.clear();
        RegisterTestClasses();
        m_frame = CreateWindowEx(
            0, "Face", "框架", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 50, 320, 220, nullptr, 0, nullptr);
        m_toggle = CreateWindowEx(0, "Toggle", "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 30, m_frame, 1, nullptr);
        m_field = CreateWindowEx(
            0, "Recorder", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 60, 200, 24, m_frame, 2, nullptr);
    }

    RECT ScreenRectOf(HWND hwnd)
    {
        RECT rc {};
        GetWindowRect(hwnd, &rc);
        return rc;
    }
    POINT CentreOf(HWND hwnd)
    {
        RECT rc = ScreenRectOf(hwnd);
        return POINT { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    }
    // Focus in the field, and the desktop's keyboard in the frame's window.
    void FocusField()
    {
        SetForegroundWindow(m_frame);
        SetFocus(m_field);
        ASSERT_TRUE(WaitForKeyboard(m_frame));
    }

    HWND m_frame { nullptr };
    HWND m_toggle { nullptr };
    HWND m_field { nullptr };
};

TEST_F(GtkHostWindowsTest, TheDisplayShowsWhatTheLayerDrawsWhereItPutsItsWindows)
{
    HWND popup = CreateWindowEx(0, "Red", "", WS_POPUP | WS_VISIBLE, 300, 200, 120, 90, m_frame, 0, nullptr);
    RECT frame { 40, 50, 360, 270 };
    RECT inPopup { 300, 200, 420, 290 };
    EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(frame) == 0 && DifferingPixels(inPopup) == 0; }))
        << DifferingPixels(frame) << " and " << DifferingPixels(inPopup) << " pixels differ";
    EXPECT_EQ(DisplayPixel(POINT { 350, 250 }), RGB(200, 0, 0));

    // Moved, the frame shows at its new place; hidden, the pop-up leaves the frame showing.
    SetWindowPos(m_frame, nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(popup, SW_HIDE);
    RECT moved { 100, 120, 420, 340 };
    EXPECT_EQ(ScreenRectOf(m_frame), moved);
    EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(moved) == 0; })) << DifferingPixels(moved) << " pixels differ";
    EXPECT_EQ(DisplayPixel(POINT { 350, 250 }), GetSysColor(COLOR_BTNFACE));
}

// A pop-up hidden in the step that shows another (a step's caption box at the foot giving way to the next
// step's at the top) is gone from the display at once, before the program draws anything again: the
// window it lay on shows there what the layer draws, and the one that came shows at its own place.
TEST_F(GtkHostWindowsTest, APopUpHiddenAsAnotherShowsLeavesNothingOfItselfOnTheDisplay)
{
    const POINT inFoot { 160, 235 };
    const POINT inTop { 160, 75 };
    HWND foot = CreateWindowEx(0, "Red", "", WS_POPUP | WS_VISIBLE, 60, 220, 200, 30, m_frame, 0, nullptr);
    ASSERT_TRUE(WaitUntil(
        [&] { return DifferingPixels(ScreenRectOf(m_frame)) == 0 && DisplayPixel(inFoot) == RGB(200, 0, 0); }));
    HWND top = CreateWindowEx(0, "Red", "", WS_POPUP, 60, 60, 200, 30, m_frame, 0, nullptr);
    ASSERT_NE(DisplayPixel(inTop), RGB(200, 0, 0));
    ShowWindow(foot, SW_HIDE);
    ShowWindow(top, SW_SHOWNA);
    // The host follows the layer in one go; the display is read before the loop runs again, so before the
    // toolkit draws anything.
    Host().Sync();
    EXPECT_EQ(DisplayPixel(inFoot), GetSysColor(COLOR_BTNFACE)) << "the hidden pop-up still shows";
    EXPECT_TRUE(WaitUntil([&] { return DisplayPixel(inTop) == RGB(200, 0, 0); })) << "the new pop-up never showed";
    EXPECT_EQ(DisplayPixel(inFoot), GetSysColor(COLOR_BTNFACE));
}

// A window drawn off the screen (a page drawn there unseen) comes onto it as the window standing over its place
// goes (the splash over the main window): the one that goes stays on the display until the one that comes is
// drawn there, so that the place shows the one or the other, never the desktop below both.
TEST_F(GtkHostWindowsTest, AWindowGoingAsAnotherComesOntoTheScreenStaysUntilThatOneIsDrawnThere)
{
    const POINT place { 300, 230 }; // in the frame's face, right of its field
    SetWindowPos(m_frame, nullptr, -32000, -32000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND over = CreateWindowEx(WS_EX_TOPMOST, "Red", "", WS_POPUP | WS_VISIBLE, 250, 200, 120, 90, nullptr, 0, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return DisplayPixel(place) == RGB(200, 0, 0); }));
    // In one step of the layer the frame comes to its place and the window over it goes; the display is read
    // before the loop runs again, so before the toolkit has drawn the frame there.
    SetWindowPos(m_frame, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DestroyWindow(over);
    Host().Sync();
    EXPECT_EQ(DisplayPixel(place), RGB(200, 0, 0)) << "the place showed what lies below both";
    std::vector<COLORREF> seen;
    EXPECT_TRUE(WaitUntil([&] {
        COLORREF now = DisplayPixel(place);
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
        return now == GetSysColor(COLOR_BTNFACE);
    })) << "the frame never showed";
    EXPECT_EQ(seen, (std::vector<COLORREF> { RGB(200, 0, 0), GetSysColor(COLOR_BTNFACE) }));
    EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(ScreenRectOf(m_frame)) == 0; }));
}

TEST_F(GtkHostWindowsTest, RealClicksAndTypingGoThroughTheLayersInputPath)
{
    ASSERT_TRUE(WaitUntil([&] { return DifferingPixels(ScreenRectOf(m_frame)) == 0; }));
    ASSERT_TRUE(Xdo("mousemove " + At(CentreOf(m_toggle)) + " click 1"));
    EXPECT_TRUE(WaitUntil([&] { return GetWindowLongPtr(m_toggle, GWL_USERDATA) == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return DisplayPixel(CentreOf(m_toggle)) == RGB(0, 160, 0); }));

    ASSERT_TRUE(Xdo("mousemove " + At(CentreOf(m_field)) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return GetFocus() == m_field; }));
    ASSERT_TRUE(WaitForKeyboard(m_frame));
    ASSERT_TRUE(Xdo("type --delay 30 'Ab1!'"));
    CString text;
    EXPECT_TRUE(WaitUntil([&] {
        GetWindowText(m_field, text);
        return text == "Ab1!";
    })) << text.GetString();
    // Shift+1 is the 1 key with Shift held, as a keyboard sends it.
    std::vector<Seen> downs = SeenBy(m_field, WM_KEYDOWN);
    EXPECT_TRUE(std::any_of(downs.begin(), downs.end(), [](const Seen& s) { return s.wParam == '1'; }));
    EXPECT_TRUE(std::any_of(downs.begin(), downs.end(), [](const Seen& s) { return s.wParam == VK_SHIFT; }));
}

TEST_F(GtkHostWindowsTest, KeysArriveWithTheCodesOfTheKeyboard)
{
    FocusField();
    struct Case {
        const char* keys;
        UINT message;
        UINT vk;
        bool extended;
    };
    for (Case c : {
             Case { "Return", WM_KEYDOWN, VK_RETURN, false },
             Case { "Escape", WM_KEYDOWN, VK_ESCAPE, false },
             Case { "F11", WM_KEYDOWN, VK_F11, false },
             Case { "Print", WM_KEYDOWN, VK_SNAPSHOT, false },
             Case { "alt+Escape", WM_SYSKEYDOWN, VK_ESCAPE, false },
             Case { "shift+Tab", WM_KEYDOWN, VK_TAB, false },
             Case { "ctrl+a", WM_KEYDOWN, 'A', false },
             Case { "semicolon", WM_KEYDOWN, VK_OEM_1, false },
             Case { "Delete", WM_KEYDOWN, VK_DELETE, true },
             Case { "Left", WM_KEYDOWN, VK_LEFT, true },
             Case { "KP_Enter", WM_KEYDOWN, VK_RETURN, true },
             Case { "Control_R", WM_KEYDOWN, VK_CONTROL, true },
         }) {
        g_seen.clear();
        ASSERT_TRUE(Xdo(std::string("key ") + c.keys));
        EXPECT_TRUE(WaitUntil([&] {
            std::vector<Seen> got = SeenBy(m_field, c.message);
            return std::any_of(got.begin(), got.end(),
                [&](const Seen& s) { return s.wParam == c.vk && ((s.lParam & KF_EXTENDED_BIT) != 0) == c.extended; });
        })) << c.keys;
    }
}

TEST_F(GtkHostWindowsTest, AnInputMethodsComposedTextReachesTheFocusedEditAsCharacters)
{
    HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 100, 200, 24, m_frame, 3, nullptr);
    if (!edit) {
        // No edit control in the layer yet: a recording window of that class stands in.
        WNDCLASS standIn { 0, RecorderProc, nullptr, GetSysColorBrush(COLOR_WINDOW), "Edit" };
        ASSERT_TRUE(RegisterClass(&standIn));
        edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 100, 200, 24, m_frame, 3, nullptr);
    }
    m_field = edit;
    FocusField();
    // The toolkit's own method composes a character from its code: Ctrl+Shift+U, the hex digits, space.
    ASSERT_TRUE(Xdo("key ctrl+shift+u 4 e 2 d space"));
    ASSERT_TRUE(Xdo("type x"));
    CString text;
    EXPECT_TRUE(WaitUntil([&] {
        GetWindowText(edit, text);
        return text == "中x";
    })) << text.GetString();
}

// Chinese and ASCII typed on the keyboard reach the focused edit as characters, whichever input method the
// toolkit takes (the tests run once with its default and once with XIM).
TEST_F(GtkHostWindowsTest, TypedChineseAndAsciiReachTheFocusedEdit)
{
    HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 100, 200, 24, m_frame, 3, nullptr);
    ASSERT_NE(edit, nullptr);
    m_field = edit;
    FocusField();
    BoundKeys chinese(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), "中文");
    ASSERT_TRUE(Xdo("type --delay 60 'Ab1中文'"));
    CString text;
    EXPECT_TRUE(WaitUntil([&] {
        GetWindowText(edit, text);
        return text == "Ab1中文";
    })) << text.GetString();
}

// Key-ups of Space an edit got, counted behind its own procedure: the end of a typed sequence.
int g_spaceUps = 0;
WNDPROC g_editProc = nullptr;

LRESULT CountSpaceUps(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYUP && wParam == VK_SPACE)
        ++g_spaceUps;
    return CallWindowProc(g_editProc, hwnd, message, wParam, lParam);
}

TEST_F(GtkHostWindowsTest, APasswordOrReadOnlyEditNeverTakesComposedText)
{
    struct Case {
        const char* what;
        DWORD style;
        const char* typed;
    };
    const Case cases[] = {
        { "password", ES_PASSWORD, "4e2d " },
        { "read-only", ES_READONLY, "" },
    };
    for (const Case& c : cases) {
        HWND edit = CreateWindowEx(
            0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | c.style, 10, 100, 200, 24, m_frame, 3, nullptr);
        ASSERT_NE(edit, nullptr);
        g_editProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit, GWLP_WNDPROC, LONG_PTR(&CountSpaceUps)));
        g_spaceUps = 0;
        m_field = edit;
        FocusField();
        // Without the method the keys arrive as keys: the code's digits and letters, no character composed.
        ASSERT_TRUE(Xdo("key ctrl+shift+u 4 e 2 d space"));
        EXPECT_TRUE(WaitUntil([&] { return g_spaceUps == 1; })) << c.what;
        CString text;
        GetWindowText(edit, text);
        EXPECT_EQ(text, c.typed) << c.what;
        DestroyWindow(edit);
    }
}

TEST_F(GtkHostWindowsTest, TheInputMethodLetsGoOfACompositionWhenTheKeyboardGoesToAnotherWindow)
{
    HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 100, 200, 24, m_frame, 3, nullptr);
    ASSERT_NE(edit, nullptr);
    m_field = edit;
    FocusField();
    ASSERT_TRUE(Xdo("key ctrl+shift+u 4 e"));
    // Another program takes the keyboard, and gives it back.
    GtkWidget* other = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_move(GTK_WINDOW(other), 500, 400);
    gtk_widget_show(other);
    ASSERT_TRUE(WaitUntil([&] { return gtk_widget_get_mapped(other) != FALSE; }));
    gdk_display_sync(gdk_display_get_default());
    auto focusOn = [](GtkWindow* window) {
        return Xdo("windowfocus " + std::to_string(gdk_x11_window_get_xid(gtk_widget_get_window(GTK_WIDGET(window)))));
    };
    ASSERT_TRUE(focusOn(GTK_WINDOW(other)));
    EXPECT_TRUE(WaitUntil([&] { return gtk_window_is_active(GTK_WINDOW(other)); }));
    ASSERT_TRUE(focusOn(Host().WindowOf(m_frame)));
    ASSERT_TRUE(WaitForKeyboard(m_frame));
    gtk_widget_destroy(other);
    // The code begun before is gone: what follows is typed as it stands.
    ASSERT_TRUE(Xdo("key 2 d space"));
    CString text;
    EXPECT_TRUE(WaitUntil([&] {
        GetWindowText(edit, text);
        return text == "2d ";
    })) << text.GetString();
}

// The Alt keys a program's filter took, in order, and whether Alt read as held as each came.
std::vector<UINT> g_filtered;
std::vector<bool> g_altHeldAsFiltered;

// A program that keeps every Alt key for itself, as the trainer's application filter does.
bool KeepAltKeys(MSG* msg)
{
    if (msg->message != WM_SYSKEYDOWN)
        return false;
    g_filtered.push_back(UINT(msg->wParam));
    g_altHeldAsFiltered.push_back(GetKeyState(VK_MENU) < 0);
    return true;
}

bool Filtered(UINT vk) { return std::find(g_filtered.begin(), g_filtered.end(), vk) != g_filtered.end(); }

TEST_F(GtkHostWindowsTest, AltF4ReachesTheFiltersAndClosesTheWindowWhenNoneTakesIt)
{
    FocusField();
    g_filtered.clear();
    wnd::SetPreTranslateHook(KeepAltKeys);
    ASSERT_TRUE(Xdo("key alt+F4"));
    EXPECT_TRUE(WaitUntil([] { return Filtered(VK_F4); }));
    EXPECT_TRUE(IsWindow(m_frame));

    wnd::SetPreTranslateHook(nullptr);
    ASSERT_TRUE(Xdo("key alt+F4"));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(m_frame); }));
}

TEST_F(GtkHostWindowsTest, ADesktopsCloseRequestIsAltF4WhileAltIsHeldAndTheWindowMenusCloseOtherwise)
{
    FocusField();
    auto requestClose = [&] {
        GdkEvent* event = gdk_event_new(GDK_DELETE);
        event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(Host().WindowOf(m_frame)))));
        gdk_event_put(event);
        gdk_event_free(event);
    };
    // A desktop that keeps Alt+F4 for itself lets the window see Alt go down, then asks it to close; one
    // that takes the keyboard as F4 goes down (the window loses it, and the layer hears Alt let go) asks
    // right after. Either way the filters see F4 with Alt held.
    Display* desktop = XOpenDisplay(nullptr);
    ASSERT_NE(desktop, nullptr);
    const struct {
        const char* how;
        bool takesKeyboard;
    } desktops[] = { { "Alt seen held", false }, { "the keyboard taken with Alt held", true } };
    wnd::SetPreTranslateHook(KeepAltKeys);
    for (const auto& d : desktops) {
        SCOPED_TRACE(d.how);
        g_filtered.clear();
        g_altHeldAsFiltered.clear();
        ASSERT_TRUE(Xdo("keydown alt"));
        ASSERT_TRUE(WaitUntil([] { return GetAsyncKeyState(VK_MENU) < 0; }));
        if (d.takesKeyboard) {
            ASSERT_EQ(
                XGrabKeyboard(desktop, DefaultRootWindow(desktop), False, GrabModeAsync, GrabModeAsync, CurrentTime),
                GrabSuccess);
            XFlush(desktop);
            ASSERT_TRUE(WaitUntil([] { return GetAsyncKeyState(VK_MENU) == 0; })) << "Alt was not let go";
        }
        requestClose();
        ASSERT_TRUE(WaitUntil([] { return Filtered(VK_F4); }));
        EXPECT_EQ(g_altHeldAsFiltered.back(), true);
        if (d.takesKeyboard) {
            XUngrabKeyboard(desktop, CurrentTime);
            XFlush(desktop);
            FocusField();
        }
        ASSERT_TRUE(Xdo("keyup alt"));
        ASSERT_TRUE(WaitUntil([] { return GetAsyncKeyState(VK_MENU) == 0; }));
        EXPECT_TRUE(IsWindow(m_frame));
        EXPECT_TRUE(SeenBy(m_frame, WM_SYSCOMMAND).empty());
    }
    wnd::SetPreTranslateHook(nullptr);
    XCloseDisplay(desktop);

    requestClose();
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(m_frame); }));
    std::vector<Seen> commands = SeenBy(m_frame, WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, SC_CLOSE);
}

TEST_F(GtkHostWindowsTest, AMessageBoxKeepsTheLayerRunningUntilItsButtonIsClicked)
{
    ASSERT_TRUE(WaitUntil([&] { return DifferingPixels(ScreenRectOf(m_frame)) == 0; }));
    static int ticks = 0;
    ticks = 0;
    SetTimer(
        m_frame, 7, 20, +[](HWND, UINT, UINT_PTR, DWORD) { ++ticks; });
    // Once the box shows, a real click on its No button.
    static bool clicked = false;
    clicked = false;
    guint clicker = g_timeout_add(
        50,
        +[](gpointer) -> gboolean {
            GList* windows = gtk_window_list_toplevels();
            GtkWidget* no = nullptr;
            for (GList* w = windows; w; w = w->next)
                if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
                    no = gtk_dialog_get_widget_for_response(GTK_DIALOG(w->data), IDNO);
            g_list_free(windows);
            if (!no || !gtk_widget_get_mapped(no))
                return G_SOURCE_CONTINUE;
            GtkAllocation box;
            gtk_widget_get_allocation(no, &box);
            int x = 0;
            int y = 0;
            gdk_window_get_origin(gtk_widget_get_window(no), &x, &y);
            std::string command = "xdotool mousemove " + std::to_string(x + box.x + box.width / 2) + " "
                + std::to_string(y + box.y + box.height / 2) + " click 1";
            clicked = std::system(command.c_str()) == 0;
            return clicked ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
        },
        nullptr);
    int answer = MessageBox(m_frame, "继续吗？", "Studio", MB_YESNO | MB_ICONQUESTION);
    if (!clicked)
        g_source_remove(clicker);
    EXPECT_EQ(answer, IDNO);
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(IsWindowEnabled(m_frame));
}

// The message box on the screen, once it is mapped; nullptr before.
GtkWidget* ShownMessageBox()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* box = nullptr;
    for (GList* w = windows; w; w = w->next)
        if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            box = GTK_WIDGET(w->data);
    g_list_free(windows);
    return box;
}

// A box closed without its buttons: Esc (the dialog's own key), and the close request that the desktop's
// close button and Alt+F4 send. A box with OK answers OK, with Cancel answers Cancel, and a Yes/No box
// stays until a button is pressed; none is taken down twice (the sanitizer build sees that).
TEST_F(GtkHostWindowsTest, AMessageBoxClosedWithoutAButtonIsTakenDownOnce)
{
    enum class Close { Escape, CloseRequest };
    const struct {
        Close how;
        UINT type;
        int answer;
    } cases[] = {
        { Close::Escape, MB_OK, IDOK },
        { Close::CloseRequest, MB_OK, IDOK },
        { Close::Escape, MB_OKCANCEL, IDCANCEL },
        { Close::CloseRequest, MB_OKCANCEL, IDCANCEL },
        { Close::Escape, MB_YESNO, IDNO },
        { Close::CloseRequest, MB_YESNO, IDNO },
    };
    struct Closer {
        Close how;
        int attempts { 0 };
        // The box had to be answered with its No button: the close did not take it down.
        bool pressedNo { false };
    };
    static constexpr int kStayed = 10; // ticks of 100 ms after the close
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "close " << int(c.how) << " type " << c.type);
        static Closer closer;
        closer = Closer { c.how };
        // Tries to close the box once it shows; a Yes/No box still there a second later gets its No button. One
        // that would not go in five seconds is hidden, so that the test fails instead of waiting for ever.
        guint source = g_timeout_add(
            100,
            +[](gpointer) -> gboolean {
                GtkWidget* box = ShownMessageBox();
                if (!box)
                    return G_SOURCE_CONTINUE;
                if (closer.attempts++ > 0) {
                    GtkWidget* no = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), IDNO);
                    if (no && closer.attempts == kStayed) {
                        closer.pressedNo = true;
                        gtk_widget_activate(no);
                    } else if (closer.attempts > 50)
                        gtk_widget_hide(box);
                    return G_SOURCE_CONTINUE;
                }
                if (closer.how == Close::Escape) {
                    std::string xid = std::to_string(GDK_WINDOW_XID(gtk_widget_get_window(box)));
                    Xdo("windowfocus --sync " + xid + " key Escape");
                } else {
                    GdkEvent* event = gdk_event_new(GDK_DELETE);
                    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(box)));
                    gdk_event_put(event);
                    gdk_event_free(event);
                }
                return G_SOURCE_CONTINUE;
            },
            nullptr);
        int answer = MessageBox(m_frame, "继续吗？", "Studio", c.type);
        g_source_remove(source);
        EXPECT_EQ(answer, c.answer);
        // Whether the box stayed is told by the button it needed, not by how long it took: on a loaded
        // machine the Escape of an OK box can take longer than the wait before the No button is pressed.
        EXPECT_EQ(closer.pressedNo, c.type == MB_YESNO) << "only a Yes/No box stays after the close";
        EXPECT_FALSE(ShownMessageBox());
    }
}

TEST_F(GtkHostTest, TheScreenIsTheDisplaysMonitor)
{
    FILE* pipe = ::popen("xdotool getdisplaygeometry", "r");
    ASSERT_TRUE(pipe);
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::fscanf(pipe, "%d %d", &width, &height), 2);
    ::pclose(pipe);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), height);
}

} // namespace
