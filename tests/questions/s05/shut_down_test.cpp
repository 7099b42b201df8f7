// The shut-down and log-off questions: the Start menu's item opens the dialog, whose right button starts
// the step timer that passes the screens of the shut-down one a second; the other buttons only show their
// tooltips, and Cancel goes back to the desktop, stopping the timer.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

// One point serves every row of kDialogs, so a dialog whose Cancel button sits elsewhere would
// need a coordinate of its own.
constexpr POINT kCancel { 488, 304 };

// The point right is the one button that records method 2.1 and starts the step timer; a click on
// any of others must leave the question on step 2.
struct DialogCase {
    int id;
    POINT right;
    std::vector<POINT> others;
};
const DialogCase kDialogs[] = {
    { 1001, { 470, 214 }, { { 297, 214 }, { 386, 214 } } },
    { 1002, { 386, 214 }, { { 297, 214 }, { 470, 214 } } },
    { 1003, { 297, 214 }, { { 386, 214 }, { 470, 214 } } },
    { 1004, { 444, 214 }, { { 328, 214 } } },
};

TEST_F(DesktopStepsTest, TheDialogsRightButtonPassesTheScreensOneASecondAndTheOthersDoNothing)
{
    for (const DialogCase& c : kDialogs) {
        OpenQuestion(c.id, 5, 2);
        for (POINT other : c.others) {
            ClickHotSpot(other.x, other.y);
            EXPECT_EQ(Step(), 2) << c.id;
        }
        ClickHotSpot(c.right.x, c.right.y);
        EXPECT_EQ(Step(), 2) << c.id;
        // The click itself moves nothing; each second then advances one screen, 2 to 3, 4 and 5.
        // The fourth wait expects 5 again, so the timer must not run past the last screen.
        for (int step : { 3, 4, 5, 5 }) {
            Wait(1000);
            EXPECT_EQ(Step(), step) << c.id;
        }
        EXPECT_EQ(MethodsDone(), "2.1") << c.id;
        Close();
    }
}

TEST_F(DesktopStepsTest, CancelGoesBackToTheDesktopAndStopsTheStepTimerTheRightButtonStarted)
{
    for (const DialogCase& c : kDialogs) {
        // The first pass cancels with no timer running, the second with one just started. The wait
        // of 3000 below covers the three ticks that lead to screen 5, so a timer left running
        // would show up as a step other than 1.
        for (bool rightFirst : { false, true }) {
            OpenQuestion(c.id, 5, 2);
            if (rightFirst)
                ClickHotSpot(c.right.x, c.right.y);
            ClickHotSpot(kCancel.x, kCancel.y);
            Wait(3000);
            EXPECT_EQ(Step(), 1) << c.id;
            // Going back to step 1 keeps what was recorded: the method stays done even though its
            // screens were never played.
            EXPECT_EQ(MethodsDone(), rightFirst ? "2.1" : "") << c.id;
            Close();
        }
    }
}

TEST_F(DesktopStepsTest, SwitchUserGoesStraightOnToTheWelcomeScreenWhereTheUsersTileEndsTheQuestion)
{
    OpenQuestion(1005, 4, 2);
    ClickHotSpot(444, 214); // Log Off
    EXPECT_EQ(Step(), 2);
    ClickHotSpot(328, 214);
    EXPECT_EQ(Step(), 3);
    ClickHotSpot(428, 296);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "2.1 3.1");
}

TEST_F(DesktopStepsTest, TheDialogsButtonsCarryTheirTooltipsAndCancelNone)
{
    // An empty tip means that the button has no tooltip text; the others are compared whole, line
    // breaks included.
    struct Case {
        int id;
        const char* stem;
        const char* tip;
    };
    const Case cases[] = {
        { 1001, "btn_sleep.jpg", "待机(S)\r\n\r\n将您的计算机保持在低功耗状态，这样您就可以快速恢复您的Windows会话" },
        { 1001, "btn_shut.jpg", "关闭(U)\r\n\r\n关闭Window，这样您就能安全的关闭计算机" },
        { 1001, "btn_restart", "重新启动计算机(R)\r\n\r\n关闭并重启动Windows" },
        { 1001, "btn_cancel", "" },
        { 1005, "btn_switch.jpg",
            "切换用户(S)"
            "\r\n\r\n在您的程序和文件仍然保持打开时让其他用户登录。您可以同时按下Windows徽标键和L来切换用户。" },
        { 1005, "btn_logout", "注销(U)\r\n\r\n关闭您的程序并结束您的Windows会话" },
    };
    for (const Case& c : cases) {
        OpenQuestion(c.id, 5, 2);
        CButtonST* button = HotSpotOf(c.stem);
        ASSERT_TRUE(button) << c.stem;
        CString tip;
        button->m_toolTip.GetText(tip, button, 1); // the tool covering the whole button
        EXPECT_EQ(std::string(tip), c.tip) << c.stem;
        Close();
    }
}

} // namespace
