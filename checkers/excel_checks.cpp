// The spreadsheet workbook checks.

#include "checkers/families.h"

namespace {

int CheckExcel4020(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4021(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4022(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4023(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4024(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4025(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4026(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4027(CString) { return ShowNoAutomaticScoring(); }

constexpr CheckerEntry kCheckers[] = {
    { 4020, CheckExcel4020 },
    { 4021, CheckExcel4021 },
    { 4022, CheckExcel4022 },
    { 4023, CheckExcel4023 },
    { 4024, CheckExcel4024 },
    { 4025, CheckExcel4025 },
    { 4026, CheckExcel4026 },
    { 4027, CheckExcel4027 },
};

} // namespace

std::span<const CheckerEntry> ExcelCheckers() { return kCheckers; }
