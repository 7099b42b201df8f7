// Sharing a paper's 100 points out among its items, and an item's worth among its check points.

#include "data/paper_points.h"

#include "data/course_records.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

int Sum(const std::vector<int>& parts) { return std::accumulate(parts.begin(), parts.end(), 0); }

TEST(ShareOutTest, GivesWholePartsThatAddUpToTheTotalTheLargestRemaindersFirst)
{
    const struct {
        std::vector<int> weights;
        int total;
        std::vector<int> parts;
    } cases[] = {
        // The sample paper's items: 15, 15, 15, 7, 5 and 6 of 63 points, on a scale of 100.
        { { 15, 15, 15, 7, 5, 6 }, 100, { 24, 24, 24, 11, 8, 9 } },
        { { 1, 1, 1 }, 100, { 34, 33, 33 } }, // equal remainders: the earlier first
        { { 4, 3 }, 7, { 4, 3 } }, // already whole
        { { 3, 3, 3, 3, 3, 3 }, 24, { 4, 4, 4, 4, 4, 4 } }, // 18 points shared among 24
        { { 0, 2, 0 }, 9, { 0, 9, 0 } }, // a part without weight gets nothing
        { { 0, 0 }, 100, { 0, 0 } },
        { {}, 100, {} },
    };
    for (const auto& c : cases) {
        std::vector<int> parts = ShareOut(c.weights, c.total);
        EXPECT_EQ(parts, c.parts) << ::testing::PrintToString(c.weights);
    }
}

TEST(RealItemWorthsTest, TheItemsOfAPaperAddUpToAHundred)
{
    CTest paper;
    paper.m_nKind = CTest::kRealExam;
    for (int points : { 15, 15, 15, 7, 5, 6, 0 }) {
        auto item = std::make_unique<CTestTM>();
        item->m_nScore = points;
        paper.m_nTotal += points;
        paper.m_items.push_back(std::move(item));
    }
    std::vector<int> worths = RealItemWorths(paper);
    EXPECT_EQ(worths, (std::vector<int> { 24, 24, 24, 11, 8, 9, 0 }));
    EXPECT_EQ(Sum(worths), 100);
}

TEST(CheckPointWorthsTest, AnItemsRowsAddUpToItsWorthWhereverItsCheckEnded)
{
    const struct {
        const char* name;
        std::vector<CheckWeight> points;
        int itemPoints;
        int worth;
        std::vector<int> worths;
    } cases[] = {
        { "every point made", { { 4, true }, { 3, false }, { 1, true }, { 3, true }, { 4, false } }, 15, 24,
            { 6, 5, 2, 5, 6 } },
        // A document without its table: only the first point is made, and it carries what was lost.
        { "ended at its first point", { { 3, false } }, 15, 24, { 24 } },
        // Ended after two passed points: the unmade points go with the failed one, not with those passed.
        { "ended after passing", { { 4, true }, { 3, true }, { 1, false } }, 15, 24, { 6, 5, 13 } },
        { "more points than the item carries",
            { { 3, true }, { 3, true }, { 3, true }, { 3, false }, { 3, false }, { 3, true } }, 15, 24,
            { 4, 4, 4, 4, 4, 4 } },
        { "an item worth nothing", { { 2, true } }, 0, 0, { 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> worths = CheckPointWorths(c.points, c.itemPoints, c.worth);
        EXPECT_EQ(worths, c.worths);
        EXPECT_EQ(Sum(worths), c.worth);
    }
}

} // namespace
