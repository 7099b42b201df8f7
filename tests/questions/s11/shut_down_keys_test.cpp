// The second series' shut-down dialogs and keyboard-only menus: each key moves on by one step at most and
// only with the modifier its step asks for; the Turn Off Computer dialog's other buttons only show their
// tooltips; the Task Manager's menus open only inside their boxes; the Start menu's Turn Off Computer and
// Log Off alone lead on from the desktop; the Log Off dialog's Switch User and the welcome screen's tile.

#include "tests/questions/s05/desktop_fixture.h"

namespace {

using namespace desktopsteps;

struct Press {
    unsigned mods; // kAlt or 0
    UINT key;
    int stepAfter;
};
struct KeyCase {
    int id;
    int steps;
    int first; // the step the keys start on
    std::vector<Press> presses;
    const char* methods;
};
const KeyCase kKeyQuestions[] = {
    // One Enter shows step 6 and records only step 5; the second Enter records step 6.
    { 1382, 7, 3,
        { { 0, VK_DOWN, 3 }, { 0, VK_RETURN, 3 }, { 0, VK_F8, 4 }, { 0, VK_F8, 4 }, { 0, VK_DOWN, 5 },
            { 0, VK_RETURN, 6 }, { 0, VK_RETURN, 7 } },
        "3.1 4.1 5.1 6.1" },
    { 1383, 7, 3,
        { { 0, VK_F8, 4 }, { 0, VK_RETURN, 4 }, { 0, VK_F8, 4 }, { 0, VK_DOWN, 5 }, { 0, VK_RETURN, 5 },
            { 0, VK_DOWN, 6 }, { 0, VK_DOWN, 6 }, { 0, VK_RETURN, 7 } },
        "3.1 4.1 5.1 6.1" },
    // H without Alt, Alt alone and Alt with another letter do nothing; Alt+H after the menu opened neither.
    { 1385, 5, 1,
        { { 0, 'H', 1 }, { 0, VK_MENU, 1 }, { kAlt, 'F', 1 }, { kAlt, 'H', 2 }, { kAlt, 'H', 2 }, { 0, VK_RETURN, 2 },
            { 0, VK_DOWN, 3 }, { 0, VK_DOWN, 4 }, { 0, VK_DOWN, 4 }, { 0, VK_RETURN, 5 } },
        "1.1 2.1 3.1 4.1" },
    // Left and Up do nothing anywhere; Right on the third step neither.
    { 1404, 5, 1,
        { { 0, VK_LEFT, 1 }, { 0, VK_UP, 1 }, { 0, VK_RIGHT, 2 }, { 0, VK_LEFT, 2 }, { 0, VK_RIGHT, 3 },
            { 0, VK_RIGHT, 3 }, { 0, VK_UP, 3 }, { 0, VK_DOWN, 4 }, { 0, VK_RIGHT, 4 }, { 0, VK_RETURN, 5 } },
        "1.1 2.1 3.1 4.1" },
};

TEST_F(DesktopStepsTest, EachKeyMovesOnOneStepAtMostAndOnlyWithTheModifierItsStepAsksFor)
{
    for (const KeyCase& c : kKeyQuestions) {
        OpenQuestion(c.id, c.steps, c.first);
        for (const Press& press : c.presses) {
            if (press.mods)
                KeyWithMods(press.mods, press.key);
            else
                Key(press.key);
            EXPECT_EQ(Step(), press.stepAfter) << c.id << " key " << press.key;
        }
        EXPECT_EQ(MethodsDone(), c.methods) << c.id;
        Close();
    }
}

TEST_F(DesktopStepsTest, TheRestartDialogsOtherButtonsAndEveryKeyDoNothingAndCancelGoesBackWithoutAMethod)
{
    for (int id : { 1382, 1383 }) {
        OpenQuestion(id, 7, 2);
        for (UINT key : { VK_F8, VK_DOWN, VK_RETURN })
            Key(key);
        ClickHotSpot(297, 214); // Stand By
        ClickHotSpot(386, 214); // Turn Off
        EXPECT_EQ(Step(), 2) << id;
        ClickHotSpot(488, 304); // Cancel
        EXPECT_EQ(Step(), 1) << id;
        Key(VK_F8);
        EXPECT_EQ(Step(), 1) << id;
        EXPECT_EQ(MethodsDone(), "") << id;
        Show(2);
        ClickHotSpot(470, 214); // Restart
        EXPECT_EQ(Step(), 3) << id;
        EXPECT_EQ(MethodsDone(), "2.1") << id;
        Close();
    }
}

TEST_F(DesktopStepsTest, TheTaskManagersMenusOpenOnlyInsideTheirBoxesAndOnlySwitchUserMovesOn)
{
    OpenQuestion(1384, 4);
    for (POINT outside : { POINT { 400, 569 }, POINT { 400, 599 }, POINT { 293, 580 }, POINT { 714, 580 } })
        EXPECT_EQ(MenuItemState(outside.x, outside.y, 32786), -1) << outside.x << "," << outside.y;
    for (UINT other : { 32787u /* 锁定任务栏(L) */, 32788u /* 属性(R) */ }) {
        ChooseCommand(other);
        RightClick(294, 570);
        EXPECT_EQ(Step(), 1) << other;
    }
    ChooseCommand(32786); // 任务管理器(K)
    RightClick(713, 598);
    ASSERT_EQ(Step(), 2);

    // The Shut Down title's menu drops down at one place wherever the title is pressed, and nowhere else on
    // its picture.
    for (POINT at : { POINT { 227, 41 }, POINT { 281, 58 } }) {
        EXPECT_EQ(MenuItemState(at.x, at.y, 33809, true), 0) << at.x << "," << at.y;
        ChooseCommand(33807); // 注销  (&L)
        Click(at.x, at.y);
        EXPECT_EQ(Step(), 2);
    }
    EXPECT_EQ(MenuItemState(282, 50, 33809, true), -1);
    EXPECT_EQ(MenuItemState(250, 59, 33809, true), -1);
    DismissMenu();
    Click(253, 50);
    EXPECT_EQ(Step(), 2);
    ChooseCommand(33809); // 切换用户 (&S)   WinKey+L
    Click(281, 58);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "1.1 2.1");
    Show(2);
    Click(385, 16); // the Task Manager's close box
    EXPECT_EQ(Step(), 1);
}

