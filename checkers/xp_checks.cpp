// The desktop's folder and file checks.

#include "checkers/families.h"

namespace {

int CheckXp1008(CString) { return ShowNoAutomaticScoring(); }
int CheckXp1009(CString) { return ShowNoAutomaticScoring(); }

constexpr CheckerEntry kCheckers[] = {
    { 1008, CheckXp1008 },
    { 1009, CheckXp1009 },
};

} // namespace

std::span<const CheckerEntry> XpCheckers() { return kCheckers; }
