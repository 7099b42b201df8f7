// The word-processor document checks.

#include "checkers/families.h"

namespace {

// The answer root is unnamed because these four read nothing from it.
int CheckWord2021(CString) { return ShowNoAutomaticScoring(); }
int CheckWord2022(CString) { return ShowNoAutomaticScoring(); }
int CheckWord2023(CString) { return ShowNoAutomaticScoring(); }
int CheckWord2024(CString) { return ShowNoAutomaticScoring(); }

constexpr CheckerEntry kCheckers[] = {
    { 2021, CheckWord2021 },
    { 2022, CheckWord2022 },
    { 2023, CheckWord2023 },
    { 2024, CheckWord2024 },
};

} // namespace

// The span views a static table, so it stays valid after the call.
std::span<const CheckerEntry> WordCheckers() { return kCheckers; }
