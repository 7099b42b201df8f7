// The page-layout questions of the word-processor chapter: paper and margins, header and footer, page
// numbers, a formatted title, the formats of the body paragraphs, and a text box or picture.

#include "checkers/word_checks.h"
#include "checkers/word_checks_frame.h"
#include "platform/base/gbk.h"

namespace {

// Colours are packed with red in the lowest byte, then green, then blue: 255 is red alone, 255 +
// 255 * 256 = 65535 is red plus green, so yellow, and 255 * 65536 = 16711680 is blue. Web-style
// RRGGBB order would swap red and blue.
constexpr long kRed = 255, kYellow = 65535, kBlue = 16711680;
// Codes from Word's WdPaperSize enumeration, not measurements.
constexpr long kPaperA4 = 7, kPaperB5 = 11;

// Filled in by position at each TitleItem call, so a field that is moved or inserted here shifts
// the values in those braces. flag asks for at most one of bold and italic.
struct TitleRule {
    const char* text; // the title text; without it the item fails with no reason
    int size10; // font size x 10
    const char* sizeReason;
    const char* fontName;
    bool nameEquals; // equals rather than contains
    const char* nameReason;
    enum { kNone, kBold, kItalic } flag;
    long color; // -1: not tested
    const char* colorReason;
    const char* passText;
};

void TitleItem(word::Document& doc, CCheckPoint* item, const TitleRule& rule)
{
    word::Range title = ParagraphRange(doc, 1);
    if (!Contains(title.Text(), rule.text)) {
        FailCheckPoint(item, "");
        return;
    }
    word::Font font = title.Font();
    // The exact form admits one name only; the contains form also takes longer names, so 楷体
    // matches 楷体_GB2312.
    bool named = rule.nameEquals ? font.Name() == rule.fontName : Contains(font.Name(), rule.fontName);
    Verdict verdict;
    // Require hands back its test's result, so && stops at the first failure and that reason is
    // kept. A clause for an unwanted flag or colour is true at once: with 160, kBold and -1, the
    // tests made are centring, 16 points, name and bold. Bold and italic are compared with 0
    // because Word reports true as -1, not 1.
    verdict.Require(title.ParagraphFormat().Alignment() == 1, "未设置水平居中")
        && verdict.Require(Trunc(font.Size(), 10) == rule.size10, rule.sizeReason)
        && verdict.Require(named, rule.nameReason)
        && (rule.flag != TitleRule::kBold || verdict.Require(font.Bold() != 0, "未设置字体为加粗"))
        && (rule.flag != TitleRule::kItalic || verdict.Require(font.Italic() != 0, "未设置字体为斜体"))
        && (rule.color < 0 || verdict.Require(font.Color() == rule.color, rule.colorReason));
    verdict.Finish(item, rule.passText);
}

// Paper and margins of section 1: margins x 100, truncated.
void PageItem(word::Document& doc, CCheckPoint* item, long paper, int topBottom, int leftRight, const char* passText)
{
    word::PageSetup setup = doc.Sections().Item(1).PageSetup();
    // Margins are in points, and truncation makes the expected numbers depend on how a float is
    // stored: 42.55 is held as about 42.549999, so times 100 it gives 4254, not 4255, while 70.9
    // is held slightly above and gives 7090. Work out a new expected value through Trunc, not by
    // rounding.
    bool margins = Trunc(setup.TopMargin(), 100) == topBottom && Trunc(setup.BottomMargin(), 100) == topBottom
        && Trunc(setup.LeftMargin(), 100) == leftRight && Trunc(setup.RightMargin(), 100) == leftRight;
    Verdict verdict;
    verdict.Require(setup.PaperSize() == paper, "纸张大小错误") && verdict.Require(margins, "页边距格式错误");
    verdict.Finish(item, passText);
}

// A page number in a header or footer: present, and aligned.
void PageNumberItem(const word::HeaderFooter& place, CCheckPoint* item, long alignment, const char* misaligned,
    const char* missing, const char* passText)
{
    word::PageNumbers numbers = place.PageNumbers();
    // Alignment is read only once Count is above zero, since && stops before Item(1) on an empty
    // collection. The count then picks the reason: a number that exists is misaligned, otherwise
    // it is missing.
    if (numbers.Count() > 0 && numbers.Item(1).Alignment() == alignment)
        PassCheckPoint(item, passText);
    else
        FailCheckPoint(item, numbers.Count() > 0 ? misaligned : missing);
}

// One test of a paragraph's format, with its reason.
struct FormatTest {
    // A plain function pointer: lambdas without captures convert to it, one with captures would
    // not, so the expected numbers are written inside each lambda.
    bool (*passes)(const word::ParagraphFormat&);
    const char* reason;
};

// Each body paragraph (2 to the last) by its own format: for each, the first failing test gives the
// reason, and a later failing paragraph replaces an earlier one's.
void EachBodyParagraphItem(
    word::Document& doc, CCheckPoint* item, std::initializer_list<FormatTest> tests, const char* passText)
{
    // One Verdict lives across the paragraphs. If paragraph 2 fails on alignment and paragraph 4
    // on line spacing, the line spacing is reported; a correct paragraph 5 does not clear the
    // failure, since RequireLatest never sets a verdict back to passed. With a single paragraph
    // the loop does not run and the item passes.
    Verdict verdict;
    word::Paragraphs paragraphs = doc.Paragraphs();
    for (long k = 2; k <= paragraphs.Count(); ++k) {
        word::ParagraphFormat format = paragraphs.Item(k).Range().ParagraphFormat();
        for (const FormatTest& test : tests) {
            if (!test.passes(format)) {
                verdict.RequireLatest(false, test.reason);
                break;
            }
        }
    }
    verdict.Finish(item, passText);
}

// The body as one range (paragraph 2 to the end): the first failing test gives the reason.
void BodyRangeItem(
    word::Document& doc, CCheckPoint* item, std::initializer_list<FormatTest> tests, const char* passText)
{
    // Reads one format for the whole range. Word's object model returns 9999999 for a number that
    // differs between the paragraphs of a range, so mixed formatting equals none of the expected
    // values and fails that test.
    word::ParagraphFormat format = RangeToEnd(doc, 2).ParagraphFormat();
    Verdict verdict;
    for (const FormatTest& test : tests) {
        if (!verdict.Require(test.passes(format), test.reason))
            break;
    }
    verdict.Finish(item, passText);
}

// The first shape, or nullptr-like absence: the item fails with noShape when the document has none.
bool HasShape(word::Document& doc, CCheckPoint* item, const char* noShape)
{
    // On false the item already has its failure, and the caller must return without asking for
    // shape 1. On true the item is still undecided and the caller finishes it.
    if (doc.Shapes().Count() > 0)
        return true;
    FailCheckPoint(item, noShape);
    return false;
}

} // namespace

