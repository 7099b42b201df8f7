#pragma once
// The figures of a paper answered in real files. Its items carry points of their own (15 for a folder task, 7
// for a workbook, ...), and the paper is scored on a scale of 100, so each item's points are scaled. Scaled
// and then rounded each on its own, they would not add up: the item list would show one total, the score
// page's rows another and the kept score a third. So the points are shared out once, in whole points, by
// largest remainders: the items of a paper add up to 100, the check points of an item add up to the item's
// worth, and the score is the sum of the worth of the check points passed. The item list, the score page,
// the hall, the history and the analysis then all show the same whole figures.

#include <vector>

class CTest;

// Shares total out in whole parts in proportion to weights: each part rounded down, and what is left given
// one point at a time to the largest remainders, the earlier of equal ones first. Weights that are all 0 (or
// none) share nothing: every part is 0.
std::vector<int> ShareOut(const std::vector<int>& weights, int total);

// What each item of a paper answered in real files is worth on its scale of 100, in paper order. A paper
// whose items carry no points is worth nothing.
std::vector<int> RealItemWorths(const CTest& paper);

// One check point of an item as the score page weighs it: its own points and whether it passed.
struct CheckWeight {
    int points { 0 };
    bool passed { false };
};

// The worth of each check point of an item worth `worth` on the paper's scale, whose own points are
// itemPoints. A check that ended early (an answer file missing or unreadable) made fewer points than the item
// carries: the points it did not make go with its last failed check point, so that the rows of an item
// always add up to the item's worth and what the learner lost is shown where it was lost. The result has
// one entry for each check point; an item with none gets none.
std::vector<int> CheckPointWorths(const std::vector<CheckWeight>& points, int itemPoints, int worth);
