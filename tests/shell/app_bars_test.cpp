// The application menu bars driven with the mouse: the check-box bars of Notepad, Paint and WordPad, the
// Internet Explorer and Address Book bars of pop-up panels, and the bars of Movie Maker and Sound Recorder with
// pictures named by number, with the Media Player bar's third level, and the Movie Maker context menus. Where their
// panels and items stand, menu mode and hover chains level by level, the titles' check marks, a taken-over item, and a
// hook that finds no bar.

#include "tests/shell/shell_harness.h"

#include "shell/menu_folder_main.h"
#include "shell/menu_ie_main.h"
#include "shell/menu_movie_maker.h"
#include "shell/menu_mp_main.h"
#include "shell/menu_notepad.h"
#include "shell/menu_oe_txb.h"
#include "shell/menu_painter.h"
#include "shell/menu_record_main.h"
#include "shell/menu_wordpad.h"
#include "shell/pop_movie_maker.h"
#include "state/globals.h"

namespace {

using namespace shelltest;

// One slot per bar class, since a variable template makes a separate global for each type. The bar
// has to live in a global because the hooks are set to a plain function, Get, which can carry no
// state of its own.
template <class Bar> Bar* g_bar = nullptr;
// While this is false, Get answers null although the bar still stands on the step. The tests use
// that to play a hook that finds no bar without destroying anything.
template <class Bar> bool g_live = true;
// What the questions' own handlers record, in the order they run. It outlives a test, so it is
// cleared in the fixture's constructor and again at the end of the checks that run for several
// bars.
std::vector<std::string> g_calls;

// The function installed in the hooks. It reads both globals at the time of the call, so a test
// can flip g_live in the middle of an open question and the next hook call sees it.
template <class Bar> Bar* Get() { return g_live<Bar> ? g_bar<Bar> : nullptr; }

// One overload per bar class, chosen by the static type of the pointer; its value is not used.
// OpenBar relies on this to stay generic, so a new bar class needs its own line here before
// OpenBar compiles for it.
void SetHook(CMenu_FolderMain*) { g_pfnGetMenu_FolderMain = Get<CMenu_FolderMain>; }
void SetHook(CMenu_Notepad*) { g_pfnGetMenu_Notepad = Get<CMenu_Notepad>; }
void SetHook(CMenu_Painter*) { g_pfnGetMenu_Painter = Get<CMenu_Painter>; }
void SetHook(CMenu_Wordpad*) { g_pfnGetMenu_Wordpad = Get<CMenu_Wordpad>; }
void SetHook(CMenu_IEMain*) { g_pfnGetMenu_IEMain = Get<CMenu_IEMain>; }
void SetHook(CMenu_OETxb*) { g_pfnGetMenu_OETxb = Get<CMenu_OETxb>; }
void SetHook(CMenu_MovieMaker*) { g_pfnGetMenu_MovieMaker = Get<CMenu_MovieMaker>; }
void SetHook(CMenu_MpMain*) { g_pfnGetMenu_MpMain = Get<CMenu_MpMain>; }
void SetHook(CMenu_RecordMain*) { g_pfnGetMenu_RecordMain = Get<CMenu_RecordMain>; }

// OpenBar puts a bar on a step, State turns what it shows into one string, and Play makes pointer
// moves and compares that string after each. ExpectPlaces and ExpectTitles check geometry instead,
// in step-window pixels measured from the bar's origin.
class AppBarsTest : public ShellTest {
protected:
    // GoogleTest constructs a new fixture for each test, while g_calls is a global that would
    // carry the records of the test before.
    AppBarsTest() { g_calls.clear(); }

    // A bar at (x, y) on step 1 with the hook set, laid out as a question step does, and a click on the
    // step window that closes it.
    template <class Bar> Bar* OpenBar(int x, int y, std::function<void(Bar&)> prepare = {})
    {
        // Cleared first, so that if the script does not reach step 1 the caller gets null and its
        // ASSERT_TRUE stops, instead of working on the bar of an earlier open.
        g_bar<Bar> = nullptr;
        // An earlier check may have left the hook answering null for this class.
        g_live<Bar> = true;
        // The position and prepare are captured by value, so the script owns its copies and does
        // not depend on the locals of this call.
        OpenScripted(2, [x, y, prepare](CFrame* frame, int step) {
            if (step != 1)
                return;
            // The global is set before the hook and before prepare, so a hook call made during
            // either already finds the new bar.
            g_bar<Bar> = new Bar(frame, x, y);
            SetHook(g_bar<Bar>);
            // The handler captures nothing and finds its bar through Get. With g_live false a
            // click on the step window therefore changes nothing.
            frame->m_pfnStepLDown = [](CWnd*) {
                if (Bar* bar = Get<Bar>()) {
                    bar->m_bOpen = FALSE;
                    bar->CloseAll();
                }
                return 0;
            };
            // Runs once the bar is built and hooked but before the layout, so drop-downs and
            // hot-spots made here are laid out with the rest. The default argument is an empty
            // std::function, and calling one throws, hence the test.
            if (prepare)
                prepare(*g_bar<Bar>);
            // Kept last so that it covers the bar and whatever prepare has added.
            frame->LayoutChildren();
        });
        // Null when step 1 never ran; callers assert on it before they use it.
        return g_bar<Bar>;
    }

    // The shown panels by their pictures' names, and the checked titles by number.
    template <class Bar> static std::string State(const Bar& bar)
    {
        // The panels come first, each name followed by a space, then a bar sign, then the checked
        // title numbers from 0, each after a space. Nothing shown and nothing checked gives "|";
        // one panel with title 1 checked gives "bk_edit | 1".
        std::string state;
        // Panels are listed in the order of the table's rows, not in the order they were opened.
        // The expected strings depend on it: the Paint submenu is written before the drop-down it
        // hangs from, and reordering a table would break them.
        for (const MenuPanelRow<Bar>& row : Bar::kTable.panels)
            if (Shown(bar.*row.panel)) {
                // Cuts out the text between the backslash and the dot. For "dir\bk_file.bmp" the
                // backslash is at 3 and the dot at 11, so 11 - 3 - 1 = 7 characters from position
                // 4 give "bk_file". Without a dot the count becomes huge and substr stops at the
                // end of the name.
                std::string name = row.background;
                state += name.substr(name.find('\\') + 1, name.find('.') - name.find('\\') - 1) + " ";
            }
        state += "|";
        for (size_t k = 0; k < std::size(bar.m_titles); ++k)
            if (bar.m_titles[k]->m_bCheckMode && bar.m_titles[k]->m_nCheckState)
                state += " " + std::to_string(k);
        return state;
    }

    // One pointer action and the whole state expected after it. Moves build on one another, so
    // inserting or removing one can change what the later ones should expect.
    struct Move {
        const char* what;
        // A function rather than a pointer, because some bars create a panel's items when the
        // pointer first reaches its title or opener. The item of a later move may not exist yet
        // when the array is written.
        std::function<CWnd*()> target;
        // True for ClickOn, false for RestOn, which leaves the pointer there without a press.
        bool click;
        const char* state; // shown panels | checked titles
    };
    // A null target ends the play, as the later moves would start from the wrong state. A wrong
    // state is reported and the play goes on. The fatal assertion returns from this method alone,
    // so the caller's own checks still run.
    void Play(std::span<const Move> moves, const std::function<std::string()>& state)
    {
        for (const Move& move : moves) {
            // Resolved just before its move, after the earlier moves have built what they build.
            CWnd* target = move.target();
            ASSERT_TRUE(target) << move.what;
            if (move.click)
                ClickOn(target);
            else
                RestOn(target);
            EXPECT_EQ(state(), move.state) << move.what;
        }
    }

