// The web page and download checks.

#include "checkers/families.h"

std::span<const CheckerEntry> InternetCheckers() { return {}; }
