/*
 * Answers object-model queries, such as a range's font, a chart's series or a filter's criterion,
 * from a workbook already parsed into plain structures. A Workbook owns the parsed data, while
 * objects such as Worksheet, Range, Chart and PivotTable keep pointers or references into it, so
 * the Workbook must outlive them. Formatting properties are computed on request: a cell's format
 * index is resolved, the format is looked up, and Uniform folds the per-cell results into one
 * common value or null. Requests that cannot be met mostly surface as AutomationError, but a
 * sheet's optional chart, pivot table or filter comes back as nullopt.
 */
#include "checkers/office/xls_model.h"

#include "checkers/office/ole_file.h"
#include "checkers/office/xls_formula.h"
#include "checkers/office/xls_semantics.h"
#include "platform/base/path.h"

#include <cstdio>
#include <functional>

namespace office::excel {

namespace {

    using xls::Area;
    using xls::Cell;
    using xls::CellFormat;
    using xls::Sheet;

    // Ranges are small in every check; a larger one is read no further than this many cells.
    constexpr long kMaxCellsRead = 1 << 20;

    // Shared by Range::Item, Filters::Item and EdgeCells for an index or edge code that names
    // nothing.
    const char* kNoMember = "请求的集合成员不存在。";

    // Null means the sheet holds no record for the cell; the callers then read it as empty or fall
    // back to the row's or column's format.
    const Cell* FindCell(const Sheet& sheet, int row, int column)
    {
        auto it = sheet.cells.find({ row, column });
        return it == sheet.cells.end() ? nullptr : &it->second;
    }

    // The cell format that applies to a cell: its own, else its row's, else its column's, else the default.
    int CellXf(const Sheet& sheet, int row, int column)
    {
        // A stored cell's own format wins even if the cell has no content, so row and column
        // formats matter only where there is no cell record.
        if (const Cell* cell = FindCell(sheet, row, column))
            return cell->xf;
        if (auto it = sheet.rows.find(row); it != sheet.rows.end() && it->second.hasFormat)
            return it->second.xf;
        // Used when no column record covers the cell. The loop below does not stop at a match, so
        // where records overlap the last one decides.
        int xf = 15;
        for (const xls::ColumnInfo& info : sheet.columns) {
            if (column >= info.first && column <= info.last)
                xf = info.xf;
        }
        return xf;
    }

    const Area* MergedAreaOf(const Sheet& sheet, int row, int column)
    {
        for (const Area& area : sheet.merged) {
            if (area.Contains(row, column))
                return &area;
        }
        return nullptr;
    }

    // The index originates in file records, so it is checked against the table. Null tells the
    // caller to use its own fallback.
    const CellFormat* FormatAt(const xls::Workbook& book, int xf)
    {
        return xf >= 0 && std::size_t(xf) < book.cellFormats.size() ? &book.cellFormats[std::size_t(xf)] : nullptr;
    }

    // One value per cell of the range; the common value, or null when the cells differ.
    Variant Uniform(const Area& area, const std::function<Variant(int row, int column)>& valueAt)
    {
        // The optional separates "no cell read yet" from a null value that a cell itself produced.
        // For sizes 12, 12 and 10 the third cell differs, so the scan stops there with null.
        std::optional<Variant> common;
        long read = 0;
        for (int row = area.firstRow; row <= area.lastRow; ++row) {
            for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
                // Past the limit the cells read so far decide the result. For the whole sheet, 256
                // columns wide, that means the first 4096 rows.
                if (++read > kMaxCellsRead)
                    return common.value_or(Variant::Null());
                Variant value = valueAt(row, column);
                if (!common)
                    common = value;
                else if (!(*common == value))
                    return Variant::Null();
            }
        }
        // An area without cells also ends here and gives null.
        return common.value_or(Variant::Null());
    }

