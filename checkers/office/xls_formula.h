#pragma once
// Stored formula tokens written back as text in the spreadsheet's R1C1 notation with English function
// names ("=SUM(R[-12]C:R[-1]C)"), as the spreadsheet itself reports a cell's R1C1 formula.

#include "checkers/office/xls_workbook.h"

#include <optional>
#include <string>

namespace office::xls {

// The R1C1 text of the formula of the cell (row, column) (from 0), "=" included; a shared or array
// formula is looked up in the sheet. nullopt when the tokens cannot be read.
std::optional<std::string> FormulaR1C1(const Sheet& sheet, const Formula& formula, int row, int column);

// A number as the spreadsheet writes it in a formula or a general-format cell: up to 15 significant
// digits, no trailing zeros ("0.6", "18", "1E+20").
std::string NumberText(double value);

} // namespace office::xls
