// The Explorer folder menu bar driven with the mouse: menu mode, hover chains, panels built once where
// their rules place them, items taken over by a question, and a hook that finds no bar.

#include "tests/shell/shell_harness.h"

#include "shell/menu_folder_main.h"

namespace {

using namespace shelltest;

CMenu_FolderMain* g_bar = nullptr;
bool g_barOnThisStep = true;
std::vector<std::string> g_calls;

CMenu_FolderMain* GetBar() { return g_barOnThisStep ? g_bar : nullptr; }

class FolderMainTest : public ShellTest {
protected:
    FolderMainTest()
    {
        g_bar = nullptr;
        g_barOnThisStep = true;
        g_calls.clear();
    }

    // A bar at (1, 27) on step 1 with the hook set; prepare runs after, as a question step's own setup.
    CMenu_FolderMain* OpenBar(std::function<void(CMenu_FolderMain&)> prepare = {})
    {
        OpenScripted(2, [prepare](CFrame* frame, int step) {
            if (step != 1)
                return;
            g_bar = new CMenu_FolderMain(frame, 1, 27);
            g_pfnGetMenu_FolderMain = GetBar;
            frame->m_pfnStepLDown = [](CWnd*) {
                if (g_bar) {
                    g_bar->m_bOpen = FALSE;
                    g_bar->CloseAll();
                }
                return 0;
            };
            if (prepare)
                prepare(*g_bar);
        });
        return g_bar;
    }