    // Returns (row, column) counted from 0, row first. Letters are read as base-26 digits running
    // from 1 to 26: "AB12" gives column 1 * 26 + 2 = 28 and row 12, returned as (11, 27).
    std::optional<std::pair<int, int>> ParseCellName(const std::string& name)
    {
        std::size_t i = 0;
        int column = 0;
        while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])))
            column = column * 26 + (std::toupper(static_cast<unsigned char>(name[i++])) - 'A' + 1);
        int row = 0;
        std::size_t digits = i;
        // Stopping once the number reaches a million keeps a long digit string from overflowing
        // the int; the digits left over then fail the i != name.size() test below.
        while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && row < 1000000)
            row = row * 10 + (name[i++] - '0');
        // Rejects a missing letter part, a missing digit part, trailing characters as in "A1:B2",
        // row 0, and anything beyond the sheet's 256 columns (IV) and 65536 rows.
        if (column == 0 || digits == i || i != name.size() || row == 0 || column > 256 || row > 65536)
            return std::nullopt;
        return std::pair(row - 1, column - 1);
    }

    bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b)
    {
        // The sizes must be compared first, because std::equal with three iterators would
        // otherwise read past the end of a shorter b. The unsigned char casts matter for UTF-8
        // names, whose bytes may be negative as char, which tolower does not accept.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    }

    const xls::Sheet* FindSheet(const xls::Workbook& book, const std::string& name)
    {
        for (const xls::Sheet& sheet : book.sheets) {
            if (EqualsIgnoringAsciiCase(sheet.name, name))
                return &sheet;
        }
        return nullptr;
    }

} // namespace

std::string Variant::ToText() const
{
    switch (type) {
    case Type::Empty:
        return "";
    case Type::String:
        return text;
    case Type::Double:
    case Type::Currency:
        return xls::NumberText(number);
    case Type::Date:
        return xls::DateText(number, false);
    case Type::Bool:
        // The mixed-case spelling is for text conversion only; FormulaR1C1 needs "TRUE" and
        // "FALSE" and therefore handles booleans before calling ToText.
        return number != 0 ? "True" : "False";
    default:
        // Null, Error and Array values end here, so a caller that may hold one must test the type
        // first or let the exception pass.
        throw AutomationError("类型不匹配。");
    }
}

// Defined here because Workbook is still an incomplete type at the point where the header declares
// Range.
const xls::Workbook& Range::Data() const { return m_book->Data(); }

Range Range::Item(int row, int column) const
{
    // The arguments count from 1 while the area counts from 0, hence the - 1. On a range starting
    // at B3, Item(1, 1) is B3 itself and Item(0, 1) is B2, just above it; only leaving the sheet
    // raises an error.
    xls::Area cell { m_area.firstRow + row - 1, m_area.firstRow + row - 1, m_area.firstColumn + column - 1,
        m_area.firstColumn + column - 1 };
    if (cell.firstRow < 0 || cell.firstRow > 65535 || cell.firstColumn < 0 || cell.firstColumn > 255)
        throw AutomationError(kNoMember);
    return Range(*m_book, *m_sheet, cell);
}

// The type of a number depends on the cell's number format: the same stored 100 may come back as
// Date, Currency or Double. Callers comparing Variants must expect this, since equality includes
// the type.
Variant Range::Value() const
{
    const Cell* cell = FindCell(*m_sheet, m_area.firstRow, m_area.firstColumn);
    if (!cell)
        return {};
    switch (cell->kind) {
    case Cell::Kind::Number:
        switch (xls::NumberKind(Data(), cell->xf)) {
        case xls::ValueKind::Date: {
            // A workbook using the 1904 date system counts from a day 1462 days later than the
            // 1900 system, so the shift brings both to one scale: a stored 100 becomes 1562. The
            // range check has to see the shifted serial.
            double serial = cell->number + (Data().dates1904 ? 1462 : 0);
            if (!xls::IsDateSerial(serial))
                return Variant::Double(cell->number); // out of the dates' range: the number as it is stored
            return Variant::Of(Variant::Type::Date, serial);
        }
        case xls::ValueKind::Currency:
            return Variant::Of(Variant::Type::Currency, cell->number);
        default:
            return Variant::Double(cell->number);
        }
    case Cell::Kind::Text:
        return Variant::String(cell->text);
    case Cell::Kind::Boolean:
        return Variant::Bool(cell->boolean);
    case Cell::Kind::Error:
        return Variant::Of(Variant::Type::Error, double(cell->error));
    // A stored cell of a remaining kind reads as Empty, just like a cell with no record.
    default:
        return {};
    }
}

