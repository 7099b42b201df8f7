#pragma once
// The spreadsheet's object model over a workbook read from its file, as far as the answer checks use it:
// the members are named as the spreadsheet names them (Workbooks.Open, Worksheets(name), Cells.Item(r, c),
// Range.FormulaR1C1, Range.Font.Name, Borders.Item(edge).LineStyle, ...). Values come back as Variants of
// the kinds the spreadsheet gives; where it raises an error, AutomationError is thrown.

#include "checkers/office/xls_workbook.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace office::excel {

class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Variant {
    enum class Type { Empty, Null, Double, String, Date, Currency, Bool, Error, Array };
    Type type { Type::Empty };
    double number { 0 }; // Double, Date (serial), Currency, Bool (-1 or 0), Error (code)
    std::string text; // String, UTF-8
    std::vector<Variant> elements; // Array: one dimension

    static Variant Of(Type type, double number) { return { type, number, {}, {} }; }
    static Variant Null() { return Of(Type::Null, 0); }
    static Variant Double(double value) { return Of(Type::Double, value); }
    static Variant Int(int value) { return Double(value); }
    static Variant String(std::string value) { return { Type::String, 0, std::move(value), {} }; }
    static Variant Bool(bool value) { return Of(Type::Bool, value ? -1.0 : 0.0); }
    static Variant Array(std::vector<Variant> elements) { return { Type::Array, 0, {}, std::move(elements) }; }

    bool IsNumber() const { return type == Type::Double; }
    bool IsString() const { return type == Type::String; }
    bool IsDate() const { return type == Type::Date; }
    bool IsTrue() const { return type == Type::Bool && number != 0; }
    // The value changed to a string, as a change of type gives it; a null or an error value cannot be
    // changed and raises AutomationError.
    std::string ToText() const;
    bool operator==(const Variant&) const = default;
};

class Workbook;
class Font;
class Borders;
class Interior;

// A rectangle of one worksheet's cells; the worksheet's Cells is the rectangle from A1.
class Range {
public:
    Range(const Workbook& book, const xls::Sheet& sheet, xls::Area area)
        : m_book(&book)
        , m_sheet(&sheet)
        , m_area(area)
    {
    }

    // The cell (row, column) counted from 1 at this range's top-left cell; it may lie beyond the range.
    Range Item(int row, int column) const;
    int Row() const { return m_area.firstRow + 1; }
    int Column() const { return m_area.firstColumn + 1; }

    Variant Value() const; // of the top-left cell
    Variant FormulaR1C1() const; // of the top-left cell
    Variant NumberFormatLocal() const;
    Variant HorizontalAlignment() const;
    Variant VerticalAlignment() const;
    Variant MergeCells() const;
    Variant RowHeight() const; // points
    Variant Width() const; // points

    excel::Font Font() const;
    excel::Borders Borders() const;
    excel::Interior Interior() const;

    const xls::Workbook& Data() const;
    const xls::Sheet& SheetData() const { return *m_sheet; }
    const xls::Area& Area() const { return m_area; }

private:
    const Workbook* m_book;
    const xls::Sheet* m_sheet;
    xls::Area m_area;
};

// The font of a range's cells: a property on which they differ reads as null.
class Font {
public:
    explicit Font(Range range)
        : m_range(range)
    {
    }
    Variant Name() const;
    Variant Size() const; // points
    Variant Bold() const;
    Variant ColorIndex() const;

private:
    Range m_range;
};

enum Edge {
    kEdgeLeft = 7,
    kEdgeTop = 8,
    kEdgeBottom = 9,
    kEdgeRight = 10,
    kInsideVertical = 11,
    kInsideHorizontal = 12
};

// One edge of a range: every stretch of the edge must agree, or the property reads as null.
class Border {
public:
    Border(Range range, int edge)
        : m_range(range)
        , m_edge(edge)
    {
    }
    Variant LineStyle() const;
    Variant Weight() const;
    Variant ColorIndex() const;

private:
    Range m_range;
    int m_edge;
};

class Borders {
public:
    explicit Borders(Range range)
        : m_range(range)
    {
    }
    Border Item(int edge) const { return Border(m_range, edge); }

private:
    Range m_range;
};

class Interior {
public:
    explicit Interior(Range range)
        : m_range(range)
    {
    }
    Variant ColorIndex() const;
    Variant Pattern() const;

private:
    Range m_range;
};

