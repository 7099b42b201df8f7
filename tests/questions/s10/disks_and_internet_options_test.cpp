// The disk and Internet Options questions beyond playing to their end: where the disk's box ends, which
// command of which menu counts and with which method, the format options read at Start, the privacy
// slider judged on its release, the trusted address compared in any case but untrimmed, the settings list
// that only its scroll box takes to the end, the Enter key and menu of the browser's icon, and where the
// Internet Options dialogs' close boxes and Cancels lead back.

#include "tests/questions/s10/system_tools_fixture.h"

namespace {

using namespace systemtools;

// Puts a question at a chosen step with OpenAt, acts on it as a user would by mouse, key or menu,
// and then compares the step reached and, in some tests, the methods recorded. Where a table
// drives the test, each row opens the question afresh and closes it, so no tick, typed text or
// scroll position passes from one row to the next. Show, by contrast, moves to another step inside
// the question already open. An action that is refused usually shows as an unchanged step, but
// some buttons lead back instead, so the expected step is written out.
TEST_F(SystemToolsTest, TheDisksBoxIncludesItsEdgesAndNoMore)
{
    struct Case {
        POINT at;
        bool taken;
    };
    // The refused points 229, 277 and y 436 lie one pixel past the accepted 230, 276 and y 435,
    // which pins three edges exactly; the top is checked only from outside, at y 378.
    for (const Case& c : { Case { { 229, 400 }, false }, Case { { 230, 400 }, true }, Case { { 276, 435 }, true },
             Case { { 277, 400 }, false }, Case { { 250, 378 }, false }, Case { { 250, 436 }, false } }) {
        OpenAt(1335);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? 2 : 1) << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(SystemToolsTest, EachDiskCommandCountsFromItsOwnMenusWithItsOwnMethod)
{
    struct Case {
        int id;
        bool fileMenu; // else the disk's context menu
        UINT command;
        int stepAfter;
        // Step and method joined by a dot, so "2.2" is the second method of step 2; empty when the
        // command does not count.
        const char* methods;
    };
    // The two questions number their methods the opposite way round: in 1335 the File menu gives
    // 2.1 and the disk's menu 2.2, in 1336 the reverse. The same command can also count in one
    // question and not in the other, as 32788 does from the disk's menu.
    const Case cases[] = {
        { 1335, true, 33631, 3, "2.1" }, // 格式化
        { 1335, true, 33623, 2, "" }, // 共享和安全
        { 1335, false, 33164, 3, "2.2" }, // 格式化
        { 1335, false, 33165, 2, "" }, // 共享和安全 formats nothing
        { 1335, false, 32788, 2, "" },
        { 1336, true, 32788, 3, "2.2" }, // 属性
        { 1336, true, 33631, 2, "" },
        { 1336, false, 32788, 3, "2.1" },
        { 1336, false, 33164, 2, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, 2);
        // The choice must be set before the press, because the press opens the menu and the step
        // is read straight after it.
        ChooseCommand(c.command);
        // The disk is pressed at y 410 in question 1335 and at y 300 in 1336; the File menu is at
        // the same place in both.
        c.fileMenu ? Click(20, 38) : RightClick(255, 300 + (c.id == 1335 ? 110 : 0));
        EXPECT_EQ(Step(), c.stepAfter) << c.id << (c.fileMenu ? " File " : " disk ") << c.command;
        EXPECT_EQ(MethodsDone(), c.methods) << c.id << " " << c.command;
        Close();
    }
}

TEST_F(SystemToolsTest, TheDiskMenusOpenOnlyInTheirBoxesWithOpenAsTheirDefault)
{
    // The whole state is compared, not one bit of it, so a default entry that was greyed as well
    // would fail. -1 means that no such entry was found.
    OpenAt(1335, 2);
    EXPECT_EQ(MenuItemState(20, 38, 32794, true), int(MF_DEFAULT)) << "the File menu";
    EXPECT_EQ(MenuItemState(250, 410, 32794), int(MF_DEFAULT)) << "the disk's menu";
    EXPECT_EQ(MenuItemState(60, 38, 32794, true), -1) << "the File button beside its title";
    EXPECT_EQ(MenuItemState(279, 410, 32794), -1) << "a right press beside the disk";
    // Looking into the menus chooses nothing, so the four probes must leave the step as it was.
    EXPECT_EQ(Step(), 2);
}

TEST_F(SystemToolsTest, FormatStartsOnlyWithTheFirstOptionTickedAndTheSecondClear)
{
    struct Case {
        std::vector<POINT> clicks;
        int stepAfter;
    };
    const POINT quick { 100, 355 };
    const POINT compress { 100, 391 };
    // Every click flips its box, so the number of clicks decides: quick twice is clear again and
    // fails, while quick once with compress twice passes. A wrong pair at Start drops to step 1
    // and does not stay at 3.
    const Case cases[] = {
        { {}, 1 },
        { { quick }, 4 },
        { { quick, compress }, 1 },
        { { compress }, 1 },
        { { quick, compress, compress }, 4 },
        { { quick, quick }, 1 },
    };
    for (const Case& c : cases) {
        OpenAt(1335, 3);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        Press("btn_start");
        EXPECT_EQ(Step(), c.stepAfter) << c.clicks.size() << " clicks";
        Close();
    }
}

TEST_F(SystemToolsTest, ThePrivacySliderCountsOnlyWhenTheMouseLetsItGoAtTheTop)
{
    OpenAt(1346, 4);
    Click(118, 214); // one page up: the second level
    EXPECT_EQ(Step(), 4);
    // The second page up reaches the top, and letting go there leads on at once, without OK.
    Click(118, 214);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();

    OpenAt(1346, 4);
    Click(118, 300); // a level down, which the keys then take to the top
    Key(VK_HOME);
    EXPECT_EQ(Step(), 4) << "the keyboard is not the mouse's release";
    Close();

    // With the slider untouched OK leads to the same step as Cancel, so OK alone never counts as
    // the change.
    for (const char* stem : { "btn_ok", "btn_qx" }) {
        OpenAt(1346, 4);
        Press(stem);
        EXPECT_EQ(Step(), 2) << stem;
        Close();
    }
}

TEST_F(SystemToolsTest, TheTrustedSitesAddressIsComparedInAnyCaseButNotTrimmed)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    for (const Case& c : { Case { "https://www.example.com", true }, Case { "HTTPS://WWW.EXAMPLE.COM", true },
             Case { " https://www.example.com", false }, Case { "https://www.example.com ", false },
             Case { "https://www.example.com/", false }, Case { "www.example.com", false },
             Case { "http://www.example.com", false } }) {
        OpenAt(1348, 4);
        Retype({ 200, 237 }, c.typed);
        // Guards the refusals below: the accepted address has 23 characters and the rows ending in
        // a space or a slash have 24, so a field that cut its text at 23 would turn them into the
        // accepted one. Retype has to leave the focus in the field for this to measure the right
        // window.
        EXPECT_EQ(::GetWindowTextLength(::GetFocus()), int(std::string(c.typed).size()))
            << "the whole address fits the field: '" << c.typed << "'";
        Key(VK_RETURN);
        EXPECT_EQ(Step(), 4) << "Enter does nothing";
        Press("btn_add");
        EXPECT_EQ(Step(), c.taken ? 5 : 4) << "'" << c.typed << "'";
        Close();
    }
}

TEST_F(SystemToolsTest, TheSecuritySettingsReachTheirEndOnlyByTheScrollBoxAndTakeOnlyTheFourthOption)
{
    OpenAt(1349, 6);
    for (int i = 0; i < 12; ++i)
        Click(463, 395); // the lower arrow stops one short of the end
    EXPECT_EQ(Step(), 6);
    // The box's centre is asked for only now, after the arrow clicks have moved it; a point taken
    // earlier would miss it.
    DragFromTo(ScrollBoxCentre(), { 463, 420 });
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(MethodsDone(), "6.1");
    Press("btn_ok1");
    // A wrong option keeps OK at step 7, whereas the same button at step 6, before the end is
    // reached, leaves for step 5.
    EXPECT_EQ(Step(), 7) << "OK with the preset option";
    Click(171, 356);
    Press("btn_ok1");
    EXPECT_EQ(Step(), 7) << "OK with the second option";
    Click(171, 388);
    Press("btn_ok1");
    EXPECT_EQ(Step(), 8);
    Press("btn_no");
    EXPECT_EQ(Step(), 7);
    // No option is clicked between the two presses of OK, so reaching step 8 again depends on the
    // choice made before.
    Press("btn_ok1");
    EXPECT_EQ(Step(), 8) << "the option is kept when the dialog shows again";
}

TEST_F(SystemToolsTest, TheBrowsersIconOpensItsHomePageByEnterOnlyWhileSelected)
{
    OpenAt(1347, 1);
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 1);
    Show(2);
    // A command that does not count leaves the icon selected, which is why Enter still works
    // afterwards.
    ChooseCommand(33689); // 在没有加载项的情况下启动
    RightClick(40, 350);
    EXPECT_EQ(Step(), 2);
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 3);
    // Show records nothing, so 2.3 stands alone although step 1 was never solved.
    EXPECT_EQ(MethodsDone(), "2.3");
    Show(6);
    Click(150, 300); // the ticked row again
    EXPECT_EQ(Step(), 6);
    Click(150, 200);
    EXPECT_EQ(Step(), 5);
}

