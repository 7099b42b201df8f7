/*
 * Runs InWorkers, which spreads numbered items over child processes, and checks that the results
 * come back whole and in item order, or not at all if a worker dies.
 */
#include "tools/mkcourse/workers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <set>

namespace {

// Bytes a length-and-text record could be misread on: its own separator, digits, a zero byte, nothing.
std::string ResultOf(std::size_t item)
{
    if (item % 4 == 3)
        return "";
    // Item 5 gives "5:", two zero bytes, a line break, "12:" and five x's.
    return std::to_string(item) + ":" + std::string(item % 3, '\0') + "\n12:" + std::string(item, 'x');
}

TEST(InWorkers, HandsBackEveryResultInTheItemsOrder)
{
    struct Case {
        std::size_t count;
        std::size_t workers;
    };
    for (const Case& c : { Case { 0, 4 }, Case { 1, 4 }, Case { 7, 3 }, Case { 40, 8 }, Case { 5, 1 } }) {
        SCOPED_TRACE(std::to_string(c.count) + " items, " + std::to_string(c.workers) + " workers");
        std::vector<std::string> expected;
        for (std::size_t item = 0; item < c.count; ++item)
            expected.push_back(ResultOf(item));
        // An empty optional equals no vector, so zero items must still give an empty list.
        EXPECT_EQ(mkcourse::InWorkers(c.count, c.workers, ResultOf), expected);
    }
}

TEST(InWorkers, SpreadsTheItemsOverChildProcesses)
{
    const auto pids = mkcourse::InWorkers(9, 3, [](std::size_t) { return std::to_string(getpid()); });
    ASSERT_TRUE(pids);
    const std::set<std::string> distinct(pids->begin(), pids->end());
    EXPECT_EQ(distinct.size(), 3U);
    EXPECT_FALSE(distinct.contains(std::to_string(getpid())));
}

TEST(InWorkers, TellsOfAWorkerThatDidNotFinish)
{
    const auto results = mkcourse::InWorkers(6, 3, [](std::size_t item) {
        // Only the worker holding item 4 ends here, yet the whole call must fail, not just that
        // item.
        if (item == 4)
            std::_Exit(3);
        return ResultOf(item);
    });
    EXPECT_FALSE(results);
}

} // namespace
