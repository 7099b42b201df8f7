// The taskbar and Start menu properties questions: their boxes' bounds, the Advanced tab's list scrolled to
// its threshold, the boxes and options each OK reads, the taskbar's menu, the classic style chosen again
// after a stray press, and the window minimised by its button or its menu.

#include "tests/questions/s11/series_fixture.h"

namespace {

using namespace secondseries;

const ActionCase kActions[] = {
    { 1498, 1, Do::Press, { 22, 170 }, nullptr, 0, 1, "" },
    { 1498, 1, Do::Press, { 139, 170 }, nullptr, 0, 1, "" },
    { 1498, 1, Do::Press, { 23, 163 }, nullptr, 0, 2, "1.1" },
    { 1498, 1, Do::Press, { 138, 185 }, nullptr, 0, 2, "1.1" },
    { 1498, 2, Do::Press, { 47, 193 }, nullptr, 0, 1, "" },
    { 1498, 4, Do::HotSpot, {}, "btn_dingyi", 0, 4, "" }, // the taskbar tab's Customize changes nothing
    { 1498, 4, Do::Press, { 399, 141 }, nullptr, 0, 3, "" },
    { 1498, 5, Do::HotSpot, {}, "btn_rwl", 0, 4, "" },
    { 1498, 6, Do::Press, { 426, 172 }, nullptr, 0, 5, "" },
    { 1498, 7, Do::HotSpot, {}, "btn_cg", 0, 6, "" },
    { 1498, 9, Do::HotSpot, {}, "btn_app", 0, 10, "9.1" },
    { 1498, 9, Do::HotSpot, {}, "btn_dingyi", 0, 5, "" },
    { 1590, 1, Do::RightMenu, { 400, 569 }, nullptr, 32788, 2, "1.1" },
    { 1590, 1, Do::RightMenu, { 723, 598 }, nullptr, 32788, 2, "1.1" },
    { 1590, 1, Do::RightMenu, { 400, 568 }, nullptr, 32788, 1, "" },
    { 1590, 1, Do::RightMenu, { 724, 580 }, nullptr, 32788, 1, "" },
    { 1590, 1, Do::RightMenu, { 400, 580 }, nullptr, 32787 /* 锁定任务栏(L) */, 1, "" },
    { 1590, 2, Do::Press, { 398, 141 }, nullptr, 0, 1, "" },
    { 1590, 4, Do::Press, { 200, 300 }, nullptr, 0, 3, "" },
    { 1590, 4, Do::Press, { 378, 121 }, nullptr, 0, 1, "" },
    { 1590, 4, Do::HotSpot, {}, "btn_app", 0, 1, "" },
    { 1590, 6, Do::Press, { 93, 414 }, nullptr, 0, 7, "6.1" },
    { 1590, 6, Do::Press, { 150, 431 }, nullptr, 0, 6, "" },
    { 1590, 6, Do::Press, { 354, 228 }, nullptr, 0, 5, "" },
    { 1590, 8, Do::HotSpot, {}, "btn_no", 0, 7, "" },
    { 1590, 8, Do::Press, { 583, 205 }, nullptr, 0, 7, "" },
    { 1590, 9, Do::HotSpot, {}, "btn_del", 0, 5, "" },
    { 1590, 10, Do::HotSpot, {}, "btn_del", 0, 6, "" },
    { 1590, 10, Do::HotSpot, {}, "btn_cancel", 0, 4, "" },
    { 1590, 11, Do::HotSpot, {}, "btn_zdy", 0, 5, "" },
    { 1590, 11, Do::Press, { 377, 121 }, nullptr, 0, 1, "" },
    { 1590, 11, Do::HotSpot, {}, "btn_app", 0, 12, "11.1" },
    { 1563, 2, Do::DoubleClick, { 590, 204 }, nullptr, 0, 3, "2.1" },
    { 1563, 2, Do::Press, { 620, 230 }, nullptr, 0, 2, "" },
    { 1563, 2, Do::Press, { 20, 195 }, nullptr, 0, 1, "" },
    { 1563, 3, Do::HotSpot, {}, "btn_ok", 0, 3, "" }, // the box still ticked
    { 1563, 3, Do::HotSpot, {}, "btn_qx", 0, 2, "" },
    { 1563, 4, Do::Press, { 754, 23 }, nullptr, 0, 5, "4.1" },
    { 1563, 4, Do::Press, { 755, 12 }, nullptr, 0, 4, "" },
    { 1563, 4, Do::RightMenu, { 300, 12 }, nullptr, 33421, 5, "4.2" },
    { 1563, 4, Do::RightMenu, { 300, 12 }, nullptr, 32792 /* 关闭(&C) */, 4, "" },
    { 1563, 4, Do::RightMenu, { 728, 12 }, nullptr, 33421, 4, "" },
};

TEST_F(SecondSeriesTest, ThePropertiesStepsTakeTheirBoxesMenusAndButtonsOnOrBackAsTheirDialogsDo) { PlayAll(kActions); }

TEST_F(SecondSeriesTest, TheAdvancedListLeadsOnOnceScrolledToTwoByArrowOrPage)
{
    // One arrow press leaves position 1; the second reaches 2.
    OpenAt(1498, 7);
    auto* list = static_cast<CScrollBarEx*>(ControlOfStep());
    ASSERT_TRUE(list);
    Click(399, 409);
    EXPECT_EQ(list->GetScrollPos(), 1);
    EXPECT_EQ(Step(), 7);
    Click(399, 409);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "7.1");
    Close();

    // A press in the page area below the thumb goes to the end at once.
    OpenAt(1498, 7);
    Click(399, 395);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "7.1");
    Close();
}

TEST_F(SecondSeriesTest, EachOkReadsOnlyItsOwnBoxesAndOptionsAtTheClick)
{
    // The Advanced tab: the third option alone is not enough; the first box ticked as well is.
    OpenAt(1498, 8);
    Click(84, 394); // the third option
    Press("btn_ok");
    EXPECT_EQ(Step(), 8);
    Click(65, 314); // the first box
    Click(65, 330); // the second box cleared: not read
    Press("btn_ok");
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "8.1");
    Close();

    // The taskbar options: another box cleared alone does nothing; the fifth cleared, Apply leads on.
    OpenAt(1563, 3);
    Click(38, 316); // the sixth box
    Press("btn_ok");
    EXPECT_EQ(Step(), 3);
    Click(38, 295);
    Press("btn_app");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(SecondSeriesTest, AStrayPressBackOnTheStylesTabKeepsTheClassicStyleChosenAndItsClickLeadsOnAgain)
{
    OpenAt(1590, 3);
    Click(29, 464); // the classic style
    ASSERT_EQ(Step(), 4);
    Click(200, 300);
    ASSERT_EQ(Step(), 3);
    auto* classic = static_cast<CButtonEx*>(ControlOfStep());
    EXPECT_TRUE(IsChecked(classic));
    Click(29, 398); // the other style: no click row of its own
    EXPECT_EQ(Step(), 3);
    Click(29, 464);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

} // namespace
