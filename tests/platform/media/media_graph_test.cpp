// The play graph on a two-second WMV lesson encoded by the test: it renders, runs to its end and reports
// the end through its window, pauses, stops and rewinds, and refuses what is no media file.

#include "platform/media/media_graph.h"

#include "platform/host/headless/headless_host.h"
#include "platform/wnd/cwnd.h"
#include "tests/support/temp_folder.h"
#include "tools/mkvideo/wmv_writer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr UINT kGraphMessage = 0x87D1;
constexpr std::int64_t kSecond = 10000000;

// A window that counts the graph's announcements.
class GraphWindow : public CWnd {
public:
    GraphWindow()
    {
        MapMessage(kGraphMessage, [this](WPARAM, LPARAM lParam) {
            ++notices;
            lastParam = lParam;
            return LRESULT(0);
        });
    }
    int notices { 0 };
    LPARAM lastParam { 0 };
};

class MediaGraphTest : public ::testing::Test {
protected:
    MediaGraphTest()
    {
        std::string error;
        lesson = folder / "lesson.wmv";
        EXPECT_TRUE(mkvideo::WriteTestWmv(lesson, mkvideo::WmvOptions { .frames = 20 }, error)) << error;
        window.CreateEx(0, nullptr, "owner", WS_POPUP, 0, 0, 100, 100, nullptr, 0);
    }

    // Runs the window's messages until the graph has announced an event, for at most limit.
    bool WaitForNotice(std::chrono::milliseconds limit)
    {
        auto deadline = std::chrono::steady_clock::now() + limit;
        host.SetStallLimit(limit);
        int before = window.notices;
        return wnd::RunModalLoop(
                   [&] { return window.notices > before || std::chrono::steady_clock::now() > deadline; }, false)
            && window.notices > before;
    }

    HeadlessHost host;
    TempFolder folder;
    std::string lesson;
    GraphWindow window;
};

TEST_F(MediaGraphTest, PlaysToItsEndAndTellsTheWindow)
{
    media::MediaGraph graph;
    ASSERT_EQ(graph.RenderFile(lesson), media::kOk);
    std::int64_t duration = 0;
    ASSERT_EQ(graph.GetDuration(&duration), media::kOk);
    EXPECT_EQ(duration, 2 * kSecond);
    graph.SetNotifyWindow(window.m_hWnd, kGraphMessage, 42);
    graph.SetOwner(window.m_hWnd);

    auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(graph.Run(), media::kOk);
    ASSERT_TRUE(WaitForNotice(10s));
    // The pictures go at the pace of the clock, as on a screen.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1500ms);
    EXPECT_EQ(window.lastParam, 42);
    long code = 0;
    ASSERT_EQ(graph.GetEvent(&code), media::kOk);
    EXPECT_EQ(code, media::EC_COMPLETE);
    EXPECT_EQ(graph.GetEvent(&code), media::kNoEvent);
}

TEST_F(MediaGraphTest, PausesStopsAndRewindsToTheFirstFrame)
{
    media::MediaGraph graph;
    ASSERT_EQ(graph.RenderFile(lesson), media::kOk);
    media::GraphState state {};
    ASSERT_EQ(graph.GetState(500, &state), media::kOk);
    EXPECT_EQ(state, media::GraphState::Stopped);

    ASSERT_EQ(graph.Run(), media::kOk);
    std::this_thread::sleep_for(700ms);
    ASSERT_EQ(graph.Pause(), media::kOk);
    ASSERT_EQ(graph.GetState(500, &state), media::kOk);
    EXPECT_EQ(state, media::GraphState::Paused);
    std::int64_t paused = 0;
    ASSERT_EQ(graph.GetCurrentPosition(&paused), media::kOk);
    EXPECT_GT(paused, kSecond / 4);
    std::this_thread::sleep_for(300ms);
    std::int64_t still = 0;
    ASSERT_EQ(graph.GetCurrentPosition(&still), media::kOk);
    EXPECT_EQ(still, paused);

    ASSERT_EQ(graph.Stop(), media::kOk);
    ASSERT_EQ(graph.SetCurrentPosition(0), media::kOk);
    ASSERT_EQ(graph.StopWhenReady(), media::kOk);
    std::int64_t rewound = -1;
    ASSERT_EQ(graph.GetCurrentPosition(&rewound), media::kOk);
    EXPECT_LT(rewound, kSecond / 10);
    ASSERT_EQ(graph.GetState(500, &state), media::kOk);
    EXPECT_EQ(state, media::GraphState::Stopped);
}

TEST_F(MediaGraphTest, RefusesWhatIsNoMediaFile)
{
    for (const char* name : { "missing.wmv", "text.wmv", "empty.wmv" }) {
        if (std::string(name) != "missing.wmv")
            folder.Write(name, std::string(name) == "text.wmv" ? "this is not a video" : "");
        media::MediaGraph graph;
        EXPECT_EQ(graph.RenderFile(folder / name), media::kFailed) << name;
        // Nothing of a graph that did not render is left to run.
        EXPECT_EQ(graph.Run(), media::kFailed) << name;
    }
}

} // namespace
