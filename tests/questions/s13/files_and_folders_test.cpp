// The folder-window questions (CTM1529, 1535, 1620) beyond playing to their end: names confirmed by Enter
// or a press beside their field with their case rules, the context menus' bounds and expected commands,
// and the Folder Options box that OK reads.

#include "tests/questions/s13/control_panel_two_fixture.h"

namespace {

using cptwo::ChoiceCase;
using cptwo::ControlPanelTwoTest;
using cptwo::MenuCase;

TEST_F(ControlPanelTwoTest, ANewNameIsConfirmedByEnterOrAPressBesideItsFieldOnlyOnceItIsRight)
{
    struct Case {
        int step;
        const char* typed; // nullptr: the field as it starts
        POINT press; // { 0, 0 }: Enter
        int reached;
        const char* done;
    };
    const POINT enter { 0, 0 };
    const Case cases[] = {
        { 2, nullptr, enter, 2, "" }, // 新建文件夹
        { 2, "考试", enter, 3, "2.2" },
        { 2, "考试", { 443, 378 }, 3, "2.1" },
        { 2, "考试", { 444, 378 }, 2, "" }, // on the field's frame
        { 2, "考试", { 480, 388 }, 3, "2.1" },
        { 2, "考试 ", enter, 2, "" },
        { 2, "考", { 300, 300 }, 2, "" },
        { 5, nullptr, enter, 5, "" }, // 新建WinRAR ZIP 压缩文件.zip
        { 5, "MY TEST", enter, 6, "5.1" },
        { 5, "My Test.ZIP", enter, 6, "5.1" },
        { 5, "my test.zip", { 267, 150 }, 6, "5.2" },
        { 5, "my test", { 300, 164 }, 6, "5.2" },
        { 5, "my test.zip", { 268, 150 }, 5, "" },
        { 5, "my test.zip", { 451, 163 }, 5, "" },
        { 5, " my test", enter, 5, "" },
        { 5, "my test.rar", enter, 5, "" },
        { 5, "mytest.zip", { 300, 300 }, 5, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("step ") + std::to_string(c.step) + " " + (c.typed ? c.typed : "(as it starts)"));
        OpenAt(1529, c.step);
        CWnd* field = ReadControl();
        ASSERT_TRUE(field);
        if (c.typed)
            Retype(field, c.typed);
        if (c.press.x == 0)
            Key(VK_RETURN);
        else
            Click(c.press.x, c.press.y);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTwoTest, AFolderContextMenuCountsOnlyItsOwnCommandInsideItsArea)
{
    const MenuCase cases[] = {
        { 1529, 1, { 212, 398 }, 32825, 2, "1.2" }, // 文件夹(&F)
        { 1529, 1, { 211, 450 }, 32825, 1, "" },
        { 1529, 1, { 500, 397 }, 32825, 1, "" },
        { 1529, 1, { 500, 450 }, 32826, 1, "" }, // 快捷方式(&S)
        { 1529, 1, { 500, 450 }, 33929, 1, "" }, // the archive belongs to step 4
        { 1529, 4, { 796, 569 }, 33929, 5, "4.1" }, // WinRAR ZIP 压缩文件
        { 1529, 4, { 500, 300 }, 32825, 4, "" },
        { 1535, 1, { 215, 399 }, 33183, 2, "1.2" }, // 详细信息(&D)
        { 1535, 1, { 214, 450 }, 33183, 1, "" },
        { 1535, 1, { 500, 569 }, 33183, 1, "" },
        { 1535, 1, { 500, 450 }, 33184, 1, "" }, // 名称(&N) belongs to step 2
        { 1535, 2, { 795, 568 }, 33184, 3, "2.2" },
        { 1535, 2, { 500, 450 }, 33183, 2, "" },
        { 1535, 2, { 214, 450 }, 33184, 2, "" },
    };
    PlayMenus(cases);
    // 粘贴(&P) is greyed: nothing was copied.
    OpenAt(1529);
    EXPECT_EQ(MenuItemState(500, 450, 32822), int(MF_GRAYED));
    EXPECT_EQ(MenuItemState(500, 450, 32825), 0);
    Close();
}

TEST_F(ControlPanelTwoTest, FolderOptionsOkReadsTheFifthBoxOnlyAndTheFolderWindowTakesThreeWays)
{
    auto boxes = [](std::vector<int> clicked) { // 0 the top one
        std::vector<POINT> points;
        for (int box : clicked)
            points.push_back({ 71, 213 + 16 * box });
        return points;
    };
    const ChoiceCase cases[] = {
        { 1620, 3, {}, "btn_ok", 1, "" }, // as it starts
        { 1620, 3, boxes({ 4 }), "btn_ok", 4, "3.1" },
        { 1620, 3, boxes({ 4, 1, 3, 5, 8 }), "btn_ok", 4, "3.1" }, // every other cleared
        { 1620, 3, boxes({ 4, 0, 2, 6, 7, 9 }), "btn_ok", 4, "3.1" }, // every box ticked
        { 1620, 3, boxes({ 6 }), "btn_ok", 1, "" },
        { 1620, 3, boxes({ 4, 4 }), "btn_ok", 1, "" }, // ticked and cleared again
    };
    PlayChoices(cases);
    Play({
        { 1620, 4, nullptr, 24, 197, 5, "4.1" },
        { 1620, 4, nullptr, 122, 216, 5, "4.1" },
        { 1620, 4, nullptr, 23, 200, 4, "" },
        { 1620, 4, nullptr, 24, 333, 5, "4.2" },
        { 1620, 4, nullptr, 100, 340, 4, "" },
        { 1620, 4, nullptr, 280, 460, 4, "" }, // the third item takes a double-click
        { 1620, 2, "btn_ok", 0, 0, 1, "" },
        { 1620, 2, "btn_qx", 0, 0, 1, "" },
        { 1620, 3, "btn_qx", 0, 0, 1, "" },
        { 1620, 3, nullptr, 372, 38, 1, "" },
        { 1620, 3, nullptr, 371, 38, 3, "" },
    });
    const cptwo::ClickCase doubles[] = {
        { 1620, 4, { 326, 488 }, true, 5, "4.3" },
        { 1620, 4, { 227, 441 }, true, 5, "4.3" },
    };
    PlayClicks(doubles);
}

} // namespace
