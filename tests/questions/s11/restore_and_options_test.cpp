// System Restore and the option dialogs: the restore point's description read exactly by Create, the
// welcome page's choice kept when it shows again, the settings list scrolled to its threshold, presses in
// the list beside and on the setting, and the option's band that is shorter on the confirming screen.

#include "tests/questions/s11/series_fixture.h"

namespace {

using namespace secondseries;

TEST_F(SecondSeriesTest, CreateTakesOnlyTheExactDescriptionAndTheWelcomePageKeepsItsChoice)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    const Case cases[] = { { "无病毒点", true }, { "无病毒点 ", false }, { " 无病毒点", false }, { "", false } };
    for (const Case& c : cases) {
        OpenAt(1495, 3);
        Retype(ControlOfStep(), c.typed);
        Press("btn_create");
        EXPECT_EQ(Step(), c.taken ? 4 : 3) << c.typed;
        Close();
    }

    OpenAt(1495, 2);
    Press("btn_next"); // the first choice still made
    EXPECT_EQ(Step(), 2);
    Click(443, 204);
    Press("btn_next");
    ASSERT_EQ(Step(), 3);
    Show(4);
    Press("btn_top");
    ASSERT_EQ(Step(), 2);
    Press("btn_next"); // the second choice is still made
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
}

const ActionCase kActions[] = {
    { 1496, 1, Do::Press, { 250, 150 }, nullptr, 0, 1, "" },
    { 1496, 1, Do::DoubleClick, { 212, 118 }, nullptr, 0, 2, "1.1" },
    { 1496, 1, Do::DoubleClick, { 285, 150 }, nullptr, 0, 1, "" },
    { 1496, 2, Do::HotSpot, {}, "btn_ok", 0, 1, "" },
    { 1496, 3, Do::Press, { 447, 461 }, nullptr, 0, 1, "" },
    { 1496, 4, Do::Press, { 87, 245 }, nullptr, 0, 5, "4.1" },
    { 1496, 4, Do::Press, { 200, 261 }, nullptr, 0, 4, "" },
    { 1496, 4, Do::HotSpot, {}, "btn_qx", 0, 1, "" },
    { 1496, 5, Do::Press, { 200, 250 }, nullptr, 0, 5, "" }, // the setting's own row
    { 1496, 5, Do::Press, { 200, 244 }, nullptr, 0, 4, "" }, // back to the setting: nothing confirmed
    { 1496, 5, Do::Press, { 335, 350 }, nullptr, 0, 4, "" },
    { 1496, 5, Do::Press, { 336, 300 }, nullptr, 0, 5, "" },
    { 1496, 5, Do::HotSpot, {}, "btn_app", 0, 6, "5.1" },
    { 1496, 5, Do::Press, { 427, 411 }, nullptr, 0, 1, "" },
    { 1497, 1, Do::Press, { 176, 326 }, nullptr, 0, 2, "1.1" },
    { 1497, 1, Do::Press, { 177, 318 }, nullptr, 0, 1, "" },
    { 1497, 2, Do::Press, { 100, 325 }, nullptr, 0, 2, "" },
    { 1497, 2, Do::Press, { 100, 324 }, nullptr, 0, 1, "" },
    { 1497, 2, Do::HotSpot, {}, "btn_ok", 0, 3, "2.1" },
    { 1497, 3, Do::HotSpot, {}, "btn_xianshi", 0, 4, "3.1" },
};

TEST_F(SecondSeriesTest, TheOptionDialogStepsTakeTheirBoxesAndButtonsAsTheirTablesSay) { PlayAll(kActions); }

TEST_F(SecondSeriesTest, TheSettingsListLeadsOnOnceScrolledToTwoAndKeepsItsPlace)
{
    OpenAt(1496, 3);
    auto* list = static_cast<CScrollBarEx*>(ControlOfStep());
    ASSERT_TRUE(list);
    Click(408, 345); // the down arrow
    EXPECT_EQ(list->GetScrollPos(), 1);
    EXPECT_EQ(Step(), 3);
    Click(408, 345);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
    Press("btn_qx");
    ASSERT_EQ(Step(), 1);
    Show(3);
    EXPECT_EQ(list->GetScrollPos(), 2);
}

} // namespace
