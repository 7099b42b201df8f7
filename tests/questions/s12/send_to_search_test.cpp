// The arranging, Send To, search-and-move and permanent-delete questions of the second file series (1501-
// 1508) beyond their ways on: the bounds of their boxes, the modifiers a click needs (and what a
// demonstration is let off), the keys each step takes, the context menus' commands and marks, the texts
// typed into the search pane and a dialog's boxes kept when it sends the learner back.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

// Plain clicks on the edge pixels of a box and on the pixels next to them; only the step is
// compared, not the methods.
TEST_F(SeriesTest, ABoxTakesBothOfItsBoundsAndNotOnePixelBeyond)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool taken;
    };
    // The box of 1503 step 2 runs from (343, 130) to (439, 227) with both corners inside, while x
    // = 342, x = 440 and y = 228 are out. Windows' PtInRect leaves out the right and bottom edges,
    // so testing these bounds with it would wrongly refuse (439, 227).
    const Case cases[] = {
        { 1503, 2, { 439, 227 }, true },
        { 1503, 2, { 343, 130 }, true },
        { 1503, 2, { 440, 227 }, false },
        { 1503, 2, { 439, 228 }, false },
        { 1503, 2, { 342, 130 }, false },
        { 1504, 7, { 742, 124 }, true },
        { 1504, 7, { 743, 124 }, false },
        { 1505, 4, { 283, 213 }, true },
        { 1505, 4, { 283, 214 }, false },
        { 1507, 3, { 28, 499 }, true },
        { 1507, 3, { 28, 498 }, false },
        { 1508, 4, { 19, 443 }, true },
        { 1508, 4, { 43, 443 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
            << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

// Besides a missing modifier this tries the wrong one, since a check that merely asked for some
// key to be held would pass the other rows.
TEST_F(SeriesTest, AChoosingClickNeedsItsModifierUnlessADemonstrationMakesIt)
{
    struct Case {
        int id;
        int step;
        POINT at;
        unsigned held;
        bool demo;
        bool taken;
    };
    // 1503 step 3 takes Ctrl and refuses Shift; 1505 step 2 is the reverse.
    const Case cases[] = {
        { 1503, 3, { 268, 316 }, 0, false, false },
        { 1503, 3, { 268, 316 }, kCtrl, false, true },
        { 1503, 3, { 268, 316 }, kShift, false, false },
        { 1503, 3, { 268, 316 }, 0, true, true },
        { 1503, 6, { 517, 317 }, 0, false, false },
        { 1503, 6, { 517, 317 }, kCtrl, false, true },
        { 1504, 5, { 240, 170 }, 0, false, false },
        { 1504, 5, { 240, 170 }, kCtrl, false, true },
        { 1504, 5, { 240, 170 }, 0, true, true },
        { 1505, 2, { 235, 185 }, kCtrl, false, false },
        { 1505, 2, { 235, 185 }, kShift, false, true },
        { 1505, 5, { 235, 272 }, 0, false, false },
        { 1505, 5, { 235, 272 }, 0, true, true },
        { 1506, 3, { 465, 212 }, 0, false, false },
        { 1506, 3, { 465, 212 }, kCtrl, false, true },
        { 1506, 3, { 465, 212 }, 0, true, true },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        PressAs(c.demo, c.held, c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
            << c.id << " step " << c.step << " held " << c.held << " demo " << c.demo;
        // The expected record is built from the step, as "3.1" for a learner's click on step 3,
        // and is empty for a refused click as well as for a demonstration's.
        const std::string done = c.taken && !c.demo ? std::to_string(c.step) + ".1" : "";
        EXPECT_EQ(MethodsDone(), done) << c.id;
        Close();
    }
}

TEST_F(SeriesTest, EachClipboardKeyCountsOnItsOwnStepOnly)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key;
        int after;
        const char* done;
    };
    // 1507 uses three keys in turn, Ctrl+A on 8, Ctrl+C on 9 and Ctrl+V on 12, and each of these
    // steps refuses at least one of the others. 1506 step 4 needs Shift with Delete; Delete alone
    // does nothing, and neither does the pair one step earlier.
    const Case cases[] = {
        { 1504, 6, kCtrl, 'X', 7, "6.3" },
        { 1504, 6, kCtrl, 'V', 6, "" },
        { 1504, 6, 0, 'X', 6, "" },
        { 1504, 9, kCtrl, 'V', 10, "9.3" },
        { 1504, 9, kCtrl, 'X', 9, "" },
        { 1506, 4, kShift, VK_DELETE, 5, "4.2" },
        { 1506, 4, 0, VK_DELETE, 4, "" },
        { 1506, 3, kShift, VK_DELETE, 3, "" },
        { 1507, 8, kCtrl, 'A', 9, "8.2" },
        { 1507, 8, kCtrl, 'C', 8, "" },
        { 1507, 8, kCtrl, 'V', 8, "" },
        { 1507, 9, kCtrl, 'C', 10, "9.3" },
        { 1507, 9, kCtrl, 'V', 9, "" },
        { 1507, 12, kCtrl, 'V', 13, "12.3" },
        { 1507, 12, kCtrl, 'A', 12, "" },
        { 1508, 7, kCtrl, 'A', 8, "7.2" },
        { 1508, 7, 0, 'A', 7, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " key " << c.key << " mods " << c.mods;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// Here the modifier must be down while the menu is opened and answered, so the test holds the keys
// itself around the right press.
TEST_F(SeriesTest, AContextMenuTakesItsOwnCommandWithTheModifierItsStepNeeds)
{
    struct Case {
        int id;
        int step;
        POINT at;
        unsigned held;
        bool demo;
        UINT chosen; // 0: dismissed
        int after;
        const char* done;
    };
    // 33188 is refused on step 1 of 1501 and wanted on step 2, so a command counts by the step it
    // is given on. On 1506 step 4 the same command 32900 needs Shift, and only the first file's
    // box waives it for a demonstration.
    const Case cases[] = {
        { 1501, 1, { 500, 400 }, 0, false, 33184, 2, "1.2" },
        { 1501, 1, { 500, 400 }, 0, false, 33188, 1, "" },
        { 1501, 2, { 500, 400 }, 0, false, 33188, 3, "2.2" },
        { 1502, 1, { 500, 400 }, 0, false, 33187, 2, "1.2" },
        { 1502, 1, { 500, 120 }, 0, false, 33187, 1, "" }, // above the folder's area
        { 1503, 4, { 390, 176 }, 0, false, 32954, 5, "4.2" },
        { 1503, 4, { 267, 316 }, 0, false, 32954, 5, "4.2" }, // the second file chosen
        { 1503, 4, { 390, 176 }, 0, false, 33158, 4, "" },
        { 1503, 7, { 450, 320 }, 0, false, 33158, 8, "7.2" },
        { 1504, 6, { 240, 160 }, 0, false, 32807, 7, "6.2" },
        { 1504, 6, { 240, 160 }, 0, false, 32808, 6, "" },
        { 1505, 6, { 260, 240 }, 0, false, 33158, 7, "6.2" },
        { 1505, 6, { 260, 240 }, 0, false, 0, 6, "" },
        { 1506, 4, { 260, 210 }, kShift, false, 32900, 5, "4.1" },
        { 1506, 4, { 260, 210 }, 0, false, 32900, 4, "" },
        { 1506, 4, { 260, 210 }, 0, true, 32900, 5, "" }, // the first file lets a demonstration off Shift
        { 1506, 4, { 460, 210 }, kShift, false, 32900, 5, "4.1" },
        { 1506, 4, { 460, 210 }, 0, true, 32900, 4, "" }, // the second does not
        { 1507, 9, { 250, 200 }, 0, false, 32808, 10, "9.2" },
        { 1508, 8, { 280, 240 }, 0, false, 32788, 9, "8.2" },
        { 1508, 8, { 280, 240 }, 0, false, 32900, 8, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // PressAs makes a left click only, so the demonstration's flag and cursor are set by hand
        // for this right press. They are set after OpenAt, so that the question is opened as for a
        // learner.
        g_bDemoMode = c.demo;
        g_ptDemoCursor = At(c.at.x, c.at.y);
        HoldMods(c.held);
        RightClickChoosing(c.at.x, c.at.y, c.chosen);
        // Must follow the menu's answer, not just the press, and must name the same keys as
        // HoldMods; a key left down would change the cases after it.
        LetGoMods(c.held);
        // The flag is global and outlives the case: left set, it would make the next question open
        // in a demonstration.
        g_bDemoMode = FALSE;
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " command " << c.chosen << " held " << c.held;
        // The demonstration's row goes on to step 5 with nothing recorded, so the step alone would
        // not tell it from a learner's.
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// Reads single entries of the folder's own menu on steps before and after an arranging or a cut,
// without choosing any.
TEST_F(SeriesTest, TheArrangedFoldersMenuShowsItsOrderTickedAndNothingToPaste)
{
    struct Case {
        int id;
        int step;
        UINT command;
        int marks;
    };
    // The tick follows the order in force: 33187 is the command that leads 1502 from step 1 to 2,
    // and on step 2 it is ticked, while 1506 step 1 shows it without a tick.
    const Case cases[] = {
        { 1501, 1, 33187, MF_CHECKED }, { 1501, 1, 32822, MF_GRAYED }, { 1501, 1, 32774, MF_GRAYED },
        { 1501, 1, 33184, 0 }, { 1502, 2, 33187, MF_CHECKED }, { 1506, 1, 32822, MF_GRAYED }, { 1506, 1, 33187, 0 },
        { 1504, 9, 32822, 0 }, // something was cut: paste is there
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // A menu that fails to open gives -1, which matches no row, so the point (500, 400) must
        // lie in the folder's area on each of these steps.
        EXPECT_EQ(MenuMarks(500, 400, c.command), c.marks) << c.id << " step " << c.step << " command " << c.command;
        Close();
    }
}

// The menu hangs from a fixed point of the button and not from the pointer, so two clicks near
// opposite corners of the button must open it at the same place.
TEST_F(SeriesTest, TheFileButtonsMenuOpensBelowItsCaptionWhereverTheButtonIsClicked)
{
    for (int id : { 1503, 1505 }) {
        const int step = id == 1503 ? 4 : 3;
        std::vector<POINT> places;
        for (POINT at : { POINT { 2, 28 }, POINT { 39, 45 } }) {
            OpenAt(id, step);
            // Shared with the callback, which holds its own copy of the pointer and so can write
            // even after this pass of the loop has ended. The point stays (-1, -1) when no menu
            // was found.
            auto where = std::make_shared<POINT>(POINT { -1, -1 });
            // Must be waiting before the click: it reads the first entry's place while the menu is
            // open and then presses Escape, so the place is known once Click returns.
            host.WhenIdle([this, where] {
                if (HMENU menu = OpenPopupMenu()) {
                    RECT first {};
                    ::GetMenuItemRect(nullptr, menu, 0, &first);
                    *where = { first.left, first.top };
                    host.PressKey(VK_ESCAPE);
                }
            });
            Click(at.x, at.y);
            places.push_back(*where);
            // the menu's first entry stands just inside its frame, below the point (1, 50)
            EXPECT_GE(where->x, At(1, 50).x) << id;
            // Four pixels are allowed for the menu's frame, so the first entry may start anywhere
            // from At(1, 50) to four pixels further right, and likewise down.
            EXPECT_LE(where->x, At(1, 50).x + 4) << id;
            EXPECT_GE(where->y, At(1, 50).y) << id;
            EXPECT_LE(where->y, At(1, 50).y + 4) << id;
            EXPECT_EQ(Step(), step) << id;
            Close();
        }
        // Stricter than the range above: the clicks are 37 pixels apart across and 17 down, yet
        // the two places must agree to the pixel. Both entries exist here, because a failed EXPECT
        // does not leave the loop.
        EXPECT_EQ(places[0].x, places[1].x) << id;
        EXPECT_EQ(places[0].y, places[1].y) << id;
    }
}

// The texts are compared as texts, so spaces count and another way of writing the same value is
// refused.
TEST_F(SeriesTest, ASearchTextCountsOnlyAsTypedToTheLetter)
{
    struct Case {
        int id;
        int step;
        // Boxes and their texts, typed in this order; a box not listed keeps the text it came
        // with, and an empty list types nothing.
        std::vector<std::pair<RECT, const char*>> typed;
        POINT click;
        bool taken;
    };
    const RECT name1504 { 23, 241, 176, 256 }, from1508 { 76, 362, 156, 378 }, to1508 { 76, 385, 156, 401 };
    // "2011-10-01" names the same day as "2011-10-1" but is refused, and so are the two right
    // dates typed into each other's boxes.
    const Case cases[] = {
        { 1504, 3, { { name1504, "测试*" } }, { 126, 462 }, true },
        { 1504, 3, { { name1504, " 测试*" } }, { 126, 462 }, false },
        { 1504, 3, { { name1504, "测试* " } }, { 126, 462 }, false },
        { 1504, 3, { { name1504, "测试" } }, { 126, 462 }, false },
        { 1504, 3, {}, { 126, 462 }, false },
        { 1508, 6, { { from1508, "2011-10-1" }, { to1508, "2011-10-10" } }, { 121, 542 }, true },
        { 1508, 6, { { from1508, "2011-10-01" }, { to1508, "2011-10-10" } }, { 121, 542 }, false },
        { 1508, 6, { { to1508, "2011-10-10" } }, { 121, 542 }, false }, // the first date left as it was
        { 1508, 6, { { from1508, "2011-10-10" }, { to1508, "2011-10-1" } }, { 121, 542 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        for (const auto& [box, text] : c.typed)
            Retype(box, text);
        Click(c.click.x, c.click.y);
        // The message shows the first text typed; the test for empty keeps typed[0] from being
        // read in the row that types nothing.
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " " << (c.typed.empty() ? "-" : c.typed[0].second);
        Close();
    }
}

// The question stays open between the tries and is moved with GotoStep, since opening it again
// would not show whether the ticks are kept.
TEST_F(SeriesTest, AConfirmWithABoxClearGoesBackAndTheBoxesKeepTheirTicks)
{
    OpenAt(1508, 9);
    Click(190, 354); // the first box ticked
    ClickHotSpot(209, 537);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(MethodsDone(), "");
    question->GotoStep(9);
    ClickHotSpot(209, 537); // still only one
    EXPECT_EQ(Step(), 8);
    question->GotoStep(9);
    // Only the second box is clicked now. Reaching step 10 therefore proves that the tick set at
    // (190, 354) outlasted two ways back; had it been lost, one box would be clear and the confirm
    // would lead to 8 again.
    Click(190, 376);
    ClickHotSpot(209, 537);
    EXPECT_EQ(Step(), 10);
    // The two failed confirms have left no record of their own.
    EXPECT_EQ(MethodsDone(), "9.1");
    Close();

    // This dialog has two ways of refusing, its button and its close box, and both lead to step 4;
    // the record is read once after both and must still be empty.
    OpenAt(1506, 5);
    ClickHotSpot(509, 319); // 否
    EXPECT_EQ(Step(), 4);
    question->GotoStep(5);
    Click(592, 235); // the close box
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "");
    Close();
}

} // namespace