// Five items worth 2 + 1 + 2 + 3 + 4 = 12 points; the four other questions below add up to 12 as
// well.
int CheckWord2002(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2002, "\\word2003_01", "\\word1_B.doc", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        word::Section section = doc.Sections().Item(1);
        word::Range footer = section.Footers().Item(1).Range();
        // Paper size is joined with the footer's font and size, so any of the three gives the
        // footer format reason, and only once the footer text is right. Size 五号 is 10.5 points,
        // hence 105.
        bool formatted = section.PageSetup().PaperSize() == kPaperB5 && Contains(footer.Font().Name(), "宋体")
            && Trunc(footer.Font().Size(), 10) == 105;
        Verdict verdict;
        verdict.Require(Contains(footer.Text(), "考试大纲"), "页脚设置内容错误")
            && verdict.Require(formatted, "页脚设置格式错误");
        verdict.Finish(
            check.First(), "按要求设置页面为：纸型为B5或B5(JIS)纸；插入页脚，文字为“考试大纲”，宋体、五号字");

        // Item(1) is the primary header in Word's object model; alignment 0 is left and 1 is
        // centre.
        PageNumberItem(section.Headers().Item(1), check.Item(2, 1), 0, "未按要求设置页码水平居左",
            "未按要求在页眉位置插入页码", "按要求在页眉位置插入页码，水平居左");

        TitleItem(doc, check.Item(3, 2),
            { "考 试 大 纲", 220, "为设置字号为二号字", "黑体", true, "未设置字体为黑体", TitleRule::kItalic, kBlue,
                "未设置字体为蓝色",
                "按要求将文档的第一行“考试大纲”作为标题，水平居中，黑体二号字，倾斜，字体颜色为蓝色" });

        // The indent is in points here: two characters of 12 points make 24. So is the line
        // spacing, 1.5 * 12 = 18. Truncation lets fractions through, so 24.9 also counts as 24.
        EachBodyParagraphItem(doc, check.Item(4, 3),
            { { [](const word::ParagraphFormat& f) { return f.Alignment() == 0; }, "未设置对齐方式为左对齐" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.FirstLineIndent()) == 24; },
                    "未设置首行缩进2字符" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.LineSpacing()) == 18; },
                    "未设置行距设为1.5倍行距" } },
            "按要求将标题行除外的所有正文段落设置为首行缩进2字符，行距设为1.5倍行距，对齐方式为左对齐");

        CCheckPoint* box = check.Item(5, 4);
        // The box is the last item, so returning skips nothing else; an item added after it would
        // not be created when the document has no shape.
        if (!HasShape(doc, box, "未按要求添加文本框"))
            return;
        word::Shape shape = doc.Shapes().Item(1);
        word::WrapFormat wrap = shape.WrapFormat();
        word::Range text = shape.TextFrame().TextRange();
        bool typed = Contains(text.Text(), "Quendra") && Contains(text.Text(), "让考试更轻松");
        // Sizes are in points, about 28.35 to the centimetre: 3 cm is 85.04 and 4 cm is 113.39,
        // which truncate to 85 and 113.
        bool sized = Trunc(shape.Height()) == 85 && Trunc(shape.Width()) == 113;
        bool lettered = text.Font().Name() == "黑体" && Trunc(text.Font().Size(), 10) == 140;
        // Wrap type 0 is square; side 0 puts text on both sides, side 1 on the left only.
        if (wrap.Type() == 0 && (wrap.Side() == 0 || wrap.Side() == 1) && typed && sized && lettered) {
            PassCheckPoint(box, "按要求插入文本框");
            return;
        }
        // The reasons test the side for "left only", though both sides pass above.
        Verdict reason;
        reason.Require(wrap.Type() == 0, "未按要求设置文字环绕方式为“四周型”")
            && reason.Require(wrap.Side() == 1, "未按要求")
            && reason.Require(typed, "未按要求输入“Quendra，让考试更轻松”")
            && reason.Require(Trunc(shape.Height()) == 85, "未按要求设置高3厘米")
            && reason.Require(Trunc(shape.Width()) == 113, "未按要求设置宽4厘米")
            && reason.Require(text.Font().Name() == "黑体", "未按要求设置字体为黑体")
            && reason.Require(Trunc(text.Font().Size(), 10) == 140, "未按要求设置字体大小为四号字");
        FailCheckPoint(box, reason.Passed() ? "" : reason.Reason());
    });
}

