// The database table checks.

#include "checkers/families.h"

std::span<const CheckerEntry> FoxProCheckers() { return {}; }
