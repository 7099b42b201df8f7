/*
 * Turns stored Word document values (twips, half points, EMUs, border codes, field marks) into the
 * numbers and strings that are reported and compared. The functions are pure: they read the
 * properties or the DocFile they are given and keep no state between calls. Lengths in twips go
 * through PointsOfTwips, and document text leaves through VisibleText or RawText, which both end
 * in Utf8. The field readers share StoredCode, which cuts one field's code out of the text. Where
 * a value is absent or does not fit, a default, an empty range or the mixed marker is returned.
 */
#include "checkers/office/word_semantics.h"

#include "checkers/office/byte_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace office::word_semantics {

namespace {

    // Lays each unit out low byte first, because ByteReader works on bytes and its Utf16 does the
    // decoding. That call takes a count of units, not of bytes.
    std::string Utf8(const std::u16string& units)
    {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(units.size() * 2);
        for (char16_t unit : units) {
            bytes.push_back(unit & 0xFF);
            bytes.push_back(unit >> 8);
        }
        ByteReader reader(bytes);
        return reader.Utf16(units.size());
    }

    // std::round takes halves away from zero, so a negative (hanging) indent rounds as the mirror
    // of a positive one.
    float Hundredths(double value) { return float(std::round(value * 100.0) / 100.0); }

} // namespace

float PointsOfTwips(int twips) { return float(twips / 20.0); }

float MarginPoints(int twips)
{
    // A stored 1417 gives 49.99, hence 50 half millimetres, whose exact size is 1417.32 twips.
    // That is within a twip, so 50 * 28.35 = 1417.5 is rounded half up to 1418 and the result is
    // 70.9 pt, not 70.85.
    long halfMillimetres = std::lround(twips * 50.8 / 1440.0);
    double exact = halfMillimetres * 1440.0 / 50.8;
    if (std::fabs(twips - exact) <= 1.0) {
        long kept = std::lround(std::floor(halfMillimetres * 28.35 + 0.5));
        // 28.35 is slightly more than the exact ratio, so the two figures drift apart as margins
        // grow. This test limits the correction to one twip: a stored 8503 would become 8505, so
        // it stays as stored.
        if (std::abs(kept - twips) <= 1)
            return PointsOfTwips(int(kept));
    }
    return PointsOfTwips(twips);
}

long PaperSize(const DocSectionProps& section)
{
    struct Paper {
        int width;
        int height;
        long size;
    };
    static constexpr Paper kPapers[] = {
        { 11906, 16838, kPaperA4 },
        { 10318, 14570, kPaperB5 }, // B5 (JIS)
        { 9978, 14173, kPaperB5 }, // B5 (ISO)
        { 12240, 15840, kPaperLetter },
        { 16838, 23811, kPaperA3 },
        { 8391, 11906, kPaperA5 },
    };
    // Sorting the sides makes orientation irrelevant: a landscape 15840 by 12240 page compares as
    // 12240 by 15840 and matches Letter. The table must therefore list the short side first.
    int shortSide = std::min(section.pageWidth, section.pageHeight);
    int longSide = std::max(section.pageWidth, section.pageHeight);
    for (const Paper& paper : kPapers) {
        if (std::abs(shortSide - paper.width) <= 20 && std::abs(longSide - paper.height) <= 20)
            return paper.size;
    }
    return kPaperCustom;
}

float FontSizePoints(int halfPoints) { return float(halfPoints / 2.0); }

long ColorValue(const DocCharProps& props) { return props.colorRgb ? long(*props.colorRgb) : kColorAutomatic; }

bool IsEastAsian(char16_t ch)
{
    // The single characters at the end are curly quotes, the ellipsis and the em dash. They count
    // as well, so one of them in an otherwise Latin run is enough to make RunFontName pick the
    // East Asian font.
    return (ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFE30 && ch <= 0xFE4F)
        || (ch >= 0xFF00 && ch <= 0xFFEF) || (ch >= 0x3000 && ch <= 0x303F) || ch == 0x201C || ch == 0x201D
        || ch == 0x2018 || ch == 0x2019 || ch == 0x2026 || ch == 0x2014;
}

