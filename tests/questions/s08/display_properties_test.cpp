// The questions that open the Control Panel and change Display Properties, beyond playing to their end:
// where the desktop's and My Computer's menus open and what they offer, the commands that lead on, the
// drop-down lists that lead on at the accepted item only, the controls a confirm reads, and the ways back
// out of the dialogs.

#include "tests/questions/s08/control_panel_fixture.h"

#include "shell/tb_xp_smenu.h"

namespace {

using namespace controlpanel;

const std::vector<UINT> kDesktopMarks { 32822, 32774, 32788 };
const std::vector<UINT> kMyComputerMarks { 32794, 32795, 32894 };

TEST_F(ControlPanelTest, TheDesktopAndMyComputerMenusOpenOnlyInTheirBoxesWithTheirEntriesMarked)
{
    struct Case {
        int id;
        POINT at; // a right click on step 1
        const char* marks; // "" when no menu may open
    };
    const char* desktop = "32822:g 32774:g 32788:-";
    const char* myComputer = "32794:d 32795:- 32894:-";
    const Case cases[] = {
        { 1254, { 17, 87 }, myComputer },
        { 1254, { 64, 131 }, myComputer },
        { 1254, { 16, 100 }, "" },
        { 1254, { 40, 86 }, "" },
        { 1255, { 64, 132 }, "" },
        { 1255, { 65, 110 }, "" },
        { 1255, { 40, 110 }, myComputer },
        // 1256 leaves out the desktop's top row and takes one more column at the right.
        { 1256, { 400, 0 }, "" },
        { 1256, { 798, 300 }, desktop },
        { 1256, { 799, 300 }, "" },
        { 1256, { 400, 564 }, desktop },
        { 1257, { 400, 0 }, desktop },
        { 1257, { 798, 300 }, "" },
        { 1265, { 71, 300 }, "" },
        { 1265, { 72, 0 }, desktop },
        { 1265, { 797, 565 }, desktop },
        { 1268, { 400, 566 }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        OpenAt(c.id);
        std::string marks;
        const bool opened = LookAtMenuOf([&] { RightClick(c.at.x, c.at.y); },
            [&] { marks = MarksOf(c.id <= 1255 ? kMyComputerMarks : kDesktopMarks); });
        EXPECT_EQ(opened, *c.marks != 0);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(Step(), 1);
        Close();
    }
}

TEST_F(ControlPanelTest, OnlyTheCommandATableNamesLeadsOnFromTheDesktopAndMyComputer)
{
    struct Case {
        int id;
        UINT command; // 0: the menu dismissed
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1254, 32794, 1, "" }, // 打开(O), the bold default, is not this question's way
        { 1254, 32795, 2, "1.1" }, { 1255, 32795, 1, "" }, { 1255, 32794, 2, "1.1" }, { 1255, 0, 1, "" },
        { 1256, 32821, 1, "" }, // 刷新(&E)
        { 1256, 32788, 2, "1.1" }, { 1259, 32788, 2, "1.1" },
        { 1260, 32788, 2, "" }, // 1260 moves on without a way done
        { 1260, 0, 1, "" }, { 1268, 32819, 1, "" }, // 自动排列(&A) in the 排列图标 submenu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " command " + std::to_string(c.command));
        OpenAt(c.id);
        c.command ? ChooseCommand(c.command) : DismissMenu();
        RightClick(c.id <= 1255 ? 40 : 400, c.id <= 1255 ? 110 : 300);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, ADropDownListLeadsOnAtItsAcceptedItemOnly)
{
    struct Case {
        int id;
        int step;
        std::vector<int> chosen; // the items chosen in turn
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1256, 3, { 1 }, 4, "3.1" },
        { 1257, 3, { 1 }, 4, "3.1" },
        { 1262, 3, { 2 }, 3, "" }, // 银色
        { 1262, 3, { 2, 0 }, 4, "3.1" },
        { 1262, 5, { 10 }, 6, "5.1" },
        { 1267, 3, { 2 }, 3, "" }, // Windows XP
        { 1267, 3, { 2, 3 }, 4, "3.1" },
        { 1268, 3, { 9 }, 4, "3.1" },
        { 1268, 5, { 10 }, 5, "" }, // 三位物体
        { 1268, 5, { 10, 2 }, 6, "5.1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        CWnd* list = ReadControl();
        ASSERT_TRUE(list);
        for (int item : c.chosen)
            if (Step() == c.step)
                Choose(list, item);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, AConfirmReadsTheControlsAsTheLearnerLeftThem)
{
    // 1258: the position list has no way of its own; OK reads it.
    OpenAt(1258, 4);
    Choose(ReadControl(), 2);
    Choose(ReadControl(), 0);
    EXPECT_EQ(Step(), 4);
    Press("btn_ok");
    EXPECT_EQ(Step(), 4);
    Choose(ReadControl(), 2);
    Press("btn_ok");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();

    // 1265: OK with the box clear, or ticked and cleared again, does nothing.
    OpenAt(1265, 4);
    CWnd* box = ReadControl();
    Press("btn_ok");
    ClickOn(box);
    ClickOn(box);
    Press("btn_ok");
    EXPECT_EQ(Step(), 4);
    ClickOn(box);
    Press("btn_ok");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();
}

TEST_F(ControlPanelTest, TheResolutionSliderIsAcceptedAtItsSecondPositionOnly)
{
    for (auto [moves, reached] : { std::pair { 0, 3 }, { 2, 3 }, { 1, 4 } }) {
        SCOPED_TRACE(moves);
        OpenAt(1266, 3);
        CWnd* slider = ReadControl();
        ASSERT_TRUE(slider);
        RECT rc {};
        slider->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        Click(rc.left + 5, (rc.top + rc.bottom) / 2); // the thumb at 1 takes the keys
        for (int i = 0; i < moves; ++i)
            Key(VK_RIGHT);
        Press("btn_ok");
        EXPECT_EQ(Step(), reached);
        Close();
    }
}

TEST_F(ControlPanelTest, DisplayDialogsSendBackWithoutAWayDone)
{
    Play({
        // 1259: OK before the change, Cancel and the close boxes.
        { 1259, 2, "btn_ok", 0, 0, 1, "" },
        { 1259, 3, "btn_qx", 0, 0, 1, "" },
        { 1259, 3, nullptr, 479, 129, 1, "" },
        { 1259, 4, "btn_ok1", 0, 0, 3, "" },
        { 1259, 4, nullptr, 592, 142, 3, "" },
        // Only the box ticks the option; its label clears it again once ticked.
        { 1259, 4, nullptr, 250, 275, 4, "" },
        { 1259, 4, nullptr, 214, 274, 5, "4.1" },
        { 1259, 5, nullptr, 250, 275, 4, "" },
        { 1259, 6, "btn_app", 0, 0, 7, "6.1" },
        { 1259, 6, "btn_qx", 0, 0, 1, "" },
        // 1261: the option's box starts at x 94; Apply and OK both jump over step 6.
        { 1261, 4, nullptr, 93, 400, 4, "" },
        { 1261, 4, nullptr, 94, 400, 5, "4.1" },
        { 1261, 5, "btn_application", 0, 0, 7, "5.1" },
        { 1261, 5, "btn_ok", 0, 0, 7, "5.1" },
        { 1261, 5, nullptr, 200, 376, 4, "" },
        { 1261, 5, nullptr, 447, 89, 3, "" },
        { 1261, 7, "btn_qx", 0, 0, 1, "" },
        // 1262: a single click on the Display icon does nothing; the open palette takes one cell.
        { 1262, 1, nullptr, 398, 365, 1, "" },
        { 1262, 7, nullptr, 546, 441, 8, "7.1" },
        { 1262, 7, nullptr, 547, 441, 4, "" },
        { 1262, 7, nullptr, 589, 104, 4, "" },
        { 1262, 8, nullptr, 495, 380, 7, "" },
        { 1262, 9, "btn_app", 0, 0, 1, "" },
        { 1262, 4, "btn_app", 0, 0, 1, "" },
        // 1263: OK1 before an icon is picked goes back; its closing Apply acts as OK.
        { 1263, 5, "btn_ok1", 0, 0, 4, "" },
        { 1263, 5, nullptr, 473, 220, 4, "" },
        { 1263, 6, "btn_ok1", 0, 0, 7, "6.1" },
        { 1263, 3, nullptr, 491, 130, 1, "" },
        { 1263, 8, "btn_app", 0, 0, 9, "8.1" },
        // 1268: Apply on step 4 goes back, on step 7 it acts as OK.
        { 1268, 4, "btn_app", 0, 0, 1, "" },
        { 1268, 7, "btn_app", 0, 0, 8, "7.1" },
        { 1268, 5, nullptr, 590, 104, 4, "" },
    });
}

TEST_F(ControlPanelTest, TheStartMenuClosedByAPressStillOpensTheControlPanel)
{
    OpenAt(1253);
    CTbXPSMenu* menu = g_pfnGetTbXPSMenu();
    ASSERT_TRUE(menu);
    ClickOn(menu->m_pStartButton);
    Click(400, 300); // the desktop closes the menu and does nothing else
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(Shown(menu->m_items[12]));
    ClickOn(menu->m_pStartButton);
    ClickOn(menu->m_items[12]);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

TEST_F(ControlPanelTest, TheScreenSaverSettingsQuestionEndsWithoutAWayDone)
{
    OpenAt(1260);
    ChooseCommand(32788);
    RightClick(400, 300);
    Press("btn_pinmu");
    Press("btn_xiaoguo");
    Click(140, 305);
    Press("btn_ok");
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "");
}

} // namespace
