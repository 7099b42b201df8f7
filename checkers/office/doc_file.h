#pragma once
// The binary word-processor document (.doc) decoded as far as the answer checkers read it: the text of
// every part of the document by character position, the character and paragraph properties of each
// stretch of it (direct formatting laid over the styles), the sections with their page setup, and the
// font table. Values are stored as the file has them (twips, half-points, enumerations); what they mean
// to a checker is the business of word_semantics.
//
// Layout of the file, as far as read here (compound file, streams "WordDocument" and "0Table"/"1Table"):
//
//   WordDocument  FIB: base (32 bytes, the table-stream flag), the character counts of the parts of the
//                 document, and (offset, size) pairs locating the tables below in the table stream;
//                 the text itself, and the 512-byte pages of character and paragraph runs.
//   Table stream  piece table (which byte range of WordDocument holds which characters), style sheet,
//                 font table, section table, the bin tables pointing at the run pages.
//
// Nothing read from the file is trusted: every offset and count is checked against what is there, a
// structure that does not fit ends the load with an error, and no allocation is sized by a count from the
// file without that count being bounded by the bytes present.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace office {

class OleFile;

// Character properties, resolved (style chain and direct formatting applied).
struct DocCharProps {
    int fontAscii { 0 }; // index into DocFile::fonts
    int fontEastAsia { 0 };
    int halfPoints { 20 };
    bool bold { false };
    bool italic { false };
    std::optional<std::uint32_t> colorRgb; // 0x00BBGGRR; absent: automatic
};

// Paragraph properties, resolved.
struct DocParaProps {
    int istd { 0 };
    int jc { 0 }; // 0 left, 1 centre, 2 right, 3 justified
    int dxaLeft { 0 }; // twips
    int dxaRight { 0 };
    int dxaLeft1 { 0 }; // first line, relative to dxaLeft
    std::optional<int> dxcLeft; // hundredths of a character, when given in characters
    std::optional<int> dxcLeft1;
    int dyaLine { 240 }; // line spacing: in 240ths of a line when lineMultiple, else twips
    bool lineMultiple { true }; // (negative dyaLine with !lineMultiple: exactly)
    int dyaBefore { 0 };
    int dyaAfter { 0 };
    std::optional<int> dylBefore; // hundredths of a line, when given in lines
    std::optional<int> dylAfter;
    bool inTable { false };
    bool rowEnd { false }; // the mark ending a table row
    int tableDepth { 0 };
};

// Section properties, resolved over the defaults of a new section.
struct DocSectionProps {
    int pageWidth { 12240 }; // twips
    int pageHeight { 15840 };
    int marginTop { 1440 };
    int marginBottom { 1440 };
    int marginLeft { 1800 };
    int marginRight { 1800 };
    int paperCode { 0 }; // the printer's paper code when the file gives one
    int columns { 1 };
};

// Tables: values as stored; word_semantics says what they mean.
struct DocBorder {
    int type { 0 }; // line type as stored: 0 none, 1 single, 3 double, ...
    int width { 0 }; // eighths of a point
    std::optional<std::uint32_t> color; // 0x00BBGGRR; absent: automatic
};

enum DocBorderSide { kBorderTop, kBorderLeft, kBorderBottom, kBorderRight, kBorderInsideH, kBorderInsideV };

struct DocCell {
    std::uint32_t cpStart { 0 };
    std::uint32_t cpEnd { 0 }; // after the cell mark
    int width { 0 }; // twips
    bool mergedWithAbove { false }; // the continuation of a cell merged down: not a cell of its own
    int verticalAlign { 0 }; // 0 top, 1 centre, 2 bottom
    std::array<DocBorder, 4> borders {}; // top, left, bottom, right
    std::optional<std::uint32_t> shading; // background colour
};

