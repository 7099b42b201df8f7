#pragma once
// Runs a check through the dispatcher and reads its items back the way the judge box shows them.

#include "checkers/check_answer.h"
#include "checkers/check_point.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace check_results {

// Item number (from 1) -> passed flag and message.
using Items = std::map<int, std::pair<int, std::string>>;

inline Items Check(const std::string& answerRoot, int questionId, int expectedResult)
{
    ClearCheckPoints();
    EXPECT_EQ(CheckAnswer(answerRoot.c_str(), questionId), expectedResult);
    Items items;
    for (const auto& point : g_checkPoints)
        items[point->m_itemId % 100] = { point->m_passed, point->m_message.GetString() };
    return items;
}

// The points of the passed items of the last check.
inline int Score()
{
    int total = 0;
    for (const auto& point : g_checkPoints)
        total += point->m_passed ? point->m_points : 0;
    return total;
}

// The items of the last check, one a line: id, points, + or -, message.
inline std::string ItemLines()
{
    std::string text;
    for (const auto& point : g_checkPoints) {
        text += std::to_string(point->m_itemId) + " " + std::to_string(point->m_points)
            + (point->m_passed ? " + " : " - ") + point->m_message.str() + "\n";
    }
    return text;
}

} // namespace check_results
