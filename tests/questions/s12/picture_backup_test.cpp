// The search-copy-paste, folder-picture and wizard questions of the second file series (1613-1616) beyond
// their ways on: the typed pattern and file name to the letter, the keys of each step, the open dialog's
// buttons and its double-click mode, and the wizards' option pages, check boxes and ways back.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

TEST_F(SeriesTest, ATypedPatternOrFileNameCountsOnlyToTheLetter)
{
    struct Case {
        int id;
        int step;
        RECT box;
        const char* typed; // nullptr: left as it was
        bool enter; // else the hot-spot below
        POINT button;
        const char* done;
    };
    const RECT pattern { 22, 241, 177, 257 }, backup { 195, 328, 490, 344 };
    const Case cases[] = {
        { 1613, 2, pattern, "*.mp3", true, {}, "2.2" },
        { 1613, 2, pattern, "*.mp3", false, { 106, 452 }, "2.1" },
        { 1613, 2, pattern, "*.MP3", true, {}, "" },
        { 1613, 2, pattern, "*.mp3 ", false, { 106, 452 }, "" },
        { 1613, 2, pattern, nullptr, false, { 106, 452 }, "" },
        { 1615, 16, backup, "beifen.ekf", false, { 481, 451 }, "16.1" },
        { 1615, 16, backup, nullptr, false, { 481, 451 }, "" }, // Backup as it came
        { 1615, 16, backup, "BEIFEN.EKF", false, { 481, 451 }, "" },
        { 1615, 16, backup, " beifen.ekf", false, { 481, 451 }, "" },
        { 1615, 16, backup, "beifen.ekf ", false, { 481, 451 }, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.typed)
            Retype(c.box, c.typed);
        if (c.enter)
            Key(VK_RETURN);
        else
            ClickHotSpot(c.button.x, c.button.y);
        const bool taken = *c.done != '\0';
        EXPECT_EQ(Step(), taken ? c.step + 1 : c.step) << c.id << " \"" << (c.typed ? c.typed : "-") << "\"";
        EXPECT_EQ(MethodsDone(), c.done) << c.id;
        Close();
    }
}

TEST_F(SeriesTest, CopyKeysCountOnTheCopyStepAndPasteKeysOnThePasteStep)
{
    struct Case {
        int step;
        unsigned mods;
        UINT key;
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 4, kCtrl, 'C', 5, "4.3" },
        { 4, 0, 'C', 4, "" },
        { 4, kCtrl, 'V', 4, "" },
        { 8, kCtrl, 'V', 9, "8.3" },
        { 8, kCtrl, 'C', 8, "" },
        { 2, kCtrl, 'C', 2, "" },
    };
    for (const Case& c : cases) {
        OpenAt(1613, c.step);
        KeyWithMods(c.mods, c.key);
        EXPECT_EQ(Step(), c.after) << "step " << c.step << " key " << c.key << " mods " << c.mods;
        EXPECT_EQ(MethodsDone(), c.done) << "step " << c.step;
        Close();
    }
    OpenAt(1613, 4);
    RightClickChoosing(290, 135, 32807); // 剪切: the menu closes, nothing else
    EXPECT_EQ(Step(), 4);
    RightClickChoosing(290, 135, 32808);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(MethodsDone(), "4.2");
    Close();
}

TEST_F(SeriesTest, TheOpenDialogsOpenButtonGoesBackToItsFirstScreenOnlyFromLaterOnes)
{
    struct Case {
        int step;
        POINT button;
        int after;
    };
    const Case cases[] = {
        { 8, { 716, 503 }, 8 },
        { 9, { 716, 503 }, 8 },
        { 10, { 718, 509 }, 8 },
        { 11, { 718, 509 }, 8 },
        { 8, { 716, 530 }, 7 }, // Cancel: back to the properties
        { 12, { 718, 536 }, 7 },
        { 13, { 636, 537 }, 5 },
    };
    for (const Case& c : cases) {
        OpenAt(1614, c.step);
        ClickHotSpot(c.button.x, c.button.y);
        EXPECT_EQ(Step(), c.after) << "step " << c.step;
        EXPECT_EQ(MethodsDone(), "");
        Close();
    }
}

TEST_F(SeriesTest, APictureClickedOnceWaitsOutTheDoubleClickTimeWhileADoubleClickSkipsAhead)
{
    OpenAt(1614, 11);
    Click(380, 412);
    EXPECT_EQ(Step(), 12); // the press came once no second one followed
    EXPECT_EQ(MethodsDone(), "11.1");
    Close();

    OpenAt(1614, 11);
    DoubleClick(380, 412);
    EXPECT_EQ(Step(), 13);
    EXPECT_EQ(MethodsDone(), "11.2"); // no press delivered before the double-click
    Close();

    OpenAt(1614, 14);
    DoubleClick(600, 200);
    EXPECT_EQ(Step(), 15);
    EXPECT_EQ(MethodsDone(), "14.1");
    Close();
}

TEST_F(SeriesTest, AWizardPageReadsItsOptionsAtNextAndSendsAWrongChoiceBack)
{
    struct Case {
        int id;
        int step;
        std::vector<POINT> clicks; // options and boxes clicked first
        POINT button; // -1: no button
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 1615, 6, {}, { 481, 451 }, 7, "6.1" }, // the first option comes chosen
        { 1615, 6, { { 199, 282 } }, { 481, 451 }, 4, "" }, { 1615, 7, {}, { 481, 451 }, 4, "" },
        { 1615, 7, { { 199, 368 } }, { 481, 451 }, 8, "7.1" },
        { 1615, 7, { { 199, 368 }, { 199, 258 } }, { 481, 451 }, 4, "" },
        { 1615, 8, {}, { 481, 451 }, 8, "" }, // Next does nothing here
        { 1615, 8, { { 204, 264 } }, { -1, -1 }, 9, "8.1" }, { 1615, 9, {}, { 481, 451 }, 9, "" },
        { 1615, 10, { { 259, 359 } }, { -1, -1 }, 11, "10.1" }, { 1615, 10, {}, { 481, 451 }, 10, "" },
        { 1615, 17, {}, { 406, 451 }, 16, "" }, { 1615, 12, {}, { 566, 451 }, 4, "" },
        { 1615, 14, {}, { 629, 474 }, 12, "" }, // Save before the folder is open
        { 1615, 15, {}, { 629, 474 }, 16, "15.1" }, { 1615, 3, {}, { 225, 450 }, 2, "" },
        { 1615, 4, {}, { 144, 450 }, 2, "" }, { 1616, 3, {}, { 481, 451 }, 1, "" },
        { 1616, 3, { { 199, 282 } }, { 481, 451 }, 4, "3.1" }, { 1616, 5, { { 240, 345 } }, { -1, -1 }, 6, "5.1" },
        { 1616, 4, {}, { 406, 451 }, 3, "" }, { 1616, 8, { { 558, 145 } }, { -1, -1 }, 1, "" }, // the close box
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        if (c.button.x >= 0)
            ClickHotSpot(c.button.x, c.button.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " clicks " << c.clicks.size();
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

TEST_F(SeriesTest, AWizardsBoxTickedBeforeMustBeClearedAndTickedAgain)
{
    OpenAt(1615, 10);
    Click(259, 359);
    EXPECT_EQ(Step(), 11);
    ClickHotSpot(406, 451); // Back: to the page of the backup's items
    EXPECT_EQ(Step(), 7);
    question->GotoStep(10);
    Click(259, 359); // clears it
    EXPECT_EQ(Step(), 10);
    Click(259, 359);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(MethodsDone(), "10.1");
    Close();
}

} // namespace