// The Start menu of the desktop step: a press on the screen closes it, another entry only closes it, and
// the question's entry closes it and leads on with method 1.
TEST_F(DesktopStepsTest, OnlyTheQuestionsStartMenuEntryLeadsOnAndEveryPressOrOtherEntryOnlyClosesTheMenu)
{
    struct Case {
        int id;
        int item;
    };
    for (const Case& c : { Case { 1382, 19 }, Case { 1383, 19 }, Case { 1475, 18 } }) {
        OpenQuestion(c.id, c.id == 1475 ? 4 : 7);
        CTbXPSMenu* menu = StartMenu();
        ASSERT_TRUE(menu) << c.id;
        ClickOn(menu->m_pStartButton);
        ASSERT_TRUE(StartMenuOpen()) << c.id;
        Click(500, 300);
        EXPECT_FALSE(StartMenuOpen()) << c.id;
        ClickOn(menu->m_pStartButton);
        ClickOn(menu->m_items[c.item == 19 ? 18 : 19]); // the other of Log Off and Turn Off Computer
        EXPECT_FALSE(StartMenuOpen()) << c.id;
        EXPECT_EQ(Step(), 1) << c.id;
        EXPECT_EQ(MethodsDone(), "") << c.id;
        ClickOn(menu->m_pStartButton);
        ClickOn(menu->m_items[c.item]);
        EXPECT_EQ(Step(), 2) << c.id;
        EXPECT_FALSE(Shown(menu->m_panels[0])) << c.id;
        EXPECT_EQ(MethodsDone(), "1.1") << c.id;
        Close();
    }
}

// Presses on the screenshots and clicks on the dialogs' hot-spots, each on its question opened at its step:
// where it leads and the hint lines done.
struct PressCase {
    int id;
    int step;
    POINT at; // a press, or with hotSpot the hot-spot's top-left corner
    bool hotSpot;
    int stepAfter;
    const char* methods;
};
const PressCase kPresses[] = {
    { 1475, 2, { 444, 214 }, true, 2, "" }, // Log Off only shows its tooltip
    { 1475, 2, { 328, 214 }, true, 3, "2.1" }, // Switch User
    { 1475, 2, { 400, 400 }, false, 2, "" },
    { 1475, 3, { 429, 176 }, false, 4, "3.1" }, // the user's tile, first and last pixel
    { 1475, 3, { 492, 237 }, false, 4, "3.1" },
    { 1475, 3, { 428, 200 }, false, 3, "" },
    { 1475, 3, { 493, 200 }, false, 3, "" },
    { 1475, 3, { 460, 175 }, false, 3, "" },
    { 1475, 3, { 460, 238 }, false, 3, "" },
    { 1384, 2, { 385, 16 }, false, 1, "" }, // the Task Manager's close box
    { 1384, 2, { 409, 38 }, false, 1, "" },
    { 1384, 2, { 410, 38 }, false, 2, "" },
    { 1384, 3, { 430, 300 }, false, 4, "3.1" }, // the user's tile
    { 1384, 3, { 585, 357 }, false, 4, "3.1" },
    { 1384, 3, { 429, 320 }, false, 3, "" },
    { 1384, 3, { 586, 320 }, false, 3, "" },
    { 1384, 3, { 500, 299 }, false, 3, "" },
    { 1384, 3, { 500, 358 }, false, 3, "" },
};

TEST_F(DesktopStepsTest, TheLogOffAndTaskManagerScreensTakeTheirBoxesAndButtonsAsTheirTablesSay)
{
    for (const PressCase& c : kPresses) {
        OpenQuestion(c.id, 4, c.step);
        if (c.hotSpot)
            ClickHotSpot(c.at.x, c.at.y);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), c.methods) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

} // namespace
