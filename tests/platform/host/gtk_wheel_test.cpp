/*
 * Drops down a combo box list with a real click, turns the wheel over it and checks that scroll
 * position, lit row and displayed pixels agree. The fixture fills the combo box and records its
 * button and list; the helpers turn these into screen coordinates for xdotool and read the state
 * back by messages.
 */
#include "tests/platform/host/gtk_test_support.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/combo_box.h"

#include <string>

namespace {

class GtkWheelTest : public GtkHostTest {
protected:
    void SetUp() override
    {
        GtkHostTest::SetUp();
        WNDCLASS face { 0, DefWindowProc, nullptr, GetSysColorBrush(COLOR_BTNFACE), "WheelFace" };
        RegisterClass(&face);
        m_frame = CreateWindowEx(
            0, "WheelFace", "列表", WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 50, 320, 300, nullptr, 0, nullptr);
        m_combo = CreateWindowEx(
            0, WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 20, 20, 200, 160, m_frame, 1, nullptr);
        // There must be more items than the list shows at once, or the top index could not reach
        // the 6 expected below.
        for (int i = 1; i <= 30; ++i)
            SendMessage(m_combo, CB_ADDSTRING, 0, LPARAM(("第" + std::to_string(i) + "项").c_str()));
        SendMessage(m_combo, CB_SETCURSEL, 0, 0);
        // The button rectangle is in the combo box's client coordinates, hence the conversion in
        // ButtonOnScreen; the list is a window of its own and is asked for its place when needed.
        GetComboBoxInfo(m_combo, &m_info);
    }

    POINT ButtonOnScreen() const
    {
        POINT at { (m_info.rcButton.left + m_info.rcButton.right) / 2,
            (m_info.rcButton.top + m_info.rcButton.bottom) / 2 };
        ClientToScreen(m_combo, &at);
        return at;
    }
    RECT ListOnScreen() const
    {
        RECT rc {};
        GetWindowRect(m_info.hwndList, &rc);
        return rc;
    }
    LRESULT TopIndex() const { return SendMessage(m_combo, CB_GETTOPINDEX, 0, 0); }
    LRESULT Selected() const { return SendMessage(m_combo, CB_GETCURSEL, 0, 0); }

    HWND m_frame { nullptr };
    HWND m_combo { nullptr };
    COMBOBOXINFO m_info;
};

TEST_F(GtkWheelTest, RealWheelNotchesScrollADroppedListAndTheDisplayShowsIt)
{
    SetForegroundWindow(m_frame);
    SetFocus(m_combo);
    ASSERT_TRUE(WaitForKeyboard(m_frame));
    ASSERT_TRUE(Xdo("mousemove " + At(ButtonOnScreen()) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return SendMessage(m_combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    RECT list = ListOnScreen();
    ASSERT_TRUE(WaitUntil([&] { return DifferingPixels(list) == 0; })) << DifferingPixels(list) << " pixels differ";
    const POINT pointer { list.left + 30, (list.top + list.bottom) / 2 };
    // Leaves out one pixel at the top, then divides by the row height: in a list 120 high with
    // rows of 16, for example, (60 - 1) / 16 gives row 3.
    const LRESULT pointerRow = (pointer.y - list.top - 1) / SendMessage(m_combo, CB_GETITEMHEIGHT, 0, 0);
    ASSERT_TRUE(Xdo("mousemove " + At(pointer)));
    // The list is still at top index 0, so the row under the pointer equals the item index.
    ASSERT_TRUE(WaitUntil([&] { return Selected() == pointerRow; })) << "lit " << Selected();
    // Button 5 is a notch toward the user, button 4 one away: three lines a notch. The pointer stays: the
    // row it stands on is lit whatever item the turn brings there, and the scroll box moves with the rows.
    struct Turn {
        const char* buttons;
        // The expected top after the turn, counted on from the turn before: two notches down give
        // 2 * 3 = 6, one back up gives 6 - 3 = 3.
        LRESULT top;
    } turns[] = { { "click 5 click 5", 6 }, { "click 4", 3 } };
    for (const Turn& t : turns) {
        ASSERT_TRUE(Xdo(t.buttons));
        EXPECT_TRUE(WaitUntil([&] { return TopIndex() == t.top; })) << t.buttons << ": top " << TopIndex();
        EXPECT_EQ(Selected(), t.top + pointerRow) << t.buttons;
        EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(list) == 0; })) << t.buttons;
    }
    EXPECT_TRUE(SendMessage(m_combo, CB_GETDROPPEDSTATE, 0, 0));
}

} // namespace
