// The archive, Send To, drag, copy-into-a-new-folder and drive-search questions of the second file series
// (1601-1608) beyond their ways on: names typed with their case rules and the step each way leads to, the
// keys each step takes, the option groups and dates a search reads, a drag dropped beside its target and
// the scroll the file-types list needs.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

// The same typed name can count one way and not the other. On step 5 of 1601, Enter takes
// "ExaminadPaper.RAR" and goes to step 6, while a click elsewhere refuses it; "examinadpaper" is
// taken by both, but the click goes to step 7.
TEST_F(SeriesTest, ANameCountsByEnterOrAClickEachWithItsOwnCaseRuleAndWay)
{
    // Either key or click ends the typing, and after and done give the step and the method record
    // expected from it.
    struct Case {
        int id;
        int step;
        RECT box;
        const char* typed;
        UINT key; // 0: a click at the point below
        POINT click;
        int after;
        const char* done;
    };
    // The boxes of the names being edited, in screen coordinates. Question 1601 needs two, because
    // step 2 names a folder and step 5 an archive.
    const RECT folder1601 { 169, 362, 232, 375 }, archive1601 { 218, 153, 359, 170 }, folder1605 { 625, 250, 697, 263 };
    const Case cases[] = {
        { 1601, 2, folder1601, "examine", VK_RETURN, {}, 3, "2.2" },
        { 1601, 2, folder1601, "examine", 0, { 600, 300 }, 3, "2.1" },
        { 1601, 2, folder1601, "Examine", VK_RETURN, {}, 2, "" },
        { 1601, 2, folder1601, "Examine", 0, { 600, 300 }, 2, "" },
        { 1601, 5, archive1601, "ExaminadPaper.RAR", VK_RETURN, {}, 6, "5.2" },
        { 1601, 5, archive1601, "examinadpaper", VK_RETURN, {}, 6, "5.2" },
        { 1601, 5, archive1601, "ExaminadPaper.RAR", 0, { 600, 450 }, 5, "" },
        { 1601, 5, archive1601, "examinadpaper", 0, { 600, 450 }, 7, "5.1" }, // the extra screen skipped
        { 1601, 5, archive1601, "examinadpaper.rar", 0, { 100, 450 }, 5, "" }, // beside the folder's area
        { 1605, 6, folder1605, "考试", VK_RETURN, {}, 7, "6.2" },
        { 1605, 6, folder1605, "考试", 0, { 400, 450 }, 7, "6.1" },
        { 1605, 6, folder1605, "考试 ", VK_RETURN, {}, 6, "" },
        { 1605, 6, folder1605, "考试", 0, { 100, 450 }, 6, "" }, // the task pane
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // Replaces the name but does not confirm it; the key or click that follows is what makes
        // the question read it.
        Retype(c.box, c.typed);
        if (c.key)
            Key(c.key);
        else
            Click(c.click.x, c.click.y);
        EXPECT_EQ(Step(), c.after) << c.id << " \"" << c.typed << "\" key " << c.key;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " \"" << c.typed << "\"";
        Close();
    }
}

// Guards against one key press being handled twice. In 1601 the first Enter confirms the name on
// step 2, and step 3 accepts Enter as well, so a press that carried over would land on step 4 at
// once.
TEST_F(SeriesTest, OneEnterMovesOnOneStepEvenWhereTheNextStepTakesEnterToo)
{
    // std::tuple turns both string literals into const char*, so the two elements have one type
    // and can share a list although the names differ in length.
    for (auto [id, step, box, name] : { std::tuple { 1601, 2, RECT { 169, 362, 232, 375 }, "examine" },
             std::tuple { 1605, 6, RECT { 625, 250, 697, 263 }, "考试" } }) {
        OpenAt(id, step);
        Retype(box, name);
        Key(VK_RETURN);
        EXPECT_EQ(Step(), step + 1) << id;
        Key(VK_RETURN);
        EXPECT_EQ(Step(), step + 2) << id;
        // Expects "2.2 3.3" for 1601 and "6.2 7.3" for 1605, one method for each press.
        EXPECT_EQ(MethodsDone(), std::to_string(step) + ".2 " + std::to_string(step + 1) + ".3") << id;
        Close();
    }
}

