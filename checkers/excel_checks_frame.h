#pragma once
// What every spreadsheet checker does around its items (the answer folder and file, opening the workbook
// read-only, taking the worksheet, the error guard), and the check techniques the checkers share.

#include "checkers/check_point.h"
#include "checkers/office/xls_model.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace excel_checks {

using office::excel::Range;
using office::excel::Variant;
using office::excel::Workbook;
using office::excel::Worksheet;

// One check: its worksheet, its workbook and the first item, made before the answer file is tested.
struct Check {
    Workbook& book;
    Worksheet sheet;
    CCheckPoint* first;

    Range Cells() const { return sheet.Cells(); }
};

struct Frame {
    const char* folder; // "\excel2003_01"
    const char* file; // "\考试.xls"
    const char* sheet; // "Sheet1"
    int firstItem;
    int firstPoints;
};

// Runs a checker: nothing without the answer folder; the first item, failed with the missing-file text
// when the workbook is missing; else the body with the opened workbook and worksheet. An error the
// workbook raises (it cannot be read, a worksheet or an object is missing) is shown in one message box
// and ends the check, the items made so far kept. Returns 0.
int RunCheck(const CString& answerRoot, const Frame& frame, const std::function<void(Check&)>& body);

// Ends an item with its pass or fail text.
void Decide(CCheckPoint* point, bool passed, const char* passText, const char* failText);

// The kinds of read of a cell.
std::string FormulaText(const Range& cell); // R1C1 formula, or the constant's text
std::string ValueText(const Range& cell);
bool IsOneOf(const std::string& text, std::initializer_list<const char*> accepted);
bool ContainsEach(const std::string& text, std::initializer_list<const char*> fragments);

// A column's rule in the formula column test: the formula is one of the whole formulas, or holds each of
// the fragments.
struct FormulaRule {
    int column;
    std::initializer_list<const char*> oneOf;
    std::initializer_list<const char*> containsEach;
};
bool FormulaColumnTest(const Range& cells, int firstRow, int lastRow, std::initializer_list<FormulaRule> rules);

bool DateColumnTest(const Range& cells, int firstRow, int lastRow, int column, int yearOffset, int month, int day);
bool NumberColumnTest(
    const Range& cells, int firstRow, int lastRow, int column, const std::function<double(int row)>& expected);

// One row of a sorted table: the text the name column contains, and the two numbers.
struct SortedRow {
    const char* text;
    double first;
    double second;
};
// exactFirst: the first number column compared exactly, not truncated.
bool SortedRowsTest(const Range& rect, int firstRow, int textColumn, int firstColumn, int secondColumn,
    const std::vector<SortedRow>& rows, bool exactFirst = false);

bool AlignmentTest(const Range& range, int constant);
// Centred across the columns: the alignment itself, or in a workbook another program wrote (it has no
// such alignment), the range merged and centred as one area.
bool CentredAcrossTest(const Range& range);
bool RowHeightTest(const Range& cells, int row, int height);

enum class NameRule { Contains, Equals };
bool FontTest(const Range& range, NameRule rule, const char* name, int size, bool boldRequired);

// The border test decides its item itself: every edge single thin lines (of the colour index when given),
// the last failing edge's text kept.
void BorderTest(CCheckPoint* point, const Range& range, int colorIndex, const char* passText);
inline constexpr int kAnyColour = 0;

// One series of the chart series test: the categories (none: not read), the values (truncated to whole
// numbers) and the name it must have.
struct SeriesExpectation {
    int index;
    std::vector<std::string> categories;
    std::vector<double> values;
    const char* name;
};
struct SeriesOutcome {
    bool arraysKept { true };
    std::vector<bool> namesKept; // in the order of the expectations
};
// Every array of every listed series is read, whatever an earlier one gave.
SeriesOutcome ChartSeriesTest(const office::excel::Chart& chart, const std::vector<SeriesExpectation>& series);
bool ChartTitleTest(const office::excel::Chart& chart, std::initializer_list<const char*> accepted);
bool LegendPositionTest(const office::excel::Chart& chart, int position);

// The filter criteria test: the automatic filter has this many columns, and each given column's first
// criterion is one of the accepted ones. A given column without a criterion raises the workbook's error.
bool FilterCriteriaTest(
    const Worksheet& sheet, int count, std::initializer_list<int> filters, std::initializer_list<const char*> accepted);

// The pivot position test: the sheet's first pivot table begins at (row, column); the item fails with the
// missing-pivot or the position text. The table, when the item passed.
std::optional<office::excel::PivotTable> PivotPositionTest(
    CCheckPoint* point, const Worksheet& sheet, int row, int column, const char* passText);
// The name of a pivot table's field, or "" when the table has no such field.
std::string PivotFieldName(const std::function<office::excel::PivotField()>& field);

// Reads a cell's date value as "%Y-%m-%d %H:%M:%S", or "" when it holds no date.
std::string DateValueText(const Range& cell);

} // namespace excel_checks
