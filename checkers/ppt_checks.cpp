// The presentation checks.

#include "checkers/families.h"

std::span<const CheckerEntry> PptCheckers() { return {}; }
