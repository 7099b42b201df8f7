// The table questions of the word-processor chapter: insert or convert a table, size, merge and split its
// cells, fill and align them, compute sums, draw its lines and shade its cells. Cell k is cell k of the
// first table's range, numbered row by row, a cell merged down counting once.

#include "checkers/word_checks.h"
#include "checkers/word_checks_frame.h"

#include <cstdlib>
#include <vector>

namespace {

// Scores five table exercises by reading the learner's Word document through its object model and
// giving each item a pass or fail text. Each public function hands RunWordCheck the question's
// record and a lambda; the lambda settles the frame's first item, then asks check.Item for the
// others in ascending order. Later items reuse the table and cells objects fetched by earlier
// ones. Cell numbers assume the table was merged and split as asked. Bare numbers are Word's
// enumeration values, or sizes in points.
constexpr long kTop = -1, kLeft = -2, kBottom = -3, kRight = -4, kInsideH = -5, kInsideV = -6;
// Colour values with red in the lowest byte: 255 is red, while 16711680 is 0xFF0000 and therefore
// blue. Written in the usual RGB order the two would be swapped.
constexpr long kRed = 255, kGreen = 32768, kYellow = 65535, kBlue = 16711680;

// Widths are Word's codes in eighths of a point: 18 is 2.25 points, 6 is 0.75, 4 is 0.5. Style 1
// is a single line, 7 a double one, 0 none.
bool BorderIs(const word::Border& border, long style, long width)
{
    return border.LineStyle() == style && border.LineWidth() == width;
}
bool BorderIs(const word::Border& border, long style, long width, long color)
{
    return BorderIs(border, style, width) && border.Color() == color;
}

// 1 is centred for both properties. Paragraphs aligned differently within one cell give Word's
// undefined value, so a single stray paragraph fails the cell.
bool CellCentred(const word::Cell& cell)
{
    word::Range range = cell.Range();
    return range.Paragraphs().Alignment() == 1 && range.Cells().VerticalAlignment() == 1;
}

// A sum cell: its text holds result, and its first field's code, trimmed, is a sum of the cells above.
bool SumCell(const word::Cell& cell, const char* result)
{
    word::Range range = cell.Range();
    // The field count comes before Item(1) is asked for, since a total typed by hand leaves no
    // field to fetch.
    if (!Contains(range.Text(), result) || range.Fields().Count() <= 0)
        return false;
    CString code = range.Fields().Item(1).Code().Text();
    // Word keeps blanks around a field's code, so without the trim the comparison would miss a
    // correct sum.
    return code.Trim() == "=SUM(ABOVE)";
}

// The text of a cell without its end mark.
CString CellText(const word::Cell& cell)
{
    CString text = cell.Range().Text();
    // The end mark is a carriage return and a bell character: "12\r\a" becomes "12", and a bare
    // mark becomes the empty string.
    if (text.GetLength() >= 2 && text.Right(2) == "\r\a")
        text = text.Left(text.GetLength() - 2);
    return text;
}

// A cell holding a whole number: digits only, at least one. (The end mark of the cell is not part of the
// number; counting it would leave no cell a number cell, and the shading test would pass on any table.)
bool NumberCell(const word::Cell& cell)
{
    CString text = CellText(cell);
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        // A sign, a point or a blank also rules the cell out: "1879" is a number cell, "3.5" and
        // "-4" are not.
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

} // namespace

// Expects a 7 by 6 table whose top right cell was split in two and whose first column was merged
// from row 2 to row 7. Row 1 then holds cells 1 to 6, the lower half of the split cell is 7, and
// the merged cell is 8.
int CheckWord2001(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2001, "\\word2003_01", "\\word1_A.doc", 3, true }, [](WordCheck& check) {
        word::Table table = check.Document().Tables().Item(1);
        Verdict shape;
        // Eight rows, though the exercise asks for seven: splitting the corner cell adds one to
        // the count. The && chain stops at the first Require that returns false, so the properties
        // after it are not read.
        shape.Require(table.Rows().Count() == 8, "表格行数错误")
            && shape.Require(table.Columns().Count() == 6, "表格列数错误")
            && shape.Require(table.Rows().Alignment() == 1, "表格未设置整体居中对齐");
        shape.Finish(check.First(), "按要求插入一个7行6列的表格，并将表格整体居中");

        CCheckPoint* split = check.Item(2, 1);
        word::Cells cells = table.Range().Cells();
        // Column 6 has 8 cells after the split while column 5 keeps 7. The positions of cells 6
        // and 7, both in column 6 but in rows 1 and 2, show that the extra cell is at the top and
        // not further down.
        bool splitDone = table.Columns().Item(6).Cells().Count() == 8 && table.Columns().Item(5).Cells().Count() == 7
            && cells.Item(6).RowIndex() == 1 && cells.Item(6).ColumnIndex() == 6 && cells.Item(7).RowIndex() == 2
            && cells.Item(7).ColumnIndex() == 6;
        if (splitDone)
            PassCheckPoint(split, "按要求将第一行第六列的单元格拆分成2个单元格");
        else
            FailCheckPoint(split, "未按要求将第一行第六列的单元格拆分成2个单元格");

        CCheckPoint* merge = check.Item(3, 1);
        if (table.Columns().Item(1).Cells().Count() == 2)
            PassCheckPoint(merge, "按要求将第一列的二至七行合并成1个单元格");
        else
            FailCheckPoint(merge, "未按要求将第一列的二至七行合并成1个单元格");

        CCheckPoint* texts = check.Item(4, 4);
        Verdict filled;
        for (long k = 1; k <= 2 && k <= cells.Count(); ++k) {
            word::Range range = cells.Item(k).Range();
            filled.RequireLatest(range.Paragraphs().Alignment() == 1, "未按要求将单元格内容设置为水平居中");
            filled.RequireLatest(range.Cells().VerticalAlignment() == 1, "未按要求将单元格内容设置为垂直居中");
        }
        filled.RequireLatest(
            Contains(cells.Item(1).Range().Text(), "成绩") && Contains(cells.Item(2).Range().Text(), "语文"),
            "未按要求在指定单元格输入正确内容");
        filled.Finish(texts, "按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中");

        CCheckPoint* lines = check.Item(5, 6);
        word::Borders borders = table.Borders();
        Verdict drawn;
        drawn.Require(borders.Item(kBottom).LineStyle() == 1, "下边框线型错误")
            && drawn.Require(borders.Item(kBottom).LineWidth() == 18, "下边框线宽错误")
            && drawn.Require(borders.Item(kTop).LineStyle() == 1, "上边框线型错误")
            && drawn.Require(borders.Item(kTop).LineWidth() == 18, "上边框线宽错误")
            && drawn.Require(borders.Item(kLeft).LineStyle() == 0, "左边框未去掉")
            && drawn.Require(borders.Item(kInsideV).LineStyle() == 1, "内部横竖线线型错误")
            && drawn.Require(borders.Item(kInsideV).LineWidth() == 6, "内部横竖线宽错误");
        // The line under the first row is the bottom border of cells 1 to 5 and, in the split
        // column, of the lower half, cell 7. Cell 6 is left out because its bottom edge lies
        // between the two halves.
        for (long k : { 1, 2, 3, 4, 5, 7 }) {
            if (!drawn.Passed() || k > cells.Count())
                break;
            drawn.Require(BorderIs(cells.Item(k).Borders().Item(kBottom), 1, 18), "第一行和第二行间框线格式错误");
        }
        drawn.Finish(lines,
            "按要求设置表格外边框线上下为2.25磅粗线，左边无边框线；将第一行和第二行之间的横线设置为2."
            "25磅粗线；内部横竖线为0."
            "75磅细线");
    });
}