int CheckWord2006(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2006, "\\word2003_02", "\\word2_B.doc", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        word::Section section = doc.Sections().Item(1);
        word::Range header = section.Headers().Item(1).Range();
        bool formatted = section.PageSetup().PaperSize() == kPaperA4 && Contains(header.Font().Name(), "仿宋")
            && header.ParagraphFormat().Alignment() == 2;
        Verdict verdict;
        verdict.Require(Contains(header.Text(), "Quendra介绍"), "页眉设置内容错误")
            && verdict.Require(formatted, "页眉设置格式错误");
        verdict.Finish(check.First(), "按要求设置页面为：纸型为A4纸；插入页脚，文字为“Quendra介绍”，仿宋体，水平居右");

        PageNumberItem(section.Footers().Item(1), check.Item(2, 1), 1, "未按要求设置页码水平居中",
            "未按要求在页脚位置插入页码", "按要求在页脚位置插入页码，水平居中");

        TitleItem(doc, check.Item(3, 2),
            { "Quendra简介", 160, "为设置字号为三号字", "楷体", false, "未设置字体为楷体", TitleRule::kBold, -1, "",
                "按要求将文档的第一行“Quendra简介”作为标题，水平居中，楷体三号字，加粗" });

        // Items 4 and 5 come from one pass over the body paragraphs.
        CCheckPoint* body = check.Item(4, 3);
        // formats holds the outcome over all paragraphs, the inner Verdict that of one. The inner
        // chain keeps its first failing reason and RequireLatest carries it out, so the last
        // failing paragraph is the one reported.
        Verdict formats;
        bool columns = true;
        word::Paragraphs paragraphs = doc.Paragraphs();
        for (long k = 2; k <= paragraphs.Count(); ++k) {
            word::Range range = paragraphs.Item(k).Range();
            CString text = range.Text();
            // GBK takes one byte for an ASCII character and two for a Chinese one, so a text of
            // five Chinese characters is 10 bytes and goes untested, while six make 12 and are
            // tested. Blank and very short paragraphs thus cannot fail the format item. The column
            // test below sits outside this limit.
            if (GbkByteLength(text.view()) > 10) {
                word::ParagraphFormat f = range.ParagraphFormat();
                Verdict paragraph;
                // The indent is read in characters here, not points as in question 2002. Space
                // before is in lines: 0.25 * 100 = 25.
                paragraph.Require(f.Alignment() == 0, "未设置对齐方式为左对齐")
                    && paragraph.Require(Trunc(f.CharacterUnitFirstLineIndent()) == 2, "未设置首行缩进2字符")
                    && paragraph.Require(Trunc(f.LineSpacing()) == 18, "未设置行距设为1.5倍行距")
                    && paragraph.Require(Trunc(f.LineUnitBefore(), 100) == 25, "未设置段前间距设为0.25行");
                if (!paragraph.Passed())
                    formats.RequireLatest(false, paragraph.Reason());
            }
            // The two passages pick out the paragraphs to test for columns, wherever they stand.
            // "&& columns" keeps an earlier failure: one column at the first passage and two at
            // the second still ends false.
            if (Contains(text, "同时，它也对人们的生活、工作、学习等方方面面产生着日益深入的影响")
                || Contains(text, "考试包括操作系统，文字处理，演示文稿，电子表格等多个科目"))
                columns = range.PageSetup().TextColumns().Count() == 2 && columns;
        }
        formats.Finish(body,
            "按要求将标题行除外的所有正文段落设置为首行缩进2字符，行距设为1.5倍行距，对齐方式为左对齐，段前间距0.25行");
        // Made after the loop, so an error while the paragraphs are read leaves the question
        // without items 5 and 6.
        CCheckPoint* twoColumns = check.Item(5, 1);
        if (columns)
            PassCheckPoint(twoColumns, "按要求将正文的2至3段分为两栏");
        else
            FailCheckPoint(twoColumns, "未按要求将正文的2至3段分为两栏");

        CCheckPoint* box = check.Item(6, 3);
        if (!HasShape(doc, box, "未按要求添加文本框"))
            return;
        word::Shape shape = doc.Shapes().Item(1);
        word::WrapFormat wrap = shape.WrapFormat();
        word::Range text = shape.TextFrame().TextRange();
        Verdict made;
        made.Require(wrap.Type() == 0, "未按要求设置文字环绕方式为“四周型”")
            && made.Require(wrap.Side() == 1, "未按要求设置为 只在左侧")
            && made.Require(Contains(text.Text(), "Lumivora"), "未按要求输入“Lumivora”")
            && made.Require(Trunc(shape.Height()) == 113, "未按要求设置高8厘米")
            && made.Require(Trunc(shape.Width()) == 141, "未按要求设置宽4厘米")
            && made.Require(text.ParagraphFormat().Alignment() == 1, "未按要求设置字体为居中")
            && made.Require(shape.Fill().ForeColor().RGB() == kYellow, "未按要求设置文本框填充颜色为黄色");
        made.Finish(box, "按要求插入文本框");
    });
}

