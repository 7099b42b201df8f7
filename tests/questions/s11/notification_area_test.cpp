// The notification-area, language-bar and send-to questions: their boxes, double-clicks and menus, the
// behaviour lists that lead on at 总是隐藏 only, the last screen's press that ends the question at once, the
// option box whose own click leads on, the Start menu closed by a press, and the three ways to minimise and
// the Enter key; and the one step of the series that waits to tell a click from a double-click.

#include "tests/questions/s11/series_fixture.h"

namespace {

using namespace secondseries;

const ActionCase kActions[] = {
    { 1587, 2, Do::Press, { 690, 230 }, nullptr, 0, 2, "" },
    { 1587, 2, Do::DoubleClick, { 661, 202 }, nullptr, 0, 3, "2.1" },
    { 1587, 2, Do::DoubleClick, { 660, 230 }, nullptr, 0, 2, "" },
    { 1587, 3, Do::HotSpot, {}, "btn_ok1", 0, 2, "" },
    { 1587, 3, Do::Press, { 377, 121 }, nullptr, 0, 1, "" },
    { 1587, 4, Do::Press, { 19, 303 }, nullptr, 0, 5, "4.1" },
    { 1587, 4, Do::Press, { 100, 330 }, nullptr, 0, 7, "" }, // the second row skips the first's list
    { 1587, 4, Do::Press, { 351, 169 }, nullptr, 0, 3, "" },
    { 1587, 5, Do::HotSpot, {}, "btn_cancel", 0, 3, "" },
    { 1587, 6, Do::Press, { 100, 323 }, nullptr, 0, 7, "6.1" }, // rows both rows hold: the second's
    { 1587, 6, Do::Press, { 100, 310 }, nullptr, 0, 5, "" },
    { 1587, 8, Do::Press, { 100, 310 }, nullptr, 0, 5, "" },
    { 1587, 8, Do::HotSpot, {}, "btn_ok", 0, 9, "8.1" },
    { 1587, 9, Do::HotSpot, {}, "btn_zdy", 0, 4, "" },
    { 1587, 9, Do::HotSpot, {}, "btn_app", 0, 10, "9.1" },
    { 1587, 10, Do::Press, { 0, 102 }, nullptr, 0, 11, "10.1" },
    { 1587, 10, Do::Press, { 400, 101 }, nullptr, 0, 10, "" },
    // The icon's double-click starts with a press on the screen, which already ends the question.
    { 1587, 10, Do::DoubleClick, { 690, 230 }, nullptr, 0, 11, "10.1" },
    { 1589, 1, Do::RightMenu, { 108, 580 }, nullptr, 33744, 2, "1.1" },
    { 1589, 1, Do::RightMenu, { 107, 580 }, nullptr, 33744, 1, "" },
    { 1589, 1, Do::RightMenu, { 400, 580 }, nullptr, 33741 /* 链接 (L) */, 1, "" },
    { 1589, 1, Do::RightMenu, { 400, 580 }, nullptr, 33743 /* 快速启动 (Q) */, 1, "" },
    { 1589, 4, Do::Press, { 26, 175 }, nullptr, 0, 3, "" },
    { 1589, 6, Do::HotSpot, {}, "btn_ok", 0, 5, "" },
    { 1589, 6, Do::Press, { 398, 137 }, nullptr, 0, 5, "" },
    { 1589, 7, Do::HotSpot, {}, "btn_app", 0, 8, "7.1" },
    { 1589, 7, Do::Press, { 139, 341 }, nullptr, 0, 6, "" },
    { 1592, 1, Do::Press, { 260, 150 }, nullptr, 0, 1, "" },
    { 1592, 3, Do::RightMenu, { 300, 150 }, nullptr, 32803 /* 我的文档 */, 3, "" },
    { 1592, 3, Do::RightMenu, { 395, 181 }, nullptr, 32804, 4, "3.1" },
    { 1592, 4, Do::Press, { 160, 580 }, nullptr, 0, 5, "4.1" },
    { 1592, 4, Do::Press, { 752, 22 }, nullptr, 0, 5, "4.2" },
    { 1592, 4, Do::RightMenu, { 180, 585 }, nullptr, 33421, 5, "4.3" },
    { 1592, 4, Do::RightMenu, { 341, 585 }, nullptr, 33421, 4, "" },
    { 1592, 4, Do::RightMenu, { 300, 585 }, nullptr, 32997 /* 还原(&R) */, 4, "" },
    { 1592, 6, Do::Key, {}, nullptr, VK_RETURN, 7, "6.1" },
    { 1592, 6, Do::Key, {}, nullptr, 'A', 6, "" },
    { 1592, 5, Do::Key, {}, nullptr, VK_RETURN, 5, "" },
};

TEST_F(SecondSeriesTest, TheNotificationAndSendToStepsTakeTheirBoxesMenusAndKeysAsTheirTablesSay) { PlayAll(kActions); }

TEST_F(SecondSeriesTest, APressOnTheLastScreenEndsTheQuestionAsItComesWithoutWaitingForASecondPress)
{
    OpenAt(1587, 10);
    host.MouseMove(At(400, 300));
    host.MouseDown();
    EXPECT_EQ(Step(), 11); // no double-click time waited for
    EXPECT_EQ(MethodsDone(), "10.1");
    host.MouseUp();
}

// Telling a single click from a double-click by waiting is the first step of one folder question only;
// every other step of the series takes a press as it comes.
TEST_F(SecondSeriesTest, OnlyTheFolderQuestionsFirstStepWaitsToTellAClickFromADoubleClick)
{
    const int ids[] = { 1382, 1383, 1384, 1385, 1387, 1388, 1389, 1390, 1391, 1392, 1393, 1394, 1397, 1404, 1468, 1469,
        1470, 1475, 1492, 1493, 1494, 1495, 1496, 1497, 1498, 1499, 1500, 1561, 1562, 1563, 1586, 1587, 1588, 1589,
        1590, 1591, 1592, 1593, 1594, 1595, 1596, 1597 };
    for (int id : ids) {
        OpenAt(id);
        const int steps = int(question->m_steps.size());
        for (int step = 1; step < steps; ++step) {
            Show(step);
            ASSERT_EQ(Step(), step) << id;
            EXPECT_EQ(bool(CurrentFrame()->m_bDblClickMode), id == 1597 && step == 1) << id << " step " << step;
        }
        Close();
    }
}

TEST_F(SecondSeriesTest, ABehaviourListLeadsOnAtAlwaysHideOnlyAndKeepsItsChoiceWhenShownAgain)
{
    OpenAt(1587, 5);
    auto* list = static_cast<CComboBox*>(ControlOfStep());
    ASSERT_TRUE(list);
    Click(260, 317);
    Key(VK_DOWN); // 总是隐藏
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
    Click(100, 310); // back to the first row's list, which kept its choice
    ASSERT_EQ(Step(), 5);
    EXPECT_EQ(list->GetCurSel(), 1);
    Click(260, 317);
    Key(VK_DOWN); // 总是显示
    ASSERT_EQ(list->GetCurSel(), 2);
    EXPECT_EQ(Step(), 5);
    Key(VK_UP); // 总是隐藏 again
    EXPECT_EQ(Step(), 6);
}

TEST_F(SecondSeriesTest, TheFirstOptionLeadsOnWhenItsClickLeavesItTickedAndOnlyThen)
{
    OpenAt(1589, 6);
    Click(38, 249); // another box
    Click(38, 249);
    EXPECT_EQ(Step(), 6);
    Click(38, 333);
    ASSERT_EQ(Step(), 7);
    Click(60, 334); // its line on the confirming screen: back, still ticked
    ASSERT_EQ(Step(), 6);
    Click(38, 333); // cleared
    EXPECT_EQ(Step(), 6);
    Click(38, 333);
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(MethodsDone(), "6.1");
}

TEST_F(SecondSeriesTest, APressOnTheScreenClosesTheOpenStartMenuAndRecordsNothing)
{
    OpenAt(1589, 2);
    CTbXPSMenu* menu = StartMenu();
    ASSERT_TRUE(menu);
    ClickOn(menu->m_pStartButton);
    ASSERT_TRUE(Shown(menu->m_panels[0]));
    Click(500, 300);
    EXPECT_FALSE(Shown(menu->m_panels[0]));
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "");
    ClickOn(menu->m_pStartButton);
    ClickOn(menu->m_items[12]); // 控制面板
    EXPECT_EQ(Step(), 3);
    EXPECT_FALSE(Shown(menu->m_panels[0]));
    EXPECT_EQ(MethodsDone(), "2.1");
}

} // namespace
