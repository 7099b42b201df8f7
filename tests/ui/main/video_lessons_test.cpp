// The video lessons in the running trainer, headless: the sample course's lesson (as the build encodes it)
// played from the real-file practice page to its end into sinks that show nothing, the video record it
// updates and the learner file that keeps it, the transport buttons, the return, a missing lesson, the
// desktop's own player, and a static page's step video and step notes.

#include "tests/app/studio_fixture.h"

#include "data/course_records.h"
#include "data/km.h"
#include "platform/media/media_graph.h"
#include "ui/dialogs/desktop_open.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/video_play_dlg.h"

#include <chrono>
#include <filesystem>

namespace {

using namespace studiotest;
using namespace std::chrono_literals;

// Shown compares whole strings, so this must match the message box text exactly, character for
// character.
constexpr const char kPlayedToEnd[] = "播放完毕";
// One question record and one video record, both under kmid 7 and zjid 2. The 3 in the length tag
// is also the end position that a fully played lesson is expected to hold.
constexpr const char kLessonCatalogue[] = "<type:tm><tmid:1005><leix:4><kmid:7><zjid:2><zsdid:1><diff:1>"
                                          "<disabled:1><jifen:1><zsddesc:新建文件夹><tmdesc:新建一个文件夹。>\n"
                                          "<type:video><kmid:7><zjid:2><filename:1005.wmv><length:3><jifen:1>"
                                          "<desc:新建文件夹>\n";
// Three links that differ only in id. The last test gives step_01 a video, step_02 a notes page
// and step_03 nothing, so each link takes a different path.
constexpr const char kStaticPage[] = "<html><body><a href=\"#\" class=\"czbz\" id=\"step_01\">操作步骤</a>"
                                     "<a href=\"#\" class=\"czbz\" id=\"step_02\">操作步骤</a>"
                                     "<a href=\"#\" class=\"czbz\" id=\"step_03\">操作步骤</a></body></html>";

// Gives each test a course with one playable lesson, plus helpers to read its record, the graph's
// position and the message boxes seen so far.
class VideoLessons : public StudioTest {
protected:
    VideoLessons()
    {
        // SystemVideo=0 keeps playback inside the trainer; with 1 the lesson goes to the desktop's
        // opener instead.
        WriteCourse(std::string(kCatalogue) + kLessonCatalogue, "[Settings]\nSystemVideo=" + std::string("0") + "\n");
        std::filesystem::create_directories(folder / "video");
        // copy_file without options throws if the target already exists, so the test folder must
        // not hold this lesson beforehand.
        std::filesystem::copy_file(std::string(STUDIO_PROGRAM_FOLDER) + "/video/1005.wmv", folder / "video/1005.wmv");
        host.SetStallLimit(20s);
    }
    // One test installs an opener that captures a local vector by reference. Clearing it here also
    // covers a test that ended early, so no later call can reach the dead vector.
    ~VideoLessons() override { SetDesktopOpener(nullptr); }

    // Searches the current module, so m_pCurKM must be set; the tests open a question first. The
    // reference points into the dialog's own list and must not outlive it.
    static CVideo& Lesson(CStudioDlg& dialog)
    {
        for (auto& video : dialog.m_pCurKM->m_videos) {
            if (video->m_strFileName == "1005.wmv")
                return *video;
        }
        throw std::runtime_error("no lesson 1005.wmv");
    }
    // The graph's position, in seconds.
    static double Position(CStudioDlg& dialog)
    {
        std::int64_t position = -1;
        dialog.m_pGraph->GetCurrentPosition(&position);
        // The graph counts in units of 100 nanoseconds: 2,000,000 is the 0.2 seconds used as a
        // limit below.
        return double(position) / 1e7;
    }
    // Counts over everything recorded so far, not just since the last click, so expecting 1 also
    // rules out an earlier or repeated box.
    int Shown(const char* text) const
    {
        auto texts = MessageBoxTexts();
        return int(std::count(texts.begin(), texts.end(), std::string(text)));
    }
};

TEST_F(VideoLessons, TheLessonPanelIsMadeHiddenAtStartWithItsControls)
{
    Run([&](CStudioDlg& dialog) {
        CVideoPlayDlg* panel = dialog.m_pVideoDlg;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetParent(), &dialog);
        EXPECT_FALSE(panel->IsWindowVisible());
        RECT rect {};
        panel->GetWindowRect(&rect);
        EXPECT_EQ(RectWidth(rect), 1013);
        EXPECT_EQ(RectHeight(rect), 602);
        int low = -1, high = -1;
        panel->m_seekBar.GetRange(low, high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 100);
        RECT area {};
        panel->m_videoArea.GetClientRect(&area);
        // A client rectangle starts at 0,0, so this checks the size. The extra parentheses keep
        // the macro from splitting the braces at their commas.
        EXPECT_EQ(area, (RECT { 0, 0, 800, 600 }));
        EXPECT_EQ(panel->m_videoArea.GetDlgCtrlID(), int(CVideoPlayDlg::kVideoAreaId));
    });
}

