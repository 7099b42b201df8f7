// The column-choice, media-summary, language-list, new-bitmap, Help-index, shortcut-rename, status-view,
// Notepad-dialog and click-only questions of the second file series (1540-1548, 1600) beyond their ways
// on: which boxes a confirm reads, the texts and their case rules, the keys each step takes, and the
// Cancel, close-box and list presses that send the learner back.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

// The confirm of the details dialog reads boxes 1 to 5 only.
TEST_F(SeriesTest, TheDetailsConfirmWantsTheFirstFourTickedAndTheFifthClearWhateverTheRestShow)
{
    // Each case lists clicks, not a final state, and a click on a ticked box clears it. From the
    // starting 1, 3 and 5 the shortest right answer is therefore a click on 2, 4 and 5, which
    // leaves 1 to 4 ticked and 5 clear.
    struct Case {
        std::vector<int> clicked; // boxes clicked, from 1 (1, 3 and 5 start ticked)
        bool taken;
    };
    const Case cases[] = {
        { { 2, 4, 5 }, true },
        { { 2, 4, 5, 6, 9, 15 }, true },
        { { 2, 4 }, false }, // the fifth still ticked
        { { 2, 5 }, false },
        { { 4, 5 }, false },
        { { 1, 2, 4, 5 }, false }, // the first cleared
        { {}, false },
    };
    // The y of each box, indexed from 0 while the cases count from 1, hence box - 1 below. The
    // rows lie 17 apart except for one gap of 16 (224 to 240), so they are listed and cannot be
    // worked out from a fixed pitch.
    const int tops[] = { 156, 173, 190, 207, 224, 240, 257, 274, 291, 308, 325, 342, 359, 376, 393 };
    for (const Case& c : cases) {
        OpenAt(1540, 2);
        for (int box : c.clicked)
            Click(262, tops[box - 1] + 5);
        // A confirm that is refused keeps the learner on step 2 and records nothing; one that is
        // taken records way 1 of step 2 and moves to 3.
        ClickHotSpot(392, 473);
        EXPECT_EQ(Step(), c.taken ? 3 : 2) << c.clicked.size();
        EXPECT_EQ(MethodsDone(), c.taken ? "2.1" : "");
        Close();
    }
}

