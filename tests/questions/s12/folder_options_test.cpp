// The folder-properties and Folder Options questions of the second file series (1609-1612) beyond their
// ways on: the boxes and option groups a confirm reads, the scroll each list needs, and the buttons, close
// boxes and list presses that send the learner back, with the settings kept when the learner returns.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

TEST_F(SeriesTest, AConfirmReadsItsBoxesAndOptionsAndGoesBackOrNotAsItsStepSays)
{
    struct Case {
        int id;
        int step;
        std::vector<POINT> clicks; // boxes and options clicked first
        POINT button; // the hot-spot's corner
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 1609, 7, { { 535, 406 } }, { 540, 153 }, 7, "" }, // one box: nothing
        { 1609, 7, { { 535, 406 }, { 535, 428 } }, { 540, 153 }, 8, "7.1" },
        { 1609, 13, {}, { 631, 355 }, 12, "" }, // the second option left chosen
        { 1609, 13, { { 470, 298 } }, { 631, 355 }, 14, "13.1" },
        { 1610, 3, { { 75, 217 }, { 75, 345 } }, { 158, 458 }, 4, "3.1" },
        { 1610, 3, { { 75, 217 }, { 75, 345 }, { 75, 233 }, { 75, 249 }, { 75, 281 }, { 75, 361 } }, { 158, 458 }, 4,
            "3.1" },
        { 1610, 3, { { 75, 217 } }, { 158, 458 }, 1, "" },
        { 1611, 4, {}, { 153, 453 }, 4, "" }, // the underline group as it was
        { 1611, 4, {}, { 315, 453 }, 4, "" },
        { 1611, 4, { { 110, 287 } }, { 153, 453 }, 5, "4.1" },
        { 1611, 4, { { 110, 287 } }, { 315, 453 }, 5, "4.1" },
        { 1611, 4, { { 110, 287 } }, { 234, 453 }, 1, "" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        ClickHotSpot(c.button.x, c.button.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " clicks " << c.clicks.size();
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

TEST_F(SeriesTest, AnOptionGroupMovesOnOnlyWhenItsWantedOptionIsClicked)
{
    struct Case {
        int step;
        POINT at;
        bool taken;
    };
    const Case cases[] = {
        { 2, { 93, 177 }, true }, // group B's first
        { 2, { 93, 195 }, false }, // its second, already chosen
        { 2, { 93, 121 }, false }, // group A
        { 2, { 93, 250 }, false }, // group C
        { 3, { 93, 250 }, true },
        { 3, { 93, 177 }, false },
    };
    for (const Case& c : cases) {
        OpenAt(1611, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << "step " << c.step << " at " << c.at.y;
        Close();
    }
}

TEST_F(SeriesTest, TheWayBackOfEachDialogLeadsToItsOwnEarlierStep)
{
    struct Case {
        int id;
        int step;
        POINT at;
        bool button;
        int after;
        const char* done;
    };
    const Case cases[] = {
        { 1609, 7, { 555, 537 }, true, 6, "" },
        { 1609, 7, { 784, 131 }, false, 6, "" },
        { 1609, 8, { 717, 537 }, true, 6, "" },
        { 1609, 9, { 703, 526 }, true, 8, "" },
        { 1609, 10, { 622, 526 }, true, 8, "" },
        { 1609, 11, { 776, 220 }, false, 8, "" },
        { 1609, 12, { 717, 537 }, true, 13, "12.1" }, // Apply counts as OK
        { 1609, 12, { 555, 537 }, true, 13, "12.1" },
        { 1609, 12, { 636, 537 }, true, 6, "" },
        { 1609, 13, { 712, 355 }, true, 12, "" },
        { 1610, 2, { 158, 458 }, true, 1, "" },
        { 1610, 2, { 387, 32 }, false, 1, "" },
        { 1611, 2, { 153, 453 }, true, 1, "" },
        { 1611, 2, { 315, 453 }, true, 1, "" },
        { 1611, 3, { 382, 27 }, false, 1, "" },
        { 1612, 5, { 100, 178 }, false, 5, "" }, // the chosen type: nothing
        { 1612, 5, { 100, 168 }, false, 4, "" },
        { 1612, 5, { 100, 188 }, false, 4, "" },
        { 1612, 7, { 300, 222 }, false, 7, "" },
        { 1612, 7, { 300, 240 }, false, 6, "" },
        { 1612, 7, { 497, 487 }, true, 5, "" },
        { 1612, 8, { 286, 291 }, true, 6, "" }, // Change again: no hint line counted
        { 1612, 8, { 153, 453 }, true, 9, "8.1" },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        if (c.button)
            ClickHotSpot(c.at.x, c.at.y);
        else
            Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), c.done) << c.id << " step " << c.step;
        Close();
    }
}

TEST_F(SeriesTest, ThePicturesListMovesOnAtAnyScrollAndCountsOnlyWhereItReachesItsSecondPlace)
{
    // the pictures of 1609 scroll across from position 1: the right arrow reaches 2
    const RECT icons { 512, 493, 776, 509 };
    struct Case {
        const char* way;
        POINT at; // {0, 0}: the scroll box where it stands
        const char* done;
    };
    const Case cases[] = {
        { "right arrow", { icons.right - 5, 501 }, "9.1" },
        { "left arrow", { icons.left + 5, 501 }, "" },
        { "page right", { 700, 501 }, "" },
        { "scroll box", { 0, 0 }, "" },
    };
    for (const Case& c : cases) {
        OpenAt(1609, 9);
        const POINT at = c.at.x ? c.at : ThumbCentre(icons);
        Click(at.x, at.y);
        EXPECT_EQ(Step(), 10) << c.way;
        EXPECT_EQ(MethodsDone(), c.done) << c.way;
        Close();
    }
    // The end of the scroll that follows on step 10 counts nothing more, and the pictures stay where they
    // were left when the dialog is opened again.
    OpenAt(1609, 9);
    Click(icons.left + 5, 501);
    ASSERT_EQ(Step(), 10);
    ClickHotSpot(622, 526); // OK: back to the Customize page
    ASSERT_EQ(Step(), 8);
    ClickHotSpot(468, 488); // Change icon
    ASSERT_EQ(Step(), 9);
    Click(icons.right - 5, 501); // 0 to 1: on again, not counted
    EXPECT_EQ(Step(), 10);
    EXPECT_EQ(MethodsDone(), "8.1");
}

TEST_F(SeriesTest, AListMovesOnOnlyAtThePlaceItsStepNeeds)
{
    const RECT types { 352, 99, 370, 230 };
    OpenAt(1612, 3);
    ArrowDown(types, 2);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
    Close();

    OpenAt(1612, 3);
    Click(361, 200); // a page down lands on 7
    EXPECT_EQ(Step(), 3);
    Close();
}

TEST_F(SeriesTest, ABoxesTicksSurviveTheWayBackToTheFolderWindow)
{
    OpenAt(1610, 3);
    Click(75, 217); // the first box, the sixth left clear
    ClickHotSpot(158, 458);
    EXPECT_EQ(Step(), 1);
    question->GotoStep(3);
    Click(75, 345);
    ClickHotSpot(158, 458);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "3.1");
    Close();
}

} // namespace