bool RunHoldsEastAsianText(const DocFile& doc, const DocCharRun& run)
{
    // An empty run, or one that starts past the text, yields false, and RunFontName then takes the
    // Latin font.
    for (std::uint32_t cp = run.cpStart; cp < run.cpEnd && cp < doc.text.size(); ++cp) {
        if (IsEastAsian(doc.text[cp]))
            return true;
    }
    return false;
}

std::string RunFontName(const DocFile& doc, const DocCharRun& run)
{
    return doc.FontName(RunHoldsEastAsianText(doc, run) ? run.props.fontEastAsia : run.props.fontAscii);
}

bool IsParagraphMark(char16_t ch) { return ch == u'\r' || ch == 0x07; }

bool FontCountsCharacter(const DocFile& doc, std::uint32_t cp, bool rangeHasText)
{
    if (cp >= doc.text.size())
        return false;
    // The inequality selects one of two sets: with rangeHasText true the characters that are not
    // marks, with false the marks alone.
    return IsParagraphMark(doc.text[cp]) != rangeHasText;
}

float LineSpacingPoints(const DocParaProps& props)
{
    // A multiple is stored in 240ths of a line: 360 is 1.5 lines, reported as 18 pt. Otherwise
    // dyaLine is in twips and its sign is dropped, so -400 and 400 both give 20 pt.
    if (props.lineMultiple)
        return float(props.dyaLine / 240.0 * 12.0);
    return PointsOfTwips(std::abs(props.dyaLine));
}

float CharacterUnitFirstLineIndent(const DocParaProps& props, float fontPoints)
{
    // The stored value is in hundredths of a character and wins whenever it is present, even as
    // zero. The font size matters only to the fallback, where 480 twips at 10.5 pt give 24 / 10.5
    // = 2.29.
    if (props.dxcLeft1)
        return float(*props.dxcLeft1 / 100.0);
    if (fontPoints <= 0)
        return 0;
    return Hundredths(props.dxaLeft1 / 20.0 / fontPoints);
}

float LineUnitBefore(const DocParaProps& props, float fontPoints)
{
    // As with the indent, a present value in hundredths of a line wins, zero included. Without it,
    // a font size of zero or less reports 0 instead of dividing by it.
    if (props.dylBefore)
        return float(*props.dylBefore / 100.0);
    return fontPoints > 0 ? Hundredths(props.dyaBefore / 20.0 / fontPoints) : 0;
}

float LineUnitAfter(const DocParaProps& props, float fontPoints)
{
    if (props.dylAfter)
        return float(*props.dylAfter / 100.0);
    return fontPoints > 0 ? Hundredths(props.dyaAfter / 20.0 / fontPoints) : 0;
}

std::string VisibleText(const DocFile& doc, std::uint32_t start, std::uint32_t end)
{
    std::u16string shown;
    int codeDepth = 0; // inside a field's code (between its begin and separator marks)
    // One entry for each open field, innermost last: true while in its code, false once its
    // separator has passed. codeDepth is the number of true entries, so text shows only when no
    // enclosing field is still in its code, and a field nested in another's code stays hidden,
    // result included.
    std::vector<bool> inCode;
    for (std::uint32_t cp = start; cp < end && cp < doc.text.size(); ++cp) {
        char16_t ch = doc.text[cp];
        if (ch == 0x13) {
            inCode.push_back(true);
            ++codeDepth;
        } else if (ch == 0x14) {
            // A separator with no open field, or a second one in the same field, changes nothing;
            // otherwise codeDepth would fall below the number of true entries.
            if (!inCode.empty() && inCode.back()) {
                inCode.back() = false;
                --codeDepth;
            }
        } else if (ch == 0x15) {
            if (!inCode.empty()) {
                // A field without a separator is still in its code here, so its share of codeDepth
                // must be given back before the entry goes, or all later text would stay hidden.
                if (inCode.back())
                    --codeDepth;
                inCode.pop_back();
            }
        } else if (codeDepth == 0) {
            if (ch == 0x07)
                shown += u'\r';
            shown += ch;
        }
    }
    return Utf8(shown);
}