TEST_F(VideoLessons, ALessonPlaysToItsEndIsRewoundAndCountsAsWatched)
{
    // Declared outside the lambda because they are checked after Run has returned.
    RECT window {};
    SIZE screen {};
    Run([&](CStudioDlg& dialog) {
        OpenRealFileQuestion(dialog);
        Click(dialog, "#btn_video");
        EXPECT_TRUE(Shows(dialog, ".videoplay.htm"));
        EXPECT_EQ(Page(dialog).Count(".fav_bot .starttoback"), 4);
        dialog.GetWindowRect(&window);
        screen = SIZE { GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
        // A failed ASSERT returns from this lambda only; the checks after Run still execute.
        ASSERT_NE(dialog.m_pPlayer, nullptr);
        RECT player {};
        dialog.m_pPlayer->GetWindowRect(&player);
        EXPECT_EQ(RectWidth(player), 800);
        EXPECT_EQ(RectHeight(player), 600);
        EXPECT_EQ(dialog.m_nPlayState, CStudioDlg::kPlayRunning);
        // Source 1 is a question's lesson; a static page's step video gives 2.
        EXPECT_EQ(dialog.m_nVideoSource, 1);

        CVideo& lesson = Lesson(dialog);
        // Waits on the record rather than for a fixed time: the status becomes 1 when the lesson
        // has played through.
        wnd::RunModalLoop([&] { return lesson.m_nStatus == 1; });
        host.Pump();
        EXPECT_EQ(Shown(kPlayedToEnd), 1);
        EXPECT_EQ(dialog.m_nPlayState, CStudioDlg::kPlayStopped);
        // A tolerance instead of exactly 0. Without the rewind the position would be near 3
        // seconds.
        EXPECT_LT(Position(dialog), 0.2);
        EXPECT_EQ(lesson.m_nEndPos, 3);
        // Time watched follows the real clock, so a 3 second lesson is allowed anything from 2 to
        // 5.
        EXPECT_GE(lesson.m_nTimeUsed, 2);
        EXPECT_LE(lesson.m_nTimeUsed, 5);
        EXPECT_EQ(lesson.m_bChanged, 1);
    });
    EXPECT_EQ(RectWidth(window), 802);
    EXPECT_EQ(RectHeight(window), 680);
    EXPECT_EQ(window.left, (screen.cx - 802) / 2);
    // The top is worked out from 720 although the window is 680 high. On a screen 1080 high it is
    // 180, which is 20 pixels above true centre.
    EXPECT_EQ(window.top, (screen.cy - 720) / 2);
    // The learner file keeps what was watched.
    EXPECT_NE(folder.Read("resource/.video.st").find("<filename:1005.wmv><startpos:0><endpos:3><status:1>"),
        std::string::npos)
        << folder.Read("resource/.video.st");
}

TEST_F(VideoLessons, TheTransportButtonsPausePlayStopAndReturn)
{
    Run([&](CStudioDlg& dialog) {
        OpenRealFileQuestion(dialog);
        // Copied before the lesson opens, to compare with the window's place after the return.
        RECT home = dialog.m_rcHome;
        Click(dialog, "#btn_video");
        // Each state follows from the one before, so the order matters. The last step leaves the
        // lesson running, which lets the return button be tested in mid-play.
        struct Step {
            const char* button;
            int state;
        } steps[] = {
            { "#btn_videopause", CStudioDlg::kPlayPaused },
            { "#btn_videoplay", CStudioDlg::kPlayRunning },
            { "#btn_videostop", CStudioDlg::kPlayStopped },
            // Pausing a stopped lesson does nothing.
            { "#btn_videopause", CStudioDlg::kPlayStopped },
            { "#btn_videoplay", CStudioDlg::kPlayRunning },
        };
        for (const Step& step : steps) {
            // Gives the lesson time to move on. About 0.6 seconds have played by the stop, so a
            // position under 0.2 there proves a rewind. Five waits make 1.5 seconds, well short of
            // the lesson's end.
            std::this_thread::sleep_for(300ms);
            Click(dialog, step.button);
            EXPECT_EQ(dialog.m_nPlayState, step.state) << step.button;
            if (std::string(step.button) == "#btn_videostop") {
                EXPECT_LT(Position(dialog), 0.2);
            }
        }
        // Leaving mid-play: partly watched, stopped, back on the practice page and the home rectangle.
        Click(dialog, "#btn_return");
        EXPECT_TRUE(Shows(dialog, ".exerrealtm.htm"));
        EXPECT_EQ(dialog.m_nPlayState, CStudioDlg::kPlayStopped);
        // Returning hides the player window but does not destroy it; the pointer is still used
        // here.
        EXPECT_FALSE(dialog.m_pPlayer->IsWindowVisible());
        RECT now {};
        dialog.GetWindowRect(&now);
        EXPECT_EQ(now, home);
        // Status -1 marks a lesson left partway, against 1 for one played through.
        EXPECT_EQ(Lesson(dialog).m_nStatus, -1);
        EXPECT_GT(Lesson(dialog).m_nEndPos, 0);
        EXPECT_EQ(Shown(kPlayedToEnd), 0);
    });
}

TEST_F(VideoLessons, AMissingLessonIsNamedAndTheDesktopPlayerTakesOneWhenAsked)
{
    std::vector<std::string> opened;
    SetDesktopOpener([&](const std::string& path) { opened.push_back(path); });
    // The order matters: a case that removes the lesson file does not put it back, so cases with
    // present true must come first.
    struct Case {
        const char* name;
        bool systemVideo;
        bool present;
        bool videoPage;
        bool told;
        size_t opened;
    } cases[] = {
        { "desktop player", true, true, false, false, 1 },
        { "missing", false, false, true, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCourse(std::string(kCatalogue) + kLessonCatalogue,
            std::string("[Settings]\nSystemVideo=") + (c.systemVideo ? "1" : "0") + "\n");
        if (!c.present)
            std::filesystem::remove(folder / "video/1005.wmv");
        opened.clear();
        // The recorded boxes carry over from one case to the next; this count lets the earlier
        // ones be cut off below.
        size_t boxesBefore = MessageBoxTexts().size();
        bool videoPage = false;
        // Starts as true so that the check for no graph fails if the lambda never gets that far.
        bool graph = true;
        Run([&](CStudioDlg& dialog) {
            OpenRealFileQuestion(dialog);
            Click(dialog, "#btn_video");
            videoPage = Shows(dialog, ".videoplay.htm");
            graph = dialog.m_pGraph != nullptr;
        });
        std::vector<std::string> boxes = MessageBoxTexts();
        boxes.erase(boxes.begin(), boxes.begin() + long(boxesBefore));
        EXPECT_EQ(videoPage, c.videoPage);
        // Neither case builds a graph: one hands the file to the desktop, the other has no file to
        // play, though its page is still shown.
        EXPECT_FALSE(graph);
        EXPECT_EQ(opened.size(), c.opened);
        std::vector<std::string> told;
        if (c.told)
            told.push_back(folder.path() + "\\video\\1005.wmv 不存在，无法播放！");
        // Comparing whole lists also catches an unexpected extra box, and any box at all in the
        // desktop player case.
        EXPECT_EQ(boxes, told);
    }
}

TEST_F(VideoLessons, AStaticPageShowsItsStepVideoOrItsNotesAndIsShownAgainAfterwards)
{
    folder.Write("db/zhenti.htm", kStaticPage);
    std::filesystem::create_directories(folder / "db/CZTS");
    // The file's base name equals the link's id, which is how a click on step_01 finds its video.
    std::filesystem::copy_file(folder / "video/1005.wmv", folder / "db/CZTS/step_01.wmv");
    folder.Write("db/CZTS/step_02.htm", "<html><body>步骤说明</body></html>");
    Run([&](CStudioDlg& dialog) {
        dialog.Navigate((folder / "db/zhenti.htm").c_str());
        host.Pump();
        // Taken from the dialog after the page has loaded, so later comparisons use the dialog's
        // own form of the address, not the path passed in.
        CString staticPage = dialog.m_strCurrentUrl;
        ASSERT_TRUE(Shows(dialog, "zhenti.htm"));

        Click(dialog, "#step_01");
        EXPECT_TRUE(Shows(dialog, ".videoplay.htm"));
        EXPECT_EQ(dialog.m_nVideoSource, 2);
        EXPECT_EQ(dialog.m_strVideoReturnUrl, staticPage);
        EXPECT_EQ(dialog.m_nPlayState, CStudioDlg::kPlayRunning);
        Click(dialog, "#btn_return");
        EXPECT_EQ(dialog.m_strCurrentUrl, staticPage);

        Click(dialog, "#step_02");
        CHtmlPopupDlg* notes = nullptr;
        // The notes open in a top-level window, so the test walks all of those. The cast gives
        // null for windows of other types, and the visibility and page checks leave out other
        // popups.
        for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
            auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandle(top));
            if (panel && panel->IsWindowVisible() && panel->Shows("step_02.htm"))
                notes = panel;
        }
        ASSERT_NE(notes, nullptr);
        RECT rect {};
        notes->GetWindowRect(&rect);
        // The popup is placed relative to the client area. With the client origin at screen 100,50
        // it spans 300,150 to 900,550.
        POINT at { 200, 100 };
        dialog.ClientToScreen(&at);
        EXPECT_EQ(rect, (RECT { at.x, at.y, at.x + 600, at.y + 400 }));

        Click(dialog, "#step_03");
        // With neither a video nor notes, the click ends in one message and the page stays.
        EXPECT_EQ(Shown("该题目目前尚无操作步骤说明，请加好友课程客服咨询"), 1);
        EXPECT_EQ(dialog.m_strCurrentUrl, staticPage);
    });
}

} // namespace