    // Each panel at its place from the origin, hidden, its items at itemX on their rows inside it.
    struct Place {
        CBkDialog* panel;
        // The panel's top left corner relative to the bar's origin, not to the title it hangs
        // from.
        POINT at;
        // The tops of the items relative to the panel's top, in the order of m_controls. The
        // length matters too: it is the number of items the panel must have.
        std::vector<int> rows;
    };
    // With Notepad's origin at (50, 90) the File panel, placed at (0, 18), must stand at (50,
    // 108), and its third item, on row 38 with itemX 4, at (54, 146).
    void ExpectPlaces(POINT origin, std::span<const Place> places, int itemX = 4)
    {
        for (const Place& p : places) {
            ASSERT_TRUE(p.panel);
            // A hidden window keeps its rectangle, so the places can be checked without opening
            // anything.
            EXPECT_FALSE(Shown(p.panel));
            RECT rc = InStep(p.panel);
            EXPECT_EQ(rc.left, origin.x + p.at.x);
            EXPECT_EQ(rc.top, origin.y + p.at.y);
            // Fatal, because the loop below indexes m_controls by the expected rows and would run
            // past the end of a shorter panel.
            ASSERT_EQ(p.panel->m_controls.size(), p.rows.size()) << "panel at " << p.at.x << "," << p.at.y;
            for (size_t n = 0; n < p.rows.size(); ++n) {
                // Panel and item are both taken in step coordinates, so their difference is the
                // item's place within the panel.
                RECT item = InStep(p.panel->m_controls[n]);
                EXPECT_EQ(item.left - rc.left, itemX);
                EXPECT_EQ(item.top - rc.top, p.rows[n]);
                // The item must have a width and must not stick out at the right or bottom, which
                // catches a panel picture smaller than the rows laid on it.
                EXPECT_TRUE(item.right > item.left && item.right <= rc.right && item.bottom <= rc.bottom)
                    << "item " << n + 1 << " of the panel at " << p.at.x << "," << p.at.y;
            }
        }
    }
    // Check-box titles of 54 x 18, 54 apart.
    void ExpectTitles(POINT origin, std::span<CButtonST* const> titles)
    {
        // Title k starts at the origin plus 54 k, so in Notepad, opened at x 50, title 2 must
        // start at 50 + 108 = 158.
        for (size_t k = 0; k < titles.size(); ++k) {
            RECT rc = InStep(titles[k]);
            EXPECT_EQ(rc.left, origin.x + 54 * int(k));
            EXPECT_EQ(rc.top, origin.y);
            EXPECT_EQ(rc.right - rc.left, 54);
            EXPECT_EQ(rc.bottom - rc.top, 18);
            EXPECT_TRUE(titles[k]->m_bCheckMode);
        }
    }
};

// No prepare is passed to OpenBar here, so a panel that the constructor leaves out shows up as a
// null pointer in ExpectPlaces.
TEST_F(AppBarsTest, EveryPanelIsBuiltByTheConstructorAtItsPlaceWithItsItemsInTheirRows)
{
    const CMenu_Notepad* n = OpenBar<CMenu_Notepad>(50, 90);
    // The places below read the bar's members, so a null bar has to end the test here.
    ASSERT_TRUE(n);
    // Format stands left of View, as on screen.
    const Place notepad[] { { n->m_pPanelFile, { 0, 18 }, { 2, 20, 38, 56, 83, 101, 128 } },
        { n->m_pPanelEdit, { 54, 18 }, { 2, 29, 47, 65, 83, 110, 128, 146, 164, 191, 209 } },
        { n->m_pPanelFormat, { 108, 18 }, { 2, 20 } }, { n->m_pPanelView, { 162, 18 }, { 2 } },
        { n->m_pPanelHelp, { 216, 18 }, { 2, 29 } } };
    ExpectPlaces({ 50, 90 }, notepad);
    ExpectTitles({ 50, 90 }, n->m_titles);
    // ExpectTitles goes by index and would pass with the names swapped. This ties the name to the
    // place: Format is the third title, at 158.
    EXPECT_EQ(InStep(n->m_pTitleFormat).left, 50 + 108);

    // OpenBar runs a new script for the next bar, so the checks on one bar are finished before the
    // next is opened and its pointer is not used again.
    const CMenu_Painter* p = OpenBar<CMenu_Painter>(1, 26);
    ASSERT_TRUE(p);
    // The last entry is the submenu of the fifth View item. That item's top is at 18 + 83 = 101
    // from the origin and the submenu's at 98, three pixels higher.
    const Place painter[] { { p->m_pPanelFile, { 0, 18 },
                                { 2, 20, 38, 56, 83, 110, 128, 146, 173, 200, 218, 245, 263, 281, 299, 326 } },
        { p->m_pPanelEdit, { 54, 18 }, { 2, 20, 47, 65, 83, 101, 119, 146, 164 } },
        { p->m_pPanelView, { 108, 18 }, { 2, 20, 38, 56, 83, 101 } },
        { p->m_pPanelImage, { 162, 18 }, { 2, 20, 38, 56, 74, 92 } }, { p->m_pPanelColors, { 216, 18 }, { 2 } },
        { p->m_pPanelHelp, { 270, 18 }, { 2, 29 } }, { p->m_pPanelView05, { 273, 98 }, { 2, 20, 38, 65, 83 } } };
    ExpectPlaces({ 1, 26 }, painter);
    ExpectTitles({ 1, 26 }, p->m_titles);

    const CMenu_Wordpad* w = OpenBar<CMenu_Wordpad>(2, 27);
    ASSERT_TRUE(w);
    const Place wordpad[] { { w->m_pPanelFile, { 0, 18 }, { 2, 20, 38, 56, 83, 101, 119, 146, 164, 191, 218 } },
        { w->m_pPanelEdit, { 54, 18 }, { 2, 29, 47, 65, 83, 101, 119, 146, 164, 182, 209, 227, 245 } },
        { w->m_pPanelView, { 108, 18 }, { 2, 20, 38, 56, 83 } }, { w->m_pPanelInsert, { 162, 18 }, { 2, 20 } },
        { w->m_pPanelFormat, { 216, 18 }, { 2, 20, 38, 56 } }, { w->m_pPanelHelp, { 270, 18 }, { 2, 29 } } };
    ExpectPlaces({ 2, 27 }, wordpad);
    ExpectTitles({ 2, 27 }, w->m_titles);
}

// Every bar keeps one slot for each item its table puts on a panel, holding that item, and the names the
// question steps use are those slots: a panel declared with too few slots would drop its last items, one
// with too many would leave names empty.
TEST_F(AppBarsTest, EveryBarsItemSlotsHoldTheItemsOfItsPanelsUnderTheirNames)
{
    // The pointer argument is always null and serves to name the class, as a template lambda
    // deduces Bar from it. A fatal assertion inside returns from the lambda, and the checks of the
    // other classes still run.
    auto check = [this]<class Bar>(Bar*) {
        SCOPED_TRACE(typeid(Bar).name());
        // Builds each row of the table by hand. Bars that make their drop-downs on first need
        // would otherwise have null panels here, and bars that build them in the constructor
        // simply build them again.
        Bar* bar = OpenBar<Bar>(10, 30, [](Bar& bar) {
            for (const MenuPanelRow<Bar>& row : Bar::kTable.panels)
                MenuBarKit<Bar>::Build(bar, row);
        });
        ASSERT_TRUE(bar);
        for (const MenuPanelRow<Bar>& row : Bar::kTable.panels) {
            SCOPED_TRACE(row.background);
            const CBkDialog* panel = bar->*row.panel;
            ASSERT_TRUE(panel);
            // The controls are compared with the row's ys first, so that the slots can then be
            // held against a panel known to be complete.
            ASSERT_EQ(panel->m_controls.size(), row.ys.size());
            // A row may give no slots for its items; then the number of controls is all there is
            // to check.
            if (!row.items)
                continue;
            const std::span<CButtonST*> slots = row.items(*bar);
            // Equal sizes catch a slot array that is too short as well as one that is too long,
            // and they keep the index below within both.
            ASSERT_EQ(slots.size(), row.ys.size());
            // Compares pointers, so a slot must hold the very button of the panel and in the same
            // order, not merely some button.
            for (size_t n = 0; n < slots.size(); ++n)
                EXPECT_EQ(slots[n], panel->m_controls[n]) << "item " << n + 1;
        }
        for (CButtonST* title : bar->m_titles)
            EXPECT_TRUE(title);
        // Closes this question before the lambda is called for the next class.
        Close();
    };
    // Typed null pointers, as above: they choose the bar class and are not dereferenced.
    check(static_cast<CMenu_Notepad*>(nullptr));
    check(static_cast<CMenu_Wordpad*>(nullptr));
    check(static_cast<CMenu_Painter*>(nullptr));
    check(static_cast<CMenu_FolderMain*>(nullptr));
    check(static_cast<CMenu_IEMain*>(nullptr));
    check(static_cast<CMenu_OETxb*>(nullptr));
    check(static_cast<CMenu_MovieMaker*>(nullptr));
    check(static_cast<CMenu_RecordMain*>(nullptr));
    check(static_cast<CMenu_MpMain*>(nullptr));

    // Names and slots across the tens: item 09, 10 and the last of the longest panel, titles by number and
    // by word. Each bar is checked while its question is open.
    using Names = std::pair<CButtonST* const*, CButtonST* const*>;
    // Both sides of a pair are addresses of members, not the buttons held in them. They are equal
    // when the name and the array element are the same storage, so the check holds even for slots
    // whose panel has not been built.
    auto expectNames = [](std::span<const Names> names) {
        for (size_t k = 0; k < names.size(); ++k)
            EXPECT_EQ(names[k].first, names[k].second) << "name " << k;
    };
    const CMenu_MpMain* mp = OpenBar<CMenu_MpMain>(4, 29);
    ASSERT_TRUE(mp);
    // Names count from 01 and slots from 0, so 02_09 is slot 8, 02_10 is slot 9 and 02_17 is slot
    // 16. The pairs around ten show a name that went wrong where the number gains a digit.
    const Names player[] {
        { &mp->m_pTitle01, &mp->m_titles[0] },
        { &mp->m_pTitle05, &mp->m_titles[4] },
        { &mp->m_pItem02_09, &mp->m_items02[8] },
        { &mp->m_pItem02_10, &mp->m_items02[9] },
        { &mp->m_pItem02_17, &mp->m_items02[16] },
        { &mp->m_pItem02_06_06_01, &mp->m_items02_06_06[0] },
        { &mp->m_pItem02_06_06_20, &mp->m_items02_06_06[19] },
        { &mp->m_pItem02_06_06_26, &mp->m_items02_06_06[25] },
    };
    expectNames(player);
    const CMenu_Painter* paint = OpenBar<CMenu_Painter>(1, 26);
    ASSERT_TRUE(paint);
    // The same rule for a bar whose titles are named by word: File is slot 0, Colors slot 4 and
    // Help slot 5, in the order they stand on the bar.
    const Names painter[] {
        { &paint->m_pTitleFile, &paint->m_titles[0] },
        { &paint->m_pTitleColors, &paint->m_titles[4] },
        { &paint->m_pTitleHelp, &paint->m_titles[5] },
        { &paint->m_pItemFile16, &paint->m_fileItems[15] },
        { &paint->m_pItemView05_05, &paint->m_view05Items[4] },
    };
    expectNames(painter);
}

// Follows the check mark as well as the panels: in menu mode the title rested on is the one
// checked, and it stays checked while the pointer is on an item of its panel.
TEST_F(AppBarsTest, NotepadSwitchesDropDownsInMenuModeAndChecksTheTitleThePointerRestsOn)
{
    CMenu_Notepad* bar = OpenBar<CMenu_Notepad>(50, 90);
    ASSERT_TRUE(bar);
    auto state = [bar] { return State(*bar); };
    // Title numbers follow the places on the bar: File 0, Edit 1, Format 2, View 3, Help 4. The
    // first move shows that a rest alone does not enter menu mode; a click has to do that.
    const Move moves[] {
        { "rest on File outside menu mode", [&] { return bar->m_pTitleFile; }, false, "|" },
        // The bar checks File on the press and the completed click toggles it back.
        { "click File", [&] { return bar->m_pTitleFile; }, true, "bk_file |" },
        { "rest on Edit", [&] { return bar->m_pTitleEdit; }, false, "bk_edit | 1" },
        { "rest on an Edit item", [&] { return bar->m_pItemEdit06; }, false, "bk_edit | 1" },
        { "rest on Format", [&] { return bar->m_pTitleFormat; }, false, "bk_format | 2" },
        { "rest on View", [&] { return bar->m_pTitleView; }, false, "bk_view | 3" },
        { "rest on File", [&] { return bar->m_pTitleFile; }, false, "bk_file | 0" },
        // A second title click closes; its completed click leaves it checked until the next close.
        { "click File", [&] { return bar->m_pTitleFile; }, true, "| 0" },
        { "rest on Help", [&] { return bar->m_pTitleHelp; }, false, "|" },
    };
    Play(moves, state);
    // The second click on File ended menu mode. That is why the last rest shows no Help panel and
    // checks no title, although it does clear the mark left on File.
    EXPECT_FALSE(bar->m_bOpen);
}

// A submenu belongs to the item that opens it: it stays while the pointer is on its own items and
// goes when the pointer reaches another item of the View panel or another title.
TEST_F(AppBarsTest, PainterOpensTheZoomSubmenuFromViewItemFiveAndOtherItemsHideIt)
{
    CMenu_Painter* bar = OpenBar<CMenu_Painter>(1, 26);
    ASSERT_TRUE(bar);
    auto state = [bar] { return State(*bar); };
    // Where both panels show, the submenu's name comes first because State follows the table. The
    // click on View leaves the title unchecked, as the click on File does in Notepad, while the
    // rest on Image checks title 3.
    const Move moves[] {
        { "rest on View outside menu mode", [&] { return bar->m_pTitleView; }, false, "|" },
        { "click View", [&] { return bar->m_pTitleView; }, true, "bk_view |" },
        { "rest on View 05", [&] { return bar->m_pItemView05; }, false, "bk_view_05 bk_view |" },
        { "rest on a submenu item", [&] { return bar->m_pItemView05_04; }, false, "bk_view_05 bk_view |" },
        { "rest on View 02", [&] { return bar->m_pItemView02; }, false, "bk_view |" },
        // A click on the opener keeps the menu open.
        { "click View 05", [&] { return bar->m_pItemView05; }, true, "bk_view_05 bk_view |" },
        { "rest on Image", [&] { return bar->m_pTitleImage; }, false, "bk_image | 3" },
        { "click Image 06", [&] { return bar->m_pItemImage06; }, true, "|" },
        { "rest on Edit", [&] { return bar->m_pTitleEdit; }, false, "|" },
    };
    Play(moves, state);
    // The click on Image 06 closed the bar, and the rest on Edit after it must not open it again.
    EXPECT_FALSE(bar->m_bOpen);
    // The submenu has been shown and hidden several times by now and must still stand at 1 + 273 =
    // 274, its place when it was built.
    EXPECT_EQ(InStep(bar->m_pPanelView05).left, 1 + 273);
}

// Pins down a peculiarity of this bar: coming to File from another title shows its panel with no
// title checked, and the mark appears when the pointer returns to File from one of its items.
TEST_F(AppBarsTest, WordpadsFileTitleShowsItsDropDownUncheckedAndChecksOnTheNextRest)
{
    CMenu_Wordpad* bar = OpenBar<CMenu_Wordpad>(2, 27);
    ASSERT_TRUE(bar);
    auto state = [bar] { return State(*bar); };
    // Format, Insert and Edit are checked at the first rest, as titles 4, 3 and 1. File goes
    // through "bk_file |" before it reaches "bk_file | 0", so the rest on an item between the two
    // rests on File is needed to see the difference.
    const Move moves[] {
        { "rest on Edit outside menu mode", [&] { return bar->m_pTitleEdit; }, false, "|" },
        { "click Edit", [&] { return bar->m_pTitleEdit; }, true, "bk_edit |" },
        { "rest on Format", [&] { return bar->m_pTitleFormat; }, false, "bk_format | 4" },
        { "rest on File", [&] { return bar->m_pTitleFile; }, false, "bk_file |" },
        { "rest on a File item", [&] { return bar->m_pItemFile03; }, false, "bk_file |" },
        { "rest on File again", [&] { return bar->m_pTitleFile; }, false, "bk_file | 0" },
        { "rest on Insert", [&] { return bar->m_pTitleInsert; }, false, "bk_insert | 3" },
        { "rest on Edit", [&] { return bar->m_pTitleEdit; }, false, "bk_edit | 1" },
        { "click Edit", [&] { return bar->m_pTitleEdit; }, true, "| 1" },
        { "rest on File outside menu mode", [&] { return bar->m_pTitleFile; }, false, "|" },
    };
    Play(moves, state);
}

// An open drop-down lies over a hot-spot the question made after the bar (WordPad's 日期/时间 button under
// the Insert menu): a click on the drop-down's item reaches the item, not the hot-spot beneath it.
TEST_F(AppBarsTest, AnOpenDropDownLiesOverAHotSpotMadeAfterTheBar)
{
    // The hot-spot is made in prepare, after the bar's constructor has made the panels. That order
    // is the point of the test: the later window must not come out on top of the open drop-down.
    CMenu_Wordpad* bar = OpenBar<CMenu_Wordpad>(28, 59, [](CMenu_Wordpad& wordpad) {
        // Takes the parent from a title, so the hot-spot becomes a sibling of the bar's own
        // titles.
        CreateMenuButton(wordpad.m_pTitleFile->GetParent(), 293, 82, "menu_wordpad\\btn_insert_01",
            { .width = 23, .height = 22, .click = [](CWnd*) {
                 g_calls.push_back("hot-spot");
                 return 0;
             } });
    });
    ASSERT_TRUE(bar);
    ClickOn(bar->m_pTitleInsert);
    // Fatal, because with the panel closed the click below would land on the hot-spot and say
    // nothing about which window lies above.
    ASSERT_EQ(State(*bar), "bk_insert | 3");
    // The Insert panel stands at (28 + 162, 59 + 18) = (190, 77), with its first item from y 79
    // and the second from 97. The hot-spot covers x 293 to 316 and y 82 to 104, so (300, 88) lies
    // within both it and the first item.
    Click(300, 88); // on the drop-down's first item, over the hot-spot
    // An empty list means that the hot-spot's handler did not run.
    EXPECT_EQ(g_calls, std::vector<std::string> {});
    EXPECT_EQ(State(*bar), "|"); // the item's click closed the bar
}

// A taken-over item calls the question's handler; a leaf that keeps its own click, and a click beside
// the bar, only close it; a bar the hook does not give is inert, and its CloseAll unchecks its titles
// but hides nothing. The same rules on all three bars.
struct EditItems {
    int takenOver; // from 0
    // Also counted from 0: an item of the same menu whose handler the test leaves alone.
    int leaf;
};

TEST_F(AppBarsTest, TakenOverItemsLeavesAndAHookWithoutABarFollowTheSameRulesOnEveryBar)
{
    // Runs one bar through three stages in one question: a taken-over item, ways to close that
    // call no handler, and last the hook that gives no bar. The last stage leaves g_live false,
    // which OpenBar sets back for the next open.
    auto check = [this]<class Bar>(Bar*, POINT origin, EditItems c) {
        SCOPED_TRACE(typeid(Bar).name());
        Bar* bar = OpenBar<Bar>(origin.x, origin.y, [c](Bar& bar) {
            bar.BuildEditMenu(); // a step may build a drop-down again and take over its new item
            // Set after the rebuild, because the handler has to sit on the button that
            // BuildEditMenu has just put in the slot.
            bar.m_editItems[c.takenOver]->m_pfnLDown = [](CWnd*) {
                g_calls.push_back("taken over");
                // The handler closes the bar itself, through the global because it captures
                // nothing.
                g_bar<Bar>->m_bOpen = FALSE;
                g_bar<Bar>->CloseAll();
                return 0;
            };
        });
        ASSERT_TRUE(bar);
        ClickOn(bar->m_pTitleEdit);
        ClickOn(bar->m_editItems[c.takenOver]);
        EXPECT_EQ(g_calls, std::vector<std::string> { "taken over" });
        EXPECT_EQ(State(*bar), "|");

        // Opens the menu afresh, as the handler has just closed it. The leaf gets no handler from
        // the test, so what closes the bar now is the item's own click.
        ClickOn(bar->m_pTitleEdit);
        ClickOn(bar->m_editItems[c.leaf]);
        EXPECT_EQ(State(*bar), "|");
        EXPECT_FALSE(bar->m_bOpen);
        ClickOn(bar->m_pTitleEdit);
        // A point away from the bar and its panels: the click goes to the step window, whose
        // handler from OpenBar closes the bar.
        Click(600, 500);
        EXPECT_EQ(State(*bar), "|");
        EXPECT_FALSE(bar->m_bOpen);
        // Still the one record from the taken-over item: neither the leaf nor the click beside the
        // bar ran the question's handler.
        EXPECT_EQ(g_calls.size(), 1u);

        // Without a bar from the hook only the title's own toggle on the completed click shows.
        g_live<Bar> = false;
        // The click toggles title 2 by the button's own check mode, giving "| 2". The rest on
        // title 1 then neither checks it nor clears title 2, as no bar is found to act on.
        ClickOn(bar->m_titles[2]);
        RestOn(bar->m_titles[1]);
        EXPECT_FALSE(bar->m_bOpen);
        EXPECT_EQ(State(*bar), "| 2");
        // Sets up by hand something for CloseAll to undo, one checked title and one shown panel,
        // since an inert bar shows no panel by itself.
        bar->m_titles[0]->SetCheck(1, TRUE);
        ShowPanel(bar->m_pPanelFile);
        bar->CloseAll();
        // The two halves of CloseAll differ here: the titles are unchecked on the object it is
        // called on, while hiding the panels needs a bar from the hook.
        EXPECT_EQ(bar->m_titles[0]->m_nCheckState, 0);
        EXPECT_TRUE(Shown(bar->m_pPanelFile));
        // None of these clicks may count as a method of the question.
        EXPECT_EQ(MethodsDone(), "");
        Close();
        // Once the question is closed, the table must find no bar.
        EXPECT_EQ(Bar::kTable.hooked(), nullptr);
        // The next class compares the whole list with a single entry, so this bar's record has to
        // go.
        g_calls.clear();
    };
    // Each bar has its own origin and its own pair of Edit items. For Notepad, whose Edit panel
    // has eleven items, 9 is the tenth item and 1 the second.
    check(static_cast<CMenu_Notepad*>(nullptr), POINT { 50, 90 }, EditItems { 9, 1 });
    check(static_cast<CMenu_Painter*>(nullptr), POINT { 1, 26 }, EditItems { 4, 8 });
    check(static_cast<CMenu_Wordpad*>(nullptr), POINT { 2, 27 }, EditItems { 3, 11 });
}

TEST_F(AppBarsTest, NumberedBarsLayTitlesByTheirPicturesAndPanelsAtFixedPlaces)
{
    // Titles one pixel apart by the widths of their pictures, all on the origin's row.
    auto expectTitles = [this](POINT origin, std::span<CButtonST* const> titles) {
        // Walks along the row: each title is expected where the one before it ended, so no picture
        // width is written into the test.
        int x = origin.x;
        for (CButtonST* title : titles) {
            RECT rc = InStep(title);
            EXPECT_EQ(rc.left, x);
            EXPECT_EQ(rc.top, origin.y);
            EXPECT_GT(rc.right - rc.left, 0);
            // Without check mode State lists no title numbers, which is why the expected strings
            // of these bars end at the bar sign.
            EXPECT_FALSE(title->m_bCheckMode);
            // The right edge of a RECT is one past the last pixel. A title 40 wide at x 10 would
            // end at 50, and the next must start at 51, leaving one pixel between them.
            x = rc.right + 1;
        }
    };
    // This bar builds its panels on demand, so those to be measured are built here, before the
    // layout. The two submenus of menu 05 are built with no call to BuildMenu05 before them, as
    // their places are fixed.
    CMenu_MovieMaker* m = OpenBar<CMenu_MovieMaker>(10, 28, [](CMenu_MovieMaker& bar) {
        bar.BuildMenu01();
        bar.BuildMenu03();
        bar.BuildMenu07();
        bar.BuildSubmenu03_05();
        bar.BuildSubmenu05_02();
        bar.BuildSubmenu05_03();
    });
    ASSERT_TRUE(m);
    expectTitles({ 10, 28 }, m->m_titles);
    EXPECT_FALSE(m->m_pPanel02 || m->m_pPanel03_13); // built on first need only
    // The places of the submenus are counted from the bar's origin as well. Submenu 03_05 has its
    // top at 128, while its opener, the fifth row of menu 03, has its top at 19 + 110 = 129.
    const Place movieMaker[] { { m->m_pPanel01, { 0, 19 }, { 2, 25, 47, 70, 101, 132, 154, 185, 216 } },
        { m->m_pPanel03, { 116, 19 }, { 4, 35, 57, 79, 110, 132, 163, 185, 208, 231, 262, 284, 316, 347 } },
        { m->m_pPanel07, { 348, 19 }, { 2, 24, 46, 77 } }, { m->m_pPanel03_05, { 279, 128 }, { 4, 26 } },
        { m->m_pPanel05_02, { 467, 41 }, { 2, 25, 47, 70 } }, { m->m_pPanel05_03, { 467, 63 }, { 2, 24, 46 } } };
    // The items of the numbered bars start 2 pixels inside the panel instead of the default 4.
    ExpectPlaces({ 10, 28 }, movieMaker, 2);

    CMenu_RecordMain* r = OpenBar<CMenu_RecordMain>(48, 86, [](CMenu_RecordMain& bar) {
        bar.BuildMenu01();
        bar.BuildMenu02();
        bar.BuildMenu03();
        bar.BuildMenu04();
    });
    ASSERT_TRUE(r);
    expectTitles({ 48, 86 }, r->m_titles);
    // The four drop-downs stand 55 apart, at 0, 55, 110 and 165, whatever the widths of the title
    // pictures.
    const Place recorder[] { { r->m_pPanel01, { 0, 19 }, { 2, 20, 38, 56, 74, 92, 119 } },
        { r->m_pPanel02, { 55, 19 }, { 2, 20, 38, 65, 83, 110, 128, 155 } },
        { r->m_pPanel03, { 110, 19 }, { 2, 20, 47, 65, 92, 110 } }, { r->m_pPanel04, { 165, 19 }, { 2, 29 } } };
    ExpectPlaces({ 48, 86 }, recorder, 2);
}

TEST_F(AppBarsTest, MovieMakerBuildsOnHoverOpensSubmenusFromTheirItemsAndHidesThemFromLeaves)
{
    CMenu_MovieMaker* bar = OpenBar<CMenu_MovieMaker>(10, 28);
    ASSERT_TRUE(bar);
    // Outside menu mode a title hover builds its drop-down, hidden; the click shows that same panel.
    RestOn(bar->m_pTitle03);
    // Kept to compare after the moves: the later opens must show this panel and not build another
    // in its place.
    CBkDialog* built = bar->m_pPanel03;
    ASSERT_TRUE(built);
    EXPECT_FALSE(Shown(built));
    auto state = [bar] { return State(*bar); };
    // The item targets are read when their move comes, as the submenus and menu 05 do not exist
    // when this array is made. Titles carry no check marks, so only the panel names change.
    const Move moves[] {
        { "click title 03", [&] { return bar->m_pTitle03; }, true, "bk_03 |" },
        { "rest on opener 03_05", [&] { return bar->m_pItem03_05; }, false, "bk_03_05 bk_03 |" },
        { "rest on a submenu item", [&] { return bar->m_pItem03_05_02; }, false, "bk_03_05 bk_03 |" },
        { "rest on leaf 03_04", [&] { return bar->m_pItem03_04; }, false, "bk_03 |" },
        // One opener hides the other's submenu.
        { "rest on opener 03_05 again", [&] { return bar->m_pItem03_05; }, false, "bk_03_05 bk_03 |" },
        { "rest on opener 03_13", [&] { return bar->m_pItem03_13; }, false, "bk_03_13 bk_03 |" },
        { "rest on title 05", [&] { return bar->m_pTitle05; }, false, "bk_05 |" },
        { "click opener 05_02", [&] { return bar->m_pItem05_02; }, true, "bk_05_02 bk_05 |" },
        { "rest on opener 05_03", [&] { return bar->m_pItem05_03; }, false, "bk_05_03 bk_05 |" },
        { "click 05_03_01", [&] { return bar->m_pItem05_03_01; }, true, "|" },
        { "rest on title 01 outside menu mode", [&] { return bar->m_pTitle01; }, false, "|" },
    };
    Play(moves, state);
    // The same pointer after several opens means that the panel was built once and then shown and
    // hidden.
    EXPECT_EQ(bar->m_pPanel03, built);
    EXPECT_FALSE(bar->m_bOpen);
    EXPECT_TRUE(bar->m_pPanel01); // built by the last hover, hidden
    // Submenu 05_03 was built by the rest on its opener rather than in prepare, and must still get
    // its fixed place: 10 + 467 = 477 across and 28 + 63 = 91 down.
    RECT sub = InStep(bar->m_pPanel05_03);
    EXPECT_EQ(sub.left, 10 + 467);
    EXPECT_EQ(sub.top, 28 + 63);
}

// The click on title 03 closes the bar although title 02 was the one clicked to open it: any title
// clicked in menu mode ends the mode, also after the pointer has switched menus.
TEST_F(AppBarsTest, SoundRecorderSwitchesDropDownsInMenuModeAndATitleClickClosesIt)
{
    CMenu_RecordMain* bar = OpenBar<CMenu_RecordMain>(48, 86);
    ASSERT_TRUE(bar);
    auto state = [bar] { return State(*bar); };
    const Move moves[] {
        { "rest on title 02 outside menu mode", [&] { return bar->m_pTitle02; }, false, "|" },
        { "click title 02", [&] { return bar->m_pTitle02; }, true, "bk_02 |" },
        { "rest on an item", [&] { return bar->m_pItem02_05; }, false, "bk_02 |" },
        { "rest on title 03", [&] { return bar->m_pTitle03; }, false, "bk_03 |" },
        { "click title 03", [&] { return bar->m_pTitle03; }, true, "|" },
        { "click title 01", [&] { return bar->m_pTitle01; }, true, "bk_01 |" },
        { "click item 01_07", [&] { return bar->m_pItem01_07; }, true, "|" },
    };
    Play(moves, state);
    EXPECT_FALSE(bar->m_bOpen);
    // Title 04 was not touched, so its panel must not have been built along with the others.
    EXPECT_FALSE(bar->m_pPanel04);
}

// The numbered bars: a taken-over item runs only the question's callback, a leaf closes the bar, and a
// bar the hook does not give builds and shows nothing.
TEST_F(AppBarsTest, NumberedBarsCloseOnLeavesAndAreInertWithoutAHookedBar)
{
    // As for the bars named by word, but here the handler does not close the bar, so the test can
    // tell the question's callback from the closing that a leaf does by itself.
    auto check = [this]<class Bar>(Bar*, POINT origin, size_t takenOver, size_t leaf) {
        SCOPED_TRACE(typeid(Bar).name());
        Bar* bar = OpenBar<Bar>(origin.x, origin.y, [takenOver](Bar& bar) {
            // The items do not exist until their menu is built, so this has to come before the
            // handler is set.
            bar.BuildMenu01();
            bar.m_items01[takenOver]->m_pfnLDown = [](CWnd*) {
                g_calls.push_back("taken over");
                return 0;
            };
        });
        ASSERT_TRUE(bar);
        ClickOn(bar->m_titles[0]);
        ClickOn(bar->m_items01[takenOver]);
        EXPECT_EQ(g_calls, std::vector<std::string> { "taken over" });
        EXPECT_EQ(State(*bar), "bk_01 |"); // open until the question's callback closes it
        // The bar is still open after the taken-over click, so the pointer can go straight to the
        // leaf without another click on the title.
        RestOn(bar->m_items01[leaf]);
        ClickOn(bar->m_items01[leaf]);
        EXPECT_EQ(State(*bar), "|");
        EXPECT_FALSE(bar->m_bOpen);

        g_live<Bar> = false;
        // With a bar from the hook, the click would build menu 02 and the rest would build menu
        // 03. The null panels below show that neither happened.
        ClickOn(bar->m_titles[1]);
        RestOn(bar->m_titles[2]);
        EXPECT_FALSE(bar->m_bOpen);
        EXPECT_FALSE(bar->m_pPanel02 || bar->m_pPanel03);
        // Menu 01 was built in prepare, so it can be shown by hand. CloseAll must leave it shown,
        // since it hides panels through the hook.
        ShowPanel(bar->m_pPanel01);
        bar->CloseAll();
        EXPECT_TRUE(Shown(bar->m_pPanel01));
        EXPECT_EQ(MethodsDone(), "");
        Close();
        EXPECT_EQ(Bar::kTable.hooked(), nullptr);
        g_calls.clear();
    };
    // The numbers are slots from 0: the item taken over, then the leaf. The leaf is the last item
    // of menu 01, slot 8 of nine for Movie Maker and slot 6 of seven for Sound Recorder.
    check(static_cast<CMenu_MovieMaker*>(nullptr), POINT { 10, 28 }, 1, 8);
    check(static_cast<CMenu_RecordMain*>(nullptr), POINT { 48, 86 }, 3, 6);
}

TEST_F(AppBarsTest, InternetExplorerPanelsArePopupsOutsideADemonstrationAndStandAtTheirPlaces)
{
    CMenu_IEMain* bar = OpenBar<CMenu_IEMain>(2, 27, [](CMenu_IEMain& bar) {
        bar.BuildFileMenu();
        bar.BuildToolsMenu();
        bar.BuildTools01Submenu();
        bar.BuildFavorites03Submenu();
        // The kind of window is settled while a panel is built, so the flag is raised around this
        // one call. It is a global and is put back at once, or the panels built later would become
        // child windows too.
        g_bDemoMode = 1;
        bar.BuildView08Submenu();
        g_bDemoMode = 0;
    });
    ASSERT_TRUE(bar);
    // The drop-downs stand at multiples of 60, so Tools, at 240, is four steps from File. The
    // submenus are placed from the bar's origin like the drop-downs, not from their openers.
    const Place places[] { { bar->m_pPanelFile, { 0, 20 },
                               { 2, 20, 38, 56, 74, 101, 119, 137, 164, 182, 209, 227, 245 } },
        { bar->m_pPanelTools, { 240, 20 }, { 2, 20, 38, 56, 74, 101 } },
        { bar->m_pPanelTools01, { 390, 22 }, { 2, 20, 38, 56, 83 } },
        { bar->m_pPanelFavorites03, { 338, 67 }, { 2, 20, 38, 56 } },
        { bar->m_pPanelView08, { 268, 165 }, { 2, 29, 47, 65, 83, 101 } } };
    ExpectPlaces({ 2, 27 }, places);
    // Check-box titles 58 x 20, 58 apart, while the drop-downs stand 60 apart.
    for (size_t k = 0; k < std::size(bar->m_titles); ++k) {
        // The two spacings drift apart: title 4 starts at 2 + 232 = 234, while a drop-down four
        // steps along starts at 2 + 240 = 242.
        RECT rc = InStep(bar->m_titles[k]);
        EXPECT_EQ(rc.left, 2 + 58 * int(k));
        EXPECT_EQ(rc.right - rc.left, 58);
        EXPECT_EQ(rc.bottom - rc.top, 20);
    }
    // Built with the flag at 0, so it is not a child window of the step; the View submenu on the
    // next line is the contrast.
    EXPECT_FALSE(bar->m_pPanelTools->GetStyle() & WS_CHILD);
    EXPECT_TRUE(bar->m_pPanelView08->GetStyle() & WS_CHILD); // built while a demonstration ran
    // Nothing has asked for the Edit menu, so its panel pointer must still be null.
    EXPECT_FALSE(bar->m_pPanelEdit);
}

TEST_F(AppBarsTest, InternetExplorerShowsOneSubmenuAtATimeAndLeavesTheHoveredTitleUnchecked)
{
    CMenu_IEMain* bar = OpenBar<CMenu_IEMain>(2, 27, [](CMenu_IEMain& bar) {
        bar.BuildToolsMenu();
        // The Tools menu is built just above so that this item exists to be taken over. The
        // handler closes through CloseIEMainMenu, which must find the bar by the hook as it is
        // given no window.
        bar.m_pItemTools06->m_pfnLDown = [](CWnd*) {
            g_calls.push_back("Internet Options");
            return CloseIEMainMenu(nullptr);
        };
    });
    ASSERT_TRUE(bar);
    auto state = [bar] { return State(*bar); };
    // Coming to another opener replaces the submenu shown, and resting on a leaf of the drop-down
    // hides it. The names show which: bk_tool_01 gives way to bk_tool_02, then bk_tool stands
    // alone.
    const Move moves[] {
        { "rest on Tools outside menu mode", [&] { return bar->m_pTitleTools; }, false, "|" },
        { "click Tools", [&] { return bar->m_pTitleTools; }, true, "bk_tool |" },
        { "rest on opener Tools 01", [&] { return bar->m_pItemTools01; }, false, "bk_tool_01 bk_tool |" },
        { "rest on opener Tools 02", [&] { return bar->m_pItemTools02; }, false, "bk_tool_02 bk_tool |" },
        { "rest on a submenu item", [&] { return bar->m_pItemTools02_01; }, false, "bk_tool_02 bk_tool |" },
        { "rest on leaf Tools 03", [&] { return bar->m_pItemTools03; }, false, "bk_tool |" },
        { "rest on Favorites", [&] { return bar->m_pTitleFavorites; }, false, "bk_favdlg |" },
        { "rest on opener Favorites 03", [&] { return bar->m_pItemFavorites03; }, false, "bk_favdlg_03 bk_favdlg |" },
        // Its items 03 and 04 open it again and close nothing.
        { "click Favorites 03 item 04", [&] { return bar->m_pItemFavorites03_04; }, true, "bk_favdlg_03 bk_favdlg |" },
        { "click Favorites 03 item 01", [&] { return bar->m_pItemFavorites03_01; }, true, "|" },
        { "click Tools", [&] { return bar->m_pTitleTools; }, true, "bk_tool |" },
        { "click Internet Options", [&] { return bar->m_pItemTools06; }, true, "|" },
    };
    Play(moves, state);
    // One record: the handler ran once, and the clicks on the Favorites submenu did not reach it.
    EXPECT_EQ(g_calls, std::vector<std::string> { "Internet Options" });
    EXPECT_FALSE(bar->m_bOpen);

    // Help and View have not been opened in this test, so their null panels below prove that the
    // click and the rest built nothing.
    g_live<CMenu_IEMain> = false;
    ClickOn(bar->m_pTitleHelp);
    RestOn(bar->m_pTitleView);
    EXPECT_FALSE(bar->m_pPanelHelp || bar->m_pPanelView);
    EXPECT_FALSE(bar->m_bOpen);
}

TEST_F(AppBarsTest, TheAddressBookBuildsEveryPanelAfterItsTitlesAndSwitchesThemAsInternetExplorerDoes)
{
    CMenu_OETxb* bar = OpenBar<CMenu_OETxb>(0, 26);
    ASSERT_TRUE(bar);
    // Tools and Help hang two pixels higher than File, Edit and View.
    const Place places[] { { bar->m_pPanelFile, { 0, 20 }, { 2, 20, 38, 65, 83, 108, 132, 158, 183 } },
        { bar->m_pPanelEdit, { 58, 20 }, { 2, 24, 45, 73, 101 } },
        { bar->m_pPanelView, { 116, 20 }, { 2, 20, 38, 64, 82, 102, 119, 144, 170 } },
        { bar->m_pPanelTools, { 174, 18 }, { 2, 30 } }, { bar->m_pPanelHelp, { 232, 18 }, { 2, 29 } },
        { bar->m_pPanelFile06, { 197, 127 }, { 2, 20, 38 } }, { bar->m_pPanelFile07, { 197, 150 }, { 2, 20, 38 } },
        { bar->m_pPanelTools02, { 277, 44 }, { 2, 20, 38, 56 } },
        { bar->m_pPanelView08, { 253, 164 }, { 2, 20, 38, 56, 83, 101, 128, 146 } } };
    ExpectPlaces({ 0, 26 }, places);
    EXPECT_FALSE(bar->m_pPanelFile->GetStyle() & WS_CHILD);

    auto state = [bar] { return State(*bar); };
    // The names are compared with their case, and they come from the table's pictures: File 07 has
    // its capital there, so the expected string has it too.
    const Move moves[] {
        { "rest on File outside menu mode", [&] { return bar->m_pTitleFile; }, false, "|" },
        { "click File", [&] { return bar->m_pTitleFile; }, true, "bk_file |" },
        { "rest on opener File 06", [&] { return bar->m_pItemFile06; }, false, "bk_file_06 bk_file |" },
        { "rest on opener File 07", [&] { return bar->m_pItemFile07; }, false, "bk_File_07 bk_file |" },
        { "rest on File again", [&] { return bar->m_pTitleFile; }, false, "bk_file |" },
        { "rest on Tools", [&] { return bar->m_pTitleTools; }, false, "bk_tool |" },
        { "click opener Tools 02", [&] { return bar->m_pItemTools02; }, true, "bk_tool_02 bk_tool |" },
        { "rest on leaf Tools 01", [&] { return bar->m_pItemTools01; }, false, "bk_tool |" },
        { "rest on Edit", [&] { return bar->m_pTitleEdit; }, false, "bk_edit |" },
        { "click Edit 02", [&] { return bar->m_pItemEdit02; }, true, "|" },
    };
    Play(moves, state);
    EXPECT_FALSE(bar->m_bOpen);
}

TEST_F(AppBarsTest, MediaPlayerKeepsThePanelUnderThePointerAndThoseAboveItOpenOnThreeLevels)
{
    // Four panels are built ahead to be measured while hidden. The others that the moves need,
    // such as menu 04, are left for the hover to build.
    CMenu_MpMain* bar = OpenBar<CMenu_MpMain>(4, 29, [](CMenu_MpMain& bar) {
        bar.BuildMenu01();
        bar.BuildMenu02();
        bar.BuildSubmenu02_06();
        bar.BuildSubmenu02_06_08();
    });
    ASSERT_TRUE(bar);
    // Submenu 02_06 has its top at 126, level with its opener at 19 + 107. The third level,
    // 02_06_08, has its top at 261, two pixels above its opener at 126 + 137 = 263.
    const Place places[] { { bar->m_pPanel01, { 0, 19 },
                               { 2, 21, 39, 64, 82, 101, 119, 138, 156, 181, 208, 226, 251, 278 } },
        { bar->m_pPanel02, { 55, 19 },
            { 2, 21, 46, 64, 89, 107, 126, 144, 163, 190, 217, 244, 263, 281, 308, 327, 345 } },
        { bar->m_pPanel02_06, { 272, 126 }, { 2, 29, 47, 65, 83, 101, 119, 137, 155, 182, 200 } },
        { bar->m_pPanel02_06_08, { 416, 261 }, { 2, 20, 38, 56, 74, 92, 110 } } };
    ExpectPlaces({ 4, 29 }, places, 2);

    auto state = [bar] { return State(*bar); };
    // State names the deepest panel first. A rest on a second-level leaf takes away the third
    // level alone, and a rest on a leaf of the drop-down takes away both submenus.
    const Move moves[] {
        { "click title 02", [&] { return bar->m_pTitle02; }, true, "bk_02 |" },
        { "rest on opener 02_06", [&] { return bar->m_pItem02_06; }, false, "bk_02_06 bk_02 |" },
        { "rest on opener 02_06_08", [&] { return bar->m_pItem02_06_08; }, false, "bk_02_06_08 bk_02_06 bk_02 |" },
        { "rest on a third-level item", [&] { return bar->m_pItem02_06_08_05; }, false,
            "bk_02_06_08 bk_02_06 bk_02 |" },
        { "rest on submenu leaf 02_06_02", [&] { return bar->m_pItem02_06_02; }, false, "bk_02_06 bk_02 |" },
        { "rest on opener 02_06_03", [&] { return bar->m_pItem02_06_03; }, false, "bk_02_06_03 bk_02_06 bk_02 |" },
        { "rest on its single item", [&] { return bar->m_pItem02_06_03_01; }, false, "bk_02_06_03 bk_02_06 bk_02 |" },
        { "rest on opener 02_06_04", [&] { return bar->m_pItem02_06_04; }, false, "bk_02_06_04 bk_02_06 bk_02 |" },
        { "rest on drop-down leaf 02_10", [&] { return bar->m_pItem02_10; }, false, "bk_02 |" },
        { "rest on opener 02_05", [&] { return bar->m_pItem02_05; }, false, "bk_02_05 bk_02 |" },
        { "rest on title 04", [&] { return bar->m_pTitle04; }, false, "bk_04 |" },
        { "rest on opener 04_03", [&] { return bar->m_pItem04_03; }, false, "bk_04_03 bk_04 |" },
        { "click leaf 04_03_02", [&] { return bar->m_pItem04_03_02; }, true, "|" },
    };
    Play(moves, state);
    EXPECT_FALSE(bar->m_bOpen);
    // This third-level panel was built by the hover. Its place is counted from the bar's origin
    // and not from the submenu it hangs from: 4 + 416 = 420 across and 29 + 189 = 218 down.
    RECT third = InStep(bar->m_pPanel02_06_04);
    EXPECT_EQ(third.left, 4 + 416);
    EXPECT_EQ(third.top, 29 + 189);
}

// The context menus: hidden until shown at a point, moved while shown, hidden by an item's default click
// through their hook; the storyboard menu's close hides the hook's pop-up, the clip menu's Hide its own.
TEST_F(AppBarsTest, MovieMakerContextMenusShowAtThePointAndItemsHideThemThroughTheirHooks)
{
    // Static, so that the lambdas below can use them without capturing anything, as the hook
    // functions have to.
    static CPopMMJJ* clip;
    static CPopMMQjty* storyboards[2];
    static bool live;
    // A static keeps its value between runs of the test and starts out false, so it is set here
    // and not in its declaration.
    live = true;
    OpenScripted(1, [](CFrame* frame, int) {
        clip = new CPopMMJJ(frame, 0, 0);
        storyboards[0] = new CPopMMQjty(frame, 0, 0);
        // A second storyboard menu that the hook does not give, to tell the hook's pop-up from the
        // one a call is made with.
        storyboards[1] = new CPopMMQjty(frame, 0, 0);
        g_pfnGetPopMMJJ = [] { return live ? clip : nullptr; };
        g_pfnGetPopMMQjty = [] { return live ? storyboards[0] : nullptr; };
        frame->LayoutChildren();
    });
    ASSERT_TRUE(clip && storyboards[0]);
    EXPECT_FALSE(Shown(clip->m_pPanel) || Shown(storyboards[0]->m_pPanel));
    const std::pair<CBkDialog*, std::vector<int>> rows[] { { clip->m_pPanel,
                                                               { 2, 25, 56, 78, 101, 123, 154, 176, 199, 221, 252 } },
        { storyboards[0]->m_pPanel, { 2, 25, 47, 70, 101, 123, 154, 176, 199, 230, 252 } } };
    for (const auto& [panel, ys] : rows) {
        ASSERT_EQ(panel->m_controls.size(), ys.size());
        for (size_t n = 0; n < ys.size(); ++n) {
            CRect item, rc;
            // Both rectangles are in screen coordinates, so their difference is the item's place
            // in the panel wherever the menu stands.
            panel->m_controls[n]->GetWindowRect(&item);
            panel->GetWindowRect(&rc);
            EXPECT_EQ(item.left - rc.left, 2);
            EXPECT_EQ(item.top - rc.top, ys[n]);
        }
    }

    clip->ShowAt(300, 200);
    EXPECT_TRUE(Shown(clip->m_pPanel));
    EXPECT_EQ(InStep(clip->m_pPanel).left, 300);
    EXPECT_EQ(InStep(clip->m_pPanel).top, 200);
    clip->ShowAt(120, 90); // moved while shown
    EXPECT_EQ(InStep(clip->m_pPanel).left, 120);
    EXPECT_EQ(InStep(clip->m_pPanel).top, 90);
    // The stored position must follow the move and not keep the first point, 300.
    EXPECT_EQ(clip->m_x, 120);

    live = false; // no pop-up from the hook: the item's click changes nothing
    ClickOn(clip->m_pItem03);
    EXPECT_TRUE(Shown(clip->m_pPanel));
    // The hook still gives nothing here, so this hides the menu's own panel without its help.
    clip->Hide();
    EXPECT_FALSE(Shown(clip->m_pPanel));
    live = true;
    clip->ShowAt(120, 90);
    ClickOn(clip->m_pItem03);
    EXPECT_FALSE(Shown(clip->m_pPanel));

    storyboards[0]->ShowAt(400, 100);
    storyboards[1]->ShowAt(100, 300);
    // Called with the second menu's panel, yet the first one is hidden: the function goes by the
    // hook and not by the window it is given. Both are shown beforehand so that the difference can
    // be seen.
    ClosePopMMQjty(storyboards[1]->m_pPanel);
    EXPECT_FALSE(Shown(storyboards[0]->m_pPanel));
    EXPECT_TRUE(Shown(storyboards[1]->m_pPanel));
    storyboards[0]->ShowAt(400, 100);
    ClickOn(storyboards[0]->m_pItem07);
    EXPECT_FALSE(Shown(storyboards[0]->m_pPanel));
    EXPECT_EQ(MethodsDone(), "");
    Close();
    // Closing the question must clear the hooks themselves. A hook left behind would go on handing
    // out menus of a closed question.
    EXPECT_FALSE(g_pfnGetPopMMJJ || g_pfnGetPopMMQjty);
}

} // namespace
