/*
 * Sorts the playable records into a pool by result, then draws a paper from a pool by index. The
 * pool's order therefore matters: a fixed seed repeats a paper only over the same sequence.
 */
#include "ui/main/random_papers.h"

#include "data/course_records.h"

#include <algorithm>

namespace {

// Moves the records of from that pass wanted to the end of to, walking from from's last entry to its first.
template <typename Wanted> void MoveFromTheEnd(std::vector<CTM*>& from, std::vector<CTM*>& to, Wanted wanted)
{
    std::vector<CTM*> kept;
    for (auto record = from.rbegin(); record != from.rend(); ++record) {
        if (wanted(**record))
            to.push_back(*record);
        else
            kept.push_back(*record);
    }
    // kept was filled backwards, so reversing it restores the original order for the next pass and
    // the final append.
    from.assign(kept.rbegin(), kept.rend());
}

} // namespace

std::vector<CTM*> RandomPaperPool(
    const std::vector<CTM*>& records, const std::function<bool(const CTM&)>& playable, size_t count)
{
    std::vector<CTM*> candidates;
    for (CTM* record : records) {
        if (playable(*record))
            candidates.push_back(record);
    }
    std::vector<CTM*> pool;
    MoveFromTheEnd(candidates, pool, [](const CTM& record) { return record.m_result <= 0; });
    // Groups join whole, so the pool may exceed count: with count 40, 30 unfinished and 25 at
    // result 1 give 55.
    if (pool.size() < count)
        MoveFromTheEnd(candidates, pool, [](const CTM& record) { return record.m_result == 1; });
    if (pool.size() < count)
        pool.insert(pool.end(), candidates.begin(), candidates.end());
    return pool;
}

std::vector<CTM*> DrawRandomPaper(std::vector<CTM*> pool, RandomDraw& draw, size_t count)
{
    std::vector<CTM*> paper;
    while (paper.size() < count && !pool.empty()) {
        int size = int(pool.size());
        int k = int(double(size * draw.Next()) / 32767.0);
        // Only a draw of 32767 gets here: with size 50 it gives 50, one past the last index, 49.
        if (k == size)
            k = size - 1;
        paper.push_back(pool[size_t(k)]);
        pool.erase(pool.begin() + k);
    }
    return paper;
}

bool IsRandomPaper(const CTest& paper) { return paper.m_nKind == CTest::kRandom || paper.m_nKind == kRandomPaperMade; }
