// The printer questions beyond playing to their end: the printer's menu with its bold default and only
// the table's command leading on, the typed printer and share names as they must stand, the wizard's and
// the properties boxes' check boxes, option buttons and lists read at Next and OK, and the many ways back
// (Cancel, Back, close boxes, an entry chosen before).

#include "tests/questions/s08/control_panel_fixture.h"

#include <cstdlib>

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, ThePrinterMenuOpensOnThePrinterOnlyAndOnlyTheTablesCommandLeadsOn)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT command; // 0: the menu dismissed
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1287, 2, { 313, 151 }, 33053, 3, "2.1" }, // 设为默认打印机(&F), at the box's corner
        { 1287, 2, { 366, 244 }, 33051, 2, "" }, // 暂停打印(&G) is not this question's way
        { 1287, 2, { 340, 200 }, 0, 2, "" },
        { 1288, 4, { 431, 194 }, 32930, 5, "4.1" }, // 删除(&D)
        { 1289, 1, { 399, 149 }, 33051, 2, "1.1" },
        { 1289, 1, { 410, 170 }, 32794, 1, "" }, // 打开(&O), the bold default
        { 1290, 1, { 410, 170 }, 32788, 2, "1.1" }, // 属性(&R)
        { 1291, 1, { 340, 200 }, 32788, 2, "1.2" },
        { 1292, 2, { 250, 150 }, 32924, 3, "2.1" }, // 共享(&H)...
        { 1426, 2, { 400, 140 }, 32788, 3, "2.1" },
        { 1430, 2, { 400, 140 }, 32930, 2, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " command " + std::to_string(c.command));
        OpenAt(c.id, c.step);
        c.command ? ChooseCommand(c.command) : DismissMenu();
        RightClick(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, ThePrinterMenuShowsOpenInBoldAndNoMenuOpensBesideThePrinter)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool opens;
    };
    const Case cases[] = {
        { 1289, 1, { 399, 149 }, true },
        { 1289, 1, { 398, 170 }, false },
        { 1289, 1, { 410, 195 }, false },
        { 1287, 2, { 367, 200 }, false },
        { 1292, 2, { 226, 150 }, false },
        { 1292, 1, { 250, 150 }, false },
        { 1430, 2, { 381, 140 }, false },
        { 1430, 2, { 414, 169 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        OpenAt(c.id, c.step);
        std::string marks;
        EXPECT_EQ(LookAtMenuOf([&] { RightClick(c.at.x, c.at.y); },
                      [&] {
                          marks = MarksOf({ 32794, 32788 });
                      }),
            c.opens);
        if (c.opens) {
            EXPECT_EQ(marks, "32794:d 32788:-");
        }
        EXPECT_EQ(Step(), c.step);
        Close();
    }
}

TEST_F(ControlPanelTest, TheStartMenuClosedByAPressStillOpensPrintersAndFaxes)
{
    OpenAt(1287);
    CTbXPSMenu* menu = g_pfnGetTbXPSMenu();
    ASSERT_TRUE(menu);
    ClickOn(menu->m_pStartButton);
    Click(600, 300);
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(Shown(menu->m_items[14]));
    ClickOn(menu->m_pStartButton);
    ClickOn(menu->m_items[14]);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
}

TEST_F(ControlPanelTest, TheNamesMustStandExactlyWhenNextOKOrApplyIsPressed)
{
    struct Case {
        int id;
        int step;
        const char* typed; // nullptr: the name left as it starts
        const char* confirm;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1286, 8, "测试", "btn_next", 9, "8.1" },
        { 1286, 8, "测试 ", "btn_next", 2, "" },
        { 1286, 8, " 测试", "btn_next", 2, "" },
        { 1286, 8, nullptr, "btn_next", 2, "" }, // AGFA-AccuSet v52.3
        { 1292, 4, "法务部", "btn_ok", 5, "4.1" },
        { 1292, 4, "法务部", "btn_app", 5, "4.1" },
        { 1292, 4, "法务部 ", "btn_ok", 2, "" },
        { 1292, 4, "法务", "btn_app", 2, "" },
        { 1292, 4, nullptr, "btn_ok", 2, "" }, // 打印机2
        { 1292, 4, "法务部", "btn_qx", 2, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + (c.typed ? c.typed : "(as it starts)") + " " + c.confirm);
        OpenAt(c.id, c.step);
        if (c.typed)
            Retype(ReadControl(), c.typed);
        Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, TheWizardsCheckBoxesAndOptionButtonsAreReadWhenNextOrOKIsPressed)
{
    struct Case {
        int id;
        int step;
        std::vector<int> clicked; // the controls the rows read, 0 first, clicked in turn
        const char* confirm;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1294, 3, { 0 }, "btn_next", 4, "3.1" },
        { 1294, 3, {}, "btn_next", 2, "" },
        { 1294, 3, { 0, 3 }, "btn_next", 2, "" }, // the fourth box, ticked at the start, cleared
        { 1294, 3, { 0, 1 }, "btn_next", 2, "" },
        { 1296, 3, { 2 }, "btn_next", 4, "3.1" },
        { 1296, 3, {}, "btn_next", 2, "" },
        { 1296, 3, { 2, 3 }, "btn_next", 2, "" },
        { 1286, 9, { 0 }, "btn_next", 10, "9.1" }, // the second option button, 否
        { 1286, 9, {}, "btn_next", 2, "" },
        { 1426, 5, { 0 }, "btn_ok", 6, "5.1" },
        { 1426, 5, {}, "btn_ok", 5, "" }, // OK with the box clear does nothing
        { 1426, 5, { 0, 0 }, "btn_ok", 5, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.id) + " step " + std::to_string(c.step) + " clicks " + std::to_string(c.clicked.size()));
        OpenAt(c.id, c.step);
        std::vector<CWnd*> controls;
        for (size_t i = 0; ReadControl(i); ++i)
            controls.push_back(ReadControl(i));
        for (int i : c.clicked)
            ClickOn(controls.at(size_t(i)));
        Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, TheAlwaysAvailableOptionLeadsOnWhenItIsClickedNotItsNeighbour)
{
    OpenAt(1426, 4);
    CWnd* first = ReadControl(0);
    CWnd* second = ReadControl(1);
    ClickOn(second); // already chosen: nothing changes
    EXPECT_EQ(Step(), 4);
    ClickOn(first);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
}

