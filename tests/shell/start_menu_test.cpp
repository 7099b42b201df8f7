// The Start button and Start menu driven with the mouse: the button's toggle, chains of panels opened and
// closed by resting and clicking, entries taken over, the layout rules, demonstrations, and a hook that
// finds no menu.

#include "tests/shell/shell_harness.h"

#include "shell/tb_xp_smenu.h"
#include "tools/mkcourse/picture.h"

#include <set>

namespace {

using namespace shelltest;

CTbXPSMenu* g_menu = nullptr;
bool g_menuOnThisStep = true;
std::vector<std::string> g_calls;

CTbXPSMenu* GetMenu() { return g_menuOnThisStep ? g_menu : nullptr; }

class StartMenuTest : public ShellTest {
protected:
    StartMenuTest()
    {
        g_menu = nullptr;
        g_menuOnThisStep = true;
        g_calls.clear();
    }

    // The menu on step 1, made as a question step makes it: constructor, main panel, hook, then the
    // step's own preparation.
    CTbXPSMenu* OpenMenu(std::function<void(CTbXPSMenu&)> prepare = {}, const enginetest::PlayOptions& options = {})
    {
        OpenScripted(
            2,
            [prepare](CFrame* frame, int step) {
                if (step != 1)
                    return;
                g_menu = new CTbXPSMenu(frame, 0, 0);
                g_menu->BuildMainPanel();
                g_pfnGetTbXPSMenu = GetMenu;
                frame->m_pfnStepLDown = CloseXPStartMenu;
                if (prepare)
                    prepare(*g_menu);
            },
            options);
        return g_menu;
    }

    // The slots of the panels shown ("0 2 4").
    std::string ShownSlots() const
    {
        std::string shown;
        for (int slot = 0; slot < CTbXPSMenu::kPanelCount; ++slot)
            if (Shown(g_menu->m_panels[slot]))
                shown += (shown.empty() ? "" : " ") + std::to_string(slot);
        return shown;
    }

