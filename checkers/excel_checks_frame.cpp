/*
 * Runs one workbook check from finding the answer file to reporting trouble, and supplies the
 * tests the check bodies are built from. RunCheck opens the workbook, picks the sheet and passes
 * both to a body, which feeds test results to check points. Most tests only read and return a
 * result, while Decide, BorderTest and PivotPositionTest write to a check point themselves. A
 * failed automation call ends the body and is reported by RunCheck, except in the chart and pivot
 * field helpers, which catch it and treat the missing object as a wrong answer.
 */
#include "checkers/excel_checks_frame.h"

#include "checkers/checker.h"
#include "checkers/office/xls_semantics.h"
#include "platform/base/files.h"
#include "platform/base/path.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace excel_checks {

using office::excel::AutomationError;
namespace xls = office::xls;

namespace {

    // Drops the fraction toward zero before comparing, so 78.5 matches an expected 78 but can
    // never match an expected 78.5. Only the cell's value is truncated, so expected must be whole.
    // A value that is not a number fails.
    bool TruncatedEquals(const Variant& value, double expected)
    {
        return value.IsNumber() && std::trunc(value.number) == expected;
    }

} // namespace

int RunCheck(const CString& answerRoot, const Frame& frame, const std::function<void(Check&)>& body)
{
    auto start = StartAnswerFileCheck(
        answerRoot, frame.folder, frame.file, frame.firstItem, frame.firstPoints, "未检测到答案文件，本小节不得分");
    // No start means there is nothing to open, so the body never runs.
    if (!start)
        return 0;
    // Declared outside the try block because the second one still uses the workbook, which stays
    // open until the body has finished.
    std::unique_ptr<Workbook> book;
    try {
        book = Workbook::Open(start->path);
    } catch (const AutomationError& error) {
        TellCheckProblem(error.what());
        return 0;
    }
    try {
        // The sheet is looked up inside the try block, so a failed lookup is reported like an
        // error in the body.
        Check check { *book, book->Worksheets(frame.sheet), start->first };
        body(check);
    } catch (const AutomationError& error) {
        // An error may carry no text, and the user should still see a message. Check points
        // decided before the error are not touched here.
        TellCheckProblem(*error.what() ? error.what() : "无法获取错误信息。");
    }
    return 0;
}

void Decide(CCheckPoint* point, bool passed, const char* passText, const char* failText)
{
    if (passed)
        PassCheckPoint(point, passText);
    else
        FailCheckPoint(point, failText);
}

// In R1C1 notation a relative reference reads the same in each row of a filled column, which lets
// one expected text serve a whole range of rows.
std::string FormulaText(const Range& cell) { return cell.FormulaR1C1().ToText(); }

std::string ValueText(const Range& cell) { return cell.Value().ToText(); }

bool IsOneOf(const std::string& text, std::initializer_list<const char*> accepted)
{
    for (const char* candidate : accepted) {
        if (text == candidate)
            return true;
    }
    return false;
}

// The order of the fragments does not matter, and an empty list accepts any text, whereas IsOneOf
// accepts nothing for an empty list.
bool ContainsEach(const std::string& text, std::initializer_list<const char*> fragments)
{
    for (const char* fragment : fragments) {
        if (text.find(fragment) == std::string::npos)
            return false;
    }
    return true;
}

bool FormulaColumnTest(const Range& cells, int firstRow, int lastRow, std::initializer_list<FormulaRule> rules)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        for (const FormulaRule& rule : rules) {
            std::string formula = FormulaText(cells.Item(row, rule.column));
            // A rule's oneOf list takes precedence: when it has entries, containsEach is ignored.
            bool kept = rule.oneOf.size() > 0 ? IsOneOf(formula, rule.oneOf) : ContainsEach(formula, rule.containsEach);
            if (!kept)
                return false;
        }
    }
    return true;
}

// Gives a fixed-width text such as 2024-03-05 00:00:00, so callers can compare dates as strings. A
// cell that holds no date gives an empty text.
std::string DateValueText(const Range& cell)
{
    Variant value = cell.Value();
    if (!value.IsDate())
        return "";
    xls::DateTime date = xls::SerialToDate(value.number, false);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, date.hour,
        date.minute, date.second);
    return text;
}

// The year climbs by one with each row while month and day stay fixed: with yearOffset 2010, row 3
// must hold 2013 and row 4 must hold 2014. The time of day is not compared.
bool DateColumnTest(const Range& cells, int firstRow, int lastRow, int column, int yearOffset, int month, int day)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        Variant value = cells.Item(row, column).Value();
        if (!value.IsDate())
            return false;
        xls::DateTime date = xls::SerialToDate(value.number, false);
        if (date.year != row + yearOffset || date.month != month || date.day != day)
            return false;
    }
    return true;
}