// The same text can be judged differently by the way it is confirmed: at step 5 of 1545 Enter
// takes 计算器.EXE, while the click at (400, 300) refuses it. In 1541 either form of the colon passes
// in the comment, but qq in small letters does not.
TEST_F(SeriesTest, TypedTextsCountAsTheirStepsRuleSays)
{
    struct Case {
        int id;
        int step;
        std::vector<std::pair<RECT, const char*>> typed;
        UINT key; // 0: the click below instead
        POINT click;
        const char* done;
    };
    // Retype is told which edit box to fill by its rectangle, so these have to follow the layout
    // of the screens they belong to.
    const RECT title { 182, 161, 435, 177 }, comment { 182, 321, 416, 390 };
    const RECT bitmap { 448, 373, 578, 385 }, shortcut { 7, 444, 75, 468 };
    const Case cases[] = {
        { 1541, 4, { { title, "音乐" }, { comment, "来源：QQ音乐" } }, 0, { 234, 547 }, "4.1" },
        { 1541, 4, { { title, "音乐" }, { comment, "来源:QQ音乐" } }, 0, { 234, 547 }, "4.1" },
        { 1541, 4, { { comment, "来源：QQ音乐" } }, 0, { 234, 547 }, "" }, // 后来 left in the title
        { 1541, 4, { { comment, "来源:QQ音乐" } }, 0, { 234, 547 }, "" },
        { 1541, 4, { { title, "音乐" }, { comment, "来源：qq音乐" } }, 0, { 234, 547 }, "" },
        { 1543, 2, { { bitmap, "美丽的风景.bmp" } }, VK_RETURN, {}, "2.1" },
        { 1543, 2, { { bitmap, "美丽的风景.BMP" } }, VK_RETURN, {}, "2.1" },
        { 1543, 2, { { bitmap, "美丽的风景" } }, 0, { 600, 500 }, "2.2" },
        { 1543, 2, { { bitmap, "美丽的风景.bmp " } }, VK_RETURN, {}, "" },
        { 1543, 2, {}, VK_RETURN, {}, "" }, // 新建 Bitmap 图像.bmp left as it was
        { 1543, 2, { { bitmap, "美丽的风景.bmp" } }, 0, { 600, 340 }, "" }, // above the folder's area
        { 1545, 5, { { shortcut, "计算器.exe" } }, VK_RETURN, {}, "5.2" },
        { 1545, 5, { { shortcut, "计算器.EXE" } }, VK_RETURN, {}, "5.2" },
        { 1545, 5, { { shortcut, "计算器.exe" } }, 0, { 400, 300 }, "5.1" },
        { 1545, 5, { { shortcut, "计算器.EXE" } }, 0, { 400, 300 }, "" }, // a click takes it only as typed
        { 1545, 5, { { shortcut, "计算器.exe" } }, 0, { 40, 200 }, "" }, // the desktop's left column
        { 1545, 5, {}, VK_RETURN, {}, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        // All fields are filled before the confirming key or click, because the texts are judged
        // together: in 1541 a right comment is still refused while the title is wrong.
        for (const auto& [box, text] : c.typed)
            Retype(box, text);
        if (c.key)
            Key(c.key);
        else
            Click(c.click.x, c.click.y);
        // An empty done stands for a refusal, so the expected step needs no field of its own:
        // "5.2" at step 5 means step 6 is reached by way 2, and "" means step 5 stays.
        const bool taken = *c.done != '\0';
        EXPECT_EQ(Step(), taken ? c.step + 1 : c.step)
            << c.id << " " << (c.typed.empty() ? "-" : c.typed.back().second);
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " " << (c.typed.empty() ? "-" : c.typed.back().second);
        Close();
    }
}

// Neither Enter nor a button ends this entry. Two of the three characters keep step 4, and the
// third alone moves the question to 5.
TEST_F(SeriesTest, TheIndexKeywordMovesOnTheMomentItIsWhole)
{
    OpenAt(1544, 4);
    // ES_MULTILINE is fixed when an edit control is created, so the window's own style tells how
    // the box was made. The box is found as the frame's child with ID 1.
    EXPECT_TRUE(CWnd::FromHandle(::GetDlgItem(CurrentFrame()->m_hWnd, 1))->GetStyle() & ES_MULTILINE)
        << "the keyword's box takes several lines";
    Click(150, 221);
    Type("集线");
    EXPECT_EQ(Step(), 4);
    Type("器");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.1");
    Close();

    // The whole content has to equal the keyword; finding it inside the text is not enough. With a
    // space in front, the same three characters never count. The question is opened anew because
    // the first run has already left step 4.
    OpenAt(1544, 4);
    Click(150, 221);
    Type(" 集线器");
    EXPECT_EQ(Step(), 4);
    Close();
}

// A way back may skip steps: 1541 goes from 4 to 2, and 1542 from 8 to 2 or from 9 to 1. No case
// moves on, so the record of methods has to stay empty throughout.
TEST_F(SeriesTest, ADialogsCancelCloseBoxAndListPressesGoBackWhereTheyShould)
{
    struct Case {
        int id;
        int step;
        POINT at; // a hot-spot's corner when button, else a point
        bool button;
        int after;
    };
    // The list presses of 1542 at step 5 share x = 100 and differ only in y: 174 lies on the
    // chosen row and keeps the step, while 167 and 200 lie off it and lead back to 4.
    const Case cases[] = {
        { 1540, 2, { 478, 473 }, true, 1 },
        { 1540, 2, { 548, 74 }, false, 1 },
        { 1541, 3, { 214, 537 }, true, 2 }, // OK before the Summary page
        { 1541, 4, { 295, 537 }, true, 2 },
        { 1541, 4, { 443, 108 }, false, 2 },
        { 1542, 2, { 208, 452 }, true, 1 },
        { 1542, 4, { 175, 365 }, true, 3 }, // OK with nothing chosen
        { 1542, 5, { 100, 174 }, false, 5 }, // the chosen row: nothing
        { 1542, 5, { 100, 200 }, false, 4 }, // elsewhere in the list
        { 1542, 5, { 100, 167 }, false, 4 },
        { 1542, 5, { 263, 365 }, true, 3 },
        { 1542, 8, { 352, 73 }, false, 2 },
        { 1542, 9, { 289, 452 }, true, 1 },
        { 1547, 2, { 456, 535 }, true, 1 },
        { 1547, 2, { 525, 199 }, false, 1 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.button)
            ClickHotSpot(c.at.x, c.at.y);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), "") << c.id;
        Close();
    }
}