// Works in three steps: no cell gives an empty string, a formula is decoded from its tokens, and a
// constant is taken through Value and written as text.
Variant Range::FormulaR1C1() const
{
    const Cell* cell = FindCell(*m_sheet, m_area.firstRow, m_area.firstColumn);
    if (!cell)
        return Variant::String("");
    if (cell->formula) {
        auto text = xls::FormulaR1C1(*m_sheet, *cell->formula, m_area.firstRow, m_area.firstColumn);
        // Stands in for a formula whose tokens could not be read, so the caller still receives a
        // string rather than an exception.
        return Variant::String(text.value_or("=#NAME?"));
    }
    Variant value = Value();
    if (value.type == Variant::Type::Date)
        return Variant::String(xls::DateText(value.number, false));
    // Must come before the final ToText, which would spell the value "True" or "False".
    if (value.type == Variant::Type::Bool)
        return Variant::String(value.number != 0 ? "TRUE" : "FALSE");
    // Must also come before the final ToText, which throws for an error value.
    if (value.type == Variant::Type::Error)
        return Variant::String("#N/A");
    return Variant::String(value.ToText());
}

Variant Range::NumberFormatLocal() const
{
    // CellXf is used rather than the cell record, so cells with no content take part through their
    // row's or column's format and can make the result null.
    return Uniform(m_area, [this](int row, int column) {
        return Variant::String(xls::NumberFormatLocal(Data(), CellXf(*m_sheet, row, column)));
    });
}

// The alignment of a cell that a merged area covers is that of the area's first cell, as it is shown.
static int AlignmentXf(const Sheet& sheet, int row, int column)
{
    if (const Area* area = MergedAreaOf(sheet, row, column))
        return CellXf(sheet, area->firstRow, area->firstColumn);
    return CellXf(sheet, row, column);
}

Variant Range::HorizontalAlignment() const
{
    return Uniform(m_area, [this](int row, int column) {
        const CellFormat* format = FormatAt(Data(), AlignmentXf(*m_sheet, row, column));
        // An unresolvable format falls back to raw code 0 here and to 2 in VerticalAlignment,
        // instead of making the property null as the font properties do.
        return Variant::Int(xls::HorizontalAlignment(format ? format->horizontal : 0));
    });
}

Variant Range::VerticalAlignment() const
{
    return Uniform(m_area, [this](int row, int column) {
        const CellFormat* format = FormatAt(Data(), AlignmentXf(*m_sheet, row, column));
        return Variant::Int(xls::VerticalAlignment(format ? format->vertical : 2));
    });
}

Variant Range::MergeCells() const
{
    // A range that lies partly inside and partly outside merged areas gives null rather than true
    // or false.
    return Uniform(
        m_area, [this](int row, int column) { return Variant::Bool(MergedAreaOf(*m_sheet, row, column) != nullptr); });
}

Variant Range::RowHeight() const
{
    // Height does not depend on the column, so the area is cut to one column and each row is
    // evaluated once; this also keeps a full-height range of 65536 rows within the read limit.
    return Uniform(xls::Area { m_area.firstRow, m_area.lastRow, 0, 0 },
        [this](int row, int) { return Variant::Double(xls::RowHeightPoints(*m_sheet, row)); });
}

Variant Range::Width() const
{
    // Widths are added up over the columns instead of being compared, so columns of different
    // width still give a number and not null.
    double points = 0;
    for (int column = m_area.firstColumn; column <= m_area.lastColumn; ++column)
        points += xls::ColumnWidthPoints(Data(), *m_sheet, column);
    return Variant::Double(points);
}

