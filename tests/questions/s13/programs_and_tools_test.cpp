// The Add or Remove Programs, Task Manager and management console questions (CTM1533, 1575, 1576, 1637,
// 1638, 1643) beyond playing to their end: typed paths with their case folded and nothing around them, the
// setup wizard's options and box read by Next, buttons shown that do nothing, keys that count on their step
// only, and close boxes that move on without the step's way.

#include "tests/questions/s13/control_panel_two_fixture.h"

namespace {

using cptwo::BarPart;
using cptwo::ChoiceCase;
using cptwo::ControlPanelTwoTest;
using cptwo::KeyCase;
using cptwo::MenuCase;

TEST_F(ControlPanelTwoTest, ATypedPathCountsWithItsCaseFoldedAndNothingAroundIt)
{
    struct Case {
        int id;
        int step;
        const char* typed;
        const char* confirm; // the button that reads it, or nullptr: read as it is typed
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1533, 5, "d:\\winrar401sc.exe", nullptr, 9, "5.2" }, { 1533, 5, "D:\\WinRAR401SC.EXE", nullptr, 9, "5.2" },
        { 1533, 5, "winrar401sc.exe", nullptr, 5, "" }, { 1533, 5, "\"d:\\winrar401sc.exe\"", nullptr, 5, "" },
        { 1533, 5, "e:\\winrar401sc.exe", nullptr, 5, "" }, { 1533, 5, "d:\\winrar401sc.ex", nullptr, 5, "" },
        { 1576, 3, "e:\\qnd_xp.exe", "btn_ok1", 9, "3.1" }, { 1576, 3, "E:\\QND_XP.EXE", "btn_ok1", 9, "3.1" },
        { 1576, 3, "e:\\qnd_xp.exe ", "btn_ok1", 3, "" }, { 1576, 3, "d:\\qnd_xp.exe", "btn_ok1", 3, "" },
        { 1576, 3, "e:\\qnd_xp.exe", nullptr, 3, "" }, // typed only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        OpenAt(c.id, c.step);
        Retype(ReadControl(), c.typed);
        if (c.confirm)
            Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
    // The path moves on at the keystroke that completes it.
    OpenAt(1533, 5);
    Retype(ReadControl(), "d:\\winrar401sc.ex");
    ASSERT_EQ(Step(), 5);
    Type("e");
    EXPECT_EQ(Step(), 9);
    Close();
}

TEST_F(ControlPanelTwoTest, TheSetupWizardsNextReadsItsOptionAndBoxAndOtherwiseStartsOver)
{
    const POINT first { 245, 214 }, second { 245, 280 }, third { 245, 347 }, box { 191, 358 };
    const ChoiceCase cases[] = {
        { 1575, 4, {}, "btn_next", 5, "4.1" },
        { 1575, 4, { second }, "btn_next", 3, "" },
        { 1575, 4, { third, first }, "btn_next", 5, "4.1" },
        { 1638, 4, {}, "btn_next", 5, "4.1" },
        { 1638, 4, { third }, "btn_next", 3, "" },
        { 1637, 4, {}, "btn_next", 3, "" },
        { 1637, 4, { second }, "btn_next", 5, "4.1" },
        { 1637, 4, { third }, "btn_next", 3, "" },
        { 1575, 5, {}, "btn_next", 3, "" },
        { 1575, 5, { box }, "btn_next", 6, "5.1" },
        { 1575, 5, { box, box }, "btn_next", 3, "" },
        { 1638, 5, { box }, "btn_next", 6, "5.1" },
    };
    PlayChoices(cases);
}

TEST_F(ControlPanelTwoTest, ProgramAndConsoleStepsMoveOnByTheirOwnActionOnly)
{
    Play({
        // 1533: the add-programs item at its right edge; the file dialog's folder takes a double-click.
        { 1533, 1, nullptr, 369, 330, 2, "1.1" },
        { 1533, 1, nullptr, 370, 330, 1, "" },
        { 1533, 6, nullptr, 150, 224, 6, "" },
        { 1533, 9, "btn_up", 0, 0, 5, "" },
        // 1575 and 1638: the update button idles until the last page; step 8's presses off its area go back.
        { 1575, 6, "btn_updat", 0, 0, 6, "" },
        { 1575, 7, "btn_updat", 0, 0, 7, "" },
        { 1638, 8, "btn_updat", 0, 0, 8, "" },
        { 1575, 8, nullptr, 258, 300, 7, "" },
        { 1575, 8, nullptr, 270, 250, 8, "" },
        { 1575, 8, nullptr, 295, 280, 9, "8.1" },
        // The wizard's close box on step 8 lies outside the area too: the wizard closes and step 7 shows at
        // once. On the pages before it the close box leaves the wizard.
        { 1575, 8, nullptr, 640, 75, 7, "" },
        { 1575, 8, nullptr, 632, 65, 7, "" },
        { 1638, 8, nullptr, 651, 85, 7, "" },
        { 1638, 8, nullptr, 400, 300, 7, "" },
        { 1575, 7, nullptr, 640, 75, 3, "" },
        { 1638, 6, nullptr, 631, 65, 3, "" },
        { 1575, 9, "btn_updat", 0, 0, 10, "9.1" },
        // Step 10: the close box moves on without the step's way; only OK records it.
        { 1575, 10, nullptr, 577, 183, 11, "" },
        { 1575, 10, "btn_ok", 0, 0, 11, "10.1" },
        { 1638, 10, nullptr, 597, 203, 11, "" },
        // 1643: Add idles on the last page of the snap-ins.
        { 1643, 8, "btn_add", 0, 0, 8, "" },
        { 1643, 8, "btn_close", 0, 0, 9, "8.1" },
    });
    OpenAt(1533, 6);
    DoubleClick(150, 224);
    EXPECT_EQ(Step(), 7);
    Close();
}

TEST_F(ControlPanelTwoTest, ConsoleKeysAndTaskbarMenuCountOnTheirStepOnly)
{
    const KeyCase keys[] = {
        { 1643, 2, kCtrl, 'M', 3, "2.2" },
        { 1643, 2, 0, 'M', 2, "" },
        { 1643, 2, kShift, 'M', 2, "" },
        { 1643, 3, kCtrl, 'M', 3, "" },
        { 1643, 2, kCtrl, 'N', 2, "" },
    };
    PlayKeys(keys);

    const MenuCase menus[] = {
        // 任务管理器(K) inside the taskbar's band only
        { 1576, 1, { 339, 571 }, 32786, 2, "1.1" },
        { 1576, 1, { 603, 598 }, 32786, 2, "1.1" },
        { 1576, 1, { 338, 585 }, 32786, 1, "" },
        { 1576, 1, { 450, 570 }, 32786, 1, "" },
        { 1576, 1, { 450, 585 }, 0, 1, "" },
    };
    PlayMenus(menus);

    OpenAt(1643, 4);
    auto* bar = static_cast<CScrollBar*>(ReadControl());
    ASSERT_TRUE(bar);
    for (int i = 0; i < 3; ++i)
        ClickBar(bar, BarPart::PageDown);
    EXPECT_EQ(bar->GetScrollPos(), 9);
    EXPECT_EQ(Step(), 4);
    ClickBar(bar, BarPart::ThumbToEnd);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();
}

} // namespace