std::string RawText(const DocFile& doc, std::uint32_t start, std::uint32_t end)
{
    // This check must come before substr, which throws when the start lies beyond the text. An end
    // beyond the text is merely clipped.
    if (start >= doc.text.size() || end <= start)
        return {};
    return Utf8(doc.text.substr(start, std::min<std::size_t>(end, doc.text.size()) - start));
}

long VerticalAlignment(int stored) { return stored == 2 ? 3 : stored; }

float RowHeightPoints(int height) { return PointsOfTwips(std::abs(height)); }

BorderValue ReportBorder(const DocBorder& border)
{
    // Types without a case of their own keep this 1. Width and colour are passed on for type 0
    // too, so two absent borders can still compare unequal.
    long style = 1;
    switch (border.type) {
    case 0:
        style = 0;
        break;
    case 3:
        style = 7; // double
        break;
    case 6:
        style = 2; // dotted
        break;
    case 7:
        style = 4; // dashed, large gap
        break;
    case 8:
        style = 5; // dot dash
        break;
    case 9:
        style = 6; // dot dot dash
        break;
    case 10:
        style = 8; // triple
        break;
    case 22:
        style = 3; // dashed, small gap
        break;
    default:
        break; // single, thick and hairline lines, and the rest, as single
    }
    return { style, border.width, border.color ? long(*border.color) : kColorAutomatic };
}

std::array<BorderValue, 6> TableBorders(const DocTable& table)
{
    std::array<BorderValue, 6> result {};
    if (table.rows.empty())
        return result;
    // The first row decides for the whole table; table borders held by later rows are not looked
    // at.
    if (table.rows.front().tableBorders) {
        for (int side = 0; side < 6; ++side)
            result[side] = ReportBorder((*table.rows.front().tableBorders)[side]);
        return result;
    }
    // Collects the borders seen on each side, to be reduced to one value per side below. Inside
    // lines come from the bottom and right borders alone, so the top and left borders of inner
    // cells play no part.
    std::array<std::vector<BorderValue>, 6> seen;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& cells = table.rows[r].cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const auto& borders = cells[c].borders;
            if (r == 0)
                seen[kBorderTop].push_back(ReportBorder(borders[kBorderTop]));
            seen[r + 1 == table.rows.size() ? kBorderBottom : kBorderInsideH].push_back(
                ReportBorder(borders[kBorderBottom]));
            if (c == 0)
                seen[kBorderLeft].push_back(ReportBorder(borders[kBorderLeft]));
            // The last cell is judged row by row, so rows with different cell counts each supply
            // their own right edge.
            seen[c + 1 == cells.size() ? kBorderRight : kBorderInsideV].push_back(ReportBorder(borders[kBorderRight]));
        }
    }
    for (int side = 0; side < 6; ++side) {
        const auto& values = seen[side];
        // A side nobody supplied, such as the inside horizontal of a one-row table, keeps the
        // default of no line.
        if (values.empty())
            continue;
        bool same
            = std::all_of(values.begin(), values.end(), [&](const BorderValue& v) { return v == values.front(); });
        // One differing member, for example only the colour, makes all three values mixed.
        result[side] = same ? values.front() : BorderValue { kMixedLong, kMixedLong, kMixedLong };
    }
    return result;
}

namespace {

    // The code of the field beginning at begin, as stored: up to its separator or its end.
    std::u16string StoredCode(const DocFile& doc, std::uint32_t begin)
    {
        std::u16string code;
        int depth = 0;
        for (std::uint32_t cp = begin + 1; cp < doc.text.size(); ++cp) {
            char16_t ch = doc.text[cp];
            // Depth counts fields nested in this code. Their marks, codes and results are all left
            // out, and their separators do not end the outer code. A field that is never closed is
            // read to the end of the text.
            if (ch == 0x13)
                ++depth;
            else if ((ch == 0x14 || ch == 0x15) && depth == 0)
                break;
            else if (ch == 0x15)
                --depth;
            else if (depth == 0)
                code += ch;
        }
        return code;
    }