// The excel:: prefix is required: inside Range the bare names Font, Borders and Interior refer to
// these member functions.
Font Range::Font() const { return excel::Font(*this); }
Borders Range::Borders() const { return excel::Borders(*this); }
Interior Range::Interior() const { return excel::Interior(*this); }

namespace {

    // A property of the font of each cell of a range, null when they differ.
    Variant FontProperty(const Range& range, const std::function<Variant(const xls::Font&)>& property)
    {
        // The property callback runs only with a font that exists in the table. A cell whose
        // format or font index does not resolve counts as null, which makes the whole result null.
        const xls::Workbook& book = range.Data();
        return Uniform(range.Area(), [&](int row, int column) {
            const CellFormat* format = FormatAt(book, CellXf(range.SheetData(), row, column));
            if (!format || format->font < 0 || std::size_t(format->font) >= book.fonts.size())
                return Variant::Null();
            return property(book.fonts[std::size_t(format->font)]);
        });
    }

    // The sheet limits are tested here so that EdgeSide can ask for the neighbour at row -1 or
    // column 256 and simply get null.
    const CellFormat* FormatOfCell(const Range& range, int row, int column)
    {
        if (row < 0 || column < 0 || row > 65535 || column > 255)
            return nullptr;
        return FormatAt(range.Data(), CellXf(range.SheetData(), row, column));
    }

    // One stretch of an edge: the side of the cell inside the range, or where it has no line, the facing side
    // of its neighbour.
    xls::BorderSide EdgeSide(const Range& range, int edge, int row, int column)
    {
        // If B2 has no left line but A2 has a right line, the left edge of B2 reads as A2's right
        // line. When both cells have a line, the one inside the range wins.
        const CellFormat* inside = FormatOfCell(range, row, column);
        const CellFormat* neighbour = nullptr;
        xls::BorderSide own, facing;
        switch (edge) {
        case kEdgeLeft:
            neighbour = FormatOfCell(range, row, column - 1);
            own = inside ? inside->left : own;
            facing = neighbour ? neighbour->right : facing;
            break;
        // An inside vertical line is taken as the right side of the cell to its left, which is why
        // EdgeCells leaves out the last column for it.
        case kEdgeRight:
        case kInsideVertical:
            neighbour = FormatOfCell(range, row, column + 1);
            own = inside ? inside->right : own;
            facing = neighbour ? neighbour->left : facing;
            break;
        case kEdgeTop:
            neighbour = FormatOfCell(range, row - 1, column);
            own = inside ? inside->top : own;
            facing = neighbour ? neighbour->bottom : facing;
            break;
        // An unknown edge code does not get this far through BorderProperty, because EdgeCells is
        // called first and throws for it.
        default: // bottom and inside horizontal
            neighbour = FormatOfCell(range, row + 1, column);
            own = inside ? inside->bottom : own;
            facing = neighbour ? neighbour->top : facing;
            break;
        }
        // Style 0 means no line, and only then does the facing side count.
        return own.style != 0 ? own : facing;
    }

    // The cells along which an edge of the range runs.
    Area EdgeCells(const Area& area, int edge)
    {
        switch (edge) {
        case kEdgeLeft:
            return { area.firstRow, area.lastRow, area.firstColumn, area.firstColumn };
        case kEdgeRight:
            return { area.firstRow, area.lastRow, area.lastColumn, area.lastColumn };
        case kEdgeTop:
            return { area.firstRow, area.firstRow, area.firstColumn, area.lastColumn };
        case kEdgeBottom:
            return { area.lastRow, area.lastRow, area.firstColumn, area.lastColumn };
        case kInsideVertical:
            // For A1:C3 this gives columns A and B, whose right sides are the two inner lines. A
            // single-column range yields lastColumn below firstColumn, which BorderProperty tests
            // for; the inside horizontal case does the same with rows.
            return { area.firstRow, area.lastRow, area.firstColumn, area.lastColumn - 1 };
        case kInsideHorizontal:
            return { area.firstRow, area.lastRow - 1, area.firstColumn, area.lastColumn };
        default:
            throw AutomationError(kNoMember);
        }
    }