// Expects a 6 by 6 table with rows 1 to 5 of the last column merged. Row 1 holds cells 1 to 6, the
// merged one being 6; rows 2 to 5 hold five cells each, 7 to 26; row 6 holds 27 to 32. A table
// merged differently shifts these numbers and can fail several items at once.
int CheckWord2005(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2005, "\\word2003_02", "\\word2_A.doc", 3, true }, [](WordCheck& check) {
        word::Table table = check.Document().Tables().Item(1);
        Verdict shape;
        shape.Require(table.Rows().Count() == 6, "表格行数不对")
            && shape.Require(table.Columns().Count() == 6, "表格列数不对")
            && shape.Require(table.Rows().Alignment() == 1, "表格未设置整体居中对齐");
        shape.Finish(check.First(), "按要求插入一个6行6列的表格，并将表格整体居中");

        CCheckPoint* sizes = check.Item(2, 2);
        word::Cells cells = table.Range().Cells();
        bool sized = true;
        for (long k = 1; k <= cells.Count(); ++k) {
            word::Cell cell = cells.Item(k);
            // 0.6 cm is 17.01 points, cut to 17, and the width of 2 cm is 56.69, cut to 56. Cell 6
            // is exempt from the height, as it spans five rows.
            sized = (k == 6 || Trunc(cell.Height()) == 17) && sized;
            sized = Trunc(cell.Width()) == 56 && sized;
        }
        if (sized)
            PassCheckPoint(sizes, "按要求将将1至6行的行高设为0.6厘米，1至6列的列宽设为2厘米");
        else
            FailCheckPoint(sizes, "未按要求将将1至6行的行高设为0.6厘米，1至6列的列宽设为2厘米");

        CCheckPoint* merge = check.Item(3, 1);
        if (table.Columns().Item(6).Cells().Count() == 2)
            PassCheckPoint(merge, "按要求将第六列的一至五行合并成1个单元格");
        else
            FailCheckPoint(merge, "未按要求将第六列的一至五行合并成1个单元格");

        CCheckPoint* texts = check.Item(4, 2);
        struct Expected {
            long cell;
            const char* text;
        };
        // The figures stand in column 3 of rows 1 to 5. The step from 3 to 9 is six, past the
        // merged cell, and five from then on. Cell 27 opens row 6.
        const Expected expected[]
            = { { 3, "3235" }, { 9, "4523" }, { 14, "1367" }, { 19, "2478" }, { 24, "1879" }, { 27, "总计" } };
        bool typed = true;
        for (const Expected& e : expected)
            typed = Contains(cells.Item(e.cell).Range().Text(), e.text) && typed;
        Verdict filled;
        for (long k = 1; k <= cells.Count(); ++k) {
            word::Range range = cells.Item(k).Range();
            filled.RequireLatest(range.Paragraphs().Alignment() == 1, "未按要求将单元格内容设置为水平居中");
            if (filled.Passed())
                filled.RequireLatest(range.Cells().VerticalAlignment() == 1, "未按要求将单元格内容设置为垂直居中");
        }
        if (filled.Passed())
            filled.RequireLatest(typed, "未按要求在指定单元格输入正确内容");
        filled.Finish(texts, "按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中");

        CCheckPoint* sum = check.Item(5, 2);
        // Cell 29 is row 6, column 3, below the five figures: 3235 + 4523 + 1367 + 2478 + 1879 =
        // 13482.
        word::Range total = cells.Item(29).Range();
        Verdict summed;
        // Without a field the chain ends before Item(1) is asked for. Find must return 0, so the
        // cell's text has to begin with the total, not merely contain it.
        summed.Require(total.Fields().Count() > 0, "未检测到域")
            && summed.Require(CString(total.Fields().Item(1).Code().Text()).Trim() == "=SUM(ABOVE)"
                    && total.Text().Find("13482") == 0,
                "未按要求完成求和计算");
        summed.Finish(sum, "按要求进行求和计算");

        CCheckPoint* lines = check.Item(6, 5);
        word::Borders borders = table.Borders();
        const long outer[] = { kTop, kLeft, kBottom, kRight };
        auto all = [&](auto test) {
            for (long side : outer) {
                if (!test(borders.Item(side)))
                    return false;
            }
            return true;
        };
        Verdict drawn;
        // Of the inner lines only the horizontal ones are asked for at table level. The vertical
        // ones are not all alike in a correct answer, as the line after column 1 is double.
        drawn.Require(all([](const word::Border& b) { return b.LineStyle() == 7; }), "外边框线型错误")
            && drawn.Require(all([](const word::Border& b) { return b.LineWidth() == 4; }), "外边框线宽错误")
            && drawn.Require(all([](const word::Border& b) { return b.Color() == kRed; }), "外边框线颜色错误")
            && drawn.Require(BorderIs(borders.Item(kInsideH), 1, 4), "内部横竖线线型错误");
        // The first cells of rows 1 to 5, whose right border divides columns 1 and 2: cell 7
        // follows the six of row 1, the others follow at steps of five.
        for (long k : { 1, 7, 12, 17, 22 }) {
            if (!drawn.Passed() || k > cells.Count())
                break;
            drawn.Require(BorderIs(cells.Item(k).Borders().Item(kRight), 7, 4), "第一列和第二列间框线格式错误");
        }
        drawn.Finish(lines,
            "按要求设置设置表格外边框线为红色双线；将第一列和第二列之间的竖线设置为红色双线；内部横竖线为0.5磅单细线");
    });
}

