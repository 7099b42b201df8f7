#pragma once
// The watched questions (观看演示，了解…): their classes put no rows on any step, and only their demonstration moves
// them on, through the steps their sheets draw.

#include <set>
#include <vector>

namespace questiontest {

inline const std::vector<int> kWatchedQuestions
    = { 1065, 1066, 1067, 1072, 1086, 1241, 1264, 1293, 1307, 1308, 1309, 1319, 1410, 1414, 1455, 1625 };

// Those whose sheets do not draw their steps with their hints yet: the bank and the reading of the screens pass
// them by. A class leaves the list once its sheet draws them (the bank fails on a class in the list that is drawn).
inline const std::set<int> kWatchedNotYetDrawn = {};

} // namespace questiontest
