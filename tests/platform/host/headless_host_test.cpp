/*
 * Checks the headless host without a display: how message boxes are answered and recorded, also
 * when a worker thread asks, and what its pictures contain. Each test constructs its host before
 * it makes any window or message box call, and then reads the results back from that host.
 */
#include "platform/host/headless/headless_host.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/cwinapp.h"
#include "tests/support/temp_folder.h"

#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(HeadlessHostTest, MessageBoxesAreAnsweredInOrderAndRecorded)
{
    HeadlessHost host;
    // Just one answer is queued, so the second box finds none left and gets IDYES.
    host.AnswerMessageBoxes({ IDNO });
    EXPECT_EQ(MessageBox(nullptr, "继续吗？", "Studio", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "second", "Studio", MB_YESNO), IDYES);
    host.SetMessageBoxResponder([](const MessageBoxRecord&) { return IDCANCEL; });
    EXPECT_EQ(AfxMessageBox("third"), IDCANCEL);
    ASSERT_EQ(host.MessageBoxes().size(), 3u);
    EXPECT_EQ(host.MessageBoxes()[0].text, "继续吗？");
    EXPECT_EQ(host.MessageBoxes()[0].answer, IDNO);
    // AfxMessageBox was called without a type, and the record shows MB_OK for it.
    EXPECT_EQ(host.MessageBoxes()[2].type, MB_OK);
}

TEST(HeadlessHostTest, AWorkersMessageBoxIsShownByTheUiThreadWhichKeepsServingMessages)
{
    HeadlessHost host;
    WNDCLASS cls { 0, DefWindowProc, nullptr, nullptr, "Plain" };
    RegisterClass(&cls);
    HWND owner = CreateWindowEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, nullptr);
    int answer = 0;
    bool ownerDisabledMeanwhile = false;
    host.SetMessageBoxResponder([&](const MessageBoxRecord&) {
        ownerDisabledMeanwhile = !IsWindowEnabled(owner);
        return IDOK;
    });
    std::thread worker([&] { answer = MessageBox(owner, "版本检查失败", "Studio", MB_OK); });
    // The loop has to run before the join: the worker waits in MessageBox for this thread, so
    // joining first would leave both waiting.
    wnd::RunModalLoop([&] { return host.MessageBoxes().size() == 1; });
    worker.join();
    // Written by the worker, so it is read only after the join.
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(ownerDisabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(host.MessageBoxes()[0].text, "版本检查失败");
}

TEST(HeadlessHostTest, SnapshotsAreWrittenAsPngOfTheScreenOrAWindow)
{
    HeadlessHost host(SIZE { 320, 200 });
    WNDCLASS cls { 0, DefWindowProc, nullptr, GetSysColorBrush(COLOR_WINDOW), "White" };
    RegisterClass(&cls);
    HWND window = CreateWindowEx(0, "White", "", WS_POPUP | WS_VISIBLE, 20, 30, 50, 40, nullptr, 0, nullptr);
    TempFolder folder;
    ASSERT_TRUE(host.SavePng(folder / "window.png", window));
    std::string bytes = folder.Read("window.png");
    HBITMAP read = Bitmap::Decode({ reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size() });
    ASSERT_TRUE(read);
    EXPECT_EQ(GetBitmapSize(read), (SIZE { 50, 40 }));
    // The middle of the 50 by 40 picture, filled by the class brush.
    EXPECT_EQ(read->GetPixel(25, 20), RGB(255, 255, 255));
    // Without a window argument the picture covers the whole screen, in the size given to the
    // host.
    EXPECT_EQ(GetBitmapSize(host.Snapshot()), (SIZE { 320, 200 }));
}

} // namespace
