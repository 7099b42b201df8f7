// The Date and Time and Mouse questions beyond playing to their end: the typed year and time as they must
// stand, the taskbar clock's menu, the double-click boxes that open the dialogs, the right button that
// confirms the swapped mouse buttons, and the ways back out of the dialogs.

#include "tests/questions/s08/control_panel_fixture.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, TheYearLeadsOnWhenItsFieldHoldsExactly2008)
{
    struct Case {
        const char* keys; // typed after a click at the end of "2007": b a backspace, l the left arrow
        int reached;
    };
    for (const Case& c :
        { Case { "b8", 3 }, Case { "bbbb2008", 3 }, Case { "b l8", 2 }, Case { "bbbb02008", 2 }, Case { "b9", 2 } }) {
        SCOPED_TRACE(c.keys);
        OpenAt(1277, 2);
        CWnd* year = ReadControl();
        ClickOn(year);
        Key(VK_END);
        for (const char* k = c.keys; *k && Step() == 2; ++k)
            *k == 'b' ? Key(VK_BACK) : *k == 'l' ? Key(VK_LEFT) : Type(std::string(1, *k));
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 3 ? "2.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, TheTimeMustStandAsElevenOSixOSixWhenOKIsPressed)
{
    struct Case {
        const char* hour;
        const char* minute;
        const char* second;
        int reached;
    };
    for (const Case& c : { Case { "11", "06", "06", 3 }, Case { "11", "6", "06", 1 }, Case { "15", "13", "29", 1 },
             Case { "11:06:06", "13", "29", 1 } }) {
        SCOPED_TRACE(std::string(c.hour) + " " + c.minute + " " + c.second);
        OpenAt(1278, 2);
        Retype(ReadControl(0), c.hour);
        Retype(ReadControl(1), c.minute);
        Retype(ReadControl(2), c.second);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.reached);
        Close();
    }
    // After a return to the clock, its menu shows the fields as they were left.
    OpenAt(1278, 2);
    Retype(ReadControl(1), "6");
    Press("btn_ok");
    ASSERT_EQ(Step(), 1);
    ChooseCommand(33032);
    RightClick(750, 585);
    ASSERT_EQ(Step(), 2);
    CString minute;
    ReadControl(1)->GetWindowText(minute);
    EXPECT_EQ(std::string(minute), "6");
}

TEST_F(ControlPanelTest, TheClocksMenuOpensUpAndLeftOfThePointerWithItsWindowEntriesGreyed)
{
    OpenAt(1278);
    std::string marks;
    RECT first {};
    EXPECT_TRUE(LookAtMenuOf([&] { RightClick(750, 585); },
        [&] {
            marks = MarksOf({ 33033, 33034, 32784, 33032 });
            first = FirstEntry();
        }));
    EXPECT_EQ(marks, "33033:g 33034:g 32784:g 33032:-");
    const POINT pointer = OnScreen(750, 585);
    EXPECT_LT(first.right, pointer.x);
    EXPECT_LT(first.bottom, pointer.y);
    for (POINT at : { POINT { 704, 585 }, POINT { 750, 571 }, POINT { 798, 585 } })
        EXPECT_FALSE(LookAtMenuOf([&] { RightClick(at.x, at.y); })) << at.x << "," << at.y;
    Click(750, 585); // a left click on the clock does nothing
    ChooseCommand(33031); // 属性(&R)
    RightClick(705, 572);
    EXPECT_EQ(Step(), 1);
    ChooseCommand(33032);
    RightClick(797, 595);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

TEST_F(ControlPanelTest, OnlyADoubleClickInItsBoxOpensTheDialog)
{
    struct Case {
        int id;
        POINT at;
        bool twice; // a double-click, else a single click
        int reached;
    };
    const Case cases[] = {
        { 1269, { 612, 227 }, true, 2 },
        { 1269, { 611, 250 }, true, 1 },
        { 1270, { 610, 250 }, true, 2 }, // its box starts two pixels further left
        { 1271, { 640, 250 }, true, 1 }, // its icon stands elsewhere
        { 1271, { 366, 192 }, true, 2 },
        { 1274, { 671, 282 }, false, 1 },
        { 1277, { 528, 367 }, true, 2 },
        { 1277, { 500, 368 }, true, 1 },
        { 1280, { 35, 108 }, false, 1 },
        { 1281, { 581, 436 }, true, 2 },
        { 1281, { 625, 450 }, true, 1 },
        { 1262, { 398, 365 }, true, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        OpenAt(c.id);
        c.twice ? DoubleClick(c.at.x, c.at.y) : Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.reached);
        Close();
    }
}

TEST_F(ControlPanelTest, SwappedButtonsAreConfirmedWithTheRightButtonOnly)
{
    OpenAt(1279, 4);
    Press("btn_ok");
    Click(100, 125); // the option
    Click(410, 44); // the close box
    EXPECT_EQ(Step(), 4);
    RightPress("btn_ok");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();

    struct Case {
        int step;
        const char* stem; // the right button on it, else a right click at (x, y)
        POINT at;
        int reached;
    };
    for (const Case& c :
        { Case { 4, "btn_qx", {}, 2 }, Case { 4, "btn_app", {}, 2 }, Case { 4, nullptr, { 421, 54 }, 2 },
            Case { 4, nullptr, { 56, 118 }, 3 }, Case { 3, nullptr, { 100, 125 }, 3 }, Case { 3, "btn_ok", {}, 3 } }) {
        SCOPED_TRACE(std::to_string(c.step) + " " + (c.stem ? c.stem : std::to_string(c.at.x)));
        OpenAt(1279, c.step);
        c.stem ? RightPress(c.stem) : RightClick(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(ControlPanelTest, DateTimeAndMouseDialogsSendBackWithoutAWayDone)
{
    Play({
        // 1421: before the option OK, Cancel and Apply go back; after it OK and Apply lead on.
        { 1421, 3, "btn_ok", 0, 0, 2, "" },
        { 1421, 3, nullptr, 410, 44, 2, "" },
        { 1421, 4, "btn_app", 0, 0, 2, "" },
        { 1421, 4, nullptr, 261, 118, 5, "4.1" },
        { 1421, 4, nullptr, 262, 110, 4, "" },
        { 1421, 5, nullptr, 47, 103, 4, "" },
        { 1421, 5, "btn_app", 0, 0, 6, "5.1" },
        { 1421, 5, "btn_ok", 0, 0, 6, "5.1" },
        { 1421, 5, "btn_qx", 0, 0, 2, "" },
        // 1278: Cancel and the close box go back to the clock.
        { 1278, 2, "btn_qx", 0, 0, 1, "" },
        { 1278, 2, nullptr, 454, 102, 1, "" },
        // 1280: Open before a file goes back to Browse; OK and Cancel to the Control Panel.
        { 1280, 6, "btn_open", 0, 0, 5, "" },
        { 1280, 6, nullptr, 474, 402, 7, "6.1" },
        { 1280, 6, nullptr, 613, 131, 5, "" },
        { 1280, 7, "btn_open", 0, 0, 8, "7.1" },
        { 1280, 4, "btn_ok", 0, 0, 3, "" },
        { 1280, 5, nullptr, 454, 102, 3, "" },
        { 1280, 8, "btn_app", 0, 0, 9, "8.1" },
        // 1281: every way back leads to the Control Panel.
        { 1281, 2, "btn_qx", 0, 0, 1, "" },
        { 1281, 3, nullptr, 410, 44, 1, "" },
        { 1281, 4, "btn_app", 0, 0, 5, "4.1" },
        { 1281, 4, "btn_qx", 0, 0, 1, "" },
    });
}

TEST_F(ControlPanelTest, OnlyTheLeftPressActsInTheDateAndTimeDialog)
{
    OpenAt(1421, 4);
    RightClick(150, 110);
    DoubleClick(300, 200);
    Key('A');
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 4);
    Click(150, 110);
    EXPECT_EQ(Step(), 5);
}

TEST_F(ControlPanelTest, TheSchemeListLeadsOnAtTheConductorOnly)
{
    OpenAt(1281, 3);
    CWnd* scheme = ReadControl();
    for (int item : { 9, 18 }) {
        Choose(scheme, item);
        EXPECT_EQ(Step(), 3) << item;
    }
    Choose(scheme, 19);
    EXPECT_EQ(Step(), 4);
}

TEST_F(ControlPanelTest, TheMonthListLeadsOnAtAprilOnly)
{
    OpenAt(1277, 3);
    CWnd* month = ReadControl();
    Choose(month, 4);
    EXPECT_EQ(Step(), 3);
    Choose(month, 3);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

} // namespace