class Filter {
public:
    explicit Filter(const xls::FilterColumn* column)
        : m_column(column)
    {
    }
    // The first condition as text (">15"); a column without a condition raises AutomationError.
    Variant Criteria1() const;

private:
    const xls::FilterColumn* m_column;
};

class Filters {
public:
    explicit Filters(const xls::AutoFilter& filter)
        : m_filter(filter)
    {
    }
    int Count() const { return m_filter.columnCount; }
    Filter Item(int index) const; // from 1

private:
    const xls::AutoFilter& m_filter;
};

class Series {
public:
    Series(const Workbook& book, const xls::ChartSeries& series, int index)
        : m_book(book)
        , m_series(series)
        , m_index(index)
    {
    }
    Variant Values() const; // array of the cells' values
    Variant XValues() const; // array of the categories; 1, 2, ... when the series has none
    Variant Name() const;

private:
    const Workbook& m_book;
    const xls::ChartSeries& m_series;
    int m_index;
};

class ChartTitle {
public:
    explicit ChartTitle(std::string text)
        : m_text(std::move(text))
    {
    }
    // Characters(start, length).Text: characters counted from 1.
    std::string Characters(int start, int length) const;

private:
    std::string m_text;
};

class Legend {
public:
    Legend(const xls::Chart& chart, bool fromOtherProgram)
        : m_chart(chart)
        , m_fromOtherProgram(fromOtherProgram)
    {
    }
    int Position() const;

private:
    const xls::Chart& m_chart;
    bool m_fromOtherProgram;
};

class Chart {
public:
    Chart(const Workbook& book, const xls::Chart& chart)
        : m_book(book)
        , m_chart(chart)
    {
    }
    Series SeriesCollection(int index) const; // from 1; AutomationError beyond the series
    int ChartType() const;
    excel::ChartTitle ChartTitle() const; // AutomationError when the chart has no title
    bool HasLegend() const { return m_chart.hasLegend; }
    excel::Legend Legend() const; // AutomationError when the chart has no legend

private:
    const Workbook& m_book;
    const xls::Chart& m_chart;
};

class PivotField {
public:
    explicit PivotField(std::string name)
        : m_name(std::move(name))
    {
    }
    Variant Name() const { return Variant::String(m_name); }

private:
    std::string m_name;
};

class PivotTable {
public:
    PivotTable(const Workbook& book, const xls::Sheet& sheet, const xls::PivotTable& pivot)
        : m_book(book)
        , m_sheet(sheet)
        , m_pivot(pivot)
    {
    }
    Range TableRange1() const;
    // The n-th field of each kind, from 1; AutomationError when the table has none.
    PivotField RowFields(int index) const;
    PivotField ColumnFields(int index) const;
    PivotField DataFields(int index) const;

private:
    std::string FieldName(int field) const;
    PivotField AxisField(const std::vector<int>& fields, int index) const;

    const Workbook& m_book;
    const xls::Sheet& m_sheet;
    const xls::PivotTable& m_pivot;
};

class Worksheet {
public:
    Worksheet(const Workbook& book, const xls::Sheet& sheet)
        : m_book(book)
        , m_sheet(sheet)
    {
    }
    excel::Range Cells() const;
    // The rectangle between two cell names ("A1", "E1").
    excel::Range Range(const std::string& first, const std::string& last) const;
    // The automatic filter, or nullopt when the sheet has none.
    std::optional<Filters> AutoFilter() const;
    // ChartObjects(index).Chart and PivotTables(index), from 1; nullopt when the sheet has no such object.
    std::optional<Chart> ChartObjects(int index) const;
    std::optional<PivotTable> PivotTables(int index) const;

private:
    const Workbook& m_book;
    const xls::Sheet& m_sheet;
};

class Workbook {
public:
    // The workbook of a file (a path of this system), read whole; AutomationError when it cannot be
    // opened or read.
    static std::unique_ptr<Workbook> Open(const std::string& path);
    // A workbook already in memory (the contents of a "Workbook" stream).
    static std::unique_ptr<Workbook> FromStream(std::span<const std::uint8_t> stream);

    // Worksheets.Item(name): the name compared without regard to ASCII case; AutomationError when the
    // workbook has no such worksheet.
    Worksheet Worksheets(const std::string& name) const;
    bool HasWorksheet(const std::string& name) const;
    const xls::Workbook& Data() const { return m_data; }

private:
    explicit Workbook(xls::Workbook data)
        : m_data(std::move(data))
    {
    }
    xls::Workbook m_data;
};

} // namespace office::excel
