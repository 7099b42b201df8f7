// The Recycle Bin questions beyond playing to their end: the ways back, what the Properties dialog keeps
// and reads (check boxes, the size slider and the percentage it shows), the Delete keys and the menus.

#include "tests/questions/s07/disk_dialogs_fixture.h"

#include "questions/s07/recycle_bin_size.h"

#include <cstdio>

namespace {

using namespace diskdialogs;

// Each row opens a question at a step, presses the named button or, where the name is nullptr,
// clicks the point, then gives the step expected and the ways done, "" for none. The two points of
// 1229 lie 21 pixels apart on one line: x 375 goes back to step 1, x 354 stays on 2.
TEST_F(DiskDialogsTest, RecycleBinDialogsSendBackOnCancelNoAndTheirCloseBoxes)
{
    Play({
        { 1229, 2, "btn_qx", 0, 0, 1, "" },
        { 1229, 2, nullptr, 375, 214, 1, "" },
        { 1229, 2, nullptr, 354, 214, 2, "" },
        { 1231, 2, "btn_ok", 0, 0, 1, "" },
        { 1231, 3, nullptr, 100, 305, 2, "" }, // the option cleared again
        { 1231, 3, "btn_app", 0, 0, 4, "3.1" },
        { 1232, 3, nullptr, 100, 285, 2, "" }, // the other option
        { 1232, 3, "btn_app", 0, 0, 1, "" },
        { 1232, 5, nullptr, 100, 315, 4, "" },
        { 1233, 3, nullptr, 100, 260, 2, "" },
        { 1237, 2, "btn_no", 0, 0, 1, "" },
        { 1238, 2, nullptr, 600, 240, 1, "" },
        { 1239, 2, "btn_no", 0, 0, 1, "" },
        { 1240, 3, "btn_no", 0, 0, 2, "" },
        { 1240, 3, nullptr, 604, 226, 2, "" },
    });
}

// A ticked upper box makes OK go back to step 1, a clear one lets it on to step 3. The same
// control pointer is used before and after the way back, so the tick is looked up on the very box
// that was clicked.
TEST_F(DiskDialogsTest, OkReadsOnlyTheUpperBoxWhichKeepsItsTickAfterASendBack)
{
    OpenAt(1229, 2);
    auto* upper = static_cast<CButtonEx*>(ReadControl());
    ASSERT_NE(upper, nullptr);
    ClickOn(upper);
    Press("btn_ok");
    ASSERT_EQ(Step(), 1);
    // The answer is given before the right click, since the menu opens and is answered within that
    // click.
    ChooseCommand(32788); // 属性(R)
    RightClick(40, 270);
    ASSERT_EQ(Step(), 2);
    EXPECT_TRUE(IsChecked(upper));
    ClickOn(upper);
    Click(76, 446); // the lower box, never read
    Press("btn_ok");
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.1");
}

TEST_F(DiskDialogsTest, ThePercentageFollowsTheSliderAndOnlyTheSliderCounts)
{
    OpenAt(1230, 2);
    // The cast proves the question's class and gives the test its slider and percentage field
    // directly.
    auto* sizing = dynamic_cast<CRecycleBinSizeQuestion*>(question);
    ASSERT_NE(sizing, nullptr);
    CSliderCtrlEx* slider = sizing->m_pSlider;
    CEditEx* field = sizing->m_pPercent;
    const auto text = [&] {
        CString shown;
        field->GetWindowText(shown);
        return std::string(shown);
    };
    EXPECT_EQ(text(), "10%");
    // The expected text is built from the slider's position at the time of the call, so the checks
    // hold however far a click or key moves the thumb.
    const auto percent = [&] {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%d%%", slider->GetPos());
        return std::string(expected);
    };
    ClickOn(slider); // the thumb pages towards the pointer
    EXPECT_NE(slider->GetPos(), 10);
    EXPECT_EQ(text(), percent());
    Key(VK_RIGHT);
    EXPECT_EQ(text(), percent());

    // One below and one above 20 both go back to step 1, so only the exact value passes. GotoStep
    // then shows the dialog again for the next value.
    for (int at : { 19, 21 }) {
        slider->SetPos(at);
        Press("btn_ok");
        EXPECT_EQ(Step(), 1) << at;
        question->GotoStep(2);
    }
    // The slider is set first and the field last: were OK to read the field, 30% would keep it
    // from reaching step 3.
    slider->SetPos(20);
    Retype(field, "30%"); // read by nothing
    Press("btn_ok");
    EXPECT_EQ(Step(), 3);
}

TEST_F(DiskDialogsTest, AClickOnTheDialogCountsTheSliderOnlyOnceEvenInTheCloseBox)
{
    OpenAt(1232, 4);
    auto* slider = static_cast<CSliderCtrlEx*>(ReadControl());
    ASSERT_NE(slider, nullptr);
    Click(200, 300);
    EXPECT_EQ(Step(), 4); // at 20
    slider->SetPos(10);
    Press("btn_ok");
    EXPECT_EQ(Step(), 1); // OK never reads the slider
    question->GotoStep(4);
    Click(370, 200); // the close box, with the slider at 10: on to step 5 and no further
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();

    // Close ended the first question, so the slider is fetched anew. Here Apply does read it: 20
    // stays on step 3, 10 leads to 4.
    OpenAt(1233, 3);
    slider = static_cast<CSliderCtrlEx*>(ReadControl());
    Press("btn_ok");
    EXPECT_EQ(Step(), 3); // at 20: nothing
    slider->SetPos(10);
    Press("btn_app");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
}

TEST_F(DiskDialogsTest, DeleteCountsOnItsStepOnlyAndForGoodOnlyWithShift)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        int reached;
        const char* done;
    };
    // Question 1234 takes Delete on step 1 with or without Shift; 1240 takes it on step 2 with
    // Shift alone. Refused keys leave both the step and the empty list of ways as they were.
    const Case cases[] = {
        { 1234, 1, 0, 2, "1.3" },
        { 1234, 1, kShift, 2, "1.3" },
        { 1234, 2, 0, 2, "" },
        { 1240, 2, 0, 2, "" },
        { 1240, 1, kShift, 1, "" },
        { 1240, 2, kShift, 3, "2.1" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, VK_DELETE);
        EXPECT_EQ(Step(), c.reached) << c.id << " " << c.step << " " << c.mods;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " " << c.step << " " << c.mods;
        Close();
    }
}

