// The window toolbar, window menu and desktop cleanup questions: the toolbar's menu and the menu bar as
// two ways in, the Customize Toolbar dialog's Close that abandons it until its last step, the text option
// list, the window menu opened at its fixed place from its box only, and the wizard's Back and Cancel.

#include "tests/questions/s11/series_fixture.h"

namespace {

using namespace secondseries;

const ActionCase kActions[] = {
    { 1593, 1, Do::RightMenu, { 400, 25 }, nullptr, 32928, 2, "1.2" },
    { 1593, 1, Do::RightMenu, { 799, 100 }, nullptr, 32928, 2, "1.2" },
    { 1593, 1, Do::RightMenu, { 400, 24 }, nullptr, 32928, 1, "" },
    { 1593, 1, Do::RightMenu, { 400, 101 }, nullptr, 32928, 1, "" },
    { 1593, 1, Do::RightMenu, { 400, 60 }, nullptr, 32941 /* 锁定工具栏(B) */, 1, "" },
    { 1593, 2, Do::Press, { 25, 280 }, nullptr, 0, 3, "2.1" },
    { 1593, 2, Do::Press, { 186, 300 }, nullptr, 0, 2, "" },
    { 1593, 2, Do::HotSpot, {}, "btn_close", 0, 1, "" },
    { 1593, 3, Do::Press, { 552, 146 }, nullptr, 0, 1, "" },
    { 1593, 4, Do::HotSpot, {}, "btn_add", 0, 5, "4.1" },
    { 1593, 5, Do::HotSpot, {}, "btn_close", 0, 1, "" },
    { 1593, 6, Do::HotSpot, {}, "btn_close", 0, 7, "6.1" },
    { 1593, 6, Do::Press, { 531, 125 }, nullptr, 0, 7, "6.1" },
    { 1468, 1, Do::RightMenu, { 66, 300 }, nullptr, 32844, 2, "1.1" },
    { 1468, 1, Do::RightMenu, { 65, 300 }, nullptr, 32844, 1, "" },
    { 1468, 1, Do::RightMenu, { 400, 300 }, nullptr, 32843, 1, "" },
    { 1468, 5, Do::RightMenu, { 400, 300 }, nullptr, 32844, 5, "" },
    { 1468, 5, Do::RightMenu, { 795, 566 }, nullptr, 32843, 6, "5.1" },
    { 1468, 2, Do::Press, { 585, 142 }, nullptr, 0, 1, "" },
    { 1468, 3, Do::HotSpot, {}, "btn_up", 0, 2, "" },
    { 1468, 3, Do::HotSpot, {}, "btn_cancel", 0, 1, "" },
    { 1468, 4, Do::HotSpot, {}, "btn_up", 0, 3, "" },
    { 1468, 4, Do::HotSpot, {}, "btn_finish", 0, 5, "4.1" },
    { 1594, 1, Do::Press, { 300, 60 }, nullptr, 0, 1, "" }, // the screen beside the button: nothing
    { 1594, 1, Do::HotSpot, {}, "btn_qj", 0, 2, "1.1" },
};

TEST_F(SecondSeriesTest, TheToolbarAndCleanupStepsTakeTheirMenusAndButtonsAsTheirTablesSay) { PlayAll(kActions); }

TEST_F(SecondSeriesTest, TheTextOptionLeadsOnOnlyWhenItsChangeLeavesTheTextToTheRight)
{
    OpenAt(1593, 5);
    auto* labels = static_cast<CComboBox*>(ControlOfStep());
    ASSERT_TRUE(labels);
    Click(180, 348);
    Key(VK_UP); // still 显示文字标签: no change
    EXPECT_EQ(Step(), 5);
    Key(VK_DOWN); // 选择性的将文字置于右侧
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
    Press("btn_close");
    ASSERT_EQ(Step(), 7);
    Show(5); // the list as it was left
    EXPECT_EQ(labels->GetCurSel(), 1);
    Click(180, 348);
    Key(VK_DOWN); // 无文字标签
    EXPECT_EQ(labels->GetCurSel(), 2);
    EXPECT_EQ(Step(), 5);
    Key(VK_UP);
    EXPECT_EQ(Step(), 6);
}

TEST_F(SecondSeriesTest, TheWindowMenuOpensAtItsPlaceFromItsBoxOnlyAndTakesOnlyTileVertically)
{
    struct Case {
        POINT at;
        UINT command;
        int stepAfter;
    };
    const Case cases[] = {
        { { 382, 137 }, 34006, 2 },
        { { 442, 157 }, 34006, 2 },
        { { 443, 145 }, 34006, 1 },
        { { 400, 158 }, 34006, 1 },
        { { 400, 145 }, 34000 /* 横向平铺(&H) */, 1 },
    };
    for (const Case& c : cases) {
        OpenAt(1595);
        ChooseCommand(c.command);
        Click(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.stepAfter) << c.at.x << "," << c.at.y << " " << c.command;
        Close();
    }
}

TEST_F(SecondSeriesTest, TheCustomiseDialogWorksAgainAfterItWasClosedAndEachAddIsNeeded)
{
    OpenAt(1593, 2);
    Click(100, 290);
    Press("btn_add");
    ASSERT_EQ(Step(), 4);
    Press("btn_close");
    ASSERT_EQ(Step(), 1);
    RightMenu(300, 60, 32928);
    ASSERT_EQ(Step(), 2);
    Click(100, 290);
    Press("btn_add");
    EXPECT_EQ(Step(), 4);
    Press("btn_add");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "1.2 2.1 3.1 4.1");
}

} // namespace
