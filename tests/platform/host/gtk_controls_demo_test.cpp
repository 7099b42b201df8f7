/*
 * Drives the controls dialog with real mouse and key events sent through xdotool, then checks the
 * outcome twice: in the controls' state and text read through the window layer, and in the pixels
 * on the display. Effects arrive asynchronously, so most checks poll with WaitUntil.
 */
#include "tests/platform/host/gtk_test_support.h"

#include "examples/controls_demo/controls_demo.h"

namespace {

// Screen coordinates, which is what the pointer moves below need.
RECT RectOf(HWND hwnd)
{
    RECT rc {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

std::string TextOf(HWND hwnd)
{
    CString text;
    GetWindowText(hwnd, text);
    return text.str();
}

TEST_F(GtkHostTest, TheControlsDialogOnTheDisplayTakesRealClicksAndTyping)
{
    HWND dialog = controls_demo::Create(POINT { 60, 40 });
    ASSERT_TRUE(dialog);
    RECT frame = RectOf(dialog);
    ASSERT_TRUE(WaitUntil([&] { return DifferingPixels(frame) == 0; })) << DifferingPixels(frame) << " pixels differ";

    HWND check = GetDlgItem(dialog, controls_demo::kCheckBox);
    ASSERT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    RECT box = RectOf(check);
    ASSERT_TRUE(Xdo("mousemove " + At(POINT { box.left + 6, box.top + 8 }) + " click 1"));
    EXPECT_TRUE(WaitUntil([&] { return SendMessage(check, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    HWND log = GetDlgItem(dialog, controls_demo::kEventLog);
    EXPECT_EQ(TextOf(log), "事件：控件 1004 BN_CLICKED，选中 1");

    // Typed at the end of the text field: plain keys, then a character composed by the input method.
    HWND edit = GetDlgItem(dialog, controls_demo::kEdit);
    RECT field = RectOf(edit);
    ASSERT_TRUE(Xdo("mousemove " + At(POINT { field.right - 4, (field.top + field.bottom) / 2 }) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return GetFocus() == edit; }));
    // Focus inside the layer is not enough: xdotool's keys go to whichever window holds the
    // desktop's keyboard.
    ASSERT_TRUE(WaitForKeyboard(dialog));
    ASSERT_TRUE(Xdo("key End"));
    ASSERT_TRUE(Xdo("type --delay 30 ' Ab1!'"));
    // 4e2d is the code point of 中; the space ends the code and adds no character itself.
    ASSERT_TRUE(Xdo("key ctrl+shift+u 4 e 2 d space"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(edit) == "可以输入文字 Ab1!中"; })) << TextOf(edit);
    // The whole text is compared, so the log must hold just the latest change.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(log) == "事件：控件 1009 EN_CHANGE，“可以输入文字 Ab1!中”"; }))
        << TextOf(log);

    // What the display shows after all this is still what the layer drew.
    EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(frame) == 0; })) << DifferingPixels(frame) << " pixels differ";
}

} // namespace
