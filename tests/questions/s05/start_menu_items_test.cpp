// The questions that start from the simulated Start menu: the expected item, reached through the Start
// button and the panels on its way, closes the menu, records its method and shows step 2; any other item
// and a press elsewhere on the screenshot only close the menu.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

TEST_F(DesktopStepsTest, OnlyTheExpectedStartMenuItemMovesOnAndEveryItemClosesTheMenu)
{
    struct Case {
        int id;
        std::vector<int> way; // the items that open the panels on the way
        int item;
        int step;
        const char* done;
    };
    const Case cases[] = {
        { 1001, {}, 19, 2, "1.1" },
        { 1001, {}, 18, 1, "" },
        { 1004, {}, 18, 2, "1.1" },
        { 1034, { 8 }, 23, 2, "1.1" },
        { 1034, { 8 }, 20, 1, "" },
        { 1034, { 8 }, 22, 1, "" },
        { 1035, { 8 }, 21, 2, "1.1" },
        { 1036, { 6, 29 }, 56, 2, "1.1" },
        { 1036, { 6, 29 }, 54, 1, "" },
        { 1037, { 6, 29 }, 54, 2, "1.1" },
        { 1037, {}, 4, 2, "1.2" },
    };
    for (const Case& c : cases) {
        OpenQuestion(c.id, 3);
        ClickOn(StartMenu()->m_pStartButton);
        for (int item : c.way)
            ClickOn(StartMenu()->m_items[item]);
        ASSERT_TRUE(Shown(StartMenu()->m_items[c.item])) << c.id << " #" << c.item;
        ClickOn(StartMenu()->m_items[c.item]);
        EXPECT_EQ(Step(), c.step) << c.id << " #" << c.item;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " #" << c.item;
        EXPECT_FALSE(StartMenuOpen()) << c.id << " #" << c.item;
        Close();
    }
}

TEST_F(DesktopStepsTest, APressOnTheScreenshotClosesEveryPanelOfTheStartMenu)
{
    for (int id : { 1001, 1034, 1037 }) {
        OpenQuestion(id, 3);
        ClickOn(StartMenu()->m_pStartButton);
        ClickOn(StartMenu()->m_items[id == 1034 ? 8 : 6]);
        EXPECT_TRUE(StartMenuOpen()) << id;
        Click(600, 300);
        EXPECT_FALSE(StartMenuOpen()) << id;
        EXPECT_EQ(Step(), 1) << id;
        Close();
    }
}

} // namespace
