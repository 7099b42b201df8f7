#pragma once
// What the stored values of a word-processor document mean to the answer checkers: every unit, rounding,
// enumeration and reading rule the document model reports, in one place. The checkers compare the
// values the word processor's own object model would report; where a file saved by another word
// processor stores the same result on the page in another form, the rules here read it as that result
// (each such rule says so).

#include "checkers/office/doc_drawing.h"
#include "checkers/office/doc_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace office::word_semantics {

// The value reported for a property whose parts differ over a range.
constexpr long kMixedLong = 9999999;
constexpr float kMixedFloat = 9999999.0f;
// A true flag.
constexpr long kTrue = -1;
// The colour of text left automatic.
constexpr long kColorAutomatic = -16777216;

// Paper sizes reported by PageSetup.PaperSize.
constexpr long kPaperLetter = 2;
constexpr long kPaperA3 = 6;
constexpr long kPaperA4 = 7;
constexpr long kPaperA5 = 9;
constexpr long kPaperB5 = 11;
constexpr long kPaperCustom = 41;

// Lengths are kept in single precision, as the word processor keeps them.
float PointsOfTwips(int twips);

// A page margin in points. The word processor turns a margin typed in centimetres into twips at 567 a
// centimetre, rounded half up (1.5 cm is 851 twips, 42.55 pt); other programs convert exactly (850 twips).
// A margin within a twip of a whole number of half millimetres is read as the word processor keeps it.
float MarginPoints(int twips);

// The paper of a page, from its size in either orientation: B5 of both series counts as B5.
long PaperSize(const DocSectionProps& section);

float FontSizePoints(int halfPoints);
long ColorValue(const DocCharProps& props);

// The font name a run shows: the East Asian font for a run holding East Asian characters, else the
// Latin one. (Another word processor keeps a Chinese font chosen for Chinese text as the East Asian font
// only.)
std::string RunFontName(const DocFile& doc, const DocCharRun& run);
bool RunHoldsEastAsianText(const DocFile& doc, const DocCharRun& run);
// Over a range, the font of its East Asian text names the range's font when it has any: Latin runs
// beside it (kept in another font by another word processor) do not make the name mixed.

// Whether the character at cp is a paragraph or cell mark.
bool IsParagraphMark(char16_t ch);
// Whether ch belongs to an East Asian script.
bool IsEastAsian(char16_t ch);

// The characters of [start, end) whose formatting a range's Font reports: the text without paragraph
// marks, or the marks alone when the range holds nothing else. (The mark keeps the style's font in files
// of other word processors, while the text carries the font the learner chose.)
bool FontCountsCharacter(const DocFile& doc, std::uint32_t cp, bool rangeHasText);

// Line spacing in points: a multiple of lines counts 12 pt a line (single 12, 1.5 lines 18, double 24);
// exact and at-least spacing give their value.
float LineSpacingPoints(const DocParaProps& props);

// First-line indent in characters: as stored in characters, or else the indent in points over the
// paragraph's font size (2 characters of 12 pt = 24 pt), to the hundredth.
float CharacterUnitFirstLineIndent(const DocParaProps& props, float fontPoints);

// Space before or after in lines: as stored in lines, or else the space in points over the paragraph's
// font size, to the hundredth.
float LineUnitBefore(const DocParaProps& props, float fontPoints);
float LineUnitAfter(const DocParaProps& props, float fontPoints);

// The text of [start, end) as Range.Text gives it, in UTF-8: field codes and field marks left out (a
// field shows its result), and a cell's end mark given as a paragraph mark and the cell mark ("\r\a").
std::string VisibleText(const DocFile& doc, std::uint32_t start, std::uint32_t end);
// The raw characters of [start, end) in UTF-8.
std::string RawText(const DocFile& doc, std::uint32_t start, std::uint32_t end);

// Cell vertical alignment as reported: 0 top, 1 centre, 3 bottom.
long VerticalAlignment(int stored);

// A row's or a cell's height in points: exact and at-least heights give their value.
float RowHeightPoints(int height);

// A border as reported: line style (0 none, 1 single, 7 double, ...), width in eighths of a point (8 = 1
// pt, 24 = 3 pt), colour.
struct BorderValue {
    long lineStyle { 0 };
    long lineWidth { 0 };
    long color { kColorAutomatic };
    bool operator==(const BorderValue&) const = default;
};
BorderValue ReportBorder(const DocBorder& border);

// The six borders of a table (top, left, bottom, right, inside horizontal, inside vertical): the table's
// own borders where the file gives them; otherwise those of its cells (another word processor draws a
// table's lines as the borders of its cells): the top of the first row, the bottom of the last, the left of
// each row's first cell, the right of each row's last, the lines between rows and between cells. A border
// whose cells differ reports 9999999 in each value.
std::array<BorderValue, 6> TableBorders(const DocTable& table);

// A field's code as Field.Code.Text reports it. A sum of the cells above the field's cell that another
// word processor writes with a range of one column ending in the row above ("=SUM(<C1:C5>)" in a cell of
// row 6; that word processor names the cells of a row with merged cells by their place in the row) reads
// as the word processor's own " =SUM(ABOVE) ".
std::string FieldCodeText(const DocFile& doc, std::uint32_t begin);

// The characters of a header or footer: stories of the header part, six a section (even header, primary
// header, even footer, primary footer, first-page header, first-page footer) after six of notes
// separators; an empty story takes the one of the section before. The story's closing mark is left out.
// story: 0 to 5 in that order.
std::pair<std::uint32_t, std::uint32_t> HeaderFooterStory(const DocFile& doc, std::size_t section, int story);

// The page numbers of [start, end): its page fields, each with the alignment of its paragraph (0 left, 1
// centre, 2 right; justified counts as left). (Another word processor writes a page number as a page
// field in a paragraph of the header or footer, not as a positioned frame.)
std::vector<long> PageNumberAlignments(const DocFile& doc, std::uint32_t start, std::uint32_t end);

// Shapes: sizes and positions in points, wrapping as reported (0 square, 1 tight, 2 through, 3 in front,
// 4 top and bottom, 5 behind), wrapping distances, fill and line. A line width kept in hundredths of a
// millimetre by another word processor (1 pt as 0.35 mm) reads as the quarter point it stands for.
float ShapePoints(int twips);
long WrapType(const DocShape& shape);
float WrapDistanceTop(const DocShape& shape);
float WrapDistanceBottom(const DocShape& shape);
long HorizontalRelation(const DocShape& shape);
long VerticalRelation(const DocShape& shape);
long FillColor(const DocShape& shape);
long LineColor(const DocShape& shape);
float LineWeight(const DocShape& shape);

} // namespace office::word_semantics
