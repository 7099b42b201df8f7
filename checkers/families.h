#pragma once
// The checkers of each application, one table a family; the dispatcher looks question ids up in them.

#include "checkers/checker.h"

#include <span>

std::span<const CheckerEntry> XpCheckers(); // 1001-1009: folders and files of the desktop
std::span<const CheckerEntry> WordCheckers(); // 2001-2024
std::span<const CheckerEntry> PptCheckers(); // 3001-3005
std::span<const CheckerEntry> ExcelCheckers(); // 4001-4028
std::span<const CheckerEntry> InternetCheckers(); // 5001-5006: web pages and downloads
std::span<const CheckerEntry> FoxProCheckers(); // 6001-6006: database tables
