/*
 * Checks menus from their text form to the user's choice. The first tests parse menu texts and
 * load registered ones by id, the next changes item states on a loaded menu, and the fixture's
 * tests show that menu as a popup and operate it by mouse and keys. TrackPopupMenu returns only
 * once the menu has closed, so the user's actions are handed to the host beforehand and run while
 * the menu waits. Whatever is true only of an open menu, such as its rectangles, has to be read
 * inside those actions.
 */
#include "tests/platform/wnd/recorder.h"

#include "platform/wnd/menus/cmenu.h"
#include "platform/wnd/menus/menu_resource.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// The test menu of resources/menus/9002.menu: 名称 41001, 类型 41002, 修改时间 41002, separator, submenu
// 排列图标 (按组排列 41011, 自动排列 41012 ticked), 属性 41003 inactive.
constexpr UINT kTestMenu = 9002;
// These pixel sizes must match the menu's real layout, because click points are computed from
// them. If they drift apart, clicks land on the wrong item.
constexpr int kFrame = 3;
constexpr int kRow = 19;
constexpr int kSeparator = 9;

TEST(MenuResourceTest, TextsThatBreakARuleAreRefusedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // Where a text has several lines, the number names the one that breaks the rule; an unclosed
    // popup is reported at the last line, 3 here. A text without any menu has no line to blame and
    // gets none. In the backslash case the parser sees a backslash followed by the letter n, not a
    // line break.
    const Case cases[] = {
        { "item 1 \"a\"", "line 1: the first line is: menu <id 0-65535>" },
        { "menu 5\nitem 70000 \"a\"", "line 2: an item is: item <command 0-65535> \"<text>\" [states]" },
        { "menu 5\nitem 7 a", "line 2: an item is: item <command 0-65535> \"<text>\" [states]" },
        { "menu 5\nitem 7 \"a", "line 2: a text has no closing quote" },
        { "menu 5\nitem 7 \"a\\n\"", "line 2: a backslash stands only before \\ or \"" },
        { "menu 5\nitem 7 \"a\" bold", "line 2: \"bold\" is no item state" },
        { "menu 5\npopup \"a\"\nitem 7 \"b\"", "line 3: a popup has no \"end\"" },
        { "menu 5\nend", "line 2: \"end\" closes no popup" },
        { "menu 5\nseparator x", "line 2: \"separator\" stands alone" },
        { "menu 5\nmenu 6", "line 2: a file holds one menu" },
        { "# nothing", "the text holds no menu" },
        { "menu 5\nlabel \"x\"", "line 2: \"label\" is no keyword" },
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left from an earlier one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(wnd::ParseMenuResource(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(MenuResourceTest, ATextKeepsItsBlanksItsNestingAndItsStates)
{
    // Escapes are undone twice, by C++ and by the parser: the submenu's name reaches the parser as
    // 更多 \"x\" and ends as 更多 "x", and the text of item 1 arrives as two backslashes and ends as
    // one. The run of blanks before ALT+F4 has to survive.
    auto menu = wnd::ParseMenuResource("menu 201  # the window menu\n"
                                       "popup \"SYMMY\"\n"
                                       "  item 32833 \"还原(&R)\" default\n"
                                       "  separator\n"
                                       "  popup \"更多 \\\"x\\\"\" grayed\n"
                                       "    item 1 \"\\\\\" checked disabled\n"
                                       "  end\n"
                                       "  item 32792 \"关闭(&C)        ALT+F4\"\n"
                                       "end\n");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->id, 201u);
    ASSERT_EQ(menu->items.size(), 1u);
    const auto& popup = menu->items[0];
    // The four are an item, the separator, the inner popup and the last item; the inner popup's
    // own item is counted there, not here.
    ASSERT_EQ(popup.items.size(), 4u);
    EXPECT_EQ(popup.items[0].states, MF_DEFAULT);
    EXPECT_EQ(popup.items[1].kind, wnd::MenuTemplateItem::Kind::Separator);
    EXPECT_EQ(popup.items[2].text, "更多 \"x\"");
    EXPECT_EQ(popup.items[2].states, MF_GRAYED);
    EXPECT_EQ(popup.items[2].items.at(0).text, "\\");
    EXPECT_EQ(popup.items[2].items.at(0).states, MF_CHECKED | MF_DISABLED);
    EXPECT_EQ(popup.items[3].text, "关闭(&C)        ALT+F4");
}

TEST(MenuResourceTest, EveryMenuFileOfTheProgramIsReadAndNamedByItsId)
{
    std::vector<wnd::BuiltInMenu> menus = wnd::BuiltInMenus();
    ASSERT_FALSE(menus.empty());
    for (const wnd::BuiltInMenu& builtIn : menus) {
        std::string error;
        auto menu = wnd::ParseMenuResource(builtIn.text, &error);
        ASSERT_TRUE(menu) << builtIn.id << ": " << error;
        EXPECT_EQ(menu->id, builtIn.id);
    }
    // Refused because the text names menu 9004 while 9003 is being registered. The refusal leaves
    // the id free, as the next call shows.
    EXPECT_FALSE(wnd::RegisterMenuResource(9003, "menu 9004\nitem 1 \"a\""));
    EXPECT_TRUE(wnd::RegisterMenuResource(9003, "menu 9003\nitem 1 \"a\""));
    HMENU registered = LoadMenu(nullptr, 9003);
    EXPECT_EQ(GetMenuItemID(registered, 0), 1u);
    DestroyMenu(registered);
    // An id nobody registered gives a null handle, not an empty menu.
    EXPECT_EQ(LoadMenu(nullptr, 9999), nullptr);
}

TEST(MenuTest, StatesSetByCommandGoToTheFirstItemWithTheCommand)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // The separator and the submenu count as items, so positions run from 0 to 5.
    EXPECT_EQ(popup->GetMenuItemCount(), 6u);
    // These calls return the state from before the change. Command 41002 stands at positions 1 and
    // 2, and the checks below show that position 1 took all three changes and position 2 none.
    EXPECT_EQ(popup->CheckMenuItem(41002, MF_BYCOMMAND | MF_CHECKED), UINT(MF_UNCHECKED));
    EXPECT_EQ(popup->EnableMenuItem(41002, MF_BYCOMMAND | MF_GRAYED), UINT(MF_ENABLED));
    EXPECT_TRUE(popup->SetDefaultItem(41002));
    EXPECT_EQ(popup->GetMenuState(1, MF_BYPOSITION), MF_CHECKED | MF_GRAYED | MF_DEFAULT);
    EXPECT_EQ(popup->GetMenuState(2, MF_BYPOSITION), 0u);
    // A command inside a submenu is found there; a position is of the menu itself.
    EXPECT_EQ(popup->CheckMenuItem(41012, MF_BYCOMMAND | MF_UNCHECKED), UINT(MF_CHECKED));
    // The menu has six items, so position 9 does not exist and the call answers -1.
    EXPECT_EQ(popup->CheckMenuItem(9, MF_BYPOSITION | MF_CHECKED), UINT(-1));
    EXPECT_EQ(popup->GetMenuState(5, MF_BYPOSITION), MF_DISABLED);
    // For a submenu the high byte of the low word holds its number of items, 2 here, beside the
    // MF_POPUP flag. Such an item has no command, hence the -1 below.
    EXPECT_EQ(popup->GetMenuState(4, MF_BYPOSITION), (2u << 8) | MF_POPUP);
    EXPECT_EQ(popup->GetMenuItemID(4), UINT(-1));
    CString text;
    popup->GetMenuString(41003, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "属性(&R)");
    // TRUE makes the 0 a position. The default moves from 41002 to the first item, whose command
    // GetDefaultItem then returns.
    EXPECT_TRUE(popup->SetDefaultItem(0, TRUE));
    EXPECT_EQ(popup->GetDefaultItem(0), 41001u);
    // The handle is kept past the destruction to show that destroying the outer menu takes its
    // nested submenus with it.
    HMENU submenu = GetSubMenu(*popup, 4);
    EXPECT_TRUE(IsMenu(submenu));
    menu.DestroyMenu();
    EXPECT_FALSE(IsMenu(submenu));
}

// Shows the test menu for a focused owner window. Item turns a row into a screen point, and Track
// queues the user's actions before it opens the menu.
class PopupMenuTest : public ::testing::Test, protected test::LayerFixture {
protected:
    PopupMenuTest()
    {
        recorder.watched = { WM_KEYDOWN, WM_CHAR, WM_COMMAND, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP,
            WM_ENTERMENULOOP, WM_EXITMENULOOP };
        menu.LoadMenu(kTestMenu);
        // The owner holds the focus, so any key the menu failed to keep for itself would show up
        // in the owner's log.
        SetFocus(owner);
    }
    // The centre of an item of the first level, which opens at kAt.
    static POINT Item(int row)
    {
        // Row 3 is the separator and is lower than the others. For row 4 the sum is 100 + 3 + 3 *
        // 19 + 9 = 169, and half a row more gives 178.
        int y = kAt.y + kFrame;
        for (int i = 0; i < row; ++i)
            y += i == 3 ? kSeparator : kRow;
        return POINT { kAt.x + 30, y + (row == 3 ? kSeparator : kRow) / 2 };
    }
    BOOL Track(UINT flags, std::function<void()> user)
    {
        // Must come before TrackPopupMenu, which does not return until the menu is closed. Actions
        // that neither choose nor dismiss would leave that call waiting.
        host.WhenIdle(std::move(user));
        // The loaded menu is only the outer shell; its first submenu holds the items that are
        // shown.
        return menu.GetSubMenu(0)->TrackPopupMenu(flags, kAt.x, kAt.y, CWnd::FromHandle(owner));
    }

    static constexpr POINT kAt { 100, 100 };
    // The choice comes back as the result, the owner is not notified, and the right button can
    // choose as well as the left.
    static constexpr UINT kReturn = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
    HWND owner { TopLevel(RECT { 0, 0, 800, 600 }) };
    CMenu menu;
};

TEST_F(PopupMenuTest, TheMenuReturnsWhatTheUserChoosesAndZeroWhenDismissed)
{
    struct Case {
        const char* how;
        UINT flags;
        std::function<void(HeadlessHost&)> user;
        BOOL expected;
    };
    const Case cases[] = {
        { "left click", kReturn, [](HeadlessHost& h) { h.Click(Item(0)); }, 41001 },
        { "second of two items sharing a command", kReturn, [](HeadlessHost& h) { h.Click(Item(2)); }, 41002 },
        { "right click", kReturn, [](HeadlessHost& h) { h.Click(Item(1), MouseButton::Right); }, 41002 },
        { "escape", kReturn, [](HeadlessHost& h) { h.PressKey(VK_ESCAPE); }, 0 },
        { "click outside", kReturn,
            [](HeadlessHost& h) {
                h.Click(POINT { 600, 500 });
            },
            0 },
        { "inactive item, then escape", kReturn,
            [](HeadlessHost& h) {
                // An inactive item neither chooses nor closes, so Escape has to end the menu. The
                // right click without TPM_RIGHTBUTTON below needs it for the same reason.
                h.Click(Item(5));
                h.PressKey(VK_ESCAPE);
            },
            0 },
        { "right click without the right button", TPM_RETURNCMD | TPM_NONOTIFY,
            [](HeadlessHost& h) {
                h.Click(Item(0), MouseButton::Right);
                h.PressKey(VK_ESCAPE);
            },
            0 },
        { "keys", kReturn,
            [](HeadlessHost& h) {
                // Nothing is selected at first: one Down reaches row 0, the second row 1, which is
                // command 41002.
                h.PressKey(VK_DOWN);
                h.PressKey(VK_DOWN);
                h.PressKey(VK_RETURN);
            },
            41002 },
        { "letter", kReturn, [](HeadlessHost& h) { h.PressKey('M'); }, 41002 },
        { "submenu by keys", kReturn,
            [](HeadlessHost& h) {
                // The first Up wraps to the last item, row 5, and the second reaches the submenu
                // at row 4. Right opens it on its first item, so a single Down gets to 41012.
                h.PressKey(VK_UP);
                h.PressKey(VK_UP);
                h.PressKey(VK_RIGHT);
                h.PressKey(VK_DOWN);
                h.PressKey(VK_RETURN);
            },
            41012 },
    };
    for (const Case& c : cases) {
        recorder.log.clear();
        EXPECT_EQ(Track(c.flags, [&] { c.user(host); }), c.expected) << c.how;
        // Keeps the clicks of one case from pairing with those of the next into a double click.
        host.Advance(1000);
        // The keys that worked the menu must not leak to the owner, and with TPM_RETURNCMD no
        // WM_COMMAND may follow the returned choice.
        EXPECT_EQ(recorder.Count(owner, WM_KEYDOWN), 0) << c.how;
        EXPECT_EQ(recorder.Count(owner, WM_CHAR), 0) << c.how;
        EXPECT_EQ(recorder.Count(owner, WM_COMMAND), 0) << c.how;
    }
}

TEST_F(PopupMenuTest, ASubmenuOpensAfterThePointerRestsOnItsItem)
{
    BOOL chosen = Track(kReturn, [&] {
        host.MouseMove(Item(4));
        // The pointer only rests on the item, without a click; the passing time alone has to open
        // the submenu.
        host.Advance(500);
        // The submenu stands beside the first level, its first item level with the submenu's item.
        HWND under = WindowFromPoint(POINT { Item(4).x + 150, Item(4).y });
        RECT submenu;
        GetWindowRect(under, &submenu);
        // The left edge is read from the window found above, so the test need not know how wide
        // the first level is.
        host.Click(POINT { submenu.left + 30, Item(4).y });
    });
    EXPECT_EQ(chosen, 41011);
}

TEST_F(PopupMenuTest, WithoutReturningTheCommandTheMenuPostsItAndTellsItsOwner)
{
    recorder.log.clear();
    BOOL result = Track(TPM_RIGHTBUTTON, [&] { host.Click(Item(0)); });
    // WM_COMMAND is posted rather than sent, so it is still in the queue when Track returns and
    // arrives during this pump, after WM_EXITMENULOOP.
    host.Pump();
    EXPECT_EQ(result, TRUE);
    std::vector<UINT> told;
    for (const test::Noted& n : recorder.log)
        if (n.hwnd == owner)
            told.push_back(n.message);
    EXPECT_EQ(told,
        (std::vector<UINT> {
            WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND }));
    // Entries 1 and 3 are WM_INITMENU and WM_UNINITMENUPOPUP; both carry the handle of the popup
    // that was shown, not of the menu that contains it.
    EXPECT_EQ(recorder.log[1].wParam, WPARAM(HMENU(*menu.GetSubMenu(0))));
    EXPECT_EQ(recorder.log[3].wParam, WPARAM(HMENU(*menu.GetSubMenu(0))));
    EXPECT_EQ(recorder.log.back().wParam, MAKEWPARAM(41001, 0));
}

TEST_F(PopupMenuTest, APressOutsideClosesTheMenuAndStillReachesTheWindowUnderThePointer)
{
    struct Case {
        MouseButton button;
        std::vector<UINT> expected;
    };
    const Case cases[] = {
        { MouseButton::Left, { WM_LBUTTONDOWN, WM_LBUTTONUP } },
        { MouseButton::Right, { WM_RBUTTONDOWN, WM_RBUTTONUP } },
    };
    recorder.watched = { WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP };
    for (const Case& c : cases) {
        recorder.log.clear();
        EXPECT_EQ(Track(kReturn, [&] { host.Click(POINT { 600, 500 }, c.button); }), 0);
        // The press that closed the menu is delivered to the window below only now, after tracking
        // has ended. It has to arrive once, with its release.
        host.Pump();
        EXPECT_EQ(recorder.MessagesOf(owner), c.expected);
        ASSERT_FALSE(recorder.log.empty());
        // The owner stands at (0, 0), so its client point equals the point clicked on the screen.
        EXPECT_EQ(recorder.log.front().lParam, MAKEPOINTLPARAM(600, 500));
        host.Advance(1000);
    }
}

TEST_F(PopupMenuTest, BottomAlignmentEndsTheMenuAtThePoint)
{
    struct Case {
        UINT flags;
        bool bottomAtPoint;
    };
    for (Case c : { Case { kReturn, false }, Case { kReturn | TPM_BOTTOMALIGN, true } }) {
        RECT shown {};
        host.WhenIdle([&] {
            // The probe goes 5 pixels to the side of y 300 where the menu should be: 295 if it
            // ends there, 305 if it begins there. It has to run before Escape closes the window.
            GetWindowRect(WindowFromPoint(POINT { 110, c.bottomAtPoint ? 295 : 305 }), &shown);
            host.PressKey(VK_ESCAPE);
        });
        menu.GetSubMenu(0)->TrackPopupMenu(c.flags, 100, 300, CWnd::FromHandle(owner));
        EXPECT_EQ(shown.left, 100);
        EXPECT_EQ(c.bottomAtPoint ? shown.bottom : shown.top, 300);
    }
}

// A menu of a simulated screen keeps on it: past its right or bottom edge it turns to the other side of its point.
TEST_F(PopupMenuTest, AMenuKeepsWithinTheBoundsItIsGiven)
{
    const RECT bounds { 50, 50, 400, 400 };
    struct Case {
        POINT at;
        bool left; // it opens left of the point
        bool above; // it opens above the point
    };
    // A point at 390 leaves 10 pixels to the limit of 400, too few for the menu, so it opens to
    // the other side and its far edge touches the point. Each direction is decided on its own,
    // which the last case shows by turning both.
    for (Case c : { Case { { 100, 100 }, false, false }, Case { { 390, 100 }, true, false },
             Case { { 100, 390 }, false, true }, Case { { 390, 390 }, true, true } }) {
        RECT shown {};
        host.WhenIdle([&] {
            // Looks for the menu on the side where it is expected, 10 pixels across and 5 down or
            // up from the point.
            GetWindowRect(WindowFromPoint(POINT { c.at.x + (c.left ? -10 : 10), c.at.y + (c.above ? -5 : 5) }), &shown);
            host.PressKey(VK_ESCAPE);
        });
        menu.GetSubMenu(0)->TrackPopupMenu(kReturn, c.at.x, c.at.y, CWnd::FromHandle(owner), &bounds);
        EXPECT_EQ(c.left ? shown.right : shown.left, c.at.x) << c.at.x << "," << c.at.y;
        EXPECT_EQ(c.above ? shown.bottom : shown.top, c.at.y) << c.at.x << "," << c.at.y;
        EXPECT_GE(shown.left, bounds.left);
        EXPECT_LE(shown.bottom, bounds.bottom);
    }
}

TEST_F(PopupMenuTest, WhileTheMenuShowsItsItemsHaveRectanglesAndTheThreadIsInMenuMode)
{
    HMENU shown = *menu.GetSubMenu(0);
    RECT first {};
    RECT second {};
    GUITHREADINFO info;
    BOOL chosen = Track(kReturn, [&] {
        GetMenuItemRect(owner, shown, 0, &first);
        GetMenuItemRect(owner, shown, 1, &second);
        GetGUIThreadInfo(0, &info);
        // Clicking the middle of the reported rectangle chooses the second item, so the rectangles
        // are in the same screen coordinates as the pointer.
        host.Click(POINT { (second.left + second.right) / 2, (second.top + second.bottom) / 2 });
    });
    EXPECT_EQ(chosen, 41002);
    // The first item starts just inside the frame, at 103 in both directions, and the second
    // follows it without a gap.
    EXPECT_EQ(first.left, kAt.x + kFrame);
    EXPECT_EQ(first.top, kAt.y + kFrame);
    EXPECT_EQ(first.bottom, second.top);
    EXPECT_EQ(RectHeight(second), kRow);
    EXPECT_EQ(info.hwndMenuOwner, owner);
    EXPECT_EQ(info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE), GUI_INMENUMODE | GUI_POPUPMENUMODE);
    // Once the menu has closed its items have no rectangles, and the same call fails.
    RECT after {};
    EXPECT_FALSE(GetMenuItemRect(owner, shown, 0, &after));
}

} // namespace
