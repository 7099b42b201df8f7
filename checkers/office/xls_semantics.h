#pragma once
// What the stored records of a workbook mean as the spreadsheet reports them through its object model:
// the kind of a cell's value, number formats in their local display form, alignment, border, fill and
// colour constants, row heights and column widths in points. Every such interpretation lives here.

#include "checkers/office/xls_workbook.h"

#include <string>

namespace office::xls {

// Constants of the spreadsheet's object model.
inline constexpr int kNone = -4142; // no line, no fill
inline constexpr int kAutomatic = -4105; // the automatic colour
inline constexpr int kHAlignGeneral = 1;
inline constexpr int kAlignLeft = -4131;
inline constexpr int kAlignCenter = -4108;
inline constexpr int kAlignRight = -4152;
inline constexpr int kHAlignCenterAcrossSelection = 7;
inline constexpr int kAlignTop = -4160;
inline constexpr int kAlignBottom = -4107;

enum class ValueKind { Number, Date, Currency };

// How a number cell of this cell format reads: a date, a currency amount or a plain number.
ValueKind NumberKind(const Workbook& book, int xf);

// The number format of a cell format as the local (Chinese) user interface shows it: "@", "0.00_ ",
// "￥#,##0.00;￥-#,##0.00". Quotes and escapes of literal text are undone, and a currency symbol with a
// language ("[$￥-804]") reads as the symbol alone, as both spreadsheet programs show it.
std::string NumberFormatLocal(const Workbook& book, int xf);

int HorizontalAlignment(int stored); // the stored 0-7 as the model's constant
int VerticalAlignment(int stored);

struct LineFormat {
    int lineStyle;
    int weight;
};
LineFormat BorderLine(int storedStyle);

// Interior.Pattern for a stored fill pattern.
int FillPattern(int storedPattern);

// ColorIndex (1-56) of a stored colour index through the workbook's palette; a colour of the default
// palette reads as its default index even when the file's palette lists it elsewhere. Automatic colours
// give kAutomatic.
int ColorIndex(const Workbook& book, int stored);

// Height of a row in points, and width of a column in points as the spreadsheet computes it from the
// stored width and the maximum digit width of the workbook's normal font.
double RowHeightPoints(const Sheet& sheet, int row);
double ColumnWidthPoints(const Workbook& book, const Sheet& sheet, int column);

// A date serial number as year, month, day, hour, minute and second.
struct DateTime {
    int year, month, day, hour, minute, second;
};
DateTime SerialToDate(double serial, bool dates1904);
// A date as the local short date ("2014-3-1") with the time when it has one.
std::string DateText(double serial, bool dates1904);

} // namespace office::xls
