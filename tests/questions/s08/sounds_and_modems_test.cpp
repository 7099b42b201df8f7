// The Sounds and Audio Devices and Phone and Modem Options questions beyond playing to their end: the
// sound list at its own entry only, the scheme name as it must stand, the wizard's detection box read at
// Next and kept, the model list's click outside the selected row, and the ways back.

#include "tests/questions/s08/control_panel_fixture.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, TheSchemeNameMustBeYamhExactlyAndStaysAfterTheWayBack)
{
    struct Case {
        const char* typed; // nullptr: the name left as it starts
        int reached;
    };
    for (const Case& c :
        { Case { "yamh", 7 }, Case { " yamh", 5 }, Case { "yamh ", 5 }, Case { "YAMH", 5 }, Case { nullptr, 5 } }) {
        SCOPED_TRACE(c.typed ? c.typed : "(as it starts)");
        OpenAt(1297, 6);
        if (c.typed)
            Retype(ReadControl(), c.typed);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.reached == 7 ? "6.1" : "");
        Close();
    }
    OpenAt(1297, 6);
    Retype(ReadControl(), "yamh ");
    Press("btn_ok");
    ASSERT_EQ(Step(), 5);
    Press("btn_besides");
    ASSERT_EQ(Step(), 6);
    CString name;
    ReadControl()->GetWindowText(name);
    EXPECT_EQ(std::string(name), "yamh ");
}

TEST_F(ControlPanelTest, TheSoundListLeadsOnAtTheStartupSoundOnly)
{
    for (auto [chosen, reached] :
        { std::pair { std::vector<int> { 17 }, 4 }, { { 7 }, 4 }, { { 17, 18 }, 5 }, { { 18 }, 5 } }) {
        SCOPED_TRACE(chosen.back());
        OpenAt(1297, 4);
        for (int index : chosen)
            Choose(ReadControl(), index);
        EXPECT_EQ(Step(), reached);
        EXPECT_EQ(MethodsDone(), reached == 5 ? "4.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, TheModemWizardReadsItsDetectionBoxAtNextAndKeepsIt)
{
    OpenAt(1298, 4);
    Press("btn_next"); // the box clear
    ASSERT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "");
    Press("btn_add");
    ASSERT_EQ(Step(), 4);
    CWnd* box = ReadControl();
    ClickOn(box);
    Press("btn_qx");
    ASSERT_EQ(Step(), 3);
    Press("btn_add");
    ASSERT_EQ(Step(), 4);
    EXPECT_TRUE(static_cast<CButton*>(box)->GetCheck());
    Press("btn_next");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "3.1 4.1");
}

TEST_F(ControlPanelTest, SoundsAndModemsWaysBackGoWhereTheirTablesSay)
{
    Play({
        { 1297, 2, "btn_ok", 0, 0, 1, "" },
        { 1297, 3, nullptr, 383, 54, 1, "" },
        { 1297, 5, "btn_app", 0, 0, 1, "" },
        { 1297, 6, "btn_qx", 0, 0, 5, "" },
        { 1297, 6, nullptr, 370, 98, 5, "" },
        { 1297, 7, "btn_app", 0, 0, 8, "7.1" },
        { 1297, 7, "btn_qx", 0, 0, 1, "" },
        { 1298, 2, nullptr, 420, 54, 1, "" },
        { 1298, 3, "btn_qx", 0, 0, 1, "" },
        { 1298, 4, "btn_up", 0, 0, 4, "" }, // Back does nothing on the first page
        { 1298, 5, "btn_up", 0, 0, 4, "" },
        { 1298, 6, "btn_next", 0, 0, 6, "" }, // Next does nothing until the model is clicked
        { 1298, 7, nullptr, 242, 340, 7, "" }, // the selected row itself
        { 1298, 7, nullptr, 426, 353, 7, "" },
        { 1298, 7, nullptr, 427, 340, 6, "" }, // the list beside the row
        { 1298, 7, nullptr, 300, 302, 6, "" },
        { 1298, 7, "btn_up", 0, 0, 5, "" },
        { 1298, 8, "btn_up", 0, 0, 7, "" },
        { 1298, 9, "btn_up", 0, 0, 7, "" },
        { 1298, 9, "btn_qx", 0, 0, 3, "" },
    });
}

} // namespace
