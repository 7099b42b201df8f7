// libFuzzer target for the spreadsheet workbook reader: the input is a "Workbook" stream. Every cell of the
// first rows and columns of each sheet is read through the object model the checkers use, formulas,
// formats, fonts, borders, filters, charts and pivot tables included.

#include "checkers/office/xls_model.h"

#include <cstdint>
#include <span>

namespace {

using namespace office::excel;

void ReadRange(const Range& range)
{
    range.Value();
    range.FormulaR1C1();
    range.NumberFormatLocal();
    range.HorizontalAlignment();
    range.VerticalAlignment();
    range.MergeCells();
    range.RowHeight();
    range.Width();
    range.Font().Name();
    range.Font().Size();
    range.Font().ColorIndex();
    range.Interior().ColorIndex();
    range.Interior().Pattern();
    for (int edge = kEdgeLeft; edge <= kInsideHorizontal; ++edge)
        range.Borders().Item(edge).LineStyle();
}

void ReadSheet(const Workbook& book, const office::xls::Sheet& data)
{
    Worksheet sheet = book.Worksheets(data.name);
    for (int row = 1; row <= 30; ++row) {
        for (int column = 1; column <= 12; ++column)
            ReadRange(sheet.Cells().Item(row, column));
    }
    ReadRange(sheet.Range("A1", "J25"));
    if (auto chart = sheet.ChartObjects(1)) {
        chart->ChartType();
        for (int index = 1; index <= 4; ++index) {
            try {
                Series series = chart->SeriesCollection(index);
                series.Values();
                series.XValues();
                series.Name();
            } catch (const AutomationError&) {
            }
        }
        try {
            chart->ChartTitle().Characters(1, 20);
            chart->Legend().Position();
        } catch (const AutomationError&) {
        }
    }
    if (auto pivot = sheet.PivotTables(1)) {
        ReadRange(pivot->TableRange1());
        try {
            pivot->RowFields(1).Name();
            pivot->ColumnFields(1).Name();
            pivot->DataFields(1).Name();
        } catch (const AutomationError&) {
        }
    }
    if (auto filters = sheet.AutoFilter()) {
        for (int index = 1; index <= filters->Count() && index <= 8; ++index) {
            try {
                filters->Item(index).Criteria1();
            } catch (const AutomationError&) {
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    try {
        auto book = Workbook::FromStream(std::span(data, size));
        for (const office::xls::Sheet& sheet : book->Data().sheets)
            ReadSheet(*book, sheet);
    } catch (const AutomationError&) {
    }
    return 0;
}