int CheckWord2010(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2010, "\\word2003_03", "\\word3_B.doc", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        PageItem(doc, check.First(), kPaperB5, 4254, 3400,
            "按要求设置页面为：B5或B5(JIS)纸，页边距上、下各为1.5厘米，左、右各为1.2厘米");

        TitleItem(doc, check.Item(2, 2),
            { "大海里的核燃料", 160, "为设置字号为三号字", "黑体", true, "未设置字体为黑体", TitleRule::kItalic, kBlue,
                "未设置字体为蓝色",
                "按要求将文档的第一行“大海里的核燃料”作为标题，水平居中，黑体三号字，倾斜，字体颜色为蓝色" });

        // Alignment 3 is justified. A hanging indent is a negative first-line indent, so two
        // characters read as -2; Trunc cuts toward zero, so -2.9 would pass and -1.9 would not.
        // Space before and after is in lines, 0.5 * 100 = 50.
        EachBodyParagraphItem(doc, check.Item(3, 3),
            { { [](const word::ParagraphFormat& f) { return f.Alignment() == 3; }, "未设置对齐方式为两端对齐" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.CharacterUnitFirstLineIndent()) == -2; },
                    "未设置悬挂缩进2字符" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.LineSpacing()) == 15; }, "未设置行距设为15磅" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.LineUnitBefore(), 100) == 50; },
                    "未设置段前间距设为0.5行" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.LineUnitAfter(), 100) == 50; },
                    "未设置段前后距设为0.5行" } },
            "按要求将标题行除外的所有正文段落设置为悬挂缩进2字符，行距设为固定值15磅，对齐方式为两端对齐，段前和段后间"
            "距为0.5");

        CCheckPoint* third = check.Item(4, 2);
        // Paragraph numbers include the title, which is paragraph 1. Size 小四 is 12 points, hence
        // 120.
        word::Font font = ParagraphRange(doc, 3).Font();
        Verdict verdict;
        verdict.Require(Contains(font.Name(), "楷体"), "未按要求将第三段文字设置为楷体")
            && verdict.Require(Trunc(font.Size(), 10) == 120, "未按要求将第三段文字设置为小四号");
        verdict.Finish(third, "按要求将第三段文字设置为楷体、小四号");

        CCheckPoint* picture = check.Item(5, 3);
        if (!HasShape(doc, picture, "未按要求添加文本框"))
            return;
        word::Shape shape = doc.Shapes().Item(1);
        word::WrapFormat wrap = shape.WrapFormat();
        Verdict placed;
        // Wrap type 4 is top and bottom. In points, 1 cm is 28.35, 4 cm 113.39 and 5 cm 141.73,
        // which truncate to 28, 113 and 141. Height and width are held to two decimals, so 89.25
        // passes and 89.3 fails. Relative position 0 measures from the margin; Left and Top mean
        // the expected place only together with it.
        placed.Require(wrap.Type() == 4 && Trunc(wrap.DistanceTop()) == 28 && Trunc(wrap.DistanceBottom()) == 28,
            "未按要求设置文字环绕方式为“上下型”，距正文上1厘米，下1厘米")
            && placed.Require(Trunc(shape.Height(), 100) == 8925 && Trunc(shape.Width(), 100) == 11925,
                "未按要求设置宽4.2厘米，高3.15厘米")
            && placed.Require(shape.RelativeHorizontalPosition() == 0 && shape.RelativeVerticalPosition() == 0
                    && Trunc(shape.Left()) == 113 && Trunc(shape.Top()) == 141,
                "未按要求设置相对页边距，水平4厘米，垂直5厘米")
            && placed.Require(Trunc(shape.Line().Weight()) == 1 && shape.Line().ForeColor().RGB() == kBlue,
                "未按要求设置边框线1磅，边框颜色为蓝色");
        placed.Finish(picture, "按要求插入图片");
    });
}