// Points one pixel apart pin the edge of a box: in 1600, y 293 counts and 294 does not at step 1,
// and x 122 counts while 123 does not at step 2.
TEST_F(SeriesTest, AClickOnlyStepTakesItsOwnKindOfClickInItsBoxOnly)
{
    enum Kind { Left, Right, Double };
    struct Case {
        int id;
        int step;
        Kind kind;
        POINT at;
        bool taken;
    };
    const Case cases[] = {
        { 1548, 1, Right, { 208, 556 }, true },
        { 1548, 1, Left, { 208, 556 }, false },
        { 1548, 1, Right, { 219, 556 }, false },
        { 1548, 2, Left, { 100, 435 }, true },
        { 1548, 2, Right, { 150, 420 }, false },
        { 1548, 3, Left, { 600, 482 }, true },
        { 1548, 3, Left, { 648, 470 }, false }, // the next step's button
        { 1548, 4, Left, { 648, 455 }, true },
        { 1600, 1, Left, { 25, 293 }, true },
        { 1600, 1, Left, { 25, 294 }, false },
        { 1600, 1, Right, { 60, 280 }, false },
        { 1600, 2, Left, { 122, 175 }, true },
        { 1600, 2, Left, { 123, 175 }, false },
        { 1546, 1, Left, { 253, 142 }, true },
        { 1544, 1, Left, { 8, 405 }, true },
        { 1544, 2, Double, { 5, 430 }, true },
        { 1544, 2, Left, { 40, 430 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.kind == Left)
            Click(c.at.x, c.at.y);
        else if (c.kind == Right)
            RightClick(c.at.x, c.at.y);
        else
            DoubleClick(c.at.x, c.at.y);
        // A refused click has to leave the step as it was, so going back would fail here just as
        // moving on would.
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step)
            << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
}

// The press at (250, 540) in 1546 counts for the learner only with Shift held; bare or with Ctrl
// it does nothing. The demo press needs no Shift and moves from 2 to 3, yet records no method,
// which is why after and done are given separately.
TEST_F(SeriesTest, RenamingAndRangeKeysCountOnTheirOwnStepsOnly)
{
    struct Case {
        int id;
        int step;
        unsigned held;
        bool demo;
        UINT key; // 0: a press at the point below
        POINT at;
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 1545, 4, 0, false, VK_F2, {}, 5, "4.3" },
        { 1545, 3, 0, false, VK_F2, {}, 3, "" },
        { 1545, 4, 0, false, VK_RETURN, {}, 4, "" },
        { 1545, 4, 0, false, 0, { 40, 455 }, 5, "4.2" }, // the shortcut's label
        { 1545, 4, 0, false, 0, { 40, 420 }, 4, "" }, // its picture
        { 1546, 2, 0, false, 0, { 250, 540 }, 2, "" },
        { 1546, 2, kShift, false, 0, { 250, 540 }, 3, "2.1" },
        { 1546, 2, kCtrl, false, 0, { 250, 540 }, 2, "" },
        { 1546, 2, 0, true, 0, { 250, 540 }, 3, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.key)
            KeyWithMods(c.held, c.key);
        else
            PressAs(c.demo, c.held, c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " key " << c.key;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

} // namespace