    // The cell holding cp: (row, cell) from 0, or (-1, -1).
    std::pair<int, int> CellAt(const DocFile& doc, std::uint32_t cp)
    {
        for (const DocTable& table : doc.tables) {
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                const auto& cells = table.rows[r].cells;
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    if (cp >= cells[c].cpStart && cp < cells[c].cpEnd)
                        return { int(r), int(c) };
                }
            }
        }
        return { -1, -1 };
    }

    // "=SUM(<C1:C5>)", "=sum <C1:C5>" and the like: (column letter, first row, last row); nullopt otherwise.
    std::optional<std::tuple<char, int, int>> CellRangeSum(const std::string& code)
    {
        std::string text;
        for (char ch : code) {
            if (ch != ' ')
                text += char(std::toupper(static_cast<unsigned char>(ch)));
        }
        for (const char* form : { "=SUM(<%c%d:%c%d>)%n", "=SUM<%c%d:%c%d>%n" }) {
            char column = 0, second = 0;
            int first = 0, last = 0, used = 0;
            // The %n is not part of sscanf's count, so 4 means that the numbers were read but says
            // nothing of what follows them. If the closing characters are missing, used stays 0;
            // if text trails, used falls short of the size.
            bool whole = std::sscanf(text.c_str(), form, &column, &first, &second, &last, &used) == 4
                && used == int(text.size());
            if (whole && column == second && std::isupper(static_cast<unsigned char>(column)))
                return std::make_tuple(column, first, last);
        }
        return std::nullopt;
    }

} // namespace

std::string FieldCodeText(const DocFile& doc, std::uint32_t begin)
{
    // A throwaway document holding just the code lets RawText do the conversion.
    DocFile code;
    code.text = StoredCode(doc, begin);
    std::string stored = RawText(code, 0, std::uint32_t(code.text.size()));
    auto sum = CellRangeSum(stored);
    int row = CellAt(doc, begin).first;
    if (sum && row > 0) {
        auto [column, first, last] = *sum;
        (void)column;
        // CellAt counts rows from 0, so the field's row index equals the number, counted from 1,
        // of the row above. In the sixth row the index is 5, which matches a range ending in 5.
        // The first row (0) and a field outside tables (-1) were ruled out above. The column is
        // not compared.
        if (last == row && first >= 1 && first <= last)
            return " =SUM(ABOVE) ";
    }
    return stored;
}

std::pair<std::uint32_t, std::uint32_t> HeaderFooterStory(const DocFile& doc, std::size_t section, int story)
{
    DocFile::FibEntry entry = doc.Fib(DocFile::kHeaderTable);
    const auto& bytes = doc.tableStream;
    std::uint32_t base = doc.HeadersStart();
    // The offset is tested first so that the subtraction cannot wrap. Eight bytes are two
    // positions, the least that bounds one story.
    if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset || entry.size < 8)
        return { base, base };
    ByteReader plc(std::span<const std::uint8_t>(bytes).subspan(entry.offset, entry.size));
    std::size_t count = entry.size / 4 - 1; // stories; the last position closes the last one
    // Walks from the section back to the first. For section 1 and story 1 it tries index 13, then
    // 7. The decrement inside the condition lets an unsigned counter stop after 0.
    for (std::size_t s = section + 1; s-- > 0;) {
        std::size_t index = 6 + 6 * s + std::size_t(story);
        if (index >= count)
            continue;
        plc.Seek(4 * index);
        std::uint32_t start = plc.U32();
        std::uint32_t end = plc.U32();
        if (!plc.ok() || end <= start || base + std::uint64_t(end) > doc.text.size())
            continue;
        // A story holding only its closing mark gives an empty range here and does not fall back
        // to the section before.
        return { base + start, base + end - 1 };
    }
    return { base, base };
}