int CheckWord2014(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2014, "\\word2003_04", "\\WDPBA08.DOC", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        PageItem(doc, check.First(), kPaperA4, 7090, 4959,
            "按要求设置页面为：A4纸，页边距上、下各为2.5厘米，左、右各为1.75厘米");

        TitleItem(doc, check.Item(2, 2),
            { "从仿生人到虚拟人", 160, "为设置字号为三号字", "黑体", true, "未设置字体为黑体", TitleRule::kItalic, kRed,
                "未设置字体为红色",
                "按要求将文档的第一行“从仿生人到虚拟人”作为标题，水平居中，黑体三号字，倾斜，字体颜色为红色" });

        // The first-line indent only chooses the reason: the item passes without it.
        CCheckPoint* body = check.Item(3, 3);
        word::ParagraphFormat f = RangeToEnd(doc, 2).ParagraphFormat();
        if (f.Alignment() == 0 && Trunc(f.LineSpacing()) == 16 && Trunc(f.LineUnitBefore(), 100) == 100
            && Trunc(f.LeftIndent()) == 15) {
            PassCheckPoint(body,
                "按要求将标题行除外的所有正文段落设置如下：首行缩进2字符，行距设为固定值、16磅，对齐方式为左对齐，左缩"
                "进1.5字符，段前距1行");
        } else {
            // Built only after a failure, to find its text: the conditions are asked again in
            // order, with the indent second. Left alignment, indent 0 and spacing 18 therefore
            // report the indent.
            Verdict reason;
            reason.Require(f.Alignment() == 0, "未设置对齐方式为左对齐")
                && reason.Require(Trunc(f.FirstLineIndent()) == 24, "未设置首行缩进2字符")
                && reason.Require(Trunc(f.LineSpacing()) == 16, "未设置行距设为16磅")
                && reason.Require(Trunc(f.LineUnitBefore(), 100) == 100, "未设置段前间距设为1行")
                && reason.Require(Trunc(f.LeftIndent()) == 15, "未设置左缩进1.5字符");
            FailCheckPoint(body, reason.Passed() ? "" : reason.Reason());
        }

        CCheckPoint* fifth = check.Item(4, 2);
        if (Contains(ParagraphRange(doc, 5).Font().Name(), "楷体"))
            PassCheckPoint(fifth, "按要求将第五段文字设置为楷体");
        else
            FailCheckPoint(fifth, "未按要求将第三段文字设置为楷体");

        CCheckPoint* box = check.Item(5, 3);
        if (!HasShape(doc, box, "未按要求添加文本框"))
            return;
        word::Shape shape = doc.Shapes().Item(1);
        word::WrapFormat wrap = shape.WrapFormat();
        Verdict made;
        // A weight of 2.5 points truncates to 2, so values from 2 to just under 3 pass. The
        // colours must match exactly.
        made.Require(Trunc(shape.Line().Weight()) == 2 && shape.Line().ForeColor().RGB() == kRed,
            "未按要求设置边框线2.5磅，边框颜色为红色")
            && made.Require(shape.Fill().ForeColor().RGB() == kBlue, "未按要求设置填充颜色为蓝色")
            && made.Require(wrap.Type() == 0 && wrap.Side() == 0, "未按要求设置文字环绕方式为四周型，环绕文字为两边")
            && made.Require(Contains(shape.TextFrame().TextRange().Text(), "现代科学")
                    && shape.TextFrame().TextRange().ParagraphFormat().Alignment() == 1,
                "未按要求输入文字，水平居中");
        made.Finish(box, "按要求插入文本框");
    });
}

