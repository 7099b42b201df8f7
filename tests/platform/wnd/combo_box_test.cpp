/*
 * Tests the combo box as its parent and its user meet it: the parts it is made of, the order of
 * its notifications, searching and sorting, and scrolling of the dropped list. The fixture makes
 * an editable box with four items and keeps its COMBOBOXINFO, from which RowOf and Button work out
 * screen points to click. Much of the checking turns on one distinction: the current selection may
 * move while the list is open without the parent being told, and closing the list then either
 * confirms or undoes it.
 */
#include "tests/platform/wnd/control_fixture.h"

#include "platform/wnd/controls/combo_box.h"

#include <functional>
#include <utility>

namespace {

// The base is built before the members, so parent exists when combo is made, and the constructor
// body then fills the list and info. RowOf and Button depend on info being filled.
class ComboBoxTest : public test::ControlTest {
protected:
    ComboBoxTest()
    {
        for (const char* item : { "宋体", "黑体", "楷体", "Arial" })
            SendMessage(combo, CB_ADDSTRING, 0, LPARAM(item));
        GetComboBoxInfo(combo, &info);
    }
    // The centre of the list's row of an item, once the list is down.
    POINT RowOf(int index) const
    {
        RECT list;
        GetWindowRect(info.hwndList, &list);
        int row = int(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
        // The 1 skips the list's border and the half row lands in the middle. With rows 16 high,
        // index 1 is at top + 1 + 16 + 8. The index counts from the first row showing, so it
        // equals the item's index only while the list is unscrolled.
        return POINT { list.left + 20, list.top + 1 + row * index + row / 2 };
    }
    POINT Button() const
    {
        // rcButton is in the combo's client coordinates, while host takes screen points.
        POINT at { (info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2 };
        ClientToScreen(combo, &at);
        return at;
    }

    // The height of 120 is mostly room for the dropped list, not the height of the closed box.
    HWND combo { Make(WC_COMBOBOX, "", CBS_DROPDOWN | WS_VSCROLL, RECT { 20, 20, 220, 140 }, 1005) };
    COMBOBOXINFO info;
};

TEST_F(ComboBoxTest, ItIsAnEditFieldAButtonAndAListWindow)
{
    CString cls;
    GetClassName(info.hwndItem, cls);
    EXPECT_EQ(cls, WC_EDIT);
    GetClassName(info.hwndList, cls);
    EXPECT_EQ(cls, WC_COMBOLBOX);
    EXPECT_EQ(GetParent(info.hwndItem), combo);
    EXPECT_FALSE(IsWindowVisible(info.hwndList));
    RECT rc;
    GetWindowRect(combo, &rc);
    // The window keeps the height of its field; the rest of what it was made with is room for the list.
    EXPECT_LT(RectHeight(rc), 30);
    RECT client;
    GetClientRect(combo, &client);
    // The button lies inside the client area and stops one pixel short of its right edge.
    EXPECT_TRUE(PtInRect(client, POINT { info.rcButton.left, info.rcButton.top }));
    EXPECT_EQ(info.rcButton.right, client.right - 1);
}

TEST_F(ComboBoxTest, ASelectionByTheUserNotifiesAndOneByTheProgramDoesNot)
{
    struct Case {
        const char* how;
        std::function<void()> act;
        int selected;
        std::vector<WORD> notified;
    };
    // The cases run on the same box and carry the selection on: the program sets 2, the mouse
    // picks 1, the down key moves from 1 to 2, and the dismissed list must leave 2 in place.
    const Case cases[] = {
        { "program", [&] { SendMessage(combo, CB_SETCURSEL, 2, 0); }, 2, {} },
        { "mouse",
            [&] {
                host.Click(Button());
                host.Click(RowOf(1));
            },
            1, { CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE } },
        { "keys",
            [&] {
                SetFocus(combo);
                host.PressKey(VK_DOWN);
            },
            2, { CBN_SELENDOK, CBN_SELCHANGE } },
        { "dismissed",
            [&] {
                host.Click(Button());
                host.Click(POINT { 500, 400 });
            },
            2, { CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP } },
    };
    for (const Case& c : cases) {
        host.Advance(1000);
        recorder.log.clear();
        c.act();
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), c.selected) << c.how;
        std::vector<WORD> codes = Commands(combo);
        // Focus codes depend on where the focus was before the case, so they are dropped and just
        // the selection codes are compared.
        std::erase_if(codes, [](WORD code) { return code == CBN_SETFOCUS || code == CBN_KILLFOCUS; });
        EXPECT_EQ(codes, c.notified) << c.how;
        CString item;
        // This layer's CB_GETLBTEXT fills a CString through lParam, not a character buffer.
        SendMessage(combo, CB_GETLBTEXT, WPARAM(c.selected), LPARAM(&item));
        EXPECT_EQ(TextOf(combo), item) << c.how;
        // Whichever way the case ended, the list must be closed before the next one clicks the
        // button, or that click would close it instead.
        EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << c.how;
    }
}

TEST_F(ComboBoxTest, TypingInTheFieldIsAnEditChangeAndEnterClosesADroppedList)
{
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SetFocus(combo);
    // Focus given to the combo is passed on to its edit field, which is where the typed text goes.
    EXPECT_EQ(GetFocus(), info.hwndItem);
    recorder.log.clear();
    host.TypeText("x");
    EXPECT_EQ(Commands(combo), (std::vector<WORD> { CBN_EDITUPDATE, CBN_EDITCHANGE }));
    // The typed letter replaces 宋体 instead of joining it, so the field's text was wholly selected
    // when the key came.
    EXPECT_EQ(TextOf(combo), "x");
    recorder.log.clear();
    host.PressKey(VK_F4);
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(IsWindowVisible(info.hwndList));
    host.PressKey(VK_DOWN);
    host.PressKey(VK_RETURN);
    // With the keyboard in an open list, CBN_SELCHANGE comes at the arrow key, ahead of the
    // closing pair. A pick with the mouse sends it last.
    EXPECT_EQ(Commands(combo), (std::vector<WORD> { CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP }));
    EXPECT_EQ(TextOf(combo), "黑体");
}

TEST_F(ComboBoxTest, EachWayOfUsingADropDownListNotifiesInOrderWithTheSelectionSeenAtEachStep)
{
    HWND list = Make(WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL, RECT { 300, 20, 500, 140 }, 1007);
    for (const char* item : { "宋体", "黑体", "楷体" })
        SendMessage(list, CB_ADDSTRING, 0, LPARAM(item));
    // Overwrites the fixture's info so that RowOf points into this box's list. RowOf still takes
    // the row height from combo, so the two boxes must have rows of equal height.
    GetComboBoxInfo(list, &info);
    // Each notification with the selection the parent reads when it comes.
    std::vector<std::pair<WORD, LRESULT>> seen;
    recorder.handlers[{ parent, WM_COMMAND }] = [&](WPARAM wParam, LPARAM lParam) {
        // Reading the selection here shows what a parent would find if it asked during the
        // notification. A check after the action would miss a code sent before the selection was
        // updated.
        if (HWND(lParam) == list && LOWORD(wParam) == 1007 && HIWORD(wParam) != CBN_SETFOCUS
            && HIWORD(wParam) != CBN_KILLFOCUS)
            seen.emplace_back(HIWORD(wParam), SendMessage(list, CB_GETCURSEL, 0, 0));
        return LRESULT(0);
    };
    const POINT field = Centre(list);
    auto keys = [this](std::vector<UINT> vks) {
        // The keys are copied into the returned function because the parameter is gone by the time
        // the case runs.
        return [this, vks] {
            for (UINT vk : vks)
                host.PressKey(vk);
        };
    };
    struct Case {
        const char* how;
        std::function<void()> use;
        std::vector<std::pair<WORD, LRESULT>> expected;
    };
    const Case cases[] = {
        { "click an item",
            [&] {
                host.Click(field);
                host.Click(RowOf(2));
            },
            { { CBN_DROPDOWN, 1 }, { CBN_SELENDOK, 2 }, { CBN_CLOSEUP, 2 }, { CBN_SELCHANGE, 2 } } },
        { "double click the field", [&] { host.DoubleClick(field); },
            { { CBN_DROPDOWN, 1 }, { CBN_SELENDCANCEL, 1 }, { CBN_CLOSEUP, 1 } } },
        { "drag off the list, then Esc",
            [&] {
                host.MouseMove(field);
                host.MouseDown();
                // Passing over the first row must leave no trace: by the time Esc sends
                // CBN_SELENDCANCEL the selection reads 1 again.
                host.MouseMove(RowOf(0));
                host.MouseMove(POINT { 600, 400 });
                host.MouseUp();
                host.PressKey(VK_ESCAPE);
            },
            { { CBN_DROPDOWN, 1 }, { CBN_SELENDCANCEL, 1 }, { CBN_CLOSEUP, 1 } } },
        { "click outside",
            [&] {
                host.Click(field);
                host.Click(POINT { 600, 400 });
            },
            { { CBN_DROPDOWN, 1 }, { CBN_SELENDCANCEL, 1 }, { CBN_CLOSEUP, 1 } } },
        { "down on the closed list", keys({ VK_DOWN }), { { CBN_SELENDOK, 2 }, { CBN_SELCHANGE, 2 } } },
        { "up on the closed list", keys({ VK_UP }), { { CBN_SELENDOK, 0 }, { CBN_SELCHANGE, 0 } } },
        { "F4, down, enter", keys({ VK_F4, VK_DOWN, VK_RETURN }),
            { { CBN_DROPDOWN, 1 }, { CBN_SELCHANGE, 2 }, { CBN_SELENDOK, 2 }, { CBN_CLOSEUP, 2 } } },
        { "F4, esc", keys({ VK_F4, VK_ESCAPE }), { { CBN_DROPDOWN, 1 }, { CBN_SELENDCANCEL, 1 }, { CBN_CLOSEUP, 1 } } },
        // A selection the parent was told of stays when the list is then cancelled.
        { "F4, down, esc", keys({ VK_F4, VK_DOWN, VK_ESCAPE }),
            { { CBN_DROPDOWN, 1 }, { CBN_SELCHANGE, 2 }, { CBN_SELENDCANCEL, 2 }, { CBN_CLOSEUP, 2 } } },
        { "space, tab, enter and esc on the closed list", keys({ VK_SPACE, VK_TAB, VK_RETURN, VK_ESCAPE }), {} },
    };
    for (const Case& c : cases) {
        // Unlike the cases of the editable box, these all start from the middle item, so up gives
        // 0 and down gives 2 whatever ran before.
        SendMessage(list, CB_SETCURSEL, 1, 0);
        SetFocus(list);
        host.Advance(1000);
        // Cleared after the selection and focus are set up, so that just the case's own
        // notifications remain.
        seen.clear();
        c.use();
        host.Advance(1000);
        EXPECT_EQ(seen, c.expected) << c.how;
        EXPECT_FALSE(SendMessage(list, CB_GETDROPPEDSTATE, 0, 0)) << c.how;
    }
}

TEST_F(ComboBoxTest, ThePointerOverAnOpenListSelectsWithoutNotifying)
{
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    host.Click(Button());
    recorder.log.clear();
    host.MouseMove(RowOf(2));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(Commands(combo).empty());
    // The parent was never told of item 2, so Esc goes back to 0. A move by arrow key, which is
    // notified, is kept on Esc.
    host.PressKey(VK_ESCAPE);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(TextOf(combo), "宋体");
}

TEST_F(ComboBoxTest, ItemsAreFoundAndSortedWithoutRegardToCase)
{
    HWND sorted = Make(WC_COMBOBOX, "", CBS_DROPDOWNLIST | CBS_SORT, RECT { 20, 200, 220, 300 }, 1006);
    // Added out of order and in mixed case: a comparison by character code would put "Bravo"
    // before "charlie" but also any capital before any small letter, so the searches below check
    // case as well.
    for (const char* item : { "delta", "Alpha", "charlie", "Bravo" })
        SendMessage(sorted, CB_ADDSTRING, 0, LPARAM(item));
    std::vector<CString> order;
    for (int i = 0; i < 4; ++i) {
        CString item;
        SendMessage(sorted, CB_GETLBTEXT, WPARAM(i), LPARAM(&item));
        order.push_back(item);
    }
    EXPECT_EQ(order, (std::vector<CString> { "Alpha", "Bravo", "charlie", "delta" }));
    // Starting at -1 searches from the first item. "CH" matches the beginning of "charlie" at
    // index 2, while the exact search next needs the whole text and finds nothing.
    EXPECT_EQ(SendMessage(sorted, CB_FINDSTRING, WPARAM(-1), LPARAM("CH")), 2);
    EXPECT_EQ(SendMessage(sorted, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("ch")), CB_ERR);
    // Index 9 is past the four items, so the call fails and the box is left with no selection.
    EXPECT_EQ(SendMessage(sorted, CB_SETCURSEL, 9, 0), CB_ERR);
    EXPECT_EQ(SendMessage(sorted, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(ComboBoxTest, ALongListScrollsByItsBarWithoutChoosingAndItsLastItemIsPickedWithTheMouse)
{
    for (const char* item : { "五", "六", "七", "八", "九", "十", "十一", "浏览..." })
        SendMessage(combo, CB_ADDSTRING, 0, LPARAM(item));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    const int last = int(SendMessage(combo, CB_GETCOUNT, 0, 0)) - 1;
    const int row = int(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    host.Click(Button());
    RECT list;
    GetWindowRect(info.hwndList, &list);
    // The 2 takes off the border at the top and bottom, leaving whole rows.
    const int shown = (RectHeight(list) - 2) / row;
    // The list must be too short for its twelve items, or there would be nothing to scroll.
    ASSERT_LT(shown, last + 1);
    const int bar = list.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2;
    // Where the pointer presses on the bar, and the item the list's top row shows after it.
    struct Case {
        const char* where;
        POINT at;
        int top;
    } cases[] = {
        { "down arrow", { bar, list.bottom - 4 }, 1 },
        { "up arrow", { bar, list.top + 4 }, 0 },
        { "up arrow at the top", { bar, list.top + 4 }, 0 },
        { "track below the box", { bar, list.top + RectHeight(list) * 3 / 4 }, std::min(shown - 1, last + 1 - shown) },
        { "track below the box again", { bar, list.top + RectHeight(list) * 3 / 4 }, last + 1 - shown },
    };
    recorder.log.clear();
    for (const Case& c : cases) {
        // Taken afresh for each case, because the pointer move at the end of the previous one
        // changed the selection.
        const LRESULT before = SendMessage(combo, CB_GETCURSEL, 0, 0);
        host.Click(c.at);
        EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << c.where;
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), before) << c.where;
        // The pointer on the top row selects the item that row shows.
        host.MouseMove(POINT { list.left + 20, list.top + 1 + row / 2 });
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), c.top) << c.where;
    }
    EXPECT_EQ(Commands(combo), std::vector<WORD> {});
    // The scroll box dragged to the top of its track and back to its bottom scrolls the list with it.
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    // The order matters: the presses above leave the box at the bottom, where the first drag takes
    // hold of it, and that drag leaves it at the top for the second. Starting 5 pixels inside the
    // arrow lands on the box.
    struct Drag {
        const char* where;
        int fromY, toY, top;
    } drags[] = {
        { "box dragged up", list.bottom - arrow - 5, list.top + 2, 0 },
        { "box dragged down", list.top + arrow + 5, list.bottom - 2, last + 1 - shown },
    };
    for (const Drag& d : drags) {
        const LRESULT before = SendMessage(combo, CB_GETCURSEL, 0, 0);
        host.Drag(POINT { bar, d.fromY }, POINT { bar, d.toY });
        EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << d.where;
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), before) << d.where;
        host.MouseMove(POINT { list.left + 20, list.top + 1 + row / 2 });
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), d.top) << d.where;
    }
    EXPECT_EQ(Commands(combo), std::vector<WORD> {});
    // The list is now scrolled to its end, so its lowest row, shown - 1, holds the last item.
    // CBN_DROPDOWN is missing from the codes because the list was opened before the log was
    // cleared.
    host.Click(POINT { list.left + 20, list.top + 1 + row * (shown - 1) + row / 2 });
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), last);
    EXPECT_EQ(TextOf(combo), "浏览...");
    EXPECT_EQ(Commands(combo), (std::vector<WORD> { CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE }));
}