TEST_F(SystemToolsTest, TheInternetOptionsDialogsCloseBoxesAndCancelsLeadBackWhereEachClassSays)
{
    struct Case {
        int id;
        int step;
        const char* stem; // a hot-spot, or nullptr: a press at at
        POINT at;
        int stepAfter;
    };
    // Four rows stay where they are because they press one pixel beyond an x that works in another
    // row of the same question: 452 against 453, 438 against 437, 495 against 494 and 503 against
    // 502.
    const Case cases[] = {
        { 1346, 3, nullptr, { 453, 89 }, 2 },
        { 1346, 4, nullptr, { 473, 109 }, 2 },
        { 1346, 5, nullptr, { 452, 100 }, 5 },
        { 1346, 5, "btn_qx", {}, 2 },
        { 1347, 4, nullptr, { 417, 17 }, 3 },
        { 1347, 6, nullptr, { 437, 37 }, 3 },
        { 1347, 5, nullptr, { 438, 30 }, 5 },
        { 1347, 5, "btn_ok", {}, 3 },
        { 1349, 3, nullptr, { 474, 89 }, 2 },
        { 1349, 9, nullptr, { 494, 109 }, 2 },
        { 1349, 5, nullptr, { 495, 100 }, 5 },
        { 1349, 6, nullptr, { 482, 118 }, 5 },
        { 1349, 7, nullptr, { 502, 138 }, 5 },
        { 1349, 7, nullptr, { 503, 138 }, 7 },
        { 1349, 6, "btn_ok1", {}, 5 },
        { 1349, 8, "btn_no", {}, 7 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        c.stem ? Press(c.stem) : Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " " << (c.stem ? c.stem : "") << c.at.x << ","
                                       << c.at.y;
        // Nothing in the table solves a step, the OK rows included, so the record must stay empty.
        EXPECT_EQ(MethodsDone(), "") << c.id << " step " << c.step;
        Close();
    }
}

} // namespace