int CheckWord2018(CString answerRoot)
{
    return RunWordCheck(answerRoot, { 2018, "\\word2003_05", "\\word5_B.doc", 2 }, [](WordCheck& check) {
        word::Document& doc = check.Document();
        PageItem(doc, check.First(), kPaperB5, 6519, 4820,
            "按要求设置页面为：B5纸，页边距上、下各为2.3厘米，左、右各为1.7厘米");

        TitleItem(doc, check.Item(2, 2),
            { "考试通知", 160, "为设置字号为三号字", "黑体", true, "未设置字体为黑体", TitleRule::kBold, kBlue,
                "未设置字体为蓝色",
                "按要求将文档的第一行“考试通知”作为标题，水平居中，黑体三号字，加粗，字体颜色为蓝色" });

        // The body is judged as one range, so the order of this list decides which failure is
        // reported and no paragraph is singled out. Double spacing is 2 * 12 = 24 points; the
        // hanging indent is in characters, the left indent in points.
        BodyRangeItem(doc, check.Item(3, 3),
            { { [](const word::ParagraphFormat& f) { return f.Alignment() == 0; }, "未设置对齐方式为左对齐" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.CharacterUnitFirstLineIndent()) == -2; },
                    "未设置悬挂缩进2字符" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.LineSpacing()) == 24; },
                    "未设置行距设为两倍行距" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.LeftIndent()) == 36; }, "未设置左缩进1.5字符" },
                { [](const word::ParagraphFormat& f) { return Trunc(f.LineUnitBefore(), 100) == 100; },
                    "未设置段前前距设为1行" } },
            "按要求将标题行除外的所有正文段落设置为悬挂缩进2字符，行距设为两倍行距，对齐方式为左对齐，左缩进1."
            "5字符，段前距1行");

        CCheckPoint* header = check.Item(4, 2);
        word::Range range = doc.Sections().Item(1).Headers().Item(1).Range();
        Verdict verdict;
        verdict.Require(Contains(range.Text(), "考试通知"), "页眉设置内容错误")
            && verdict.Require(range.ParagraphFormat().Alignment() == 1, "页眉设置格式错误");
        verdict.Finish(header, "按要求插入页眉为“考试通知”，页眉居中");

        CCheckPoint* picture = check.Item(5, 3);
        if (!HasShape(doc, picture, "未按要求插入图片"))
            return;
        word::WrapFormat wrap = doc.Shapes().Item(1).WrapFormat();
        Verdict placed;
        // The side must be 1, left only. A distance of 0.3 cm is about 8.5 points and truncates to
        // 8.
        placed.Require(wrap.Type() == 0 && wrap.Side() == 1, "未按要求设置文字环绕方式为四周型，环绕文字为只在左侧")
            && placed.Require(Trunc(wrap.DistanceTop()) == 8 && Trunc(wrap.DistanceBottom()) == 8,
                "未按要求设置距正文上下分别为0.3cm");
        placed.Finish(picture, "按要求插入图片");
    });
}