std::vector<long> PageNumberAlignments(const DocFile& doc, std::uint32_t start, std::uint32_t end)
{
    std::vector<long> alignments;
    for (std::uint32_t cp = start; cp < end && cp < doc.text.size(); ++cp) {
        if (doc.text[cp] != 0x13)
            continue;
        DocFile code;
        code.text = StoredCode(doc, cp);
        std::string text = RawText(code, 0, std::uint32_t(code.text.size()));
        std::size_t first = text.find_first_not_of(' ');
        // The name must end after PAGE, at a space or the end of the code, so PAGEREF is not taken
        // for a page number.
        if (first == std::string::npos || text.compare(first, 4, "PAGE") != 0
            || (text.size() > first + 4 && text[first + 4] != ' '))
            continue;
        const DocParagraph* paragraph = doc.ParagraphAt(cp);
        int jc = paragraph ? paragraph->props.jc : 0;
        alignments.push_back(jc == 1 || jc == 2 ? jc : 0);
    }
    return alignments;
}

namespace {

    constexpr double kEmuPerPoint = 12700.0;

    std::optional<std::uint32_t> Property(const DocShape& shape, std::uint16_t id)
    {
        auto found = shape.properties.find(id);
        return found == shape.properties.end() ? std::nullopt : std::optional(found->second);
    }

    // Keeps the low three bytes; whatever the top byte holds does not reach the reported colour.
    long Colour(std::uint32_t stored) { return long(stored & 0xFFFFFF); }

} // namespace

float ShapePoints(int twips) { return PointsOfTwips(twips); }

long WrapType(const DocShape& shape)
{
    switch (shape.wrap) {
    case 1:
        return 4;
    case 3:
        // belowText matters only for this wrap value; elsewhere it is ignored.
        return shape.belowText ? 5 : 3;
    case 4:
        return 1;
    case 5:
        return 2;
    default:
        return 0;
    }
}

float WrapDistanceTop(const DocShape& shape) { return float(Property(shape, 0x0385).value_or(0) / kEmuPerPoint); }
float WrapDistanceBottom(const DocShape& shape) { return float(Property(shape, 0x0387).value_or(0) / kEmuPerPoint); }

long HorizontalRelation(const DocShape& shape)
{
    // A stored property overrides the frame recorded with the shape's position.
    return long(Property(shape, 0x0390).value_or(std::uint32_t(shape.horizontalFrame)));
}

long VerticalRelation(const DocShape& shape)
{
    return long(Property(shape, 0x0392).value_or(std::uint32_t(shape.verticalFrame)));
}

// Without a stored colour the fill reads as white and the line, below, as black.
long FillColor(const DocShape& shape) { return Colour(Property(shape, 0x0181).value_or(0xFFFFFF)); }
long LineColor(const DocShape& shape) { return Colour(Property(shape, 0x01C0).value_or(0)); }
float LineWeight(const DocShape& shape)
{
    std::uint32_t emu = Property(shape, 0x01CB).value_or(9525);
    // Another word processor keeps line widths in hundredths of a millimetre (360 units here): 1 pt becomes
    // 0.35 mm, 0.992 pt. Such a width next to a quarter point reads as that quarter point.
    constexpr std::uint32_t kHundredthMm = 360, kQuarterPoint = 3175;
    // The nearest quarter point. 0.35 mm is 12600 units, a multiple of 360; the nearest quarter is
    // 12700, only 100 away, so 1 pt is reported. The default 9525 is no multiple of 360 and stays
    // 0.75 pt. The strict comparison keeps a width of 360 from becoming zero.
    std::uint32_t quarter = (emu + kQuarterPoint / 2) / kQuarterPoint * kQuarterPoint;
    if (emu % kHundredthMm == 0 && emu != quarter && (emu > quarter ? emu - quarter : quarter - emu) < kHundredthMm)
        emu = quarter;
    return float(emu / kEmuPerPoint);
}

} // namespace office::word_semantics