struct DocRow {
    std::uint32_t cpStart { 0 };
    std::uint32_t cpEnd { 0 }; // after the row mark
    int jc { 0 }; // 0 left, 1 centre, 2 right
    int height { 0 }; // twips: positive at least, negative exactly, 0 automatic
    std::vector<DocCell> cells;
    std::optional<std::array<DocBorder, 6>> tableBorders; // top, left, bottom, right, inside lines
};

struct DocTable {
    std::uint32_t cpStart { 0 };
    std::uint32_t cpEnd { 0 };
    std::vector<DocRow> rows;
};

struct DocCharRun {
    std::uint32_t cpStart { 0 };
    std::uint32_t cpEnd { 0 };
    DocCharProps props;
};

struct DocParagraph {
    std::uint32_t cpStart { 0 };
    std::uint32_t cpEnd { 0 }; // after its mark
    DocParaProps props;
    std::vector<std::uint8_t> rowModifiers; // the mark ending a table row: the modifiers of the row
};

struct DocSection {
    std::uint32_t cpStart { 0 };
    std::uint32_t cpEnd { 0 };
    DocSectionProps props;
};

// Character counts of the parts of the document, which follow one another in character positions.
struct DocPartLengths {
    std::uint32_t main { 0 };
    std::uint32_t footnotes { 0 };
    std::uint32_t headers { 0 };
    std::uint32_t comments { 0 };
    std::uint32_t endnotes { 0 };
    std::uint32_t textBoxes { 0 };
    std::uint32_t headerTextBoxes { 0 };
};

class DocFile {
public:
    // The document at path (a path of this system); nullptr with *error set when it is missing, not a
    // compound file, encrypted or damaged.
    static std::unique_ptr<DocFile> Open(const std::string& path, std::string* error = nullptr);
    // The same from an opened compound file.
    static std::unique_ptr<DocFile> Load(const OleFile& file, std::string* error = nullptr);
    // The same from the two streams, for tests that build records by hand.
    static std::unique_ptr<DocFile> FromStreams(std::vector<std::uint8_t> wordDocument, std::vector<std::uint8_t> table,
        std::string* error = nullptr, std::vector<std::uint8_t> data = {});

    std::u16string text; // every part, by character position
    DocPartLengths parts;
    std::vector<DocCharRun> charRuns; // in order, covering the text
    std::vector<DocParagraph> paragraphs; // in order, covering the text
    std::vector<DocSection> sections; // of the main document
    std::vector<std::string> fonts; // UTF-8 names by font index
    std::vector<DocTable> tables; // the outermost tables of the main text
    std::vector<std::uint8_t> wordStream;
    std::vector<std::uint8_t> tableStream;
    std::vector<std::uint8_t> dataStream; // large paragraph records, pictures

    // Start of each part in character positions.
    std::uint32_t HeadersStart() const { return parts.main + parts.footnotes; }
    std::uint32_t TextBoxesStart() const
    {
        return parts.main + parts.footnotes + parts.headers + parts.comments + parts.endnotes;
    }

    // The run holding cp (nullptr past the text), and the paragraph holding cp.
    const DocCharRun* RunAt(std::uint32_t cp) const;
    const DocParagraph* ParagraphAt(std::uint32_t cp) const;
    std::string FontName(int index) const;

    // A (position, size) entry of the FIB's table locations, by its index; {0, 0} when the FIB has fewer.
    struct FibEntry {
        std::uint32_t offset { 0 };
        std::uint32_t size { 0 };
    };
    FibEntry Fib(int index) const;

    // Indexes of the FIB's table locations used by the readers.
    enum FibIndex {
        kStyleSheet = 1,
        kSectionTable = 6,
        kHeaderTable = 11,
        kCharBins = 12,
        kParaBins = 13,
        kFontTable = 15,
        kMainFields = 16,
        kHeaderFields = 17,
        kDrawing = 50,
        kShapesMain = 40,
        kClx = 33,
        kTextBoxStories = 56,
        kTextBoxFields = 57,
    };

private:
    friend class DocLoader;
    std::vector<FibEntry> m_fib;
};

} // namespace office
