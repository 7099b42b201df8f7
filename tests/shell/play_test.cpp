// The two shell questions played as a learner plays them: clicks and resting of the pointer through the
// real input path, from the Start button or the menu bar through a submenu entry to the next step.

#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"

#include "tests/engine/demo_driver.h"

#include "engine/demo_replay.h"
#include "shell/menu_folder_main.h"
#include "shell/tb_xp_smenu.h"

namespace {

using namespace shelltest;

class ShellQuestionTest : public ShellTest {
protected:
    template <class Menu> Menu* Only() const
    {
        for (const auto& object : question->m_objects)
            if (auto* menu = dynamic_cast<Menu*>(object.get()))
                return menu;
        return nullptr;
    }
};

TEST_F(ShellQuestionTest, StartAllProgramsAccessoriesSystemToolsSystemRestoreLeadsToTheNextStep)
{
    Install(kStartMenuQuestion, ShellQuestionSource(nullptr));
    ASSERT_TRUE(Open(kStartMenuQuestion, { .make = MakeStartMenuQuestion }));
    CTbXPSMenu* menu = Only<CTbXPSMenu>();
    ASSERT_TRUE(menu);
    // A wrong entry closes the menu and does not advance.
    ClickOn(menu->m_pStartButton);
    RestOn(menu->m_items[6]);
    RestOn(menu->m_items[29]);
    ClickOn(menu->m_items[55]);
    EXPECT_EQ(Step(), 1);
    EXPECT_FALSE(Shown(menu->m_panels[0]));

    ClickOn(menu->m_pStartButton);
    RestOn(menu->m_items[6]);
    RestOn(menu->m_items[29]);
    RestOn(menu->m_items[49]);
    ASSERT_TRUE(Shown(menu->m_items[78]));
    ClickOn(menu->m_items[78]);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
    for (CBkDialog* panel : menu->m_panels)
        EXPECT_FALSE(panel && panel->IsWindowVisible());
    // The step after it shows no menu: the hook finds none, and the step's button is inert.
    EXPECT_EQ(g_pfnGetTbXPSMenu(), nullptr);
}

TEST_F(ShellQuestionTest, ViewArrangeIconsByNameLeadsToTheNextStep)
{
    Install(kFolderMenuQuestion, ShellQuestionSource("我的电脑"));
    ASSERT_TRUE(Open(kFolderMenuQuestion, { .make = MakeFolderMenuQuestion }));
    CMenu_FolderMain* bar = Only<CMenu_FolderMain>();
    ASSERT_TRUE(bar);
    ClickOn(bar->m_pTitleView);
    RestOn(bar->m_pItemView04);
    ClickOn(bar->m_pTitleView); // a second click leaves menu mode
    EXPECT_FALSE(Shown(bar->m_pPanelView));
    Click(400, 300);

    ClickOn(bar->m_pTitleFile);
    RestOn(bar->m_pTitleView);
    RestOn(bar->m_pItemView09);
    ASSERT_TRUE(Shown(bar->m_pItemView09_01));
    ClickOn(bar->m_pItemView09_01);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "1.1");
    EXPECT_FALSE(Shown(bar->m_pPanelView09));
    Close();
    EXPECT_EQ(g_pfnGetMenu_FolderMain, nullptr);
}

// A demonstration drives the Start menu with the clicks a learner makes, through the same input: its
// panels, built while it runs, open on clicks, and the question moves on without recording a method.
TEST_F(ShellQuestionTest, ADemonstrationClicksItsWayThroughTheStartMenuToTheNextStep)
{
    mkcourse::QuestionSource source = ShellQuestionSource(nullptr);
    source.demoScript = "Goto 1\r\n"
                        "FocusMode 0\r\n" // clicks as device input: the pop-up panels are no children of the step
                        "MoveTo 24,585\r\nLeftClick 1\r\nDelay 300\r\n" // Start
                        "MoveTo 98,515\r\nLeftClick 1\r\nDelay 300\r\n" // All Programs
                        "MoveTo 243,242\r\nDelay 300\r\nLeftClick 1\r\nDelay 300\r\n" // Accessories
                        "MoveTo 420,289\r\nLeftClick 1\r\nDelay 300\r\n" // System Tools
                        "MoveTo 590,425\r\nLeftClick 1\r\nDelay 300\r\n"; // System Restore
    Install(kStartMenuQuestion, source);
    ASSERT_TRUE(Open(kStartMenuQuestion, { .demo = true, .make = MakeStartMenuQuestion }));
    CTbXPSMenu* menu = Only<CTbXPSMenu>();
    ASSERT_TRUE(menu);
    enginetest::VirtualDemoClock clock { host };
    ASSERT_TRUE(BeginDemoReplay(&owner));
    EXPECT_TRUE(clock.RunUntil([&] { return Shown(menu->m_panels[0]); }));
    EXPECT_TRUE(clock.RunUntil([&] { return Shown(menu->m_panels[2]); }));
    // The pointer stays on Accessories a while before its click: that alone opens nothing.
    EXPECT_TRUE(clock.RunUntil([&] { return g_ptDemoCursor.load().x == At(243, 242).x; }));
    clock.Step();
    EXPECT_FALSE(Shown(menu->m_panels[4]));
    EXPECT_TRUE(clock.RunUntil([&] { return Shown(menu->m_panels[4]); }));
    EXPECT_TRUE(clock.RunUntil([&] { return Shown(menu->m_panels[7]); }));
    clock.RunToEnd();
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(MethodsDone(), "");
}

} // namespace