// Expects a 6 by 6 table whose last row is merged from column 2 on. Rows 1 to 5 are cells 1 to 30,
// six to a row; row 6 is cell 31, holding 评价, and cell 32, the wide merged one.
int CheckWord2009(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2009, "\\word2003_03", "\\word3_A.doc", 2, true }, [](WordCheck& check) {
        word::Table table = check.Document().Tables().Item(1);
        Verdict shape;
        shape.Require(table.Rows().Count() == 6, "表格行数不对")
            && shape.Require(table.Columns().Count() == 6, "表格列数不对");
        shape.Finish(check.First(), "按要求插入一个6行6列的表格");

        CCheckPoint* sizes = check.Item(2, 3);
        word::Cells cells = table.Range().Cells();
        Verdict sized;
        if (sized.Require(table.Rows().Alignment() == 1, "未按要求将表格设置整体居中")) {
            for (long k = 1; k <= 32 && k <= cells.Count(); ++k) {
                word::Cell cell = cells.Item(k);
                int height = k <= 30 ? 22 : 56;
                // A column of 2.2 cm is 62.36 points, cut to 62. Cell 32 spans five of them, 311.8
                // points, hence 311 and not five times 62, which is 310.
                int width = k == 32 ? 311 : 62;
                sized.Require(Trunc(cell.Height()) == height && Trunc(cell.Width()) == width,
                    "未按要求设置表格1至5行的行高为0.8厘米、第六行行高为2厘米，各列的列宽为2.2厘米");
            }
        }
        sized.Finish(
            sizes, "按要求将表格整体居中，设置表格1至5行的行高为0.8厘米、第六行行高为2厘米，各列的列宽为2.2厘米");

        CCheckPoint* merge = check.Item(3, 1);
        if (table.Rows().Item(6).Cells().Count() == 2)
            PassCheckPoint(merge, "将表格的第6行的二至七列合并成1个单元格");
        else
            FailCheckPoint(merge, "未按要求将表格的第6行的二至七列合并成1个单元格");

        CCheckPoint* headings = check.Item(4, 1);
        struct Expected {
            long cell;
            const char* text;
        };
        const Expected expected[] = { { 1, "姓名" }, { 2, "语文" }, { 3, "数学" }, { 4, "物理" }, { 5, "化学" },
            { 6, "英语" }, { 31, "评价" } };
        bool typed = true;
        for (const Expected& e : expected)
            typed = Contains(cells.Item(e.cell).Range().Text(), e.text) && typed;
        if (typed)
            PassCheckPoint(headings, "按要求在指定单元格输入文字");
        else
            FailCheckPoint(headings, "未按要求在指定单元格输入正确内容");

        CCheckPoint* aligned = check.Item(5, 2);
        Verdict centred;
        for (long k = 1; k <= cells.Count(); ++k) {
            word::Range range = cells.Item(k).Range();
            centred.RequireLatest(range.Paragraphs().Alignment() == 1, "未按要求将单元格内容设置为水平居中");
            centred.RequireLatest(range.Cells().VerticalAlignment() == 1, "未按要求将单元格内容设置为垂直居中");
        }
        centred.Finish(aligned, "设置所有单元格文字的格式为水平居中且垂直居中");

        CCheckPoint* lines = check.Item(6, 4);
        word::Borders borders = table.Borders();
        bool styles = true, widths = true, colours = true;
        // Each side is fetched once and feeds three flags, so the chain below can still name
        // style, width or colour as the reason.
        for (long side : { kTop, kLeft, kBottom, kRight }) {
            word::Border border = borders.Item(side);
            styles = styles && border.LineStyle() == 7;
            widths = widths && border.LineWidth() == 4;
            colours = colours && border.Color() == kGreen;
        }
        Verdict drawn;
        drawn.Require(styles, "外边框线型错误") && drawn.Require(widths, "外边框线宽错误")
            && drawn.Require(colours, "外边框线颜色错误")
            && drawn.Require(
                BorderIs(borders.Item(kInsideH), 1, 4) && BorderIs(borders.Item(kInsideV), 1, 4), "内部横竖线线型错误");
        drawn.Finish(lines, "按要求设置设置表格的外边框为绿色0.5磅双线，内部横竖线为0.5磅单细线");

        CCheckPoint* shading = check.Item(7, 2);
        bool shaded = true;
        for (long k = 31; k <= cells.Count(); ++k)
            shaded = cells.Item(k).Range().Cells().Shading().BackgroundPatternColor() == kGreen && shaded;
        if (shaded)
            PassCheckPoint(shading, "按要求设置表格单元格颜色");
        else
            FailCheckPoint(shading, "未按要求设置表格单元格颜色");
    });
}

