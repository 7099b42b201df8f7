#pragma once
// Random papers: which questions a random paper may hold and how its items are drawn. The pool prefers
// the questions the learner has not finished in this session; the draw is uniform over the whole pool,
// from a generator of the program's own whose range is fixed, whatever the C library's rand() gives.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class CTM;

inline constexpr int kRandomPaperItems = 40;
// The kind of a paper made in this session (papers read back from the record database are CTest::kRandom).
inline constexpr int kRandomPaperMade = 2;
// The random papers a subject keeps: the random-paper page promises the learner at most this many.
inline constexpr int kRandomPapersKept = 10;

class CTest;
// A random paper: made in this session or read back from the record database.
bool IsRandomPaper(const CTest& paper);

// The questions a random paper is drawn from, in the order the draw sees them: every record of records
// that playable accepts, the ones begun, wrong or never tried first (m_result 0 or less, taken from the
// last record to the first); when fewer than count, then those finished without every method (m_result
// 1, again from the last); when still fewer, all the rest in catalogue order.
std::vector<CTM*> RandomPaperPool(
    const std::vector<CTM*>& records, const std::function<bool(const CTM&)>& playable, size_t count);

// The draw's generator: numbers 0 to 32767, seeded by the caller (the time, or a test's fixed seed).
class RandomDraw {
public:
    explicit RandomDraw(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    int Next() { return m_range(m_engine); }

private:
    std::mt19937 m_engine;
    std::uniform_int_distribution<int> m_range { 0, 32767 };
};

// Draws up to count questions from pool without putting any back: each draw takes the entry at
// size × r / 32767 (the last entry when that reaches the size). A pool smaller than count gives a
// shorter paper.
std::vector<CTM*> DrawRandomPaper(std::vector<CTM*> pool, RandomDraw& draw, size_t count);
