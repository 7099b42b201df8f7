/*
 * Attaches GTK widgets to windows of the layer and checks on the display how they share screen and
 * mouse with the windows around them. The fixture builds a frame with two overlapping children.
 * Real clicks are counted either by the window procedure or by the widget's own handler, so
 * comparing the two counts tells who received a press.
 */
#include "tests/platform/host/gtk_test_support.h"

#include "platform/gfx/sys_colors.h"

#include <map>

namespace {

std::map<HWND, int> g_presses;

LRESULT CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window not yet in the map starts at 0, so the tests can also read the count of one that
    // was never pressed.
    if (message == WM_LBUTTONDOWN)
        ++g_presses[hwnd];
    return DefWindowProc(hwnd, message, wParam, lParam);
}

constexpr COLORREF kGreen = RGB(0, 180, 0);

// A plain native widget: a green area that counts the presses it gets.
struct GreenArea {
    GtkWidget* widget { gtk_drawing_area_new() };
    int presses { 0 };

    GreenArea()
    {
        // A drawing area does not ask for button presses by itself; without this mask the handler
        // below would not run.
        gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK);
        g_signal_connect(widget, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) -> gboolean {
            cairo_set_source_rgb(cr, GetRValue(kGreen) / 255.0, GetGValue(kGreen) / 255.0, GetBValue(kGreen) / 255.0);
            cairo_paint(cr);
            return TRUE;
        }),
            nullptr);
        // The handler keeps this object's address, so a GreenArea must stay where it was built
        // while its widget can be clicked.
        g_signal_connect(widget, "button-press-event",
            G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                ++static_cast<GreenArea*>(self)->presses;
                return TRUE;
            }),
            this);
    }
};

class GtkNativeWidgetTest : public GtkHostTest {
protected:
    void SetUp() override
    {
        GtkHostTest::SetUp();
        // The map outlives a test, so counts left by an earlier one are dropped.
        g_presses.clear();
        // Static because the window class is given its address, which must stay valid after SetUp
        // returns.
        static CBrush red(RGB(200, 0, 0));
        WNDCLASS face { 0, CountingProc, nullptr, GetSysColorBrush(COLOR_BTNFACE), "Face" };
        WNDCLASS step { 0, CountingProc, nullptr, &red, "Step" };
        RegisterClass(&face);
        RegisterClass(&step);
        // A main window with a page-like child, and a step window over part of it, as the trainer has.
        m_frame = CreateWindowEx(0, "Face", "", WS_POPUP | WS_VISIBLE, 50, 60, 400, 300, nullptr, 0, nullptr);
        m_anchor = CreateWindowEx(0, "Face", "", WS_CHILD | WS_VISIBLE, 20, 20, 300, 200, m_frame, 1, nullptr);
        m_step = CreateWindowEx(0, "Step", "", WS_CHILD | WS_VISIBLE, 100, 80, 120, 90, m_frame, 2, nullptr);
    }

    bool Shows(POINT at, COLORREF colour)
    {
        return WaitUntil([&] { return DisplayPixel(at) == colour; });
    }
    bool Click(POINT at) { return Xdo("mousemove " + At(at) + " click 1"); }

    HWND m_frame { nullptr };
    HWND m_anchor { nullptr };
    HWND m_step { nullptr };
};

TEST_F(GtkNativeWidgetTest, ShowsUnderTheLayerWindowsAboveItsWindowAndTakesTheInputBesideThem)
{
    GreenArea page;
    Host().AttachNativeWidget(m_anchor, page.widget);
    // The anchor's client area is (70,80)-(370,280) on the screen; the step window (150,140)-(270,230).
    const POINT pageOnly { 100, 110 };
    const POINT stepCentre { 210, 185 };
    EXPECT_TRUE(Shows(pageOnly, kGreen));
    EXPECT_TRUE(Shows(stepCentre, RGB(200, 0, 0)));
    // This is the frame's strip left of the anchor, x 50 to 70, which the widget must leave as the
    // layer draws it.
    EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(RECT { 50, 60, 70, 360 }) == 0; }));

    ASSERT_TRUE(Click(pageOnly));
    EXPECT_TRUE(WaitUntil([&] { return page.presses == 1; }));
    ASSERT_TRUE(Click(stepCentre));
    EXPECT_TRUE(WaitUntil([&] { return g_presses[m_step] == 1; }));
    EXPECT_EQ(page.presses, 1);
    EXPECT_EQ(g_presses[m_anchor], 0);

    // Without the step window the page shows there and takes the clicks.
    ShowWindow(m_step, SW_HIDE);
    EXPECT_TRUE(Shows(stepCentre, kGreen));
    ASSERT_TRUE(Click(stepCentre));
    EXPECT_TRUE(WaitUntil([&] { return page.presses == 2; }));

    // The widget follows its window as it moves, and hides with it.
    SetWindowPos(m_anchor, nullptr, 60, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // At client x 60 the anchor spans 110 to 410 on the screen: x 400 was beyond its old right
    // edge of 370, while x 100 now lies left of it and shows the frame.
    EXPECT_TRUE(Shows(POINT { 400, 110 }, kGreen));
    EXPECT_TRUE(Shows(pageOnly, GetSysColor(COLOR_BTNFACE)));
    ShowWindow(m_anchor, SW_HIDE);
    EXPECT_TRUE(Shows(POINT { 400, 110 }, GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(g_presses[m_anchor], 0);
}

TEST_F(GtkNativeWidgetTest, IsLetGoWhenItsWindowIsDestroyed)
{
    GtkWidget* widget = gtk_label_new("页面");
    // A new label has a floating reference; sinking it makes it the test's own, so the widget can
    // still be examined after its window is gone.
    g_object_ref_sink(widget);
    Host().AttachNativeWidget(m_anchor, widget);
    EXPECT_TRUE(WaitUntil([&] { return gtk_widget_get_mapped(widget); }));
    DestroyWindow(m_anchor);
    EXPECT_TRUE(WaitUntil([&] { return !gtk_widget_get_parent(widget); }));
    // Only this test's reference is left.
    EXPECT_EQ(G_OBJECT(widget)->ref_count, 1u);
    g_object_unref(widget);
}

} // namespace