    Variant BorderProperty(const Range& range, int edge, const std::function<Variant(const xls::BorderSide&)>& property)
    {
        Area cells = EdgeCells(range.Area(), edge);
        if (cells.lastRow < cells.firstRow || cells.lastColumn < cells.firstColumn)
            return Variant::Null(); // no inside lines in a single row or column
        return Uniform(cells, [&](int row, int column) { return property(EdgeSide(range, edge, row, column)); });
    }

    Variant InteriorProperty(const Range& range, const std::function<Variant(const CellFormat&)>& property)
    {
        return Uniform(range.Area(), [&](int row, int column) {
            const CellFormat* format = FormatOfCell(range, row, column);
            return format ? property(*format) : Variant::Null();
        });
    }

} // namespace

Variant Font::Name() const
{
    return FontProperty(m_range, [](const xls::Font& font) { return Variant::String(font.name); });
}

Variant Font::Size() const
{
    // A point is 20 twips, so a stored height of 240 gives 12 and 210 gives 10.5.
    return FontProperty(m_range, [](const xls::Font& font) { return Variant::Double(font.heightTwips / 20.0); });
}

Variant Font::Bold() const
{
    // The stored weight is a number, not a flag: 700 and above reads as bold, so 600 does not.
    return FontProperty(m_range, [](const xls::Font& font) { return Variant::Bool(font.weight >= 700); });
}

Variant Font::ColorIndex() const
{
    const xls::Workbook& book = m_range.Data();
    return FontProperty(
        m_range, [&book](const xls::Font& font) { return Variant::Int(xls::ColorIndex(book, font.colorIndex)); });
}

Variant Border::LineStyle() const
{
    return BorderProperty(m_range, m_edge,
        [](const xls::BorderSide& side) { return Variant::Int(xls::BorderLine(side.style).lineStyle); });
}

Variant Border::Weight() const
{
    return BorderProperty(
        m_range, m_edge, [](const xls::BorderSide& side) { return Variant::Int(xls::BorderLine(side.style).weight); });
}

Variant Border::ColorIndex() const
{
    const xls::Workbook& book = m_range.Data();
    return BorderProperty(m_range, m_edge, [&book](const xls::BorderSide& side) {
        // A side without a line may still carry a colour index, so the style is tested first and
        // kNone returned; otherwise two lineless sides could appear to differ in colour.
        return Variant::Int(side.style == 0 ? xls::kNone : xls::ColorIndex(book, side.colorIndex));
    });
}

Variant Interior::ColorIndex() const
{
    const xls::Workbook& book = m_range.Data();
    return InteriorProperty(m_range, [&book](const CellFormat& format) {
        // As with borders, a cell without a fill pattern reports kNone whatever foreground colour
        // is stored with it.
        return Variant::Int(format.fillPattern == 0 ? xls::kNone : xls::ColorIndex(book, format.fillForeColor));
    });
}

Variant Interior::Pattern() const
{
    return InteriorProperty(
        m_range, [](const CellFormat& format) { return Variant::Int(xls::FillPattern(format.fillPattern)); });
}

Variant Filter::Criteria1() const
{
    // Filters::Item passes a null column when the requested column has no stored record; that case
    // and a first condition of type 0 are both reported as "no criterion".
    if (!m_column || m_column->first.type == 0)
        throw AutomationError("应用程序定义或对象定义错误。");
    // Indexed by the stored comparison code, where 0 is only a filler. Code 4 with the number 15
    // gives ">15"; a code outside 1 to 6 gives no prefix.
    static constexpr const char* kComparisons[] = { "", "<", "=", "<=", ">", "<>", ">=" };
    const xls::FilterCondition& condition = m_column->first;
    std::string comparison
        = condition.comparison >= 1 && condition.comparison <= 6 ? kComparisons[condition.comparison] : "";
    // Types 2 and 4 take their operand from the number and type 6 from the text. Types 12 and 14
    // produce a fixed string and ignore the comparison code.
    switch (condition.type) {
    case 2:
    case 4:
        return Variant::String(comparison + xls::NumberText(condition.number));
    case 6:
        return Variant::String(comparison + condition.text);
    case 12:
        return Variant::String("=");
    case 14:
        return Variant::String("<>");
    default:
        return Variant::String(comparison);
    }
}