    // Acts on entry #item, or on the Start button with -1.
    void Act(const std::string& action, int item)
    {
        CWnd* target = item < 0 ? static_cast<CWnd*>(g_menu->m_pStartButton) : g_menu->m_items[item];
        ASSERT_TRUE(target) << "#" << item;
        if (action == "click")
            ClickOn(target);
        else
            RestOn(target);
    }
};

TEST_F(StartMenuTest, RestingAndClickingOpenTheChainOfPanelsAndCloseWhatLiesBesideOrDeeper)
{
    ASSERT_TRUE(OpenMenu());
    struct Move {
        const char* action;
        int item; // -1: the Start button
        const char* shown;
    };
    const Move moves[] {
        { "click", -1, "0" }, // only the main panel
        { "rest", 6, "0 2" }, // All Programs
        { "rest", 29, "0 2 4" }, // Accessories
        { "rest", 49, "0 2 4 7" }, // System Tools
        { "rest", 47, "0 2 4 5" }, // another Accessories submenu replaces it
        { "rest", 54, "0 2 4" }, // a leaf of Accessories closes what lies deeper
        { "rest", 39, "0 2 12" }, // a submenu of All Programs closes Accessories
        { "click", 89, "0 2 12 13" },
        { "rest", 40, "0 2 14" }, // panel 14 opens where panel 12 stood
        { "rest", 0, "0" }, // a leaf of the main panel leaves only the main panel
        { "rest", 8, "0 1" },
        { "rest", 6, "0 2" }, // All Programs closes My Recent Documents
        { "click", 6, "0 2" },
        { "click", 29, "0 2 4" },
        { "click", -1, "" }, // the button closes every panel
        { "click", -1, "0" },
    };
    for (const Move& move : moves) {
        Act(move.action, move.item);
        EXPECT_EQ(ShownSlots(), move.shown) << move.action << " #" << move.item;
    }
    EXPECT_TRUE(Shown(g_menu->m_pStartButton));
    EXPECT_EQ(Step(), 1);
}

TEST_F(StartMenuTest, AnEntryTakenOverCallsTheQuestionsCallbackAndALeafOfItsOwnClosesTheWholeMenu)
{
    ASSERT_TRUE(OpenMenu([](CTbXPSMenu& menu) {
        menu.BuildProgramsPanel();
        menu.BuildAccessoriesPanel();
        menu.m_items[56]->m_pfnLDown = [](CWnd*) {
            g_calls.push_back("notepad");
            CloseXPStartMenu(nullptr);
            return 0;
        };
    }));
    CBkDialog* accessories = g_menu->m_panels[4];
    size_t windows = question->m_windows.size();
    Act("click", -1);
    Act("rest", 6);
    Act("rest", 29);
    // The panels built in advance are the ones shown: nothing is built again.
    EXPECT_EQ(g_menu->m_panels[4], accessories);
    EXPECT_EQ(question->m_windows.size(), windows);
    Act("click", 56);
    EXPECT_EQ(g_calls, std::vector<std::string> { "notepad" });
    EXPECT_EQ(ShownSlots(), "");

    // A leaf that keeps its own click hides every panel, the main one too; the button stays.
    Act("click", -1);
    Act("rest", 6);
    Act("rest", 29);
    Act("click", 55);
    EXPECT_EQ(ShownSlots(), "");
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_TRUE(Shown(g_menu->m_pStartButton));
    // A click on the screenshot closes the menu through the step's slot.
    Act("click", -1);
    Act("rest", 8);
    Click(700, 100);
    EXPECT_EQ(ShownSlots(), "");
}

TEST_F(StartMenuTest, PanelsAndEntriesStandWhereTheirRulesPutThem)
{
    ASSERT_TRUE(OpenMenu());
    // Open every panel through its opener, so that all sixteen are built.
    Act("click", -1);
    for (int item : { 8, 28, 30, 36, 37, 40, 41, 47, 48, 49, 50, 89 }) {
        if (item != 8 && item != 89) {
            Act("rest", 6);
            if (item >= 47)
                Act("rest", 29);
        }
        if (item == 89)
            Act("rest", 39);
        Act("click", item);
    }
    const POINT slotAt[CTbXPSMenu::kPanelCount] { { 0, 0 }, { 372, 194 }, { 148, 107 }, { 339, 208 }, { 339, 231 },
        { 506, 231 }, { 506, 253 }, { 506, 275 }, { 506, 297 }, { 339, 256 }, { 339, 392 }, { 339, 415 }, { 339, 461 },
        { 440, 461 }, { 339, 461 }, { 339, 484 } };
    RECT main = InStep(g_menu->m_panels[0]);
    EXPECT_EQ(main.left, 0);
    EXPECT_EQ(main.bottom, 570);
    for (int slot = 1; slot < CTbXPSMenu::kPanelCount; ++slot) {
        ASSERT_TRUE(g_menu->m_panels[slot]) << slot;
        RECT rc = InStep(g_menu->m_panels[slot]);
        EXPECT_EQ(rc.left, slotAt[slot].x) << slot;
        EXPECT_EQ(rc.top, slotAt[slot].y) << slot;
    }
    // Pop-ups lie above the step window, the other panels are its children.
    for (int slot : { 1, 2, 3, 4, 9, 10, 11, 12, 14, 15 })
        EXPECT_EQ(g_menu->m_panels[slot]->GetStyle() & WS_POPUP, WS_POPUP) << slot;
    for (int slot : { 0, 5, 6, 7, 8, 13 })
        EXPECT_EQ(g_menu->m_panels[slot]->GetStyle() & WS_CHILD, WS_CHILD) << slot;

    // Entries relative to their panel: the main panel's columns and bottom row, All Programs' groups,
    // the others at x 5 from y 1 one step apart.
    const std::pair<int, POINT> entries[] { { 0, { 6, 72 } }, { 5, { 6, 282 } }, { 6, { 6, 407 } }, { 7, { 196, 72 } },
        { 11, { 196, 184 } }, { 12, { 196, 222 } }, { 14, { 196, 278 } }, { 15, { 196, 316 } }, { 17, { 196, 372 } },
        { 18, { 180, 441 } }, { 19, { 259, 441 } }, { 24, { 5, 2 } }, { 27, { 5, 71 } }, { 28, { 5, 101 } },
        { 36, { 5, 285 } }, { 37, { 5, 307 } }, { 38, { 5, 330 } }, { 39, { 5, 352 } }, { 41, { 5, 397 } },
        { 23, { 5, 67 } }, { 46, { 5, 93 } }, { 61, { 5, 323 } }, { 65, { 5, 67 } }, { 80, { 5, 185 } },
        { 83, { 5, 47 } }, { 88, { 5, 45 } }, { 95, { 5, 23 } } };
    for (auto [item, at] : entries) {
        ASSERT_TRUE(g_menu->m_items[item]) << item;
        RECT rc = InStep(g_menu->m_items[item]);
        RECT panel = InStep(g_menu->m_items[item]->GetParent());
        EXPECT_EQ(rc.left - panel.left, at.x) << "#" << item;
        EXPECT_EQ(rc.top - panel.top, at.y) << "#" << item;
    }
    // Every entry has its pictures and lies inside its panel (the one-entry panel 16_01 excepted: its
    // background is its entry's picture).
    for (int item = 0; item < CTbXPSMenu::kItemCount; ++item) {
        RECT rc = InStep(g_menu->m_items[item]);
        RECT panel = InStep(g_menu->m_items[item]->GetParent());
        EXPECT_TRUE(rc.right > rc.left && rc.bottom > rc.top) << "#" << item;
        bool inside = rc.right <= panel.right && rc.bottom <= panel.bottom;
        EXPECT_TRUE(inside || item == 90) << "#" << item;
    }
    RECT button = InStep(g_menu->m_pStartButton);
    EXPECT_EQ(button.left, 0);
    EXPECT_EQ(button.top, 570);
    EXPECT_GT(button.right, 0);
}

TEST_F(StartMenuTest, TheMainPanelsLowerEdgeIsOnTheTaskbarWhateverItsHeightAndWhateverTheOrigin)
{
    // 0: no picture at all; the panel keeps its dialog's size and stands on the taskbar's top.
    for (int height : { 475, 300, 0 }) {
        if (height > 0) {
            mkcourse::Picture picture;
            picture.width = 380;
            picture.height = height;
            std::string bytes = mkcourse::EncodePicture(picture);
            subject.AddRawImage("menu_smenu\\bk_smenu.jpg", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        } else {
            subject.m_images.erase("menu_smenu\\bk_smenu.jpg");
        }
        OpenScripted(1, [](CFrame* frame, int) {
            g_menu = new CTbXPSMenu(frame, 50, 60); // the origin places nothing
            g_menu->BuildMainPanel();
        });
        ASSERT_TRUE(g_menu);
        RECT main = InStep(g_menu->m_panels[0]);
        EXPECT_EQ(main.top, 570 - height) << height;
        EXPECT_EQ(main.left, 0) << height;
        EXPECT_TRUE(height == 0 || main.bottom == 570) << height;
        EXPECT_EQ(InStep(g_menu->m_items[0]).left, 6);
    }
}

TEST_F(StartMenuTest, InADemonstrationOnlyAllProgramsAndRecentDocumentsOpenOnRestingWhileClicksWorkAsUsual)
{
    enginetest::PlayOptions demo;
    demo.demo = true;
    ASSERT_TRUE(OpenMenu({}, demo));
    Act("click", -1);
    Act("rest", 8);
    EXPECT_EQ(ShownSlots(), "0 1");
    Act("rest", 6);
    EXPECT_EQ(ShownSlots(), "0 2");
    Act("rest", 29); // built in the demonstration: resting does nothing
    Act("rest", 0);
    EXPECT_EQ(ShownSlots(), "0 2");
    Act("click", 29);
    EXPECT_EQ(ShownSlots(), "0 2 4");
    Act("rest", 49);
    EXPECT_EQ(ShownSlots(), "0 2 4");
    Act("click", 49);
    EXPECT_EQ(ShownSlots(), "0 2 4 7");
    Act("rest", 54); // a leaf beside the open submenu does not close it either
    EXPECT_EQ(ShownSlots(), "0 2 4 7");
    Act("click", 78);
    EXPECT_EQ(ShownSlots(), "");
}

TEST_F(StartMenuTest, AMenuTheHookDoesNotGiveIsInertAndDeletingTheQuestionClearsTheHook)
{
    ASSERT_TRUE(OpenMenu());
    g_menuOnThisStep = false;
    Act("click", -1);
    EXPECT_EQ(ShownSlots(), "");
    g_menuOnThisStep = true;
    Act("click", -1);
    Act("rest", 6);
    EXPECT_EQ(ShownSlots(), "0 2");
    g_menuOnThisStep = false;
    Act("rest", 29);
    Act("click", 25);
    EXPECT_EQ(ShownSlots(), "0 2");
    EXPECT_FALSE(g_menu->m_panels[4]);
    Close();
    EXPECT_EQ(g_pfnGetTbXPSMenu, nullptr);
    EXPECT_EQ(CloseXPStartMenu(nullptr), 0);
    EXPECT_EQ(OnXPStartButtonClick(nullptr), 0);
}

} // namespace