// Expects text converted to 11 rows of 4 columns without merged cells, so the table has 44 cells
// and row r starts at cell 4r - 3.
int CheckWord2013(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2013, "\\word2003_04", "\\财务指标1.doc", 2, true }, [](WordCheck& check) {
        word::Table table = check.Document().Tables().Item(1);
        Verdict shape;
        shape.Require(table.Rows().Count() == 11, "不正确") && shape.Require(table.Columns().Count() == 4, "不正确");
        shape.Finish(check.First(), "将文本转换成一个11行4列的表格");

        CCheckPoint* heights = check.Item(2, 5);
        bool sized = true;
        // The first row is 2 cm, 56.69 points, and the others 0.3 cm, 8.5 points, cut to 56 and 8.
        for (long i = 1; i <= table.Rows().Count(); ++i)
            sized = Trunc(table.Rows().Item(i).Height()) == (i == 1 ? 56 : 8) && sized;
        if (sized)
            PassCheckPoint(heights,
                "按要求设置第1行行高固定值2厘米，其余各行行高均为最小值0.3厘米，第1列4厘米，其余各列宽1.8厘米");
        else
            FailCheckPoint(heights,
                "未按要求设置第1行行高固定值2厘米，其余各行行高均为最小值0.3厘米，第1列4厘米，其余各列宽1.8厘米");

        CCheckPoint* lines = check.Item(3, 4);
        word::Borders borders = table.Borders();
        bool drawn = BorderIs(borders.Item(kTop), 1, 24, kGreen) && BorderIs(borders.Item(kBottom), 1, 24, kGreen)
            && borders.Item(kLeft).LineStyle() == 0 && borders.Item(kRight).LineStyle() == 0
            && borders.Item(kInsideV).LineWidth() == 8 && borders.Item(kInsideV).Color() == kBlue;
        word::Cells cells = table.Range().Cells();
        for (long k = 1; drawn && k <= cells.Count() && k <= 36; ++k) {
            word::Border bottom = cells.Item(k).Borders().Item(kBottom);
            // Cells 1 to 4 are the first row, closed by the thick green line; the rows below it
            // are divided by thin blue ones.
            drawn = k <= 4 ? BorderIs(bottom, 1, 24, kGreen) : BorderIs(bottom, 1, 8, kBlue);
        }
        if (drawn)
            PassCheckPoint(lines, "按要求设置表格边框和内部线");
        else
            FailCheckPoint(lines, "未按要求设置表格边框和内部线");

        CCheckPoint* centred = check.Item(4, 2);
        // Remembers which cells hold numbers for the shading item further down. They are found by
        // content, not by position, so headings and text cells do not affect that item.
        std::vector<long> numberCells;
        for (long k = 1; k <= cells.Count(); ++k) {
            if (NumberCell(cells.Item(k)))
                numberCells.push_back(k);
        }
        if (table.Rows().Alignment() == 1)
            PassCheckPoint(centred, "按要求设置表格水平居中对齐，表内文字数据中部居中，数字数据中部居右对齐");
        else
            FailCheckPoint(centred, "未按要求设置表格水平居中对齐");

        CCheckPoint* shading = check.Item(5, 2);
        bool shaded = true;
        for (long k : numberCells)
            shaded = cells.Item(k).Range().Cells().Shading().BackgroundPatternColor() == kYellow && shaded;
        if (shaded)
            PassCheckPoint(shading, "按要求为数字数据区域填充黄色底纹");
        else
            FailCheckPoint(shading, "未按要求为数字数据区域填充黄色底纹");
    });
}

