// The file-type and details-list questions of the second file series beyond their ways on: how far each
// list must be scrolled (the arrows stop one short of the end, the thumb reaches it), what the scroll reads
// besides, and where a press in a list off its chosen entry leads.

#include "tests/questions/s12/second_series_fixture.h"

namespace {

using seriestest::SeriesTest;

TEST_F(SeriesTest, AScrolledListLeadsOnAtItsThresholdAndNotBefore)
{
    struct Case {
        int id;
        int step;
        RECT bar;
        int arrows; // clicks on the lower arrow
        bool thumb; // then the thumb dragged to the end
        int after;
        const char* done;
    };
    const RECT types1412 { 351, 100, 368, 230 }, types1461 { 352, 98, 369, 230 }, list1480 { 401, 118, 417, 352 };
    const Case cases[] = {
        { 1412, 3, types1412, 1, false, 3, "" }, { 1412, 3, types1412, 2, false, 4, "3.1" },
        { 1412, 3, types1412, 0, true, 4, "3.1" }, { 1461, 2, types1461, 9, false, 2, "" },
        { 1461, 2, types1461, 12, false, 2, "" }, // the arrows stop at 9
        { 1461, 2, types1461, 3, true, 3, "2.1" },
        { 1480, 2, list1480, 1, false, 5, "2.1" }, // the step's own way: the confirmation passed over is not marked
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        ArrowDown(c.bar, c.arrows);
        if (c.thumb)
            ThumbToEnd(c.bar);
        EXPECT_EQ(Step(), c.after) << c.id << " arrows " << c.arrows << " thumb " << c.thumb;
        EXPECT_EQ(MethodsDone(), c.done) << c.id;
        Close();
    }
}

TEST_F(SeriesTest, TheDetailsListLeadsOnAtItsEndOnlyWithItsThreeEntriesTicked)
{
    const RECT bar { 449, 154, 464, 410 };
    const POINT name { 262, 178 }, size { 262, 195 }, type { 262, 211 };
    struct Case {
        std::vector<POINT> clicked; // "大小" is ticked already
        bool thumb;
        int after;
    };
    const Case cases[] = {
        { { name, type }, true, 3 },
        { { name, type }, false, 2 }, // the arrows stop one short
        { { name }, true, 2 },
        { { name, type, size }, true, 2 },
    };
    for (const Case& c : cases) {
        OpenAt(1479, 2);
        for (POINT at : c.clicked)
            Click(at.x, at.y);
        ArrowDown(bar, 3);
        if (c.thumb)
            ThumbToEnd(bar);
        EXPECT_EQ(Step(), c.after) << c.clicked.size() << " thumb " << c.thumb;
        Close();
    }
    // The boxes are read at the scroll: one ticked after the list reached its end needs another scroll.
    OpenAt(1479, 2);
    Click(name.x, name.y);
    ThumbToEnd(bar);
    Click(type.x, type.y);
    EXPECT_EQ(Step(), 2);
    ThumbToEnd(bar); // at the end already: the drag tells the position again
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(MethodsDone(), "2.1");
}

TEST_F(SeriesTest, APressInAListOffItsChosenEntryLetsTheEntryGo)
{
    struct Case {
        int id;
        int step;
        POINT at;
        int after;
    };
    const Case cases[] = {
        { 1411, 9, { 177, 357 }, 9 }, // the chosen icon's band
        { 1411, 9, { 178, 357 }, 8 },
        { 1411, 9, { 140, 358 }, 8 },
        { 1411, 9, { 139, 300 }, 9 }, // beside the icons
        { 1412, 5, { 200, 160 }, 5 },
        { 1412, 5, { 200, 172 }, 4 },
        { 1412, 5, { 200, 151 }, 4 },
        { 1412, 5, { 352, 200 }, 5 },
        { 1412, 7, { 300, 240 }, 7 },
        { 1412, 7, { 300, 230 }, 6 },
        { 1412, 7, { 300, 252 }, 6 },
        { 1412, 7, { 229, 300 }, 7 },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.after) << c.id << " step " << c.step << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(MethodsDone(), "") << c.id;
        Close();
    }
}

} // namespace