    // The built panels that are shown, by name.
    std::string ShownPanels() const
    {
        const std::pair<const char*, CBkDialog*> panels[] { { "File", g_bar->m_pPanelFile },
            { "Edit", g_bar->m_pPanelEdit }, { "View", g_bar->m_pPanelView }, { "Fav", g_bar->m_pPanelFavorites },
            { "Tools", g_bar->m_pPanelTools }, { "Help", g_bar->m_pPanelHelp }, { "File01", g_bar->m_pPanelFile01 },
            { "View01", g_bar->m_pPanelView01 }, { "View03", g_bar->m_pPanelView03 },
            { "View09", g_bar->m_pPanelView09 }, { "View11", g_bar->m_pPanelView11 },
            { "Fav03", g_bar->m_pPanelFavorites03 } };
        std::string shown;
        for (auto [name, panel] : panels)
            if (Shown(panel))
                shown += (shown.empty() ? "" : " ") + std::string(name);
        return shown;
    }
};

TEST_F(FolderMainTest, MenuModeOpensTheDropDownsAndSubmenusLevelByLevelAsThePointerMoves)
{
    CMenu_FolderMain* bar = OpenBar();
    ASSERT_TRUE(bar);
    // Outside menu mode resting on a title opens nothing.
    RestOn(bar->m_pTitleFile);
    EXPECT_EQ(ShownPanels(), "");
    EXPECT_FALSE(bar->m_pPanelFile);

    struct Move {
        const char* what;
        std::function<CWnd*()> target;
        bool click;
        const char* shown;
    };
    const Move moves[] {
        { "click File", [&] { return bar->m_pTitleFile; }, true, "File" },
        { "rest on Edit", [&] { return bar->m_pTitleEdit; }, false, "Edit" },
        { "rest on View", [&] { return bar->m_pTitleView; }, false, "View" },
        { "rest on View 01", [&] { return bar->m_pItemView01; }, false, "View View01" },
        // From one opener to the next without touching a leaf: both submenus stay.
        { "rest on View 03", [&] { return bar->m_pItemView03; }, false, "View View01 View03" },
        { "rest on a submenu item", [&] { return bar->m_pItemView03_02; }, false, "View View01 View03" },
        { "rest on leaf View 04", [&] { return bar->m_pItemView04; }, false, "View" },
        { "click View 09", [&] { return bar->m_pItemView09; }, true, "View View09" },
        { "rest on Favorites", [&] { return bar->m_pTitleFavorites; }, false, "Fav" },
        { "rest on Favorites 03", [&] { return bar->m_pItemFavorites03; }, false, "Fav Fav03" },
        { "rest on leaf Favorites 01", [&] { return bar->m_pItemFavorites01; }, false, "Fav" },
        { "rest on Edit", [&] { return bar->m_pTitleEdit; }, false, "Edit" },
        { "click Edit", [&] { return bar->m_pTitleEdit; }, true, "" },
        { "rest on File", [&] { return bar->m_pTitleFile; }, false, "" },
    };
    for (const Move& move : moves) {
        CWnd* target = move.target();
        ASSERT_TRUE(target) << move.what;
        if (move.click)
            ClickOn(target);
        else
            RestOn(target);
        EXPECT_EQ(ShownPanels(), move.shown) << move.what;
    }
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_EQ(Step(), 1);
}

TEST_F(FolderMainTest, EachPanelIsBuiltOnceAtItsPlaceWithItsItemsInTheirRows)
{
    CMenu_FolderMain* bar = OpenBar();
    ASSERT_TRUE(bar);
    struct Case {
        void (CMenu_FolderMain::*build)();
        CBkDialog* CMenu_FolderMain::*panel;
        POINT at; // from the bar's origin
        std::vector<int> rows;
    };
    const Case cases[] {
        { &CMenu_FolderMain::BuildFileMenu, &CMenu_FolderMain::m_pPanelFile, { 0, 20 }, { 2, 27, 46, 65, 84, 109 } },
        { &CMenu_FolderMain::BuildEditMenu, &CMenu_FolderMain::m_pPanelEdit, { 60, 20 },
            { 2, 27, 47, 66, 86, 109, 130, 155, 174 } },
        { &CMenu_FolderMain::BuildViewMenu, &CMenu_FolderMain::m_pPanelView, { 120, 20 },
            { 2, 21, 40, 63, 82, 101, 120, 139, 163, 189, 208, 227 } },
        { &CMenu_FolderMain::BuildFavoritesMenu, &CMenu_FolderMain::m_pPanelFavorites, { 180, 20 }, { 2, 22, 48 } },
        { &CMenu_FolderMain::BuildToolsMenu, &CMenu_FolderMain::m_pPanelTools, { 240, 20 }, { 2, 21, 40, 63 } },
        { &CMenu_FolderMain::BuildHelpMenu, &CMenu_FolderMain::m_pPanelHelp, { 300, 20 }, { 2, 28, 48 } },
        { &CMenu_FolderMain::BuildFile01Submenu, &CMenu_FolderMain::m_pPanelFile01, { 130, 20 },
            { 2, 25, 44, 63, 83, 104, 125, 146 } },
        { &CMenu_FolderMain::BuildView01Submenu, &CMenu_FolderMain::m_pPanelView01, { 270, 20 },
            { 2, 21, 40, 59, 81, 100 } },
        { &CMenu_FolderMain::BuildView03Submenu, &CMenu_FolderMain::m_pPanelView03, { 270, 60 },
            { 2, 21, 40, 59, 78, 101, 120 } },
        { &CMenu_FolderMain::BuildView09Submenu, &CMenu_FolderMain::m_pPanelView09, { 270, 180 },
            { 2, 21, 40, 59, 82, 101, 120 } },
        { &CMenu_FolderMain::BuildView11Submenu, &CMenu_FolderMain::m_pPanelView11, { 270, 240 },
            { 2, 21, 40, 64, 89, 108 } },
        { &CMenu_FolderMain::BuildFav03Submenu, &CMenu_FolderMain::m_pPanelFavorites03, { 339, 65 },
            { 2, 21, 40, 59 } },
    };
    for (const Case& c : cases) {
        (bar->*c.build)();
        CBkDialog* panel = bar->*c.panel;
        ASSERT_TRUE(panel);
        EXPECT_FALSE(Shown(panel));
        RECT rc = InStep(panel);
        EXPECT_EQ(rc.left, 1 + c.at.x);
        EXPECT_EQ(rc.top, 27 + c.at.y);
        // The sample pictures give the panel its size, and every item lies inside it.
        ASSERT_EQ(panel->m_controls.size(), c.rows.size());
        for (size_t n = 0; n < c.rows.size(); ++n) {
            RECT item = InStep(panel->m_controls[n]);
            EXPECT_EQ(item.left - rc.left, 4);
            EXPECT_EQ(item.top - rc.top, c.rows[n]);
            EXPECT_TRUE(item.right > item.left && item.right <= rc.right && item.bottom <= rc.bottom)
                << "item " << n + 1 << " of the panel at " << c.at.x << "," << c.at.y;
        }
    }
    // The titles: 58 apart from the origin, sized to their pictures.
    for (int k = 0; k < 6; ++k) {
        RECT rc = InStep(bar->m_titles[k]);
        EXPECT_EQ(rc.left, 1 + 58 * k);
        EXPECT_EQ(rc.top, 27);
        EXPECT_GT(rc.right - rc.left, 0);
    }
    // A title opens the drop-down built in advance, it builds no second one.
    CBkDialog* built = bar->m_pPanelView;
    size_t windows = question->m_windows.size();
    ClickOn(bar->m_pTitleView);
    EXPECT_EQ(bar->m_pPanelView, built);
    EXPECT_TRUE(Shown(built));
    EXPECT_EQ(question->m_windows.size(), windows);
}

TEST_F(FolderMainTest, AnItemTakenOverCallsTheQuestionsCallbackAndOtherLeavesOnlyCloseTheBar)
{
    CMenu_FolderMain* bar = OpenBar([](CMenu_FolderMain& bar) {
        bar.BuildViewMenu();
        bar.BuildView09Submenu();
        bar.m_pItemView09_01->m_pfnLDown = [](CWnd*) {
            g_calls.push_back("by name");
            g_bar->m_bOpen = FALSE;
            g_bar->CloseAll();
            return 0;
        };
    });
    ASSERT_TRUE(bar);
    ClickOn(bar->m_pTitleView);
    // A click on an item with a submenu shows the submenu and keeps the menu open.
    ClickOn(bar->m_pItemView09);
    EXPECT_TRUE(Shown(bar->m_pPanelView09));
    EXPECT_TRUE(bar->m_bOpen);
    ClickOn(bar->m_pItemView09_01);
    EXPECT_EQ(g_calls, std::vector<std::string> { "by name" });
    EXPECT_EQ(ShownPanels(), "");

    // A leaf that keeps its own click closes the bar and leaves menu mode, nothing else.
    ClickOn(bar->m_pTitleView);
    RestOn(bar->m_pItemView09);
    ClickOn(bar->m_pItemView09_02);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(ShownPanels(), "");
    EXPECT_FALSE(bar->m_bOpen);

    // A click on the screenshot closes an open menu through the step's slot.
    ClickOn(bar->m_pTitleFile);
    EXPECT_EQ(ShownPanels(), "File");
    Click(600, 400);
    EXPECT_EQ(ShownPanels(), "");
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_EQ(MethodsDone(), "");
}

TEST_F(FolderMainTest, CloseAllHidesEveryBuiltPanelAndLeavesMenuModeAlone)
{
    CMenu_FolderMain* bar = OpenBar();
    ASSERT_TRUE(bar);
    // Nothing built: only the titles are touched.
    bar->m_bOpen = TRUE;
    bar->CloseAll();
    EXPECT_TRUE(bar->m_bOpen);
    EXPECT_FALSE(bar->m_pPanelFile || bar->m_pPanelView || bar->m_pPanelFile01);

    ClickOn(bar->m_pTitleView); // leaves menu mode: it was set by hand
    ClickOn(bar->m_pTitleView);
    RestOn(bar->m_pItemView01);
    RestOn(bar->m_pItemView11);
    EXPECT_EQ(ShownPanels(), "View View01 View11");
    bar->CloseAll();
    EXPECT_EQ(ShownPanels(), "");
    EXPECT_TRUE(bar->m_bOpen);
}

TEST_F(FolderMainTest, ABarTheHookDoesNotGiveIsInertAndDeletingTheQuestionClearsTheHook)
{
    CMenu_FolderMain* bar = OpenBar();
    ASSERT_TRUE(bar);
    g_barOnThisStep = false;
    ClickOn(bar->m_pTitleFile);
    RestOn(bar->m_pTitleEdit);
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_FALSE(bar->m_pPanelFile || bar->m_pPanelEdit);

    g_barOnThisStep = true;
    ClickOn(bar->m_pTitleFile);
    EXPECT_EQ(ShownPanels(), "File");
    Close();
    EXPECT_EQ(g_pfnGetMenu_FolderMain, nullptr);
    // A callback left to run after the question's end finds no bar.
    EXPECT_EQ(CloseFolderMainMenu(nullptr), 0);
    EXPECT_EQ(OnFolderMainViewClick(nullptr), 0);
}

// The bar's title buttons are plain: a check shows nothing on them. A check-box title of the menu
// framework keeps its fixed size and shows its pressed picture while checked; the press's callback
// checks it and the completed click toggles it back, so a title that just opened its menu shows
// unchecked.
TEST_F(FolderMainTest, CheckBoxTitlesKeepTheirSizeAndTheClickToggleFollowsTheCallback)
{
    static CButtonST* title;
    OpenScripted(1, [](CFrame* frame, int) {
        title = CreateMenuButton(frame, 10, 40, "menu_foldermain\\btn_file",
            { .width = 58, .height = 20, .style = kMenuCheckStyle, .click = [](CWnd* raiser) {
                 static_cast<CButtonST*>(raiser)->SetCheck(1, TRUE);
                 g_calls.push_back(std::to_string(static_cast<CButtonST*>(raiser)->m_nCheckState));
                 return 0;
             } });
    });
    ASSERT_TRUE(title);
    RECT rc = InStep(title);
    EXPECT_EQ(rc.right - rc.left, 58);
    EXPECT_EQ(rc.bottom - rc.top, 20);
    ClickOn(title);
    EXPECT_EQ(g_calls, std::vector<std::string> { "1" });
    EXPECT_EQ(title->m_nCheckState, 0);

    CMenu_FolderMain* bar = OpenBar();
    ASSERT_TRUE(bar);
    ClickOn(bar->m_pTitleFile);
    EXPECT_FALSE(bar->m_pTitleFile->m_bCheckMode);
    EXPECT_EQ(bar->m_pTitleFile->m_nCheckState, 0);
}

} // namespace