TEST_F(ControlPanelTest, APrinterListLeadsOnAtItsAcceptedItemAndKeepsAWrongOne)
{
    struct Case {
        int id;
        int step;
        std::vector<int> chosen;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1290, 3, { 1 }, 4, "3.1" },
        { 1431, 4, { 6 }, 5, "4.1" },
        { 1431, 4, { 0 }, 4, "" }, // A3
        { 1431, 4, { 0, 6 }, 5, "4.1" },
        { 1431, 6, { 0 }, 7, "6.1" },
        { 1431, 6, { 4 }, 6, "" },
        { 1431, 8, { 1 }, 9, "8.1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step));
        OpenAt(c.id, c.step);
        CWnd* list = ReadControl();
        for (int index : c.chosen)
            Choose(list, index);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        if (c.reached == c.step) {
            EXPECT_EQ(static_cast<CComboBox*>(list)->GetCurSel(), c.chosen.back());
        }
        Close();
    }
}

TEST_F(ControlPanelTest, CancelBackCloseAndAnEntryChosenBeforeGoWhereTheirTablesSay)
{
    Play({
        { 1286, 3, "btn_qx", 0, 0, 2, "" },
        { 1286, 4, "btn_next", 0, 0, 4, "" }, // Next does nothing until the option is chosen
        { 1286, 4, "btn_up", 0, 0, 3, "" },
        { 1286, 5, "btn_up", 0, 0, 3, "" },
        { 1286, 5, nullptr, 200, 225, 4, "" }, // the other option
        { 1286, 7, "btn_up", 0, 0, 6, "" },
        { 1286, 10, "btn_up", 0, 0, 9, "" },
        { 1286, 10, "btn_qx", 0, 0, 2, "" },
        { 1288, 5, nullptr, 425, 350, 6, "5.1" }, // Yes at its right edge
        { 1288, 5, nullptr, 428, 350, 5, "" }, // the gap between Yes and No
        { 1288, 5, nullptr, 432, 367, 4, "" }, // No
        { 1292, 3, "btn_ok", 0, 0, 2, "" },
        { 1292, 3, "btn_qx", 0, 0, 2, "" },
        { 1292, 3, nullptr, 471, 54, 2, "" }, // the close box
        { 1292, 4, nullptr, 100, 180, 3, "" }, // sharing turned off again
        { 1292, 4, nullptr, 451, 34, 2, "" },
        { 1294, 3, "btn_up", 0, 0, 3, "" }, // Back does nothing
        { 1294, 3, "btn_qx", 0, 0, 2, "" },
        { 1296, 3, nullptr, 586, 141, 2, "" },
        { 1290, 2, "btn_ok", 0, 0, 1, "" },
        { 1290, 3, "btn_qx", 0, 0, 2, "" },
        { 1290, 4, "btn_app", 0, 0, 5, "4.1" },
        { 1290, 4, "btn_qx", 0, 0, 2, "" },
        { 1290, 5, "btn_qx", 0, 0, 1, "" },
        { 1291, 3, "btn_app", 0, 0, 1, "" },
        { 1291, 4, "btn_app", 0, 0, 5, "4.1" },
        { 1291, 4, nullptr, 100, 275, 3, "" },
        { 1291, 4, nullptr, 472, 54, 1, "" },
        { 1430, 5, nullptr, 520, 305, 2, "" }, // the strip below the close box
        { 1430, 5, nullptr, 520, 306, 5, "" },
        { 1430, 5, nullptr, 200, 295, 4, "" }, // the port chosen before
        { 1430, 7, nullptr, 494, 185, 6, "" },
        { 1430, 8, nullptr, 200, 280, 7, "" },
        { 1430, 9, nullptr, 300, 180, 8, "" },
        { 1430, 9, nullptr, 417, 88, 6, "" },
        { 1430, 10, "btn_app", 0, 0, 11, "10.1" },
        { 1431, 6, nullptr, 250, 250, 4, "" }, // the paper size
        { 1431, 7, nullptr, 250, 250, 6, "" },
        { 1431, 8, nullptr, 250, 250, 4, "" },
        { 1431, 9, nullptr, 300, 300, 6, "" }, // the resolution
        { 1431, 9, nullptr, 460, 122, 3, "" }, // the advanced options' close box
        { 1431, 10, nullptr, 535, 131, 3, "" },
    });
}

