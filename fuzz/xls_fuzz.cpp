// libFuzzer target for the spreadsheet workbook reader: the input is a "Workbook" stream. The first cells
// of each sheet and the cells it holds are read through the object model the checkers use, formulas,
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
    // The first cells, held or not, and the cells the sheet holds wherever they are: each cell read costs
    // the same, so the reading follows what the input has rather than a fixed block.
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column)
            ReadRange(sheet.Cells().Item(row, column));
    }
    int held = 0;
    for (const auto& [place, cell] : data.cells) {
        if (++held > 64)
            break;
        ReadRange(sheet.Cells().Item(place.first + 1, place.second + 1));
    }
    // A range of several rows and columns takes every way a range's values are joined (uniform, mixed, the
    // edges and the inside of its borders); a larger one only repeats them, at the cost of fewer inputs
    // tried per second.
    ReadRange(sheet.Range("A1", "D6"));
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
