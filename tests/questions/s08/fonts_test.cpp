// The Fonts questions beyond playing to their end: the three ways to open the selected icon and the Enter
// key that counts on one step only, the scroll that reaches the Fonts folder, the menus that open under a
// menu title at a fixed point, the typed extension in any letter case, and the ways back out of the
// dialogs.

#include "tests/questions/s08/control_panel_fixture.h"

#include "shell/menu_folder_main.h"

namespace {

using namespace controlpanel;

TEST_F(ControlPanelTest, TheSelectedIconOpensThreeWaysAndEnterCountsOnItsStepOnly)
{
    struct Case {
        int id;
        int step;
        char how; // d a double-click, m its menu's 打开(O), x its menu's 资源管理器(X), e Enter
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1282, 2, 'd', 3, "2.1" },
        { 1282, 2, 'm', 3, "2.2" },
        { 1282, 2, 'e', 3, "2.3" },
        { 1282, 2, 'x', 2, "" },
        { 1282, 1, 'e', 1, "" }, // before the icon is selected
        { 1282, 3, 'e', 3, "" },
        { 1283, 2, 'd', 3, "2.1" },
        { 1283, 2, 'm', 3, "2.2" },
        { 1283, 2, 'e', 3, "2.3" },
        { 1283, 4, 'e', 4, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " step " + std::to_string(c.step) + " " + c.how);
        OpenAt(c.id, c.step);
        switch (c.how) {
        case 'd':
            DoubleClick(40, 110);
            break;
        case 'm':
        case 'x':
            ChooseCommand(c.how == 'm' ? 32794 : 32795);
            RightClick(40, 110);
            DropMenuAnswers();
            break;
        default:
            Key(VK_RETURN);
        }
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
}

TEST_F(ControlPanelTest, TheFolderListLeadsOnAtTheFirstScrollThatReachesThree)
{
    struct Case {
        UINT code; // SB_LINEDOWN or SB_PAGEDOWN, clicked on the bar
        int times;
        int reached;
    };
    for (const Case& c : { Case { SB_LINEDOWN, 2, 5 }, Case { SB_LINEDOWN, 3, 6 }, Case { SB_PAGEDOWN, 1, 6 } }) {
        SCOPED_TRACE(std::to_string(c.code) + " x" + std::to_string(c.times));
        OpenAt(1283, 5);
        CWnd* bar = ReadControl();
        RECT rc {};
        bar->GetWindowRect(&rc);
        CurrentFrame()->ScreenToClient(&rc);
        const int x = rc.left + 6;
        // The down arrow at the bar's foot; the trough below the thumb for a page.
        const int y = c.code == SB_LINEDOWN ? rc.bottom - 6 : rc.bottom - 30;
        for (int i = 0; i < c.times; ++i)
            Click(x, y);
        EXPECT_EQ(Step(), c.reached);
        // The notifications that end the scroll come after the step has changed: they mark nothing.
        EXPECT_EQ(MethodsDone(), c.reached == 6 ? "5.1" : "");
        Close();
    }
}

TEST_F(ControlPanelTest, AMenuTitleOpensItsMenuAtOneFixedPointWhereverTheTitleIsClicked)
{
    struct Case {
        int id;
        int step;
        const char* title;
        POINT at; // where the menu's first entry stands, in the step window
        std::vector<UINT> commands;
        const char* marks;
    };
    const Case cases[] = {
        { 1283, 7, "btn_view", { 224, 117 }, { 33234, 33232 }, "33234:g 33232:-" },
        { 1285, 1, "btn_file", { 110, 156 }, { 32794, 33432, 32792 }, "32794:g 33432:- 32792:-" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OpenAt(c.id, c.step);
        const RECT title = HotSpotRect(c.title);
        // Two opposite corners of the title.
        for (POINT click : { POINT { title.left + 1, title.top + 1 }, POINT { title.right - 2, title.bottom - 2 } }) {
            RECT first {};
            std::string marks;
            EXPECT_TRUE(LookAtMenuOf([&] { Click(click.x, click.y); },
                [&] {
                    first = FirstEntry();
                    marks = MarksOf(c.commands);
                }))
                << click.x << "," << click.y;
            const POINT corner = OnScreen(c.at.x, c.at.y);
            EXPECT_LE(std::abs(first.left - corner.x), 4) << click.x;
            EXPECT_LE(std::abs(first.top - corner.y), 4) << click.y;
            EXPECT_EQ(marks, c.marks);
        }
        Close();
    }
}

TEST_F(ControlPanelTest, FontMenusLeadOnWithTheirOwnCommandOnly)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool left; // the menu opens from a click on a title
        UINT command;
        int reached;
        const char* done;
    };
    const Case cases[] = {
        { 1282, 6, { 582, 288 }, false, 33037, 6, "" }, // 大图标(&G)
        { 1282, 6, { 582, 288 }, false, 33041, 7, "6.1" },
        { 1282, 6, { 534, 288 }, false, 33041, 6, "" }, // outside the contents: no menu
        { 1283, 7, { 240, 105 }, true, 33207, 7, "" }, // 按相似性列出字体(&S)
        { 1283, 7, { 240, 105 }, true, 33232, 8, "7.1" },
        { 1284, 2, { 660, 400 }, false, 32930, 3, "2.1" },
        { 1284, 2, { 660, 400 }, false, 33010, 2, "" },
        { 1284, 2, { 687, 400 }, false, 32930, 2, "" },
        { 1285, 1, { 120, 140 }, true, 33432, 2, "1.1" },
        { 1285, 1, { 120, 140 }, true, 32792, 1, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " command " + std::to_string(c.command));
        OpenAt(c.id, c.step);
        ChooseCommand(c.command);
        c.left ? Click(c.at.x, c.at.y) : RightClick(c.at.x, c.at.y);
        DropMenuAnswers();
        EXPECT_EQ(Step(), c.reached);
        EXPECT_EQ(MethodsDone(), c.done);
        Close();
    }
    // The marks of the fonts' menus: My Computer's has no default here.
    struct Marks {
        int id;
        int step;
        POINT at;
        std::vector<UINT> commands;
        const char* marks;
    };
    const Marks menus[] = {
        { 1282, 2, { 40, 110 }, { 32794, 32795 }, "32794:- 32795:-" },
        { 1282, 6, { 582, 288 }, { 32822, 33041 }, "32822:g 33041:-" },
        { 1284, 2, { 660, 400 }, { 33001, 32932, 33010, 32930 }, "33001:g 32932:g 33010:d 32930:-" },
    };
    for (const Marks& m : menus) {
        SCOPED_TRACE(m.id);
        OpenAt(m.id, m.step);
        std::string seen;
        EXPECT_TRUE(LookAtMenuOf([&] { RightClick(m.at.x, m.at.y); }, [&] { seen = MarksOf(m.commands); }));
        EXPECT_EQ(seen, m.marks);
        Close();
    }
}