Filter Filters::Item(int index) const
{
    // The index counts from 1 over the columns the filter spans, not over the stored records; the
    // loop below matches it to a record's column number, which counts from 0.
    if (index < 1 || index > m_filter.columnCount)
        throw AutomationError(kNoMember);
    for (const xls::FilterColumn& column : m_filter.columns) {
        if (column.column == index - 1)
            return Filter(&column);
    }
    // A valid column without a record is not an error at this point; the exception comes only when
    // Criteria1 is called on the result.
    return Filter(nullptr);
}

Range Worksheet::Cells() const { return excel::Range(m_book, m_sheet, { 0, 65535, 0, 255 }); }

Range Worksheet::Range(const std::string& first, const std::string& last) const
{
    // Both names must parse, otherwise the call throws. The minimum and maximum taken below let
    // the corners come in any order, so ("E1", "A1") gives the same range as ("A1", "E1").
    auto from = ParseCellName(first);
    auto to = ParseCellName(last);
    if (!from || !to)
        throw AutomationError("应用程序定义或对象定义错误。");
    return excel::Range(m_book, m_sheet,
        { std::min(from->first, to->first), std::max(from->first, to->first), std::min(from->second, to->second),
            std::max(from->second, to->second) });
}

namespace {

    // The values of the cells a chart refers to, row by row.
    Variant CellArray(const Workbook& book, const xls::SheetArea& target)
    {
        // A reference to a sheet that is not in the workbook yields an empty array, not an
        // exception.
        if (target.sheet < 0 || std::size_t(target.sheet) >= book.Data().sheets.size())
            return Variant::Array({});
        const xls::Sheet& sheet = book.Data().sheets[std::size_t(target.sheet)];
        std::vector<Variant> elements;
        for (int row = target.area.firstRow; row <= target.area.lastRow; ++row) {
            for (int column = target.area.firstColumn; column <= target.area.lastColumn; ++column) {
                if (elements.size() >= std::size_t(kMaxCellsRead))
                    return Variant::Array(std::move(elements));
                // Reading through Range::Value keeps date and currency types and gives Empty for
                // missing cells, so positions stay aligned. A1:B2 is flattened as A1, B1, A2, B2.
                elements.push_back(Range(book, sheet, { row, row, column, column }).Value());
            }
        }
        return Variant::Array(std::move(elements));
    }

} // namespace

Variant Series::Values() const { return m_series.values ? CellArray(m_book, *m_series.values) : Variant::Array({}); }

Variant Series::XValues() const
{
    if (m_series.categories)
        return CellArray(m_book, *m_series.categories);
    // Without category cells the numbering follows the length of Values, so a series of three
    // values gets 1, 2, 3.
    std::size_t count = Values().elements.size();
    std::vector<Variant> numbers;
    for (std::size_t i = 1; i <= count; ++i)
        numbers.push_back(Variant::Double(double(i)));
    return Variant::Array(std::move(numbers));
}

Variant Series::Name() const
{
    // A name stored as text comes first, then the referenced cells, and last a generated name.
    if (m_series.nameText)
        return Variant::String(*m_series.nameText);
    if (m_series.nameRef) {
        Variant cells = CellArray(m_book, *m_series.nameRef);
        std::string name;
        // Cells are joined with a space, so "2023" and "Sales" give "2023 Sales". ToText throws if
        // one of the cells holds an error value.
        for (const Variant& cell : cells.elements)
            name += (name.empty() ? "" : " ") + cell.ToText();
        return Variant::String(name);
    }
    // m_index counts from 1, so the second unnamed series becomes "系列2".
    return Variant::String("系列" + std::to_string(m_index));
}

