// The User Accounts questions beyond playing to their end: the typed names and passwords as they must
// stand, the account type read at Create Account and kept after a way back, the ways back (Cancel, Back,
// the Open dialog's close box and Open before a file), and the questions no action moves.

#include "tests/questions/s08/control_panel_fixture.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, AccountNamesAndPasswordsMustStandExactlyWhenTheirButtonIsPressed)
{
    struct Case {
        int id;
        std::vector<const char*> typed; // into the edits the step reads, in turn
        const char* confirm;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1301, { "Soventa" }, "btn_next", 4, "3.1" },
        { 1301, { "soventa" }, "btn_next", 2, "" },
        { 1301, { "Soventa " }, "btn_next", 2, "" },
        { 1301, { "" }, "btn_next", 2, "" },
        { 1301, { "Soventa" }, "btn_qx", 2, "" },
        { 1303, { "考试" }, "btn_next", 4, "3.1" },
        { 1303, { "考试 " }, "btn_next", 3, "" }, // a wrong name does nothing here
        { 1305, { "73159264", "73159264", "" }, "btn_cpassword", 5, "4.1" },
        { 1305, { "73159264", "73159264", "生日" }, "btn_cpassword", 3, "" }, // a hint given
        { 1305, { "73159264", "7315926", "" }, "btn_cpassword", 3, "" },
        { 1305, { "73159264 ", "73159264 ", "" }, "btn_cpassword", 3, "" },
        { 1305, { "73159264", "73159264", "" }, "btn_qx", 3, "" },
        { 1306, { "73159264" }, "btn_dpassword", 5, "4.1" },
        { 1306, { "31415926" }, "btn_dpassword", 3, "" },
        { 1306, { "" }, "btn_dpassword", 3, "" },
        { 1306, { "73159264" }, "btn_qx2", 3, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed.front() + " " + c.confirm);
        OpenAt(c.id, c.id >= 1305 ? 4 : 3);
        for (size_t i = 0; i < c.typed.size(); ++i)
            Retype(ReadControl(i), c.typed[i]);
        Press(c.confirm);
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, TheWrongNameStaysInItsFieldAfterTheWayBack)
{
    OpenAt(1301, 3);
    Retype(ReadControl(), "soventa");
    Press("btn_next");
    ASSERT_EQ(Step(), 2);
    Click(280, 262); // 创建一个新帐户 again
    ASSERT_EQ(Step(), 3);
    CString name;
    ReadControl()->GetWindowText(name);
    EXPECT_EQ(std::string(name), "soventa");
}

TEST_F(ControlPanelTest, CreateAccountReadsTheAccountTypeEachQuestionWants)
{
    struct Case {
        int id;
        bool limitedChosen; // 受限 clicked before Create Account
        int reached;
        const char* done;
    };
    for (const Case& c : { Case { 1301, false, 5, "4.1" }, Case { 1301, true, 2, "" }, Case { 1303, true, 5, "4.1" },
             Case { 1303, false, 4, "" } }) {
        SCOPED_TRACE(std::to_string(c.id) + (c.limitedChosen ? " 受限" : " 计算机管理员"));
        OpenAt(c.id, 4);
        if (c.limitedChosen)
            Click(395, 147); // 受限
        Press("btn_create");
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
    // The type chosen before the way back is still chosen on the way forward.
    OpenAt(1301, 4);
    CWnd* administrator = ReadControl();
    Click(395, 147); // 受限
    Press("btn_create");
    ASSERT_EQ(Step(), 2);
    question->GotoStep(4);
    EXPECT_FALSE(static_cast<CButton*>(administrator)->GetCheck());
}

TEST_F(ControlPanelTest, UserAccountsWaysBackGoWhereTheirTablesSay)
{
    Play({
        { 1299, 4, "btn_qx", 0, 0, 3, "" },
        { 1301, 4, "btn_up", 0, 0, 3, "" },
        { 1301, 4, "btn_qx", 0, 0, 2, "" },
        { 1301, 7, "btn_qx", 0, 0, 6, "" },
        { 1301, 8, "btn_open", 0, 0, 7, "" }, // Open before a file is clicked
        { 1301, 8, "btn_qx1", 0, 0, 7, "" },
        { 1301, 8, nullptr, 595, 66, 7, "" }, // the Open dialog's close box
        { 1301, 8, nullptr, 285, 115, 9, "8.1" },
        { 1301, 9, nullptr, 379, 210, 10, "9.1" }, // a second click on the file counts like Open
        { 1301, 9, nullptr, 574, 46, 7, "" },
        { 1302, 4, "btn_qx", 0, 0, 3, "" },
        { 1302, 5, "btn_qx", 0, 0, 3, "" },
        { 1304, 3, "btn_qx", 0, 0, 2, "" },
    });
    OpenAt(1300, 4); // Delete alone: no Cancel
    const RECT none = HotSpotRect("btn_qx");
    EXPECT_EQ(none.right - none.left, 0);
    Click(700, 268);
    EXPECT_EQ(Step(), 4);
}

TEST_F(ControlPanelTest, TheUserAccountsQuestionsOfScreensAloneMoveOnNoAction)
{
    for (int id : { 1307, 1308, 1309 }) {
        SCOPED_TRACE(id);
        OpenAt(id);
        Click(300, 200);
        DoubleClick(300, 500);
        RightClick(400, 300);
        Key(VK_RETURN);
        EXPECT_EQ(Step(), 1);
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

} // namespace