// The comparison is exact, without truncation or tolerance, so expected must compute the very
// double the cell holds. It receives the sheet row number, letting it derive its result from other
// cells of that row.
bool NumberColumnTest(
    const Range& cells, int firstRow, int lastRow, int column, const std::function<double(int row)>& expected)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        Variant value = cells.Item(row, column).Value();
        if (!value.IsNumber() || value.number != expected(row))
            return false;
    }
    return true;
}

// Walks the expected rows and the sheet rows in step, so a right record in the wrong place fails.
// The text needs only to contain the expected one. Rows after the last expected one are not
// examined.
bool SortedRowsTest(const Range& rect, int firstRow, int textColumn, int firstColumn, int secondColumn,
    const std::vector<SortedRow>& rows, bool exactFirst)
{
    int row = firstRow;
    for (const SortedRow& expected : rows) {
        Variant text = rect.Item(row, textColumn).Value();
        if (!text.IsString() || text.text.find(expected.text) == std::string::npos)
            return false;
        Variant first = rect.Item(row, firstColumn).Value();
        // exactFirst is needed when the first score can have a fraction: an expected 75.5 would
        // fail against the truncated 75. The second score is truncated in either case.
        bool firstKept
            = exactFirst ? first.IsNumber() && first.number == expected.first : TruncatedEquals(first, expected.first);
        if (!firstKept || !TruncatedEquals(rect.Item(row, secondColumn).Value(), expected.second))
            return false;
        ++row;
    }
    return true;
}

bool AlignmentTest(const Range& range, int constant)
{
    Variant alignment = range.HorizontalAlignment();
    return alignment.IsNumber() && int(alignment.number) == constant;
}

// Accepts two ways of centring a title: the centre-across-selection alignment, or a merged area
// with plain centring.
bool CentredAcrossTest(const Range& range)
{
    if (AlignmentTest(range, xls::kHAlignCenterAcrossSelection))
        return true;
    if (range.Data().historyFlags != 0)
        return false;
    const xls::Area& area = range.Area();
    for (const xls::Area& merged : range.SheetData().merged) {
        // The merge must cover exactly the tested range. For A1:F1, a merge of A1:E1 does not
        // count, even if centred.
        if (merged.firstRow == area.firstRow && merged.lastRow == area.lastRow && merged.firstColumn == area.firstColumn
            && merged.lastColumn == area.lastColumn)
            return AlignmentTest(range, xls::kAlignCenter);
    }
    return false;
}

bool RowHeightTest(const Range& cells, int row, int height)
{
    // Height belongs to the whole row, so the cell in column 1 can stand for it. A height of 20.25
    // passes for 20.
    Variant value = cells.Item(row, 1).RowHeight();
    return TruncatedEquals(value, height);
}

bool FontTest(const Range& range, NameRule rule, const char* name, int size, bool boldRequired)
{
    office::excel::Font font = range.Font();
    Variant fontName = font.Name();
    Variant fontSize = font.Size();
    // Bold is read only when required; otherwise either state passes.
    bool bold = boldRequired ? font.Bold().IsTrue() : true;
    bool nameKept = fontName.IsString()
        && (rule == NameRule::Equals ? fontName.text == name : fontName.text.find(name) != std::string::npos);
    return nameKept && TruncatedEquals(fontSize, size) && bold;
}

// Each wrong edge reports its own failure, so one call can fail the point several times. The pass
// is given only after all six edges are right.
void BorderTest(CCheckPoint* point, const Range& range, int colorIndex, const char* passText)
{
    struct Edge {
        int edge;
        const char* failText;
    };
    static constexpr Edge kEdges[] = {
        { office::excel::kEdgeBottom, "未按要求设置下边框为单线" },
        { office::excel::kEdgeTop, "未按要求设置上边框为单线" },
        { office::excel::kEdgeLeft, "未按要求设置左边框为单线" },
        { office::excel::kEdgeRight, "未按要求设置右边框为单线" },
        { office::excel::kInsideVertical, "未按要求设置内部竖线为单线" },
        { office::excel::kInsideHorizontal, "未按要求设置内部横线为单线" },
    };
    constexpr int kContinuous = 1, kThin = 2;
    bool ok = true;
    office::excel::Borders borders = range.Borders();
    for (const Edge& edge : kEdges) {
        office::excel::Border border = borders.Item(edge.edge);
        Variant style = border.LineStyle();
        Variant weight = border.Weight();
        bool colourKept = true;
        // With kAnyColour the colour is not read at all, leaving line style and weight to decide.
        if (colorIndex != kAnyColour) {
            Variant colour = border.ColorIndex();
            colourKept = colour.IsNumber() && int(colour.number) == colorIndex;
        }
        bool kept
            = style.IsNumber() && int(style.number) == kContinuous && weight.IsNumber() && int(weight.number) == kThin;
        if (!kept || !colourKept) {
            ok = false;
            FailCheckPoint(point, edge.failText);
        }
    }
    if (ok)
        PassCheckPoint(point, passText);
}

