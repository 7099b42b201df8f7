// The connection wizards: the browse dialog's entry bounds, Back from the page after Browse, the names and
// the account read exactly by Next, the options each page's Next reads, and the shortcut box Finish reads.

#include "tests/questions/s11/series_fixture.h"

#include <string>

namespace {

using namespace secondseries;

TEST_F(SecondSeriesTest, TheBrowseEntryTakesItsBoundsAndBackFromTheFilledPageSkipsTheBrowsePage)
{
    struct Case {
        int step;
        POINT at;
        int stepAfter;
    };
    const Case cases[] = {
        { 5, { 262, 260 }, 5 },
        { 5, { 300, 269 }, 5 },
        { 5, { 263, 249 }, 6 },
        { 5, { 491, 268 }, 6 },
        { 6, { 263, 249 }, 6 }, // the first entry on the second step
        { 6, { 347, 282 }, 7 },
        { 6, { 556, 151 }, 4 },
        { 7, { 536, 130 }, 4 },
        { 8, { 646, 141 }, 1 },
    };
    for (const Case& c : cases) {
        OpenAt(1499, c.step);
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Step(), c.stepAfter) << c.step << " at " << c.at.x << "," << c.at.y;
        Close();
    }
    OpenAt(1499, 8);
    Press("btn_up");
    EXPECT_EQ(Step(), 3);
    Close();
    OpenAt(1499, 5);
    Press("btn_ok1"); // an OK before the place is chosen
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "");
}

TEST_F(SecondSeriesTest, NextReadsEachTypedTextExactlyAndKeepsThePageOnAnyOther)
{
    struct Case {
        int id;
        int step;
        std::vector<std::string> typed; // one text for each field of the page, in order
        bool taken;
    };
    const Case cases[] = {
        { 1499, 9, { "public KS" }, true },
        { 1499, 9, { "Public KS" }, false },
        { 1499, 9, { "public ks" }, false },
        { 1499, 9, { "publicKS" }, false },
        { 1499, 9, { "public KS " }, false },
        { 1499, 9, { "KS" }, false },
        { 1500, 6, { "adsl" }, true },
        { 1500, 6, { "ADSL" }, false },
        { 1500, 6, { "adsl " }, false },
        { 1500, 7, { "aaaa", "qorvil", "qorvil" }, true },
        { 1500, 7, { "aaaa", "qorvil", "qorvi" }, false },
        { 1500, 7, { "AAAA", "qorvil", "qorvil" }, false },
        { 1500, 7, { "aaaa", "QORVIL", "QORVIL" }, false },
    };
    for (const Case& c : cases) {
        OpenAt(c.id, c.step);
        for (size_t i = 0; i < c.typed.size(); ++i)
            Retype(ControlOfStep(i), c.typed[i]);
        Press("btn_next");
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.id << " " << c.typed.front();
        Close();
    }
}

TEST_F(SecondSeriesTest, EachPagesNextReadsItsOptionsAndFinishReadsTheShortcutBox)
{
    struct Case {
        int step;
        std::vector<POINT> clicks; // options or boxes clicked before Next or Finish
        const char* button;
        bool taken;
    };
    const Case cases[] = {
        { 3, {}, "btn_next", true },
        { 3, { { 200, 315 } }, "btn_next", false },
        { 3, { { 200, 315 }, { 200, 215 } }, "btn_next", true },
        { 4, {}, "btn_next", false },
        { 4, { { 220, 263 } }, "btn_next", true },
        { 4, { { 220, 315 } }, "btn_next", false },
        { 5, { { 200, 259 } }, "btn_next", true },
        { 5, { { 200, 327 } }, "btn_next", false },
        { 8, {}, "btn_finish", false },
        { 8, { { 331, 374 } }, "btn_finish", true },
        { 8, { { 331, 374 }, { 331, 374 } }, "btn_finish", false },
    };
    for (const Case& c : cases) {
        OpenAt(1500, c.step);
        for (POINT at : c.clicks)
            Click(at.x, at.y);
        Press(c.button);
        EXPECT_EQ(Step(), c.taken ? c.step + 1 : c.step) << c.step << " after " << c.clicks.size() << " clicks";
        Close();
    }
    OpenAt(1500, 5);
    Press("btn_up");
    EXPECT_EQ(Step(), 4);
    Press("btn_qx");
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MethodsDone(), "");
}

} // namespace