std::string ChartTitle::Characters(int start, int length) const
{
    // count whole UTF-8 characters
    std::size_t begin = 0, end = m_text.size();
    // index is the number, from 1, of the character that starts at byte i. In the nine-byte text
    // "销量表" with start 2 and length 1, character 2 sets begin to 3 and character 3 sets end to 6,
    // which selects "量".
    int index = 1;
    for (std::size_t i = 0; i <= m_text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are skipped. The end of the text
        // counts as a boundary too, so a piece reaching exactly to the end is closed properly; if
        // length runs past it, end keeps its initial value and the rest is taken.
        bool boundary = i == m_text.size() || (static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80;
        if (!boundary)
            continue;
        if (index == start)
            begin = i;
        if (index == start + length) {
            end = i;
            break;
        }
        ++index;
    }
    return begin < end ? m_text.substr(begin, end - begin) : std::string();
}

int Legend::Position() const { return xls::LegendPosition(m_chart, m_fromOtherProgram); }

Series Chart::SeriesCollection(int index) const
{
    // The same index is handed on to the Series, which needs it for its generated name.
    if (index < 1 || std::size_t(index) > m_chart.series.size())
        throw AutomationError("无效的参数。");
    return Series(m_book, m_chart.series[std::size_t(index - 1)], index);
}

int Chart::ChartType() const { return xls::ChartType(m_chart); }

ChartTitle Chart::ChartTitle() const
{
    if (!m_chart.title)
        throw AutomationError("无法取得 Chart 类的 ChartTitle 属性。");
    return excel::ChartTitle(*m_chart.title);
}

Legend Chart::Legend() const
{
    // Callers can test HasLegend first to avoid this exception.
    if (!m_chart.hasLegend)
        throw AutomationError("无法取得 Chart 类的 Legend 属性。");
    return excel::Legend(m_chart, xls::FromOtherProgram(m_book.Data()));
}

Range PivotTable::TableRange1() const
{
    xls::Area area = m_pivot.range;
    // Another program leaves the rows of its filter button above the table, a text and an empty row: the
    // table begins where that program's output begins, as its page area would in the spreadsheet.
    if (xls::FromOtherProgram(m_book.Data()) && m_pivot.pageFieldCount == 0 && area.firstRow >= 2) {
        // The firstRow >= 2 condition guarantees that both rows above exist. For a table starting
        // in row 5, row 3 must hold text and row 4 must be empty in the table's first column; the
        // range then starts in row 3.
        Variant button
            = Range(m_book, m_sheet, { area.firstRow - 2, area.firstRow - 2, area.firstColumn, area.firstColumn })
                  .Value();
        Variant gap
            = Range(m_book, m_sheet, { area.firstRow - 1, area.firstRow - 1, area.firstColumn, area.firstColumn })
                  .Value();
        if (button.IsString() && gap.type == Variant::Type::Empty)
            area.firstRow -= 2;
    }
    return Range(m_book, m_sheet, area);
}

std::string PivotTable::FieldName(int field) const
{
    // A name given in the pivot table itself takes precedence over the source field's name in the
    // cache; with neither, the result is an empty string.
    if (field >= 0 && std::size_t(field) < m_pivot.fields.size() && m_pivot.fields[std::size_t(field)].name)
        return *m_pivot.fields[std::size_t(field)].name;
    const auto& caches = m_book.Data().pivotCacheFields;
    if (m_pivot.cache >= 0 && std::size_t(m_pivot.cache) < caches.size()) {
        const auto& names = caches[std::size_t(m_pivot.cache)];
        if (field >= 0 && std::size_t(field) < names.size())
            return names[std::size_t(field)];
    }
    return "";
}

PivotField PivotTable::AxisField(const std::vector<int>& fields, int index) const
{
    // Only real fields are counted, so for the list 3, -2, 5 an index of 2 selects field 5. An
    // index below 1 or past the last real field never matches and ends in the exception.
    int seen = 0;
    for (int field : fields) {
        if (field == -2) // the data fields' own button
            continue;
        if (++seen == index)
            return PivotField(FieldName(field));
    }
    throw AutomationError("无法取得 PivotTable 类的 PivotFields 属性。");
}

PivotField PivotTable::RowFields(int index) const { return AxisField(m_pivot.rowFields, index); }

PivotField PivotTable::ColumnFields(int index) const { return AxisField(m_pivot.columnFields, index); }

PivotField PivotTable::DataFields(int index) const
{
    if (index < 1 || std::size_t(index) > m_pivot.dataFields.size())
        throw AutomationError("无法取得 PivotTable 类的 PivotFields 属性。");
    const xls::PivotDataField& data = m_pivot.dataFields[std::size_t(index - 1)];
    // The caption is built from the data field's record together with the source field's name, so
    // it can differ from what FieldName alone returns.
    return PivotField(xls::PivotDataCaption(data, FieldName(data.field)));
}

std::optional<Chart> Worksheet::ChartObjects(int index) const
{
    // A missing object gives nullopt here, unlike Worksheets or SeriesCollection, so the caller
    // must test the result before using it.
    if (index < 1 || std::size_t(index) > m_sheet.charts.size())
        return std::nullopt;
    return Chart(m_book, m_sheet.charts[std::size_t(index - 1)]);
}

std::optional<PivotTable> Worksheet::PivotTables(int index) const
{
    if (index < 1 || std::size_t(index) > m_sheet.pivots.size())
        return std::nullopt;
    return PivotTable(m_book, m_sheet, m_sheet.pivots[std::size_t(index - 1)]);
}

std::optional<Filters> Worksheet::AutoFilter() const
{
    // A filter record that spans no columns is treated as no filter at all.
    if (!m_sheet.autoFilter || m_sheet.autoFilter->columnCount == 0)
        return std::nullopt;
    return Filters(*m_sheet.autoFilter);
}

std::unique_ptr<Workbook> Workbook::FromStream(std::span<const std::uint8_t> stream)
{
    std::string error;
    auto data = xls::ReadWorkbook(stream, &error);
    if (!data)
        throw AutomationError("无法打开文件：" + error);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Workbook>(new Workbook(std::move(*data)));
}

std::unique_ptr<Workbook> Workbook::Open(const std::string& path)
{
    // The box names the file as the learner saved it, not where the answer root lies.
    std::string named = "无法打开文件“" + FileNameOf(path) + "”：";
    std::string error;
    auto file = OleFile::Open(path, &error);
    if (!file)
        throw AutomationError(named + "文件已损坏、不是 Excel 97-2003 工作簿或无法读取。");
    // The container may open correctly and still lack this stream, which gets its own message,
    // distinct from that for a file that cannot be opened.
    auto stream = file->ReadStream("Workbook");
    if (!stream)
        throw AutomationError(named + "文件中没有 Excel 97-2003 工作簿。");
    auto data = xls::ReadWorkbook(*stream, &error);
    if (!data)
        throw AutomationError(named + error);
    std::unique_ptr<Workbook> book(new Workbook(std::move(*data)));
    // One entry is added per stream id, an empty list when the stream is missing, because
    // PivotTable::FieldName looks caches up by position and skipping one would shift the rest.
    for (int id : book->m_data.pivotStreamIds) {
        char name[32];
        // The stream name ends in the id as at least four uppercase hexadecimal digits: id 10
        // gives "_SX_DB_CUR/000A".
        std::snprintf(name, sizeof name, "_SX_DB_CUR/%04X", unsigned(id));
        auto cache = file->ReadStream(name);
        book->m_data.pivotCacheFields.push_back(cache ? xls::ReadPivotCache(*cache) : std::vector<std::string>());
    }
    return book;
}

Worksheet Workbook::Worksheets(const std::string& name) const
{
    const xls::Sheet* sheet = FindSheet(m_data, name);
    if (!sheet)
        throw AutomationError("下标越界。");
    return Worksheet(*this, *sheet);
}

// Uses the same lookup as Worksheets, so a true result means that Worksheets will find the sheet
// under this name.
bool Workbook::HasWorksheet(const std::string& name) const { return FindSheet(m_data, name) != nullptr; }

} // namespace office::excel
