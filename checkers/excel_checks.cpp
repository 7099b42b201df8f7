// The spreadsheet workbook checks.

#include "checkers/excel_checks.h"
#include "checkers/excel_checks_frame.h"
#include "checkers/families.h"
#include "checkers/office/xls_semantics.h"
#include "platform/base/gbk.h"

#include <cmath>
#include <cstdlib>

using namespace excel_checks;

namespace {

// Joined with a question folder in the lists given to RunCheck; questions with a workbook of their
// own name it there instead.
constexpr const char* kWorkbook = "\\考试.xls";

// --- excel2003_01 -------------------------------------------------------------------------------------

int CheckExcel4001(CString root)
{
    // The last two entries describe the first item in the same form as the arguments of
    // AddCheckPoint. Item numbers are the question number followed by two digits, so 4001 starts
    // at 400101 and goes on with 400102.
    return RunCheck(root, { "\\excel2003_01", kWorkbook, "Sheet1", 400101, 4 }, [](Check& check) {
        Range cells = check.Cells();
        // References are in R1C1 form, relative to the cell holding the formula. In row 2 column 4
        // needs B2*C2 and column 6 needs B2*E2. Formulas are given as text, so both orders of the
        // factors have to be listed.
        bool products = FormulaColumnTest(cells, 2, 11,
            { { 4, { "=RC[-2]*RC[-1]", "=RC[-1]*RC[-2]" }, {} }, { 6, { "=RC[-4]*RC[-1]", "=RC[-1]*RC[-4]" }, {} } });
        Decide(check.first, products, "按要求进行公式计算", "未按要求进行公式计算");
        CCheckPoint* dates = AddCheckPoint(400102, 3);
        Decide(dates, DateColumnTest(cells, 2, 11, 7, 1989, 1, 1), "按要求进行数据填充", "未按要求进行数据填充");
    });
}

// --- excel2003_02 -------------------------------------------------------------------------------------

int CheckExcel4005(CString root)
{
    return RunCheck(root, { "\\excel2003_02", kWorkbook, "Sheet1", 400501, 2 }, [](Check& check) {
        Range cells = check.Cells();
        // Here the three weighted terms are listed as parts instead of whole formulas. Seen from
        // column 6 they are C times 0.6, D times 0.7 and E times 0.8.
        bool total = FormulaColumnTest(cells, 2, 13, { { 6, {}, { "RC[-3]*0.6", "RC[-2]*0.7", "RC[-1]*0.8" } } });
        Decide(check.first, total, "按要求进行公式计算“总分”列", "未按要求进行公式计算");
        CCheckPoint* average = AddCheckPoint(400502, 2);
        // From row 14 the range R[-12]C:R[-1]C is D2:D13. The text must match exactly, so an
        // average written in another way does not pass.
        Decide(average, FormulaText(cells.Item(14, 4)) == "=AVERAGE(R[-12]C:R[-1]C)", "按要求计算“数学”的平均值",
            "未按要求计算“数学”的平均值");
        CCheckPoint* series = AddCheckPoint(400503, 2);
        // Each row is three times the one before: row 2 gives 18, row 3 gives 54 and row 13 gives
        // 18 * 177147 = 3188646. The largest power still fits a float without rounding.
        auto geometric = [](int row) { return 18.0 * double(std::pow(3.0f, float(row - 2))); };
        Decide(series, NumberColumnTest(cells, 2, 13, 7, geometric), "按要求进行数据填充", "未按要求进行数据填充");
    });
}

int CheckExcel4007(CString root)
{
    return RunCheck(root, { "\\excel2003_02", kWorkbook, "Sheet3", 400701, 2 }, [](Check& check) {
        // The nine rows in the order they must have after sorting, which is ascending by the first
        // number. These numbers all differ, so the second one never settles the order, as 1479
        // before 1265 shows.
        static const std::vector<SortedRow> kRows = {
            { "电饭锅", 86, 153 },
            { "微波炉", 312, 461 },
            { "DVD影碟机", 385, 590 },
            { "MP3播放器", 467, 766 },
            { "洗衣机", 650, 836 },
            { "空调", 760, 945 },
            { "电视", 882, 1479 },
            { "电冰箱", 935, 1265 },
            { "电脑", 3585, 1548 },
        };
        // One heading row and the nine expected rows.
        Range rect = check.sheet.Range("A1", "D10");
        Decide(check.first, SortedRowsTest(rect, 2, 1, 2, 3, kRows), "按要求根据“出厂价”和“市场价”进行排序",
            "未按要求按“出厂价”和“市场价”进行排序");
    });
}

int CheckExcel4009(CString root)
{
    return RunCheck(root, { "\\excel2003_02", kWorkbook, "Sheet5", 400901, 1 }, [](Check& check) {
        Decide(check.first, CentredAcrossTest(check.sheet.Range("A1", "E1")),
            "按要求设置标题“2014年奖金发放表”在A-E列水平跨列居中",
            "未按要求设置标题“2014年奖金发放表”在A-E列水平跨列居中");
        CCheckPoint* height = AddCheckPoint(400902, 1);
        Decide(height, RowHeightTest(check.Cells(), 3, 23), "按要求设置第三行行高设为23磅",
            "未按要求设置第三行行高设为23磅");
        CCheckPoint* borders = AddCheckPoint(400903, 1);
        // BorderTest is given the item itself and only a pass text, and no Decide follows, so the
        // item's outcome is left to it. The wording asks for single lines without naming a colour,
        // hence kAnyColour.
        BorderTest(borders, check.sheet.Range("A3", "E15"), kAnyColour,
            "按要求设置第3-15行数据区域的外边框和内部水平、垂直线为单线");
    });
}

// --- excel2003_03 -------------------------------------------------------------------------------------

// A total of the three score columns: the sum function over them, or the three references added.
bool IsRowTotal(const std::string& formula)
{
    if (formula == "=SUM(RC[-3]:RC[-1])")
        return true;
    // This test has to come before the erasing below: find would give npos for a missing
    // reference, and erase throws for that position.
    if (!ContainsEach(formula, { "RC[-3]", "RC[-2]", "RC[-1]" }))
        return false;
    std::string rest = formula;
    // Removes one occurrence of each reference, so their order in the formula does not matter.
    for (const char* reference : { "RC[-3]", "RC[-2]", "RC[-1]" })
        rest.erase(rest.find(reference), std::string(reference).size());
    // "=RC[-1]+RC[-3]+RC[-2]" leaves "=++" and passes. A minus sign leaves "=+-", and a repeated
    // reference, a factor or a pair of brackets leaves further characters, so these fail.
    return rest == "=++";
}

int CheckExcel4010(CString root)
{
    return RunCheck(root, { "\\excel2003_03", kWorkbook, "Sheet1", 401001, 3 }, [](Check& check) {
        Range cells = check.Cells();
        bool totals = true;
        // Column 7 adds D, E and F of its own row. The loop ends at the first row that fails,
        // since one is enough to lose the item.
        for (int row = 2; row <= 13 && totals; ++row)
            totals = IsRowTotal(FormulaText(cells.Item(row, 7)));
        Decide(check.first, totals, "按要求计算“成绩总评”列", "未按要求计算“成绩总评”列");

        CCheckPoint* sums = AddCheckPoint(401002, 4);
        // In row 14 this is the sum of rows 2 to 13 of the same column, so one text serves all
        // three columns.
        static constexpr const char* kSum = "=SUM(R[-12]C:R[-1]C)";
        static constexpr const char* kFailTexts[]
            = { "未按要求计算“平时成绩”的总和", "未按要求计算“期中成绩”的总和", "未按要求计算“期末成绩”的总和" };
        // Stays null while every total is right, and so doubles as the pass flag.
        const char* failText = nullptr;
        for (int column = 4; column <= 6; ++column) {
            // Only the first wrong column is reported: with columns 5 and 6 both wrong, the text
            // is the one for column 5. Subtracting 4 turns the column into an index of kFailTexts,
            // so the texts must keep the column order.
            if (FormulaText(cells.Item(14, column)) != kSum && !failText)
                failText = kFailTexts[column - 4];
        }
        // failText is null exactly when the condition is true, so a failed item always has a text.
        Decide(sums, !failText, "按要求计算“平时成绩”、“期中成绩”、“期末成绩”三列的合计", failText);
    });
}

int CheckExcel4011(CString root)
{
    return RunCheck(root, { "\\excel2003_03", kWorkbook, "Sheet2", 401101, 2 }, [](Check& check) {
        Range title = check.sheet.Range("A1", "E1");
        bool centred = CentredAcrossTest(title);
        // NameRule::Contains accepts a longer font name with this text in it, while the heading
        // row below must match its name in full. The last argument is true where the wording asks
        // for bold.
        bool titleFont = FontTest(title, NameRule::Contains, "宋体", 14, true);
        Decide(check.first, centred && titleFont,
            "按要求修改标题“银行存款汇总表”的格式为宋体、加粗、14磅，在A-E列水平跨列居中",
            "未按要求修改标题“银行存款汇总表”的格式为宋体、加粗、14磅，在A-E列水平跨列居中");
        CCheckPoint* header = AddCheckPoint(401102, 1);
        Decide(header, FontTest(check.sheet.Range("A3", "E3"), NameRule::Equals, "黑体", 12, false),
            "按要求设置第3行表头部分的格式为黑体，12磅", "未按要求设置第3行表头部分的格式为黑体，12磅");
        CCheckPoint* data = AddCheckPoint(401103, 1);
        Decide(data, FontTest(check.sheet.Range("A4", "E12"), NameRule::Contains, "宋体", 10, false),
            "按要求设置第4-12行数据区域的格式为宋体、10磅", "未按要求设置第4-12行数据区域的格式为宋体、10磅");
        CCheckPoint* height = AddCheckPoint(401104, 1);
        Decide(height, RowHeightTest(check.Cells(), 3, 20), "按要求设置第三行行高设为20磅",
            "未按要求设置第三行行高设为20磅");
    });
}

int CheckExcel4013(CString root)
{
    return RunCheck(root, { "\\excel2003_03", kWorkbook, "Sheet4", 401301, 3 }, [](Check& check) {
        std::vector<SortedRow> rows;
        // The two arrays are read in parallel and the names set the count, so kExcel4013Scores
        // needs at least as many rows, in the same order.
        for (std::size_t i = 0; i < std::size(kExcel4013Names); ++i)
            rows.push_back({ kExcel4013Names[i], kExcel4013Scores[i][0], kExcel4013Scores[i][1] });
        Range rect = check.sheet.Range("A1", "D10");
        Decide(check.first, SortedRowsTest(rect, 2, 2, 3, 5, rows), "按要求根据“计算机”和“英语”进行排序",
            "未按要求按“计算机”和“英语”进行排序");
    });
}

// --- excel2003_04 -------------------------------------------------------------------------------------

bool MergedAndCentred(const Worksheet& sheet, const char* first, const char* last, bool vertically)
{
    // Passes only a range that is merged and centred horizontally, and vertically as well when
    // asked.
    Range range = sheet.Range(first, last);
    Variant merged = range.MergeCells();
    // When vertical alignment does not matter, the wanted value itself is put in its place, so
    // that the test below serves both cases.
    Variant vertical = vertically ? range.VerticalAlignment() : Variant::Int(office::xls::kAlignCenter);
    return merged.IsTrue() && AlignmentTest(range, office::xls::kAlignCenter) && vertical.IsNumber()
        && int(vertical.number) == office::xls::kAlignCenter;
}

bool FilledWith(const Range& range, int colorIndex)
{
    // The colour alone is not enough, the pattern has to be 1 as well. In Excel's object model a
    // property that differs between the cells of a range reads as Null, so the type is tested
    // before the number is compared.
    Variant colour = range.Interior().ColorIndex();
    Variant pattern = range.Interior().Pattern();
    return colour.IsNumber() && int(colour.number) == colorIndex && pattern.IsNumber() && int(pattern.number) == 1;
}

int CheckExcel4014(CString root)
{
    return RunCheck(root, { "\\excel2003_04", "\\Exam3.xls", "Sheet1", 401401, 1 }, [](Check& check) {
        const Worksheet& sheet = check.sheet;
        // Width is in points, while the wording gives the column width in characters, so 14.25
        // here stands for the 1.75 of the texts. The value has an exact binary form, which makes
        // the comparison with == reliable.
        Variant width = sheet.Range("A1", "A25").Width();
        Decide(check.first, width.IsNumber() && width.number == 14.25, "按要求将第一列的列宽设置为1.75",
            "未按要求将第一列的列宽设置为1.75");

        CCheckPoint* titles = AddCheckPoint(401402, 1);
        bool titlesMerged = MergedAndCentred(sheet, "B2", "J2", false);
        // The call stands before the flag, so the second range is examined even when the first has
        // failed.
        titlesMerged = MergedAndCentred(sheet, "B3", "J3", false) && titlesMerged;
        Decide(titles, titlesMerged, "按要求合并及居中B2:J2，B3:J3单元格", "未按要求合并及居中B2:J2，B3:J3单元格");

        CCheckPoint* months = AddCheckPoint(401403, 1);
        bool monthsMerged = true;
        // Only the first pair spells out its type and the others are converted to it. The five
        // blocks cover rows 6 to 25 without a gap.
        for (auto [first, last] :
            { std::pair("C6", "C10"), { "C11", "C14" }, { "C15", "C18" }, { "C19", "C23" }, { "C24", "C25" } })
            monthsMerged = MergedAndCentred(sheet, first, last, true) && monthsMerged;
        Decide(months, monthsMerged, "按要求分别合并“月份”列中C6:C10、C11:C14、C15:C18、C19:C23、C24:C25，水平垂直居中",
            "未按要求分别合并“月份”列中C6:C10、C11:C14、C15:C18、C19:C23、C24:C25，水平垂直居中");

        CCheckPoint* blue = AddCheckPoint(401404, 1);
        // Colour index 5 goes with the blue of the wording, and 3 in the next item with its red.
        Decide(blue, FilledWith(sheet.Range("B6", "B25"), 5), "按要求为“周”列中B6:B25单元格填充蓝色",
            "未按要求为“周”列中B6:B25单元格填充蓝色");
        CCheckPoint* red = AddCheckPoint(401405, 1);
        Decide(red, FilledWith(sheet.Range("B5", "J5"), 3), "按要求为B5:J5单元格填充红色",
            "未按要求为B5:J5单元格填充红色");
        CCheckPoint* borders = AddCheckPoint(401406, 1);
        BorderTest(borders, sheet.Range("B5", "J25"), 10,
            "按要求设置B5:J25单元格区域的边框和内部水平、垂直线均设为绿色细实线");
    });
}

// A text of the given length, in bytes of the Chinese code page, whose leading number (as atoi reads it) is
// the given one.
bool NumberAsText(const Range& cell, std::size_t length, int number)
{
    // A cell holding a real number fails even when it shows the same digits. The length is tested
    // separately because atoi skips leading zeros and stops at the first character that is not a
    // digit.
    Variant value = cell.Value();
    return value.IsString() && GbkByteLength(value.text) == length && std::atoi(value.text.c_str()) == number;
}

int CheckExcel4015(CString root)
{
    return RunCheck(root, { "\\excel2003_04", "\\Exam2.xls", "Sheet1", 401501, 3 }, [](Check& check) {
        Range cells = check.Cells();
        bool numbers = true;
        for (int row = 2; row <= 25 && numbers; ++row) {
            Range cell = cells.Item(row, 1);
            // Row 2 expects 109011, which has six digits, in a text of seven bytes: "0109011"
            // passes and "109011" does not. Row 25 expects 109034. The format "@" is Excel's text
            // format, so it must be set as well.
            numbers = NumberAsText(cell, 7, row + 109009) && cell.NumberFormatLocal().ToText() == "@";
        }
        Decide(check.first, numbers, "按要求进行学号列文本型数据填充", "未按要求进行学号列文本型数据填充");

        CCheckPoint* averages = AddCheckPoint(401502, 3);
        bool computed = true;
        for (int row = 2; row <= 25 && computed; ++row) {
            Range cell = cells.Item(row, 6);
            // From column 6 the average covers C to E. The format is compared as a whole,
            // including the blank that follows the underscore.
            computed = FormulaText(cell) == "=AVERAGE(RC[-3]:RC[-1])" && cell.NumberFormatLocal().ToText() == "0.00_ ";
        }
        Decide(averages, computed, "按要求计算平均分", "未按要求计算平均分");
    });
}

int CheckExcel4016(CString root)
{
    return RunCheck(root, { "\\excel2003_04", "\\Exam1.xls", "Sheet1", 401601, 4 }, [](Check& check) {
        Range cells = check.Cells();
        // The criteria block of an advanced filter, with headings in H6 and I6. The conditions
        // stand in different rows, H7 and I8, which Excel reads as "or". The blank inside the
        // second heading counts, as the texts are compared exactly.
        bool h6 = FormulaText(cells.Item(6, 8)) == "计算机";
        bool i6 = FormulaText(cells.Item(6, 9)) == "英 语";
        bool h7 = IsOneOf(FormulaText(cells.Item(7, 8)), { ">85", ">=85" });
        bool i8 = IsOneOf(FormulaText(cells.Item(8, 9)), { ">85", ">=85" });
        // Of the filter's output only the heading in A21 is looked at.
        bool head = ValueText(cells.Item(21, 1)) == "学 号";
        Decide(check.first, h6 && i6 && h7 && i8 && head, "按要求进行高级筛选", "未按要求进行高级筛选");

        CCheckPoint* sorted = AddCheckPoint(401602, 4);
        Worksheet second = check.book.Worksheets("Sheet2");
        std::vector<SortedRow> rows;
        // Names and numbers are paired by index, and the number of names sets how many rows are
        // expected.
        for (std::size_t i = 0; i < std::size(kExcel4016Names); ++i)
            rows.push_back({ kExcel4016Names[i], kExcel4016Rows[i][0], kExcel4016Rows[i][1] });
        Decide(sorted, SortedRowsTest(second.Cells(), 3, 2, 6, 5, rows, true), "按要求根据“平均成绩”和“计算机”进行排序",
            "未按要求按“平均成绩”和“计算机”进行排序");
    });
}

// --- excel2003_05 -------------------------------------------------------------------------------------

int CheckExcel4017(CString root)
{
    return RunCheck(root, { "\\excel2003_05", "\\exam3.xls", "Sheet1", 401701, 1 }, [](Check& check) {
        const Worksheet& sheet = check.sheet;
        Range cells = check.Cells();
        Range date = cells.Item(2, 4);
        // The time is part of the text, so a date entered with a time of day other than midnight
        // fails.
        bool dated = DateValueText(date) == "2014-03-01 00:00:00";
        bool dateFont = FontTest(date, NameRule::Contains, "宋体", 14, false);
        Decide(check.first, dated && dateFont, "按要求在D2单元格中输入日期“2014-3-1”，并设为宋体，字号14",
            "未按要求在D2单元格中输入日期“2014-3-1”，并设为宋体，字号14");

        CCheckPoint* added = AddCheckPoint(401702, 1);
        Variant name = cells.Item(6, 1).Value();
        bool rowAdded = name.IsString() && name.text == kExcel4017Name;
        const double expected[] = { 61, 76, 63 };
        // A wrong name in A6 keeps the loop from starting, and the first wrong score ends it.
        // Columns 2 to 4 map to indices 0 to 2 of expected.
        for (int column = 2; column <= 4 && rowAdded; ++column) {
            Variant score = cells.Item(6, column).Value();
            rowAdded = score.IsNumber() && score.number == expected[column - 2];
        }
        // The name comes from a constant, so the text is built at run time. The failure text is
        // the same sentence with the negating character in front.
        std::string addedText = std::string("按要求增加行“") + kExcel4017Name + " 61  76  63”";
        Decide(added, rowAdded, addedText.c_str(), ("未" + addedText).c_str());

        CCheckPoint* heading = AddCheckPoint(401703, 1);
        Range head = sheet.Range("A3", "D3");
        bool headFont = FontTest(head, NameRule::Contains, "仿宋", 18, true);
        // Red letters and a green fill are read from different places, the font and the interior.
        // Both must hold together with the font test, because the heading is one item.
        Variant colour = head.Font().ColorIndex();
        bool red = colour.IsNumber() && int(colour.number) == 3;
        bool green = FilledWith(head, 10);
        Decide(heading, headFont && red && green, "按要求设置A3:D3为仿宋、字号18、加粗，文字为红色，背景为绿色",
            "未按要求设置A3:D3为仿宋、字号18、加粗，文字为红色，背景为绿色");

        CCheckPoint* borders = AddCheckPoint(401704, 2);
        BorderTest(borders, sheet.Range("A3", "D12"), 10,
            "按要求设置A3:D12单元格区域的边框和内部水平、垂直线均设为绿色细实线");

        // A worksheet not renamed is a wrong answer like any other: it fails the item with its text
        // instead of ending the check with an error.
        CCheckPoint* renamed = AddCheckPoint(401705, 1);
        Decide(renamed, check.book.HasWorksheet("mode1") && check.book.HasWorksheet("mode2"),
            "按要求将Sheet2工作表名修改为mode1和将Sheet3工作表名修改为mode2", "未按要求修改工作表名");
    });
}

int CheckExcel4018(CString root)
{
    return RunCheck(root, { "\\excel2003_05", "\\exam2.xls", "Sheet1", 401801, 2 }, [](Check& check) {
        Range cells = check.Cells();
        bool numbers = true;
        // Row 2 expects 301 and row 21 expects 320, each as a text of four bytes, for instance
        // "0301".
        for (int row = 2; row <= 21 && numbers; ++row)
            numbers = NumberAsText(cells.Item(row, 1), 4, row + 299);
        Decide(check.first, numbers, "按要求进行数据填充", "未按要求进行数据填充");

        CCheckPoint* pay = AddCheckPoint(401802, 2);
        bool formulas = true, formats = true;
        // One pass gathers the results of two separate items. The loop has no early end and each
        // test stands before its flag, so a wrong formula in one row does not hide a wrong format
        // in another.
        for (int row = 2; row <= 11; ++row) {
            Range cell = cells.Item(row, 8);
            // The formula only has to mention E, F and G of its row, so a sum function over
            // separate cells and a chain of additions both pass.
            formulas = ContainsEach(FormulaText(cell), { "RC[-3]", "RC[-2]", "RC[-1]" }) && formulas;
            formats = cell.NumberFormatLocal().ToText() == "￥#,##0.00;￥-#,##0.00" && formats;
        }
        Decide(pay, formulas, "按要求进行公式计算", "未按要求进行公式计算");
        CCheckPoint* currency = AddCheckPoint(401803, 2);
        Decide(currency, formats,
            "按要求设置“应发工资”列的格式为货币样式，保留两位小数，货币符号为“￥”，负数格式为第四种",
            "未按要求设置“应发工资”列的格式为货币样式，保留两位小数，货币符号为“￥”，负数格式为第四种");
    });
}

int CheckExcel4028(CString root)
{
    return RunCheck(root, { "\\excel2003_05", "\\exam1.xls", "Sheet1", 402801, 4 }, [](Check& check) {
        PassCheckPoint(check.first, "按要求进行高级筛选");
        AddCheckPoint(402802, 4);
    });
}

// --- charts, filters and pivot tables ------------------------------------------------------------------

const char* const kNoChart = "未按要求创建图表";

int CheckExcel4002(CString root)
{
    return RunCheck(root, { "\\excel2003_01", kWorkbook, "Sheet2", 400201, 3 }, [](Check& check) {
        auto chart = check.sheet.ChartObjects(1);
        // Without a chart there is nothing more to judge. Returning here means that the items for
        // type and title are not added at all.
        if (!chart) {
            FailCheckPoint(check.first, kNoChart);
            return;
        }
        // Each entry gives the series number, its categories, its values and its name. The
        // categories are listed with the first series only and left empty for the second.
        SeriesOutcome series = ChartSeriesTest(*chart,
            { { 1, { "CPU", "内存", "鼠标", "硬盘", "光驱", "显示器" }, { 1050, 210, 68, 525, 195, 2250 }, "单价" },
                { 2, {}, { 178, 800, 321, 450, 510, 85 }, "库存数" } });
        // Chosen before the outcome is known and used only on failure. With several mistakes the
        // second series' name is reported first, then the first one's, and the data only when both
        // names are right.
        const char* failText = !series.namesKept[1] ? "未按要求设定“库存数”系列名称"
            : !series.namesKept[0]                  ? "未按要求设定“单价”系列名称"
                                                    : "未按要求设定数据源和分类轴";
        Decide(check.first, series.arraysKept && series.namesKept[0] && series.namesKept[1], "按要求设定数据源和分类轴",
            failText);
        CCheckPoint* type = AddCheckPoint(400202, 1);
        Decide(type, chart->ChartType() == 4, "按要求设置图表类型", "未按要求设置图表类型");
        CCheckPoint* title = AddCheckPoint(400203, 1);
        Decide(title, ChartTitleTest(*chart, { "电脑硬件状态图" }), "按要求设置图表标题", "未按要求设置图表标题");
    });
}

int CheckExcel4003(CString root)
{
    return RunCheck(root, { "\\excel2003_01", kWorkbook, "Sheet3", 400301, 3 }, [](Check& check) {
        Decide(check.first, FilterCriteriaTest(check.sheet, 4, { 3, 4 }, { ">15", ">40" }), "按要求进行自动筛选",
            "未按要求进行自动筛选");
    });
}

int CheckExcel4004(CString root)
{
    return RunCheck(root, { "\\excel2003_01", kWorkbook, "Sheet4", 400401, 3 }, [](Check& check) {
        auto pivot = PivotPositionTest(check.first, check.sheet, 18, 1, "按要求设置数据透视表");
        // The first item was handed to PivotPositionTest together with its pass text. Without a
        // pivot table the item for its fields is not added.
        if (!pivot)
            return;
        CCheckPoint* fields = AddCheckPoint(400402, 2);
        // The lambda makes the lookup run inside PivotFieldName instead of while its argument is
        // being evaluated.
        std::string row = PivotFieldName([&] { return pivot->RowFields(1); });
        std::string column = PivotFieldName([&] { return pivot->ColumnFields(1); });
        std::string data = PivotFieldName([&] { return pivot->DataFields(1); });
        // Names the first wrong field in the order row, column, data. The last text also covers
        // the right field with another way of summarising, since the expected name carries the
        // prefix for a sum.
        const char* failText = row != "名称" ? "未按要求设置行字段为“名称”"
            : column != "种类"               ? "未按要求设置列字段为“种类”"
                               : "未按要求设置数据字段为“产量（公斤）”，或未设置为求和";
        Decide(fields, row == "名称" && column == "种类" && data == "求和项:产量（公斤）", "按要求设置数据透视表",
            failText);
    });
}

int CheckExcel4006(CString root)
{
    return RunCheck(root, { "\\excel2003_02", kWorkbook, "Sheet2", 400601, 2 }, [](Check& check) {
        auto chart = check.sheet.ChartObjects(1);
        if (!chart) {
            FailCheckPoint(check.first, kNoChart);
            return;
        }
        SeriesOutcome series = ChartSeriesTest(*chart,
            { { 1, { std::begin(kExcel4006Names), std::end(kExcel4006Names) },
                { 875, 875, 875, 588, 875, 588, 637, 637, 588, 875, 637, 588 }, "一季度奖金" } });
        // A wrong series name is reported before wrong data; the data text appears only when the
        // name is right.
        Decide(check.first, series.arraysKept && series.namesKept[0], "按要求设定数据源和分类轴",
            !series.namesKept[0] ? "未按要求设定“一季度奖金”系列名称" : "未按要求设定数据源和分类轴");
        CCheckPoint* type = AddCheckPoint(400602, 1);
        Decide(type, chart->ChartType() == 54, "按要求设置图表类型", "未按要求设置图表类型");
        CCheckPoint* title = AddCheckPoint(400603, 1);
        // Either title is accepted, with or without the character for "year".
        Decide(title, ChartTitleTest(*chart, { "2014年奖金发放表", "2014奖金发放表" }), "按要求设置图表标题",
            "未按要求设置图表标题");
        CCheckPoint* legend = AddCheckPoint(400604, 1);
        // This item passes when something is absent, hence the negation.
        Decide(legend, !chart->HasLegend(), "按要求设置不显示图例", "未按要求设置不显示图例");
    });
}

int CheckExcel4008(CString root)
{
    return RunCheck(root, { "\\excel2003_02", kWorkbook, "Sheet4", 400801, 1 }, [](Check& check) {
        auto pivot = PivotPositionTest(check.first, check.sheet, 14, 1, "按要求设置数据透视表");
        if (!pivot)
            return;
        CCheckPoint* fields = AddCheckPoint(400802, 3);
        // Only the column field and the data field are judged here. The row field is not read, so
        // its choice has no effect on the item.
        std::string column = PivotFieldName([&] { return pivot->ColumnFields(1); });
        std::string data = PivotFieldName([&] { return pivot->DataFields(1); });
        if (column == "影院" && data == "求和项:卖出票数") {
            PassCheckPoint(fields, "按要求设置数据透视表列为“影院”，数据为“卖出票数”，汇总方式为“求和”");
        } else if (column != "影院") {
            FailCheckPoint(fields, "未按要求设置列字段为“影院”");
        } else if (data != "卖出票数") {
            // the second test compares with the bare field name, so a data field of exactly that name keeps no
            // text
            FailCheckPoint(fields, "未按要求设置数据字段为“卖出票数”，或未设置为求和");
        }
    });
}

int CheckExcel4012(CString root)
{
    return RunCheck(root, { "\\excel2003_03", kWorkbook, "Sheet3", 401201, 2 }, [](Check& check) {
        auto chart = check.sheet.ChartObjects(1);
        if (!chart) {
            FailCheckPoint(check.first, kNoChart);
            return;
        }
        SeriesOutcome series = ChartSeriesTest(*chart,
            { { 1, { "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日" },
                  { 20, 30, 20, 21, 25, 30, 19 }, "货物一" },
                { 2, {}, { 48, 36, 55, 27, 30, 27, 33 }, "货物二" } });
        bool passed = series.arraysKept && series.namesKept[0] && series.namesKept[1];
        const char* failText = "";
        // This text is provisional, since the chain below may replace it.
        if (!series.namesKept[0])
            failText = "未按要求设定“货物一”系列名称";
        // A later match overwrites an earlier one. The second name therefore ranks first, wrong
        // data next, and the first name is reported only when the other two are right. With the
        // first name and the data both wrong, the text is about the data.
        if (!series.namesKept[1])
            failText = "未按要求设定“货物二”系列名称";
        else if (!series.arraysKept)
            failText = "未按要求设定数据源和分类轴";
        Decide(check.first, passed, "按要求设定数据源和分类轴", failText);
        CCheckPoint* type = AddCheckPoint(401202, 1);
        Decide(type, chart->ChartType() == 51, "按要求设置图表类型", "未按要求设置图表类型");
        CCheckPoint* title = AddCheckPoint(401203, 1);
        Decide(title, ChartTitleTest(*chart, { "每周货物销售情况" }), "按要求设置图表标题", "未按要求设置图表标题");
        CCheckPoint* legend = AddCheckPoint(401204, 1);
        constexpr int kLegendCorner = 2;
        Decide(legend, LegendPositionTest(*chart, kLegendCorner), "按要求设置图例位置为“右上角”",
            "未按要求设置图例位置为“右上角”");
    });
}

int CheckExcel4019(CString root)
{
    return RunCheck(root, { "\\excel2003_05", "\\exam1.xls", "Sheet1", 401901, 4 }, [](Check& check) {
        Range cells = check.Cells();
        // Both salary headings are the same on purpose: two conditions on one field in the same
        // criteria row make Excel filter for a range, here between 2000 and 2500. The third column
        // adds the sex, which must hold too.
        bool k10 = FormulaText(cells.Item(10, 11)) == "基本工资";
        bool l10 = FormulaText(cells.Item(10, 12)) == "基本工资";
        bool m10 = FormulaText(cells.Item(10, 13)) == "性 别";
        // K11 and L11 each accept either bound, with or without the equals sign, because the two
        // columns may be filled in either order.
        bool k11 = IsOneOf(FormulaText(cells.Item(11, 11)), { "<=2500", "<2500", ">=2000", ">2000" });
        bool l11 = IsOneOf(FormulaText(cells.Item(11, 12)), { ">=2000", ">2000", "<=2500", "<2500" });
        bool m11 = FormulaText(cells.Item(11, 13)) == "男";
        bool head = ValueText(cells.Item(25, 1)) == "姓 名";
        Decide(
            check.first, k10 && l10 && m10 && k11 && l11 && m11 && head, "按要求进行高级筛选", "未按要求进行高级筛选");

        CCheckPoint* counted = AddCheckPoint(401902, 4);
        Worksheet staff = check.book.Worksheets("员工基本情况表");
        // No pass text is given, because finding the table does not settle this item. It also
        // depends on the fields, and the branches below decide it.
        auto pivot = PivotPositionTest(counted, staff, 28, 1, nullptr);
        if (!pivot)
            return;
        std::string column = PivotFieldName([&] { return pivot->ColumnFields(1); });
        std::string data = PivotFieldName([&] { return pivot->DataFields(1); });
        // The prefix in the data field's name shows that it is counted. A field summarised in
        // another way has another prefix and ends in the last branch.
        if (column == "部 门" && data == "计数项:姓 名")
            PassCheckPoint(counted, "按要求设置数据透视表列为“部 门”，数据为“姓 名”，汇总方式为“计数”");
        else if (column != "部 门")
            FailCheckPoint(counted, "未按要求设置数据透视表列为“部 门”");
        else
            FailCheckPoint(counted, "未按要求设置数据字段为“姓 名”，或未设置为计数");
    });
}

// This question and the seven after it ignore the folder and return what ShowNoAutomaticScoring
// gives, so their numbers still have an entry in the table below.
int CheckExcel4020(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4021(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4022(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4023(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4024(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4025(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4026(CString) { return ShowNoAutomaticScoring(); }
int CheckExcel4027(CString) { return ShowNoAutomaticScoring(); }

// Pairs each question number with its function. The functions are local to this namespace and can
// be reached from outside only through this table, so a new check needs a line here.
constexpr CheckerEntry kCheckers[] = {
    { 4001, CheckExcel4001 },
    { 4002, CheckExcel4002 },
    { 4003, CheckExcel4003 },
    { 4004, CheckExcel4004 },
    { 4005, CheckExcel4005 },
    { 4006, CheckExcel4006 },
    { 4007, CheckExcel4007 },
    { 4008, CheckExcel4008 },
    { 4009, CheckExcel4009 },
    { 4010, CheckExcel4010 },
    { 4011, CheckExcel4011 },
    { 4012, CheckExcel4012 },
    { 4013, CheckExcel4013 },
    { 4014, CheckExcel4014 },
    { 4015, CheckExcel4015 },
    { 4016, CheckExcel4016 },
    { 4017, CheckExcel4017 },
    { 4018, CheckExcel4018 },
    { 4019, CheckExcel4019 },
    { 4020, CheckExcel4020 },
    { 4021, CheckExcel4021 },
    { 4022, CheckExcel4022 },
    { 4023, CheckExcel4023 },
    { 4024, CheckExcel4024 },
    { 4025, CheckExcel4025 },
    { 4026, CheckExcel4026 },
    { 4027, CheckExcel4027 },
    { 4028, CheckExcel4028 },
};

} // namespace

// The span refers to an array with static storage, so callers may keep it for the whole run.
std::span<const CheckerEntry> ExcelCheckers() { return kCheckers; }