// Each shortcut is tried on the step that wants it and on one that does not: in 1605, Ctrl+C moves
// step 2 but not step 8, and Ctrl+V does the reverse. The plain letter C must not pass for the
// shortcut.
TEST_F(SeriesTest, CopyAndPasteKeysAndThePanesLinkCountOnTheirOwnStepsOnly)
{
    struct Case {
        int id;
        int step;
        unsigned mods;
        UINT key; // 0: a click at the point below
        POINT at;
        int after;
        const char* done;
    };
    // Clicks are tested at the edge of their boxes, one pixel apart: x 133 counts and 134 does not
    // for the pane's link, 753 and 754 for the minimise button.
    const Case cases[] = {
        { 1605, 2, kCtrl, 'C', {}, 3, "2.4" },
        { 1605, 2, 0, 'C', {}, 2, "" },
        { 1605, 2, kCtrl, 'V', {}, 2, "" },
        { 1605, 8, kCtrl, 'V', {}, 9, "8.3" },
        { 1605, 8, kCtrl, 'C', {}, 8, "" },
        { 1605, 2, 0, 0, { 133, 217 }, 3, "2.3" }, // 复制这个文件
        { 1605, 2, 0, 0, { 134, 217 }, 2, "" },
        { 1605, 5, 0, 0, { 20, 282 }, 6, "5.3" }, // 创建一个新文件夹
        { 1602, 3, 0, 0, { 753, 12 }, 4, "3.2" }, // the minimise button
        { 1602, 3, 0, 0, { 754, 12 }, 3, "" },
        { 1601, 3, 0, VK_RETURN, {}, 4, "3.3" },
        { 1604, 1, 0, VK_RETURN, {}, 1, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // With key 0 the modifiers are not used and the row is a plain click.
        if (c.key)
            KeyWithMods(c.mods, c.key);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " key " << c.key;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// Where a step has a failing row, it clicks the same point as the counting one, so the chosen
// command alone decides the result.
TEST_F(SeriesTest, AContextMenusOtherCommandsAndItsDismissalLeaveTheStep)
{
    struct Case {
        int id;
        int step;
        POINT at;
        // The menu command to answer with; 0 stands for a menu dismissed without a choice, as in
        // the second 1604 row.
        UINT chosen;
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 1601, 1, { 600, 300 }, 32825, 2, "1.1" },
        { 1601, 1, { 600, 300 }, 32788, 1, "" },
        { 1601, 4, { 500, 400 }, 34034, 5, "4.2" },
        { 1601, 4, { 500, 400 }, 33191, 4, "" },
        { 1602, 2, { 270, 200 }, 32804, 3, "2.1" },
        { 1602, 3, { 260, 585 }, 33421, 4, "3.1" },
        { 1602, 3, { 260, 585 }, 32792, 3, "" },
        { 1604, 3, { 270, 200 }, 34036, 4, "3.1" },
        { 1604, 3, { 270, 200 }, 0, 3, "" },
        { 1605, 5, { 500, 420 }, 32825, 6, "5.2" },
        { 1606, 1, { 40, 110 }, 33497, 2, "1.1" },
        { 1606, 9, { 250, 140 }, 32958, 10, "9.1" },
        { 1606, 9, { 250, 140 }, 33147, 9, "" },
        { 1608, 9, { 300, 140 }, 33299, 10, "9.2" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        RightClickChoosing(c.at.x, c.at.y, c.chosen);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " command " << c.chosen;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// All three drags run in one opening, so the two misses also prove that nothing is left
// half-dragged for the last one.
TEST_F(SeriesTest, ADragDroppedBesideItsTargetDoesNothingAndANewOneStillCounts)
{
    OpenAt(1603, 2);
    DragFromTo({ 560, 200 }, { 100, 270 });
    EXPECT_EQ(Step(), 2);
    // Uses the good drop point, so the start alone is at fault here, as the drop alone was in the
    // drag before.
    DragFromTo({ 400, 300 }, { 40, 270 }); // not from the file
    EXPECT_EQ(Step(), 2);
    DragFromTo({ 560, 200 }, { 40, 270 });
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
    Close();
}

// Typing or ticking is kept apart from the action that reads it: a row fills its boxes, then
// clicks, then presses its key if it has one.
TEST_F(SeriesTest, ASearchReadsItsTextsDatesAndOptionsWhenItsButtonOrKeyComes)
{
    struct Case {
        int id;
        int step;
        std::vector<std::pair<RECT, const char*>> typed;
        std::vector<POINT> clicks; // last: the action, unless key
        UINT key;
        int after;
        const char* done;
    };
    const RECT name1606 { 22, 219, 177, 234 }, words1606 { 22, 262, 177, 278 };
    const RECT from1606 { 71, 367, 162, 383 }, to1606 { 71, 390, 162, 406 };
    const RECT name1608 { 22, 219, 177, 234 };
    // Both texts are needed on step 3 of 1606, so each is also tried alone. On step 7 the two
    // dates swapped between their boxes must fail, which shows that each box is compared with its
    // own date. In 1608 the name's letter case matters: "表格*.xls" counts and "表格*.XLS" does not.
    const Case cases[] = {
        { 1606, 3, { { name1606, "考试*" }, { words1606, "考试科目" } }, { { 100, 313 } }, 0, 4, "3.1" },
        { 1606, 3, { { name1606, "考试*" } }, { { 100, 313 } }, 0, 3, "" },
        { 1606, 3, { { words1606, "考试科目" } }, { { 100, 313 } }, 0, 3, "" },
        { 1606, 7, { { from1606, "2008-5-10" }, { to1606, "2008-5-20" } }, { { 126, 440 } }, 0, 8, "7.1" },
        { 1606, 7, { { from1606, "2008-5-10" }, { to1606, "2008-5-20" } }, {}, VK_RETURN, 8, "7.2" },
        { 1606, 7, { { from1606, "2008-5-20" }, { to1606, "2008-5-10" } }, {}, VK_RETURN, 7, "" },
        { 1606, 7, {}, { { 126, 440 } }, 0, 7, "" },
        { 1606, 6, {}, { { 25, 331 } }, 0, 7, "6.1" },
        { 1606, 6, {}, { { 25, 315 } }, 0, 6, "" },
        { 1608, 3, { { name1608, "表格*.xls" } }, { { 100, 345 } }, 0, 4, "3.1" },
        { 1608, 3, { { name1608, "表格*.XLS" } }, { { 100, 345 } }, 0, 3, "" },
        { 1608, 6, {}, { { 25, 329 } }, 0, 7, "6.1" },
        { 1608, 6, {}, { { 25, 376 } }, 0, 6, "" }, // the fifth option: not this group's choice
        { 1608, 6, {}, { { 25, 376 }, { 25, 329 } }, 0, 7, "6.1" },
        { 1608, 7, {}, { { 126, 440 } }, 0, 8, "7.1" }, // no text read here
        { 1608, 7, {}, {}, VK_RETURN, 8, "7.2" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // Texts go in before the clicks because the last click may be the search button, which
        // reads them.
        for (const auto& [box, text] : c.typed)
            Retype(box, text);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        // Rows with key 0 have already acted through their last click.
        if (c.key)
            Key(c.key);
        // Rows without typed text print "-", since typed[0] must not be read from an empty vector.
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " " << (c.typed.empty() ? "-" : c.typed[0].second);
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

// Goes round the confirm box twice by its two ways back, No and the close box, and then accepts
// it.
TEST_F(SeriesTest, TheDeleteConfirmsNoSendsBackToWhereDeleteIsAskedAgain)
{
    OpenAt(1608, 10);
    ClickHotSpot(517, 306);
    EXPECT_EQ(Step(), 9);
    // Asks for the deletion again with the key, which shows that step 9 still works after No and
    // records 9.3.
    Key(VK_DELETE);
    EXPECT_EQ(Step(), 10);
    Click(592, 215); // the close box
    EXPECT_EQ(Step(), 9);
    // Jumps back to the confirm box directly, so the last part does not depend on a second Delete.
    question->GotoStep(10);
    ClickHotSpot(430, 306);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(MethodsDone(), "9.3 10.1");
    Close();
}

// The list starts at 1 and has to stop at 3. Each part opens the question again, so it starts from
// the top of the list.
TEST_F(SeriesTest, TheFileTypesListMovesOnOnlyOnceScrolledToItsThirdPlace)
{
    const RECT bar { 353, 101, 369, 229 };
    OpenAt(1607, 5);
    ArrowDown(bar, 1); // 1 to 2: not there yet
    EXPECT_EQ(Step(), 5);
    ArrowDown(bar, 1);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
    Close();

    OpenAt(1607, 5);
    Click(361, 200); // a page down: 1 to 7
    // Position 7 lies beyond 3 and still does not count, so the step must not be read as "3 or
    // more".
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "");
    Close();

    // A press on the scroll box tells the list at 1: nothing yet, and two arrow clicks on still reach 3.
    OpenAt(1607, 5);
    // Taken after the question is opened, when the scroll bar whose thumb it locates is on the
    // screen.
    const POINT thumb = ThumbCentre(bar);
    Click(thumb.x, thumb.y);
    EXPECT_EQ(Step(), 5);
    ArrowDown(bar, 2);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(MethodsDone(), "5.1");
    Close();
}

// Confirming with the first option returns to step 7, and 286,291 opens the dialog again from
// there. The option is clicked once in the whole test, so the last confirm passes only if the
// choice outlives both a completed step and a Cancel.
TEST_F(SeriesTest, TheOpenWithChoiceGoesBackUntilItsSecondOptionIsChosenAndKeepsIt)
{
    OpenAt(1607, 8);
    ClickHotSpot(425, 377); // the first option still chosen
    EXPECT_EQ(Step(), 7);
    ClickHotSpot(286, 291);
    EXPECT_EQ(Step(), 8);
    Click(209, 347);
    ClickHotSpot(425, 377);
    EXPECT_EQ(Step(), 9);
    // Returns to the finished dialog with the second option still chosen, to see what Cancel does
    // to it.
    question->GotoStep(8);
    ClickHotSpot(508, 377); // Cancel
    EXPECT_EQ(Step(), 7);
    ClickHotSpot(286, 291);
    ClickHotSpot(425, 377); // the second option kept
    EXPECT_EQ(Step(), 9);
    // Steps 7 and 8 were each completed twice, yet each method stands in the record once.
    EXPECT_EQ(MethodsDone(), "7.1 8.1");
    Close();
}

} // namespace
