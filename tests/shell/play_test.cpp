// The two shell questions played as a learner plays them: clicks and resting of the pointer through the
// real input path, from the Start button or the menu bar through a submenu entry to the next step.

#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"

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
    Install(kStartMenuQuestion, ShellQuestionSource(false));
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
    Install(kFolderMenuQuestion, ShellQuestionSource(true));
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

} // namespace
