// The firewall exception and logging questions and the Task Manager, System Restore, log-on options and
// Add Hardware questions beyond playing to their end: typed lists and paths compared as they must be,
// options that lead on at once, presses beside a chosen row, greyed menu entries, dependent check boxes
// and the wizard's scroll bars and Back buttons.

#include "tests/questions/s10/system_tools_fixture.h"

namespace {

using namespace systemtools;

TEST_F(SystemToolsTest, TheScopesAddressListIsTakenOnlyAsWrittenByteForByte)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    for (const Case& c : { Case { "192.168.2.100,192.168.2.103", true }, Case { "192.168.2.100, 192.168.2.103", false },
             Case { "192.168.2.100，192.168.2.103", false }, Case { "192.168.2.100,192.168.2.103 ", false },
             Case { "192.168.2.103,192.168.2.100", false } }) {
        OpenAt(1355, 6);
        Retype({ 260, 322 }, c.typed);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.taken ? 7 : 6) << "'" << c.typed << "'";
        Close();
    }
}

TEST_F(SystemToolsTest, TheCustomScopeLeadsOnAsSoonAsItIsChosen)
{
    OpenAt(1355, 5);
    Click(94, 262);
    EXPECT_EQ(Step(), 5);
    Click(94, 292);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
}

TEST_F(SystemToolsTest, APressBesideTheChosenProgramDropsTheChoice)
{
    struct Case {
        int step;
        POINT at;
        int stepAfter;
    };
    const Case cases[] = {
        { 6, { 200, 315 }, 6 },
        { 6, { 200, 307 }, 6 },
        { 6, { 200, 325 }, 6 },
        { 6, { 200, 306 }, 5 },
        { 6, { 200, 326 }, 5 },
        { 6, { 431, 250 }, 6 },
        { 2, { 429, 220 }, 2 },
        { 2, { 430, 220 }, 3 },
        { 2, { 578, 220 }, 3 },
        { 2, { 579, 220 }, 2 },
    };
    for (const Case& c : cases) {
        OpenAt(1356, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

TEST_F(SystemToolsTest, TheLogFilesPathIsTakenInAnyCaseOnlyWithTheLoggingTicked)
{
    struct Case {
        bool tick;
        const char* typed; // nullptr: the preset path left
        int stepAfter;
    };
    const Case cases[] = {
        { true, "c:\\firewall.log", 4 },
        { true, "C:\\FireWall.LOG", 4 },
        { true, " c:\\firewall.log", 2 },
        { true, "c:\\firewall.log ", 2 },
        { true, nullptr, 2 },
        { false, "c:\\firewall.log", 2 },
    };
    for (const Case& c : cases) {
        OpenAt(1357, 3);
        if (c.tick)
            Click(99, 184);
        if (c.typed)
            Retype({ 200, 290 }, c.typed);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter) << c.tick << " '" << (c.typed ? c.typed : "preset") << "'";
        Close();
    }
}

// The firewall dialog's Cancel stands one pixel further left in the logging question than in the program
// question: its left edge is taken in one and not in the other.
TEST_F(SystemToolsTest, TheFirewallsCancelStartsWhereEachQuestionDrawsIt)
{
    struct Case {
        int id;
        int x;
        int stepAfter;
    };
    for (const Case& c :
        { Case { 1358, 416, 2 }, Case { 1358, 415, 3 }, Case { 1356, 417, 2 }, Case { 1356, 416, 3 } }) {
        OpenAt(c.id, 3);
        Click(c.x, 545);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " at x " << c.x;
        Close();
    }
}

// OK reads the spin button's position, which it takes back from the field: any text that is the number
// 2048 within the range counts, however it was written or reached.
TEST_F(SystemToolsTest, TheLogsSizeLimitIsTakenWithBothOptionsTicked)
{
    struct Case {
        bool both;
        const char* typed; // nullptr: the preset 4096 left
        bool stepDown; // then one click on the lower arrow
        int stepAfter;
    };
    const Case cases[] = {
        { true, "2048", false, 6 },
        { false, "2048", false, 4 },
        { true, nullptr, false, 4 },
        { true, "2049", false, 4 },
        { true, "2049", true, 6 },
        { true, "02048", false, 6 },
        { true, nullptr, true, 4 },
        { true, "2O48", false, 4 },
        { true, "99999", false, 4 },
    };
    for (const Case& c : cases) {
        OpenAt(1358, 5);
        Click(99, 184);
        if (c.both)
            Click(99, 206);
        if (c.typed)
            Retype({ 228, 328 }, c.typed);
        if (c.stepDown)
            Click(265, 334);
        Press("btn_ok");
        EXPECT_EQ(Step(), c.stepAfter) << c.both << " '" << (c.typed ? c.typed : "preset") << "'"
                                       << (c.stepDown ? " and one step down" : "");
        Close();
    }
}

TEST_F(SystemToolsTest, TheTaskbarsMenuOpensOnlyOnItsBandWithTheArrangingEntriesGreyed)
{
    OpenAt(1398);
    EXPECT_EQ(MenuItemState(500, 580, 32782), int(MF_GRAYED));
    EXPECT_EQ(MenuItemState(500, 580, 32785), 0);
    EXPECT_EQ(MenuItemState(500, 569, 32786), -1);
    EXPECT_EQ(MenuItemState(462, 580, 32786), -1);
    for (UINT command : { 32785u, 32788u }) { // 显示桌面, 属性
        ChooseCommand(command);
        RightClick(500, 580);
        EXPECT_EQ(Step(), 1) << command;
    }
    ChooseCommand(32786);
    RightClick(654, 597);
    EXPECT_EQ(Step(), 2);
}

TEST_F(SystemToolsTest, SystemRestoresOptionIsClearedAgainByASecondClickWithinItsNarrowerBox)
{
    struct Case {
        int step;
        int x;
        int stepAfter;
    };
    for (const Case& c : { Case { 2, 154, 3 }, Case { 2, 155, 2 }, Case { 3, 152, 2 }, Case { 3, 153, 3 } }) {
        OpenAt(1415, c.step);
        Click(c.x, 150);
        EXPECT_EQ(Step(), c.stepAfter) << c.step << " at " << c.x;
        Close();
    }
    OpenAt(1415, 2);
    Press("btn_ok");
    EXPECT_EQ(Step(), 1) << "OK before the option is ticked";
}

TEST_F(SystemToolsTest, FastUserSwitchingNeedsTheWelcomeScreenAndClearingItGoesBack)
{
    OpenAt(1428, 3);
    Click(273, 147); // the Welcome screen ticked
    EXPECT_EQ(Step(), 4);
    Click(273, 147); // and cleared again
    EXPECT_EQ(Step(), 3);
    Click(273, 147); // step 3's own box, still ticked from before: cleared, nothing else
    EXPECT_EQ(Step(), 3);
    Click(273, 147);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
    Close();

    OpenAt(1428, 4);
    Click(300, 148); // the option's text
    EXPECT_EQ(Step(), 3);
    Close();

    OpenAt(1428, 4);
    Press("btn_yingyong");
    EXPECT_EQ(Step(), 2) << "Apply with the second box clear";
    Close();
    OpenAt(1428, 4);
    Click(272, 219);
    Press("btn_yingyong");
    EXPECT_EQ(Step(), 5);
}

TEST_F(SystemToolsTest, TheHardwareWizardsOptionsScrollBarsAndBackButtonsLeadWhereItSays)
{
    OpenAt(1429, 3);
    Click(85, 186);
    EXPECT_EQ(Step(), 3) << "the second option";
    Click(85, 167);
    EXPECT_EQ(Step(), 4);
    Close();

    OpenAt(1429, 8);
    Press("btn_next");
    EXPECT_EQ(Step(), 8) << "Next with the preset option";
    Click(86, 241);
    Press("btn_next");
    EXPECT_EQ(Step(), 9);
    Close();

    for (auto [step, lowerArrow, to] :
        { std::tuple { 5, POINT { 470, 326 }, 6 }, std::tuple { 9, POINT { 470, 320 }, 10 } }) {
        OpenAt(1429, step);
        Click(lowerArrow.x, lowerArrow.y);
        EXPECT_EQ(Step(), to) << "one arrow click on step " << step;
        EXPECT_EQ(MethodsDone(), std::to_string(step) + ".1");
        Close();
    }

    struct Case {
        int step;
        const char* stem;
        int stepAfter;
    };
    for (const Case& c : { Case { 8, "btn_up", 5 }, Case { 14, "btn_up", 12 }, Case { 12, "btn_up", 9 },
             Case { 10, "btn_next", 10 }, Case { 6, "btn_qx", 1 } }) {
        OpenAt(1429, c.step);
        Press(c.stem);
        EXPECT_EQ(Step(), c.stepAfter) << c.step << " " << c.stem;
        Close();
    }
}

} // namespace