// Tests a title and a table with a merged header and two sums in its last cells. Those are counted
// back from n: n - 3 and n - 1 hold the labels 总学分 and 总学时, n - 2 and n the sums. The number of
// rows in between therefore does not matter to them.
int CheckWord2017(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2017, "\\word2003_05", "\\word5_A.doc", 3 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        word::Range title = ParagraphRange(doc, 1);
        Verdict styled;
        // 二号 is 22 points. The size is compared in tenths, as 220, so that 22.5 does not count as
        // 22.
        styled.Require(title.ParagraphFormat().Alignment() == 1, "未设置水平居中")
            && styled.Require(Trunc(title.Font().Size(), 10) == 220, "为设置字号为二号字")
            && styled.Require(title.Font().Name() == "黑体", "未设置字体为黑体")
            && styled.Require(title.Font().Color() == kBlue, "未设置字体为蓝色");
        styled.Finish(check.First(), "按要求将标题设置成蓝色、黑体、二号字，居中");
        // Has to come before Item(1) is asked for below. Returning here also means that items 2 to
        // 6 are not requested.
        if (doc.Tables().Count() == 0) {
            FailCheckPoint(check.First(), "结果文件中未找到表格");
            return;
        }

        word::Table table = doc.Tables().Item(1);
        word::Cells cells = table.Range().Cells();
        long n = cells.Count();
        CCheckPoint* merged = check.Item(2, 1);
        struct Expected {
            long cell;
            const char* text;
        };
        const Expected expected[] = { { 4, "考核方式" }, { 5, "教学时数分配" }, { 6, "总计" }, { 7, "教学" },
            { 8, "实验" }, { n - 3, "总学分" }, { n - 1, "总学时" } };
        bool mergedRight = true;
        for (const Expected& e : expected) {
            // Keeps Item inside the table: with only five cells, entries 6 to 8 do not exist and
            // are passed over.
            if (e.cell >= 1 && e.cell <= n)
                mergedRight = Contains(cells.Item(e.cell).Range().Text(), e.text) && mergedRight;
        }
        if (mergedRight)
            PassCheckPoint(merged, "按要求进行单元格合并");
        else
            FailCheckPoint(merged, "未按要求进行单元格合并");

        CCheckPoint* sorted = check.Item(3, 2);
        bool descending = true;
        int previous = 100000;
        // Walks down one column, seven cells to a row: 15, 22, 29 and so on. k < n keeps the last
        // cell out, since its sum is larger than the totals above it and would break the
        // descending order.
        for (long k = 15; k < n && descending; k += 7) {
            // atoi stops at the first character after the digits, so the cell's end mark does no
            // harm; a cell without a leading number counts as 0.
            int value = std::atoi(cells.Item(k).Range().Text());
            descending = value <= previous;
            previous = value;
        }
        if (descending)
            PassCheckPoint(sorted, "按要求以总计数据为关键字排降序");
        else
            FailCheckPoint(sorted, "未按要求以总计数据为关键字排降序");

        CCheckPoint* sums = check.Item(4, 3);
        if (SumCell(cells.Item(n), "1741") && SumCell(cells.Item(n - 2), "93"))
            PassCheckPoint(sums, "按要求计算学分的总和及总计的总和");
        else
            FailCheckPoint(sums, "未按要求计算学分的总和及总计的总和");

        CCheckPoint* lines = check.Item(5, 4);
        word::Borders borders = table.Borders();
        bool drawn = true;
        for (long side : { kTop, kLeft, kBottom, kRight })
            drawn = BorderIs(borders.Item(side), 1, 24, kRed) && drawn;
        for (long side : { kInsideH, kInsideV })
            drawn = BorderIs(borders.Item(side), 1, 8, kGreen) && drawn;
        if (drawn)
            PassCheckPoint(lines, "按要求设置表格线，外边框粗线红色3磅，内部细线绿色1磅");
        else
            FailCheckPoint(lines, "未按要求设置表格线，外边框粗线红色3磅，内部细线绿色1磅");

        CCheckPoint* centred = check.Item(6, 2);
        bool allCentred = table.Rows().Alignment() == 1;
        for (long k = 1; k <= n; ++k)
            allCentred = CellCentred(cells.Item(k)) && allCentred;
        if (allCentred)
            PassCheckPoint(centred, "按要求设置表格水平居中对齐，表内数据中部居中");
        else
            FailCheckPoint(centred, "未按要求设置表格水平居中对齐，表内数据中部居中");
    });
}
