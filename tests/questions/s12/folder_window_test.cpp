// The selection, clipboard and new-folder questions of the second file series beyond their ways on: the
// modifiers a click needs (and what a demonstration is let off), the keys each step takes and no other
// step does, the context menus' commands and marks, and the new folder's name.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

// Each case opens the question afresh at its step, makes one press through PressAs and compares
// the step and the recorded methods, so a refused press must leave both untouched.
TEST_F(SeriesTest, ASelectingClickNeedsItsModifiersUnlessADemonstrationIsLetOffThem)
{
    struct Case {
        int id;
        int step;
        POINT at;
        // A mask of kCtrl and kShift, held down only while the press is made; 0 is a plain click.
        unsigned held;
        bool demo;
        bool taken;
    };
    // Step 3 of 1401 wants both keys together: a learner's Ctrl alone or Shift alone is refused at
    // the very point where the pair is taken.
    const unsigned ctrlShift = kCtrl | kShift;
    // Rows mostly repeat one point and change only the keys or the demo flag, so a failure points
    // at the modifier rule. What a demonstration is let off differs by step: with nothing held,
    // 1407 step 3 moves on but 1401 step 3 does not. In 1487, x = 630 is taken and 631 is not,
    // both with Ctrl, which fixes the right edge.
    const Case cases[] = {
        { 1401, 2, { 250, 425 }, 0, false, false },
        { 1401, 2, { 250, 425 }, kCtrl, false, true },
        { 1401, 2, { 250, 425 }, 0, true, true },
        { 1401, 3, { 250, 494 }, kCtrl, false, false },
        { 1401, 3, { 250, 494 }, kShift, false, false },
        { 1401, 3, { 250, 494 }, ctrlShift, false, true },
        { 1401, 3, { 250, 494 }, kCtrl, true, true }, // a demonstration is let off Shift only
        { 1401, 3, { 250, 494 }, 0, true, false },
        { 1407, 2, { 259, 343 }, 0, false, false },
        { 1407, 2, { 259, 343 }, kCtrl, false, true },
        { 1407, 2, { 259, 343 }, 0, true, true },
        { 1407, 3, { 259, 377 }, kCtrl, false, false },
        { 1407, 3, { 259, 377 }, ctrlShift, false, true },
        { 1407, 3, { 259, 377 }, 0, true, true },
        { 1407, 3, { 210, 377 }, 0, true, false }, // beside the file, also in a demonstration
        { 1487, 5, { 599, 154 }, 0, false, false },
        { 1487, 5, { 630, 174 }, kCtrl, false, true },
        { 1487, 5, { 631, 174 }, kCtrl, false, false },
        { 1487, 5, { 599, 154 }, 0, true, true },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        PressAs(c.demo, c.held, c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
            << c.id << " step " << c.step << " held " << c.held << " demo " << c.demo;
        // A learner's taken click on step 2 must record "2.1". A demonstration's click moves the
        // step on just the same but must leave the string empty.
        const std::string done = c.taken && !c.demo ? std::to_string(c.step) + ".1" : "";
        EXPECT_EQ(MethodsDone(), done) << c.id; // a demonstration records nothing
        Close();
    }
}

// Each key that is taken has a partner row where it is refused: another key on the same step, the
// key without Ctrl, or the same key on a different step.
TEST_F(SeriesTest, EachKeyCountsOnItsOwnStepOnlyAndOnlyWithCtrlWhereItNeedsIt)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key;
        int after;
        // The step, a dot and the number of the way used on that step. Numbers belong to the step:
        // on 1407 step 4 the context menu's command gives 4.2 and Ctrl+C gives 4.3, while on 1401
        // step 4 Delete is 4.2.
        const char* done;
    };
    // 1466 shows the pattern: Ctrl+X leads from 6 to 7 and Ctrl+V from 11 to 12, and each is
    // refused on the other's step.
    const Case cases[] = {
        { 1401, 4, 0, VK_DELETE, 5, "4.2" },
        { 1401, 3, 0, VK_DELETE, 3, "" },
        { 1401, 5, 0, VK_DELETE, 5, "" },
        { 1407, 4, kCtrl, 'C', 5, "4.3" }, // once: the key is not taken again on the step it leads to
        { 1407, 4, 0, 'C', 4, "" },
        { 1407, 4, kCtrl, 'V', 4, "" },
        { 1407, 7, kCtrl, 'V', 8, "7.3" },
        { 1407, 7, kCtrl, 'C', 7, "" },
        { 1466, 6, kCtrl, 'X', 7, "6.3" },
        { 1466, 6, kCtrl, 'V', 6, "" },
        { 1466, 11, kCtrl, 'V', 12, "11.3" },
        { 1466, 11, kCtrl, 'X', 11, "" },
        { 1466, 11, 0, 'V', 11, "" },
        { 1466, 8, 0, VK_RETURN, 8, "" },
        { 1489, 4, kCtrl, 'X', 5, "4.3" },
        { 1489, 4, kCtrl, 'V', 4, "" },
        { 1489, 4, 0, 'X', 4, "" },
        { 1489, 7, kCtrl, 'V', 8, "7.3" },
        { 1489, 7, kCtrl, 'X', 7, "" },
        { 1490, 4, kCtrl, 'C', 5, "4.3" },
        { 1490, 4, kCtrl, 'V', 4, "" },
        { 1490, 6, kCtrl, 'V', 7, "6.3" },
        { 1490, 6, kCtrl, 'C', 6, "" },
        { 1490, 6, 0, 'V', 6, "" },
        { 1465, 5, 0, VK_RETURN, 6, "5.2" },
        { 1465, 4, 0, VK_RETURN, 4, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " key " << c.key << " mods " << c.mods;
        // Checked beside the step, because a refused key could otherwise be recorded without
        // moving the question on.
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// A right press counts only if it lands where the menu opens and the step's own command is then
// chosen; a wrong command, a dismissal or a press elsewhere leaves the step and the methods as
// they were.
TEST_F(SeriesTest, AContextMenuLeadsOnWithItsOwnCommandOnlyAndOnlyWhereItOpens)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT chosen; // 0: dismissed
        int after;
        const char* done;
    };
    // The same command can be right on one step and wrong on another: 32808 leads 1407 from 4 to 5
    // but leaves 1466 on 6, where 32807 is wanted.
    const Case cases[] = {
        { 1401, 4, { 257, 358 }, 32900, 5, "4.1" }, { 1401, 4, { 256, 460 }, 32900, 5, "4.1" }, // the second box
        { 1401, 4, { 257, 358 }, 32807, 4, "" }, { 1401, 4, { 257, 358 }, 0, 4, "" },
        { 1401, 4, { 257, 392 }, 32900, 4, "" }, // between the boxes: no menu
        { 1407, 4, { 263, 156 }, 32808, 5, "4.2" }, { 1407, 4, { 261, 360 }, 32808, 5, "4.2" },
        { 1407, 4, { 263, 156 }, 32807, 4, "" }, { 1407, 7, { 500, 400 }, 32822, 8, "7.2" },
        { 1466, 6, { 278, 142 }, 32807, 7, "6.2" }, { 1466, 6, { 278, 142 }, 32808, 6, "" },
        { 1466, 8, { 500, 400 }, 33191, 9, "8.2" },
        { 1466, 8, { 500, 400 }, 32822, 8, "" }, // greyed: the menu is dismissed
        { 1466, 11, { 500, 400 }, 32822, 12, "11.2" }, { 1489, 4, { 262, 196 }, 32807, 5, "4.2" },
        { 1489, 7, { 500, 400 }, 32822, 8, "7.2" }, { 1489, 7, { 500, 400 }, 32821, 7, "" },
        { 1490, 4, { 248, 141 }, 32808, 5, "4.2" }, { 1459, 2, { 500, 400 }, 33191, 3, "2.2" },
        { 1459, 2, { 500, 170 }, 33191, 2, "" }, // above the folder's area
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // The answer is set up before the press and dropped after it. At (257, 392) no menu opens
        // to use it, and without the drop it could answer the next case's menu.
        RightClickChoosing(c.at.x, c.at.y, c.chosen);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " command " << c.chosen;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// MenuMarks reads the entry while the menu is open and closes it with Escape, so nothing is chosen
// here and only the menu's look and place are compared.
TEST_F(SeriesTest, AContextMenuShowsItsDefaultGreyedAndCheckedEntriesAndOpensWhereTheStepSays)
{
    struct Case {
        int id;
        int step;
        POINT at;
        UINT command;
        // 0 means present without a mark. GetMenuState returns -1 for a command the menu lacks,
        // which would come out as all three marks at once, so a row with 0 also proves that the
        // entry is there.
        int marks; // -1: no menu opens
        bool below;
    };
    // The default entry depends on the place: 32788 in 1402 step 7, 32794 in 1406, 1407 and 1485,
    // while 1488 has 32794 without the default mark.
    const Case cases[] = {
        { 1401, 4, { 257, 358 }, 32900, 0, false }, // opened upwards
        { 1402, 7, { 255, 140 }, 32788, MF_DEFAULT, true },
        { 1402, 7, { 255, 140 }, 32997, 0, true },
        { 1406, 1, { 38, 108 }, 32794, MF_DEFAULT, true },
        { 1407, 4, { 263, 156 }, 32794, MF_DEFAULT, true },
        { 1407, 7, { 500, 400 }, 32822, 0, true },
        // Too tall to open below the point on the simulated screen: above it.
        { 1459, 2, { 500, 400 }, 32822, MF_GRAYED, false },
        { 1459, 2, { 500, 400 }, 32774, MF_GRAYED, false },
        { 1466, 8, { 500, 400 }, 33191, 0, false },
        { 1481, 1, { 400, 70 }, 32941, MF_CHECKED, true },
        { 1488, 1, { 80, 213 }, 32794, 0, true }, // no default there
        { 1485, 3, { 600, 210 }, 32794, MF_DEFAULT, true },
        { 1601, 1, { 600, 300 }, 32822, 0, true }, // the desktop's menu: nothing greyed
        { 1601, 1, { 600, 300 }, 32774, 0, true },
        { 1401, 4, { 207, 358 }, 32900, -1, false },
        { 1481, 1, { 400, 48 }, 32941, -1, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        bool below = false;
        EXPECT_EQ(MenuMarks(c.at.x, c.at.y, c.command, &below), c.marks) << c.id << " " << c.command;
        // A row with -1 has no menu, hence no side of the pointer to compare.
        if (c.marks >= 0) {
            EXPECT_EQ(below, c.below) << c.id;
        }
        // Opening a menu and dismissing it must never move the question on.
        EXPECT_EQ(Step(), c.step);
        Close();
    }
}

// The two ways to finish a name are tried with the exact text and with near misses: a space before
// or after it, a part of it, or the name left as it came.
TEST_F(SeriesTest, ANewFoldersNameCountsByEnterOrAClickBesideItOnlyAsTyped)
{
    struct Case {
        int id;
        int step;
        RECT box;
        const char* typed; // nullptr: left as it was
        bool enter;
        // Also tells whether the name is taken: a non-empty string means one step on, an empty one
        // means the step stays.
        const char* done;
    };
    const RECT box1459 { 421, 307, 485, 320 }, box1466 { 264, 248, 335, 261 };
    const Case cases[] = {
        { 1459, 3, box1459, "考试", true, "3.1" },
        { 1459, 3, box1459, "考试", false, "3.2" },
        { 1459, 3, box1459, "考试 ", true, "" },
        { 1459, 3, box1459, "考", false, "" },
        { 1459, 3, box1459, nullptr, true, "" },
        { 1459, 3, box1459, nullptr, false, "" },
        { 1466, 9, box1466, "播放器", true, "9.1" },
        { 1466, 9, box1466, "播放器", false, "9.2" },
        { 1466, 9, box1466, " 播放器", false, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // With nullptr the box is not touched at all, which differs from typing an empty text; the
        // name it came with must not count by either way.
        if (c.typed)
            Retype(c.box, c.typed);
        // The click at (600, 520) lies outside both name boxes, whose right edges are 485 and 335,
        // so it ends the typing without Enter.
        if (c.enter)
            Key(VK_RETURN);
        else
            Click(600, 520);
        const bool taken = *c.done != '\0';
        EXPECT_EQ(Step(), taken ? c.step + 1 : c.step) << c.id << " \"" << (c.typed ? c.typed : "-") << "\"";
        EXPECT_EQ(MethodsDone(), c.done) << c.id;
        Close();
    }
}

} // namespace