TEST_F(ComboBoxTest, TheWheelScrollsADroppedListWithoutChoosingAndAClosedBoxPassesItToItsParent)
{
    for (const char* item : { "五", "六", "七", "八", "九", "十", "十一", "十二", "十三", "十四" })
        SendMessage(combo, CB_ADDSTRING, 0, LPARAM(item));
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    const int count = int(SendMessage(combo, CB_GETCOUNT, 0, 0));
    host.Click(Button());
    RECT list;
    GetWindowRect(info.hwndList, &list);
    const int row = int(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    const int shown = (RectHeight(list) - 2) / row;
    // Keeps the furthest top, count - shown, above 6, so the first two turns aren't cut short.
    ASSERT_LT(shown + 6, count);
    const POINT overList { list.left + 20, (list.top + list.bottom) / 2 };
    // The row under the pointer, counted from the top of the list; it stays the same while the
    // items move beneath it.
    const int pointerRow = (overList.y - list.top - 1) / row;
    // Notches turned with the pointer on the list, and the first item the list shows after them.
    struct Case {
        int notches;
        int top;
    } cases[] = { { -1, 3 }, { -1, 6 }, { 1, 3 }, { -9, count - shown }, { 9, 0 } };
    recorder.watched = { WM_COMMAND, WM_MOUSEWHEEL };
    recorder.log.clear();
    for (const Case& c : cases) {
        // The pointer stays where it is: the item the turn brings under it is the one lit, without a word
        // to the parent.
        host.Wheel(overList, c.notches);
        EXPECT_EQ(SendMessage(combo, CB_GETTOPINDEX, 0, 0), c.top) << c.notches;
        EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << c.notches;
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), c.top + pointerRow) << c.notches;
    }
    EXPECT_EQ(Commands(combo), std::vector<WORD> {});
    // An open list uses the wheel itself and must not pass it on as well.
    EXPECT_EQ(recorder.Count(parent, WM_MOUSEWHEEL), 0);
    // A turn with the pointer off the rows (on the scroll bar) scrolls the list and leaves the lit item.
    const LRESULT lit = SendMessage(combo, CB_GETCURSEL, 0, 0);
    // The last case left the top at 0, so one notch gives 3. The selection stays, as no row is
    // under the pointer.
    host.Wheel(POINT { list.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2, overList.y }, -1);
    EXPECT_EQ(SendMessage(combo, CB_GETTOPINDEX, 0, 0), 3);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), lit);

    host.PressKey(VK_ESCAPE);
    ASSERT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    recorder.log.clear();
    host.Wheel(Centre(combo), -1);
    // Esc brought back item 1, chosen before the list opened, and the wheel over the closed box
    // must not move it.
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Commands(combo), std::vector<WORD> {});
    EXPECT_EQ(recorder.Count(parent, WM_MOUSEWHEEL), 1);
}

} // namespace
