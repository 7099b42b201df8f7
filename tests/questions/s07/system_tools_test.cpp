// The System Tools questions beyond playing to their end: what their Next, OK, Start and Create buttons
// read, the ways back, and the Start menu's other System Tools items.

#include "tests/questions/s07/disk_dialogs_fixture.h"

#include "questions/kit/start_menu_rows.h"
#include "questions/s07/system_tools_step.h"

namespace {

using namespace diskdialogs;

TEST_F(DiskDialogsTest, TheRestorePointsDescriptionIsRawInAnyCaseAndNothingAroundIt)
{
    struct Case {
        const char* typed;
        int reached;
    };
    const Case cases[] = { { "raw", 4 }, { "RAW", 4 }, { "rAw", 4 }, { " raw", 3 }, { "raw.", 3 }, { "", 3 } };
    for (const Case& c : cases) {
        OpenAt(1250, 3);
        Retype(ReadControl(), c.typed);
        Press("btn_creat");
        EXPECT_EQ(Step(), c.reached) << "'" << c.typed << "'";
        Close();
    }
}

TEST_F(DiskDialogsTest, WizardButtonsReadTheirPageAndSendBackWhereTheTableSays)
{
    Play({
        { 1250, 2, "btn_next", 0, 0, 2, "" }, // the preset option
        { 1250, 3, "btn_up", 0, 0, 2, "" },
        { 1250, 3, "btn_qx", 0, 0, 1, "" },
        { 1248, 2, "btn_ok", 0, 0, 2, "" }, // the preset 工作 (D:)
        { 1248, 2, "btn_exit", 0, 0, 1, "" },
        { 1248, 4, "btn_ok", 0, 0, 4, "" }, // no box ticked
        { 1248, 5, "btn_no", 0, 0, 4, "" },
        { 1249, 3, "btn_qx", 0, 0, 2, "" },
        { 1249, 4, nullptr, 400, 70, 2, "" },
        { 1249, 5, "btn_start", 0, 0, 4, "" }, // no box ticked
        { 1249, 5, "btn_qx1", 0, 0, 4, "" },
        { 1251, 5, "btn_next", 0, 0, 5, "" }, // its page is passed by the item only
        { 1251, 6, "btn_up", 0, 0, 4, "" },
        { 1251, 7, "btn_next", 0, 0, 7, "" }, // the preset destination and name
        { 1251, 9, "btn_up", 0, 0, 7, "" },
        { 1251, 9, nullptr, 640, 100, 1, "" },
        { 1252, 3, "btn_next", 0, 0, 4, "3.1" }, // the preset option kept
        { 1252, 4, "btn_next", 0, 0, 4, "" },
        { 1252, 6, "btn_up", 0, 0, 5, "" },
        { 1252, 5, "btn_qx", 0, 0, 2, "" },
    });
}

TEST_F(DiskDialogsTest, ChangedOptionsAndBoxesDecideWhereTheButtonLeads)
{
    OpenAt(1252, 3);
    ClickOn(ReadControl(1)); // the second option
    Press("btn_next");
    EXPECT_EQ(Step(), 2);
    Close();

    OpenAt(1248, 4);
    ClickOn(ReadControl(0));
    Press("btn_ok");
    EXPECT_EQ(Step(), 4); // box 1 only
    ClickOn(ReadControl(1));
    Press("btn_ok");
    EXPECT_EQ(Step(), 5);
    Close();

    OpenAt(1249, 5);
    CWnd* first = ReadControl(0);
    ClickOn(first);
    Press("btn_start");
    ASSERT_EQ(Step(), 4); // one box ticked
    question->GotoStep(5);
    EXPECT_TRUE(IsChecked(static_cast<CButtonEx*>(first)));
    ClickOn(ReadControl(1));
    Press("btn_start");
    EXPECT_EQ(Step(), 6);
    Close();

    OpenAt(1251, 7);
    Choose(ReadControl(0), 0);
    Retype(ReadControl(1), "我的备份");
    Press("btn_next");
    EXPECT_EQ(Step(), 7); // 3.5 软盘 (A:)
    Choose(ReadControl(0), 1);
    Press("btn_next");
    EXPECT_EQ(Step(), 9);
    EXPECT_EQ(MethodsDone(), "7.1");
}

TEST_F(DiskDialogsTest, AnotherSystemToolsItemOnlyClosesTheStartMenu)
{
    OpenAt(1250);
    CTbXPSMenu* menu = StartMenu();
    ASSERT_NE(menu, nullptr);
    ClickOn(menu->m_pStartButton);
    ClickOn(menu->m_items[kAllPrograms]);
    ClickOn(menu->m_items[kAccessories]);
    ClickOn(menu->m_items[kSystemTools]);
    ASSERT_TRUE(Shown(menu->m_items[kDiskCleanupItem]));
    ClickOn(menu->m_items[kDiskCleanupItem]);
    EXPECT_FALSE(StartMenuOpen());
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MethodsDone(), "");
}

} // namespace