namespace {

    bool ArrayTest(const Variant& array, const std::vector<std::string>& texts, const std::vector<double>& numbers)
    {
        if (array.type != Variant::Type::Array)
            return false;
        // Non-empty texts select the string comparison and numbers is then ignored. The lengths
        // must match, which also keeps the index below within both lists.
        std::size_t expected = texts.empty() ? numbers.size() : texts.size();
        if (array.elements.size() != expected)
            return false;
        for (std::size_t i = 0; i < expected; ++i) {
            const Variant& element = array.elements[i];
            bool kept
                = texts.empty() ? TruncatedEquals(element, numbers[i]) : element.IsString() && element.text == texts[i];
            if (!kept)
                return false;
        }
        return true;
    }

} // namespace

// Array results are pooled into one flag, but names are kept per series: namesKept gets exactly
// one entry for each expectation, in the same order, even when reading a series fails.
SeriesOutcome ChartSeriesTest(const office::excel::Chart& chart, const std::vector<SeriesExpectation>& series)
{
    SeriesOutcome outcome;
    for (const SeriesExpectation& expected : series) {
        try {
            office::excel::Series found = chart.SeriesCollection(expected.index);
            if (!expected.categories.empty() && !ArrayTest(found.XValues(), expected.categories, {}))
                outcome.arraysKept = false;
            if (!ArrayTest(found.Values(), {}, expected.values))
                outcome.arraysKept = false;
            Variant name = found.Name();
            // This stays the last step in the try block: nothing after it can throw, so the
            // handler cannot add a second entry for the same series.
            outcome.namesKept.push_back(name.IsString() && name.text == expected.name);
        } catch (const AutomationError&) {
            // a chart with fewer series: that series is wrong, not the check
            outcome.arraysKept = false;
            outcome.namesKept.push_back(false);
        }
    }
    return outcome;
}

bool ChartTitleTest(const office::excel::Chart& chart, std::initializer_list<const char*> accepted)
{
    try {
        // Only the first 20 characters are read, so an accepted title must be no longer than that
        // to match.
        return IsOneOf(chart.ChartTitle().Characters(1, 20), accepted);
    } catch (const AutomationError&) {
        return false; // no title: a wrong answer, not an error
    }
}

bool LegendPositionTest(const office::excel::Chart& chart, int position)
{
    try {
        return chart.Legend().Position() == position;
    } catch (const AutomationError&) {
        return false; // no legend
    }
}

bool FilterCriteriaTest(
    const Worksheet& sheet, int count, std::initializer_list<int> filters, std::initializer_list<const char*> accepted)
{
    auto autoFilter = sheet.AutoFilter();
    // The count must match exactly, so an extra filtered column fails as well. After that, each
    // listed filter may have any of the accepted criteria.
    if (!autoFilter || autoFilter->Count() != count)
        return false;
    // A column without a criterion raises the workbook's error, which ends the check in its box.
    for (int filter : filters) {
        if (!IsOneOf(autoFilter->Item(filter).Criteria1().ToText(), accepted))
            return false;
    }
    return true;
}

// An empty result means the point has already been failed here, so the caller should just stop.
// With a null passText a right position leaves the point undecided, and the caller goes on testing
// the returned table before deciding it.
std::optional<office::excel::PivotTable> PivotPositionTest(
    CCheckPoint* point, const Worksheet& sheet, int row, int column, const char* passText)
{
    auto pivot = sheet.PivotTables(1);
    if (!pivot) {
        FailCheckPoint(point, "未检测到数据透视表");
        return std::nullopt;
    }
    Range range = pivot->TableRange1();
    if (range.Column() != column || range.Row() != row) {
        FailCheckPoint(point, "未按要求设置数据透视表位置");
        return std::nullopt;
    }
    if (passText)
        PassCheckPoint(point, passText);
    return pivot;
}

// Takes a function rather than a field because the lookup itself may throw, and it has to run
// inside this try block to be caught.
std::string PivotFieldName(const std::function<office::excel::PivotField()>& field)
{
    try {
        Variant name = field().Name();
        return name.IsString() ? name.text : "";
    } catch (const AutomationError&) {
        return ""; // the table has no such field
    }
}

} // namespace excel_checks
