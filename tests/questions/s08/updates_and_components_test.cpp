// The Automatic Updates and Windows Components Wizard questions beyond playing to their end: My
// Computer's menu, the option that leads on when it is clicked, the day and hour read at OK or Apply, the
// scrolled component lists at their threshold, the check box that must be left ticked, and the ways back
// (Cancel, close boxes, a click beside the selected row, Back that does nothing).

#include "tests/questions/s08/control_panel_fixture.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, MyComputersMenuLeadsToItsPropertiesOnlyAndOpensOnItsIconOnly)
{
    struct Case {
        POINT at;
        UINT command; // 0: the menu dismissed
        int reached;
    };
    for (const Case& c : { Case { { 11, 81 }, 32894, 3 }, Case { { 67, 134 }, 32894, 3 },
             Case { { 40, 110 }, 32794, 2 }, Case { { 40, 110 }, 0, 2 }, Case { { 68, 110 }, 32894, 2 } }) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y) + " " + std::to_string(c.command));
        OpenAt(1432, 2);
        c.command ? ChooseCommand(c.command) : DismissMenu();
        RightClick(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 3 ? "2.1" : "");
        Close();
    }
    OpenAt(1432, 2);
    std::string marks;
    EXPECT_TRUE(LookAtMenuOf([&] { RightClick(40, 110); }, [&] { marks = MarksOf({ 32794, 32894 }); }));
    EXPECT_EQ(marks, "32794:d 32894:-");
    Close();
    OpenAt(1432); // a right press on the icon before it is selected does nothing
    EXPECT_FALSE(LookAtMenuOf([&] { RightClick(40, 110); }));
    EXPECT_EQ(Step(), 1);
}

TEST_F(ControlPanelTest, TheUpdateScheduleIsReadWhenOKOrApplyIsPressed)
{
    struct Case {
        int day;
        int hour;
        const char* confirm;
        int reached;
    };
    for (const Case& c : { Case { 2, 9, "btn_ok", 6 }, Case { 2, 9, "btn_app", 6 }, Case { 0, 3, "btn_ok", 5 },
             Case { 2, 10, "btn_ok", 5 }, Case { 3, 9, "btn_app", 5 }, Case { 2, 9, "btn_qx", 2 } }) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + " " + c.confirm);
        OpenAt(1432, 5);
        Choose(ReadControl(0), c.day);
        Choose(ReadControl(1), c.hour);
        Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 6 ? "5.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, TheAutomaticOptionLeadsOnWhenClickedAndTheOthersOnlyMoveTheMark)
{
    OpenAt(1432, 4);
    Click(97, 312); // the second option
    Click(97, 363); // the fourth
    EXPECT_EQ(Step(), 4);
    Click(97, 236); // 自动(建议)
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
}

TEST_F(ControlPanelTest, AComponentListLeadsOnWhenItsScrollReachesItsThreshold)
{
    struct Case {
        int id;
        int step;
        int arrowClicks; // on the down arrow
        int reached;
    };
    // The arrows stop one short of the bar's end: the Details list's one line is reached by the thumb only.
    for (const Case& c : { Case { 1423, 3, 1, 3 }, Case { 1423, 3, 2, 4 }, Case { 1425, 4, 1, 4 } }) {
        SCOPED_TRACE(std::to_string(c.id) + " x" + std::to_string(c.arrowClicks));
        OpenAt(c.id, c.step);
        CWnd* bar = ReadControl();
        RECT rc {};
        bar->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        for (int i = 0; i < c.arrowClicks; ++i)
            Click((rc.left + rc.right) / 2, rc.bottom - 5);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached > c.step ? std::to_string(c.step) + ".1" : "");
        Close();
    }
    OpenAt(1423, 3); // a click in the trough below the thumb goes all the way at once
    CWnd* bar = ReadControl();
    RECT rc {};
    bar->GetWindowRect(&rc);
    CurrentFrame()->ScreenToClient(&rc);
    Click((rc.left + rc.right) / 2, rc.bottom - 22);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
    Close();
    OpenAt(1425, 4); // the thumb dragged to the end
    auto* details = static_cast<CScrollBar*>(ReadControl());
    SCROLLBARINFO info {};
    ::GetScrollBarInfo(details->m_hWnd, OBJID_CLIENT, &info);
    RECT bounds = info.rcScrollBar;
    CurrentFrame()->ScreenToClient(&bounds);
    const POINT thumb { (bounds.left + bounds.right) / 2, bounds.top + (info.xyThumbTop + info.xyThumbBottom) / 2 };
    DragFromTo(thumb, { thumb.x, bounds.bottom + 10 });
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
}

TEST_F(ControlPanelTest, TheGamesBoxLeadsOnOnlyWhenAClickLeavesItTicked)
{
    OpenAt(1425, 5);
    CWnd* box = ReadControl();
    ClickOn(box);
    ASSERT_EQ(Step(), 6);
    Click(300, 240); // beside the ticked row: back to the box, still ticked
    ASSERT_EQ(Step(), 5);
    EXPECT_TRUE(static_cast<CButton*>(box)->GetCheck());
    ClickOn(box); // cleared: nothing
    EXPECT_EQ(Step(), 5);
    ClickOn(box);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
}

TEST_F(ControlPanelTest, UpdatesAndComponentsWaysBackGoWhereTheirTablesSay)
{
    Play({
        { 1432, 3, "btn_ok", 0, 0, 2, "" },
        { 1432, 4, nullptr, 479, 94, 2, "" },
        { 1432, 5, nullptr, 459, 74, 2, "" },
        { 1423, 3, "btn_up", 0, 0, 3, "" },
        { 1423, 4, "btn_next", 0, 0, 4, "" },
        { 1423, 5, "btn_qx", 0, 0, 2, "" },
        { 1423, 6, "btn_ok1", 0, 0, 5, "" },
        { 1423, 7, nullptr, 85, 205, 6, "" }, // beside the selected row
        { 1423, 7, nullptr, 300, 230, 7, "" }, // the selected row itself
        { 1423, 8, nullptr, 512, 141, 7, "" },
        { 1423, 9, nullptr, 83, 300, 8, "" },
        { 1423, 9, nullptr, 84, 230, 8, "" }, // left of the row's band
        { 1423, 9, nullptr, 85, 230, 9, "" },
        { 1423, 10, "btn_qx1", 0, 0, 5, "" },
        { 1423, 11, nullptr, 563, 112, 2, "" },
        { 1425, 2, nullptr, 499, 34, 1, "" },
        { 1425, 3, nullptr, 200, 300, 2, "" },
        { 1425, 3, "btn_next", 0, 0, 3, "" },
        { 1425, 4, "btn_ok1", 0, 0, 3, "" },
        { 1425, 6, nullptr, 105, 330, 5, "" }, // the band starts one pixel further right
        { 1425, 6, nullptr, 106, 330, 6, "" },
        { 1425, 6, nullptr, 534, 170, 3, "" },
        { 1425, 7, "btn_qx", 0, 0, 1, "" },
    });
}

} // namespace