TEST_F(DiskDialogsTest, RecycleBinMenusOpenInsideTheirBoxWithTheirDefaultAndOnlyTheirCommandCounts)
{
    OpenAt(1229);
    // x 19 is just outside the item's box and opens no menu, giving -1; x 20 is the first column
    // inside.
    EXPECT_EQ(MenuItemState(19, 260, 32794), -1);
    EXPECT_EQ(MenuItemState(20, 260, 32794), int(MF_DEFAULT)); // 打开(O)
    ChooseCommand(32794);
    RightClick(20, 260);
    ChooseCommand(33004); // 清空回收站(B)
    RightClick(20, 260);
    EXPECT_EQ(Step(), 1);
    Close();

    OpenAt(1239);
    EXPECT_EQ(MenuItemState(480, 320, 33152), int(MF_DEFAULT)); // 编辑(&E)
    // Both refused commands come before the right one, so the final move to step 2 also shows that
    // they left the question able to go on.
    ChooseCommand(32900); // not in this menu
    RightClick(480, 320);
    ChooseCommand(33151); // 选择程序(&C)...
    RightClick(480, 320);
    EXPECT_EQ(Step(), 1);
    ChooseCommand(32930); // 删除(&D)
    RightClick(480, 320);
    EXPECT_EQ(Step(), 2);
}

} // namespace
