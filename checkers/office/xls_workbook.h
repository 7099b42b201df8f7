#pragma once
// The records of a binary spreadsheet workbook (the "Workbook" stream of a compound file), decoded as they
// are stored: fonts, formats, cell formats, sheets with their cells, rows, columns, merged areas and
// automatic filters. What the stored values mean to the checks (units, kinds of value, the spreadsheet's
// enumerations) is decided in xls_semantics, not here.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace office::xls {

struct Font {
    std::string name;
    int heightTwips { 200 };
    int weight { 400 }; // 700 is bold
    int colorIndex { 0x7FFF }; // into the palette; 0x7FFF is the automatic colour
};

struct BorderSide {
    int style { 0 }; // 0 none, 1 thin, 2 medium, 3 dashed, 4 dotted, 5 thick, 6 double, 7 hair, ...
    int colorIndex { 0 };
};

struct CellFormat {
    int font { 0 };
    int format { 0 };
    int horizontal { 0 }; // 0 general, 1 left, 2 centre, 3 right, 4 fill, 5 justify, 6 centre across selection
    int vertical { 2 }; // 0 top, 1 centre, 2 bottom, 3 justify
    BorderSide left, right, top, bottom;
    int fillPattern { 0 }; // 0 none, 1 solid, 2.. patterns
    int fillForeColor { 64 };
    int fillBackColor { 65 };
};

// A formula as stored: its parsed-expression tokens, and for a shared or array formula the cell that holds
// the tokens of the whole group.
struct Formula {
    std::vector<std::uint8_t> tokens;
};

struct Cell {
    enum class Kind { Blank, Number, Text, Boolean, Error };
    Kind kind { Kind::Blank };
    double number { 0 };
    std::string text; // UTF-8
    bool boolean { false };
    int error { 0 };
    int xf { 15 };
    std::optional<Formula> formula;
};

struct RowInfo {
    int heightTwips { 255 };
    bool hasFormat { false };
    int xf { 15 };
};

struct ColumnInfo {
    int first { 0 };
    int last { 0 };
    int width { 0 }; // in 1/256 of the width of a digit of the normal font, padding included
    int xf { 15 };
    bool hidden { false };
};

struct Area {
    int firstRow { 0 }, lastRow { 0 }, firstColumn { 0 }, lastColumn { 0 }; // from 0, inclusive
    bool Contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};

// One condition of an automatic filter column.
struct FilterCondition {
    int type { 0 }; // 0 none, 2 RK number, 4 floating number, 6 text, 8 boolean or error, 12 blanks, 14 non-blanks
    int comparison { 0 }; // 1 <, 2 =, 3 <=, 4 >, 5 <>, 6 >=
    double number { 0 };
    std::string text;
};

struct FilterColumn {
    int column { 0 }; // within the filtered range, from 0
    bool orJoin { false };
    FilterCondition first, second;
};

struct AutoFilter {
    int columnCount { 0 };
    std::vector<FilterColumn> columns;
};

// A reference of a chart to cells: a rectangle of a worksheet by its index in the workbook.
struct SheetArea {
    int sheet { -1 };
    Area area;
};

struct ChartSeries {
    std::optional<SheetArea> nameRef;
    std::optional<std::string> nameText; // a name typed in, not taken from a cell
    std::optional<SheetArea> values;
    std::optional<SheetArea> categories;
    bool markers { true };
};

// An embedded chart, as far as its series, type, title and legend.
struct Chart {
    std::vector<ChartSeries> series;
    enum class Group { None, Bar, Line, Area, Pie, Scatter, Other };
    Group group { Group::None }; // of the first chart group
    bool transposed { false }; // bars instead of columns
    bool stacked { false };
    bool percent { false };
    bool threeD { false };
    bool clustered3D { false };
    std::optional<std::string> title;
    bool hasLegend { false };
    int legendType { 3 }; // 0 bottom, 1 corner, 2 top, 3 right, 4 left, 7 placed freely
    int legendX { 0 }, legendY { 0 }, legendWidth { 0 }, legendHeight { 0 }; // in 1/4000 of the chart
};

struct PivotField {
    int axis { 0 }; // 1 rows, 2 columns, 4 page, 8 data
    std::optional<std::string> name; // none: the cache field's name
};

struct PivotDataField {
    int field { 0 };
    int function { 0 }; // 0 sum, 1 count, 2 average, 3 max, 4 min, 5 product, 6 count numbers, ...
    std::optional<std::string> name;
};

struct PivotTable {
    Area range; // the table without its page fields
    int cache { 0 };
    int pageFieldCount { 0 };
    std::vector<PivotField> fields; // by their index in the cache
    std::vector<int> rowFields; // field indexes; -2 is the data pseudo-field
    std::vector<int> columnFields;
    std::vector<PivotDataField> dataFields;
};

struct Sheet {
    std::string name;
    std::map<std::pair<int, int>, Cell> cells; // (row, column), from 0
    std::map<int, RowInfo> rows;
    std::vector<ColumnInfo> columns;
    std::vector<Area> merged;
    int defaultRowHeightTwips { 255 };
    int defaultColumnWidthChars { 8 }; // DEFCOLWIDTH: characters, padding not included
    std::optional<int> standardWidth; // STANDARDWIDTH: 1/256 characters, padding included
    std::optional<AutoFilter> autoFilter;
    std::vector<Chart> charts; // embedded, in the order of the sheet
    std::vector<PivotTable> pivots;
    // Shared and array formulas by the cell (row, column) that holds their tokens.
    std::map<std::pair<int, int>, Formula> sharedFormulas;
};

struct Workbook {
    std::vector<Font> fonts; // by the stored index: index 4 is never used
    std::map<int, std::string> formats; // custom number formats by id
    std::vector<CellFormat> cellFormats;
    std::vector<std::uint32_t> palette; // 0xRRGGBB of the colour indexes from 8; empty: the default palette
    bool dates1904 { false };
    // The file-history flags of the workbook's first record: the spreadsheet program itself always sets
    // some; other programs that write this format leave them 0.
    std::uint32_t historyFlags { 0 };
    std::vector<Sheet> sheets;
    // Pivot caches: the stream id of each, in the order pivot tables refer to them, and their field names
    // once read from the cache streams (ReadPivotCache).
    std::vector<int> pivotStreamIds;
    std::vector<std::vector<std::string>> pivotCacheFields;
    // Which workbook sheet each external-sheet index of a chart reference means.
    std::vector<int> externSheets;
};

// The workbook stored in a "Workbook" stream, or nullopt (with *error, a text for the learner) when the stream is not a
// workbook of this format, is encrypted, or is damaged where the records the checks read are kept.
std::optional<Workbook> ReadWorkbook(std::span<const std::uint8_t> stream, std::string* error = nullptr);

// The field names of a pivot cache stream ("_SX_DB_CUR/0001"), in field order.
std::vector<std::string> ReadPivotCache(std::span<const std::uint8_t> stream);

} // namespace office::xls