TEST_F(ControlPanelTest, TheNewExtensionIsTakenInAnyLetterCaseAndKeptAfterASendBack)
{
    struct Case {
        const char* typed;
        int reached;
    };
    for (const Case& c : { Case { "FON", 5 }, Case { "fon", 5 }, Case { "Fon", 5 }, Case { ".fon", 3 },
             Case { "FON ", 3 }, Case { "", 3 } }) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        OpenAt(1386, 4);
        Retype(ReadControl(), c.typed);
        Press("btn_ok1");
        EXPECT_EQ(Step(), c.reached);
        Close();
    }
    OpenAt(1386, 4);
    CWnd* extension = ReadControl();
    Retype(extension, "FO");
    Press("btn_ok1");
    ASSERT_EQ(Step(), 3);
    Press("btn_new");
    ASSERT_EQ(Step(), 4);
    CString text;
    extension->GetWindowText(text);
    EXPECT_EQ(std::string(text), "FO");
    Type("N");
    Press("btn_ok1");
    EXPECT_EQ(Step(), 5);
}

TEST_F(ControlPanelTest, FontDialogsSendBackWithoutAWayDone)
{
    Play({
        // 1284: No goes back to the font, which must be right-clicked again.
        { 1284, 3, "btn_no", 0, 0, 2, "" },
        { 1284, 3, "btn_yes", 0, 0, 4, "3.1" },
        // 1285: OK before a font is picked, Close and the close box go back to the folder.
        { 1285, 2, "btn_ok", 0, 0, 1, "" },
        { 1285, 4, "btn_close", 0, 0, 1, "" },
        { 1285, 3, nullptr, 539, 183, 1, "" },
        { 1285, 4, nullptr, 280, 235, 5, "4.1" },
        { 1285, 5, "btn_ok", 0, 0, 6, "5.1" },
        // 1386: the chosen icon itself does nothing; elsewhere in the list sends back to choose again.
        { 1386, 8, nullptr, 160, 330, 8, "" },
        { 1386, 8, nullptr, 300, 300, 7, "" },
        { 1386, 8, nullptr, 178, 330, 7, "" },
        { 1386, 7, "btn_ok1", 0, 0, 6, "" },
        { 1386, 7, nullptr, 175, 352, 8, "7.1" },
        { 1386, 6, nullptr, 394, 86, 5, "" },
        { 1386, 5, "btn_close", 0, 0, 1, "" },
        { 1386, 2, nullptr, 372, 27, 1, "" },
        // The last step's Close and close box (one pixel wider here) both finish with the way done.
        { 1386, 10, "btn_close", 0, 0, 11, "10.1" },
        { 1386, 10, nullptr, 371, 27, 11, "10.1" },
        { 1386, 3, nullptr, 371, 27, 3, "" },
    });
}

TEST_F(ControlPanelTest, TheToolsMenuOfTheFolderWindowOpensFolderOptions)
{
    OpenAt(1386);
    auto* bar = g_pfnGetMenu_FolderMain();
    ASSERT_TRUE(bar);
    ClickOn(bar->m_pTitleTools);
    ASSERT_TRUE(Shown(bar->m_pPanelTools));
    Click(600, 400); // the screenshot closes the bar and does nothing else
    EXPECT_FALSE(Shown(bar->m_pPanelTools));
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_EQ(Step(), 1);
    ClickOn(bar->m_pTitleTools);
    ClickOn(bar->m_pItemTools04);
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_EQ(MethodsDone(), "1.1");
}

} // namespace
