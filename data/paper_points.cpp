/*
 * Turns points into whole-number worths: the two worth functions only build lists of weights, and
 * ShareOut does the rounding for both.
 */
#include "data/paper_points.h"

#include "data/course_records.h"

#include <cstdint>
#include <numeric>

std::vector<int> ShareOut(const std::vector<int>& weights, int total)
{
    std::vector<int> parts(weights.size(), 0);
    std::int64_t sum = 0;
    for (int weight : weights)
        sum += weight > 0 ? weight : 0;
    if (sum == 0 || total <= 0)
        return parts;
    // A weight of 0 or less keeps -1, below every real remainder, so no leftover point goes to it.
    std::vector<std::int64_t> remainders(weights.size(), -1);
    std::int64_t given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        std::int64_t scaled = std::int64_t(weights[i]) * total;
        parts[i] = int(scaled / sum);
        remainders[i] = scaled % sum;
        given += parts[i];
    }
    // Weights 15, 7, 7 and total 100 give 51, 24, 24 with remainders 21, 4, 4; the one point left
    // makes the first 52.
    for (std::int64_t left = total - given; left > 0; --left) {
        size_t largest = 0;
        for (size_t i = 1; i < remainders.size(); ++i) {
            if (remainders[i] > remainders[largest])
                largest = i;
        }
        ++parts[largest];
        remainders[largest] = -1;
    }
    return parts;
}

std::vector<int> RealItemWorths(const CTest& paper)
{
    std::vector<int> points;
    for (const auto& item : paper.m_items)
        points.push_back(item->m_nScore);
    return ShareOut(points, 100);
}

std::vector<int> CheckPointWorths(const std::vector<CheckWeight>& points, int itemPoints, int worth)
{
    std::vector<int> weights;
    int made = 0;
    for (const CheckWeight& point : points) {
        weights.push_back(point.points);
        made += point.points;
    }
    // With 3 points passed and 2 failed of 10, the weights become 3 and 7; when none failed, they
    // stay as made and share the whole worth.
    if (made < itemPoints) {
        for (size_t i = points.size(); i-- > 0;) {
            if (!points[i].passed) {
                weights[i] += itemPoints - made;
                break;
            }
        }
    }
    return ShareOut(weights, worth);
}