TEST_F(ControlPanelTest, ThePrinterWindowClosesFromItsTaskButtonsMenuWithRestoreGreyed)
{
    OpenAt(1431, 11);
    std::string marks;
    EXPECT_TRUE(LookAtMenuOf([&] { RightClick(380, 580); }, [&] { marks = MarksOf({ 32833, 32792 }); }));
    EXPECT_EQ(marks, "32833:g 32792:-");
    EXPECT_EQ(Step(), 11);
    ChooseCommand(32792);
    RightClick(380, 580);
    DropMenuAnswers();
    EXPECT_EQ(Step(), 12);
    EXPECT_EQ(MethodsDone(), "11.2");
}

TEST_F(ControlPanelTest, ThePrinterMenuOpensUnderItsTitleOnlyFromTheTitlesOwnBox)
{
    struct Case {
        POINT at;
        bool opens;
    };
    for (const Case& c : { Case { { 56, 131 }, true }, Case { { 112, 148 }, true }, Case { { 54, 140 }, false } }) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        OpenAt(1431, 2);
        RECT top {};
        EXPECT_EQ(LookAtMenuOf([&] { Click(c.at.x, c.at.y); }, [&] { top = FirstEntry(); }), c.opens);
        if (c.opens) { // one pixel below the title's fixed point, a border's width off, wherever it was clicked
            EXPECT_LE(std::abs(top.top - OnScreen(56, 151).y), 4);
            EXPECT_LE(std::abs(top.left - OnScreen(56, 151).x), 4);
        }
        EXPECT_EQ(Step(), 2);
        Close();
    }
}

} // namespace
