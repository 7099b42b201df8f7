#pragma once
// A read-only model of a word-processor document over the decoded file, named as the word processor's
// automation members (Documents.Open, Paragraphs.Item(k).Range.Font.Size, Sections.Item(1).PageSetup,
// ...), so that a checker reads like the list of what it tests. Values come as that object model reports
// them (longs, single-precision points, UTF-8 texts); what they mean is decided in word_semantics. An
// index outside a collection throws AutomationError, as the word processor raises an error.
//
//   auto doc = word::Documents::Open(path, &error);
//   float size = doc->Paragraphs().Item(1).Range().Font().Size();

#include "checkers/office/doc_drawing.h"
#include "checkers/office/doc_file.h"
#include "platform/base/cstring.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace office::word {

class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

class Document;

class Font {
public:
    CString Name() const { return m_name; } // "" when the parts differ
    float Size() const { return m_size; }
    long Bold() const { return m_bold; } // -1 set, 0 not, 9999999 mixed
    long Italic() const { return m_italic; }
    long Color() const { return m_color; }

private:
    friend class Range;
    CString m_name;
    float m_size { 0 };
    long m_bold { 0 };
    long m_italic { 0 };
    long m_color { 0 };
};

class ParagraphFormat {
public:
    long Alignment() const { return m_alignment; }
    float LeftIndent() const { return m_leftIndent; }
    float FirstLineIndent() const { return m_firstLineIndent; }
    float LineSpacing() const { return m_lineSpacing; }
    float CharacterUnitFirstLineIndent() const { return m_charFirstLine; }
    float LineUnitBefore() const { return m_lineBefore; }
    float LineUnitAfter() const { return m_lineAfter; }

private:
    friend class Range;
    long m_alignment { 0 };
    float m_leftIndent { 0 };
    float m_firstLineIndent { 0 };
    float m_lineSpacing { 0 };
    float m_charFirstLine { 0 };
    float m_lineBefore { 0 };
    float m_lineAfter { 0 };
};

class TextColumns {
public:
    explicit TextColumns(long count)
        : m_count(count)
    {
    }
    long Count() const { return m_count; }

private:
    long m_count;
};

class PageSetup {
public:
    explicit PageSetup(const DocSectionProps& props)
        : m_props(props)
    {
    }
    float TopMargin() const;
    float BottomMargin() const;
    float LeftMargin() const;
    float RightMargin() const;
    long PaperSize() const;
    word::TextColumns TextColumns() const { return word::TextColumns(m_props.columns); }

private:
    DocSectionProps m_props;
};

class Paragraphs;
class Cells;
class Fields;

// Characters [start, end) of the document's text.
class Range {
public:
    Range(const DocFile& file, std::uint32_t start, std::uint32_t end)
        : m_file(&file)
        , m_start(start)
        , m_end(end)
    {
    }
    CString Text() const;
    long Start() const { return long(m_start); }
    long End() const { return long(m_end); }
    void SetEnd(long end);
    word::Font Font() const;
    word::ParagraphFormat ParagraphFormat() const;
    word::Paragraphs Paragraphs() const;
    // The page setup of the section holding the start of the range.
    word::PageSetup PageSetup() const;
    // The table cells the range touches.
    word::Cells Cells() const;
    word::Fields Fields() const;

private:
    const DocFile* m_file;
    std::uint32_t m_start;
    std::uint32_t m_end;
};

class Paragraph {
public:
    explicit Paragraph(const word::Range& range)
        : m_range(range)
    {
    }
    word::Range Range() const { return m_range; }

private:
    word::Range m_range;
};

// The paragraphs that a range touches, numbered from 1.
class Paragraphs {
public:
    Paragraphs(const DocFile& file, std::size_t first, std::size_t count)
        : m_file(&file)
        , m_first(first)
        , m_count(count)
    {
    }
    long Count() const { return long(m_count); }
    Paragraph Item(long index) const;
    // The alignment of all of them (9999999 when they differ).
    long Alignment() const;

private:
    const DocFile* m_file;
    std::size_t m_first;
    std::size_t m_count;
};

// A field's code: Code.Text is the code as the word processor writes it.
class FieldCode {
public:
    explicit FieldCode(CString text)
        : m_text(std::move(text))
    {
    }
    CString Text() const { return m_text; }

private:
    CString m_text;
};

class Field {
public:
    Field(const DocFile& file, std::uint32_t begin)
        : m_file(&file)
        , m_begin(begin)
    {
    }
    FieldCode Code() const;

private:
    const DocFile* m_file;
    std::uint32_t m_begin; // position of the field's begin mark
};

// The fields whose begin marks lie in a range, outermost only.
class Fields {
public:
    Fields(const DocFile& file, std::vector<std::uint32_t> begins)
        : m_file(&file)
        , m_begins(std::move(begins))
    {
    }
    long Count() const { return long(m_begins.size()); }
    Field Item(long index) const;

private:
    const DocFile* m_file;
    std::vector<std::uint32_t> m_begins;
};

class Border {
public:
    Border(long lineStyle, long lineWidth, long color)
        : m_lineStyle(lineStyle)
        , m_lineWidth(lineWidth)
        , m_color(color)
    {
    }
    long LineStyle() const { return m_lineStyle; }
    long LineWidth() const { return m_lineWidth; }
    long Color() const { return m_color; }

private:
    long m_lineStyle;
    long m_lineWidth;
    long m_color;
};

// Borders by index: -1 top, -2 left, -3 bottom, -4 right, -5 inside horizontal, -6 inside vertical.
class Borders {
public:
    explicit Borders(std::array<Border, 6> borders)
        : m_borders(borders)
    {
    }
    Border Item(long index) const;

private:
    std::array<Border, 6> m_borders;
};

class Shading {
public:
    explicit Shading(long color)
        : m_color(color)
    {
    }
    long BackgroundPatternColor() const { return m_color; }

private:
    long m_color;
};

// A cell of a table: the table's position of the row and of the cell in the row.
struct CellPlace {
    const DocTable* table;
    std::size_t row;
    std::size_t cell;
};

class Cell {
public:
    Cell(const DocFile& file, CellPlace place)
        : m_file(&file)
        , m_place(place)
    {
    }
    word::Range Range() const;
    long RowIndex() const { return long(m_place.row + 1); }
    long ColumnIndex() const { return long(m_place.cell + 1); }
    float Width() const;
    float Height() const;
    word::Borders Borders() const;

private:
    const DocCell& Data() const { return m_place.table->rows[m_place.row].cells[m_place.cell]; }
    const DocFile* m_file;
    CellPlace m_place;
};

class Cells {
public:
    Cells(const DocFile& file, std::vector<CellPlace> places)
        : m_file(&file)
        , m_places(std::move(places))
    {
    }
    long Count() const { return long(m_places.size()); }
    Cell Item(long index) const;
    // Of all the cells (9999999 when they differ): 0 top, 1 centre, 3 bottom.
    long VerticalAlignment() const;
    word::Shading Shading() const;

private:
    const DocFile* m_file;
    std::vector<CellPlace> m_places;
};

class Row {
public:
    Row(const DocFile& file, const DocTable& table, std::size_t index)
        : m_file(&file)
        , m_table(&table)
        , m_index(index)
    {
    }
    float Height() const;
    word::Cells Cells() const;

private:
    const DocFile* m_file;
    const DocTable* m_table;
    std::size_t m_index;
};

class Rows {
public:
    Rows(const DocFile& file, const DocTable& table)
        : m_file(&file)
        , m_table(&table)
    {
    }
    long Count() const { return long(m_table->rows.size()); }
    Row Item(long index) const;
    // The alignment of the rows on the page (9999999 when they differ): 0 left, 1 centre, 2 right.
    long Alignment() const;

private:
    const DocFile* m_file;
    const DocTable* m_table;
};

class Column {
public:
    Column(const DocFile& file, const DocTable& table, std::size_t index)
        : m_file(&file)
        , m_table(&table)
        , m_index(index)
    {
    }
    word::Cells Cells() const;

private:
    const DocFile* m_file;
    const DocTable* m_table;
    std::size_t m_index;
};

class Columns {
public:
    Columns(const DocFile& file, const DocTable& table)
        : m_file(&file)
        , m_table(&table)
    {
    }
    long Count() const;
    Column Item(long index) const;

private:
    const DocFile* m_file;
    const DocTable* m_table;
};

class Table {
public:
    Table(const DocFile& file, const DocTable& table)
        : m_file(&file)
        , m_table(&table)
    {
    }
    word::Range Range() const { return word::Range(*m_file, m_table->cpStart, m_table->cpEnd); }
    word::Rows Rows() const { return word::Rows(*m_file, *m_table); }
    word::Columns Columns() const { return word::Columns(*m_file, *m_table); }
    word::Borders Borders() const;

private:
    const DocFile* m_file;
    const DocTable* m_table;
};

class Tables {
public:
    Tables(const DocFile& file, const std::vector<DocTable>& tables)
        : m_file(&file)
        , m_tables(&tables)
    {
    }
    long Count() const { return long(m_tables->size()); }
    Table Item(long index) const;

private:
    const DocFile* m_file;
    const std::vector<DocTable>* m_tables;
};

class PageNumber {
public:
    explicit PageNumber(long alignment)
        : m_alignment(alignment)
    {
    }
    long Alignment() const { return m_alignment; } // 0 left, 1 centre, 2 right

private:
    long m_alignment;
};

// The page numbers of a header or footer: its page fields.
class PageNumbers {
public:
    explicit PageNumbers(std::vector<long> alignments)
        : m_alignments(std::move(alignments))
    {
    }
    long Count() const { return long(m_alignments.size()); }
    PageNumber Item(long index) const;

private:
    std::vector<long> m_alignments;
};

class HeaderFooter {
public:
    HeaderFooter(const DocFile& file, std::uint32_t start, std::uint32_t end)
        : m_file(&file)
        , m_start(start)
        , m_end(end)
    {
    }
    word::Range Range() const { return word::Range(*m_file, m_start, m_end); }
    word::PageNumbers PageNumbers() const;

private:
    const DocFile* m_file;
    std::uint32_t m_start;
    std::uint32_t m_end;
};

// The headers (or footers) of a section: item 1 the primary one, 2 the first page's, 3 the even pages'.
class HeadersFooters {
public:
    HeadersFooters(const DocFile& file, std::size_t section, bool footers)
        : m_file(&file)
        , m_section(section)
        , m_footers(footers)
    {
    }
    HeaderFooter Item(long index) const;

private:
    const DocFile* m_file;
    std::size_t m_section;
    bool m_footers;
};

class Section {
public:
    Section(const DocFile& file, std::size_t index)
        : m_file(&file)
        , m_index(index)
    {
    }
    word::PageSetup PageSetup() const { return word::PageSetup(m_file->sections[m_index].props); }
    HeadersFooters Headers() const { return HeadersFooters(*m_file, m_index, false); }
    HeadersFooters Footers() const { return HeadersFooters(*m_file, m_index, true); }

private:
    const DocFile* m_file;
    std::size_t m_index;
};

class Sections {
public:
    explicit Sections(const DocFile& file)
        : m_file(&file)
    {
    }
    long Count() const { return long(m_file->sections.size()); }
    Section Item(long index) const;

private:
    const DocFile* m_file;
};

class ColorFormat {
public:
    explicit ColorFormat(long rgb)
        : m_rgb(rgb)
    {
    }
    long RGB() const { return m_rgb; }

private:
    long m_rgb;
};

class FillFormat {
public:
    explicit FillFormat(long rgb)
        : m_rgb(rgb)
    {
    }
    ColorFormat ForeColor() const { return ColorFormat(m_rgb); }

private:
    long m_rgb;
};

class LineFormat {
public:
    LineFormat(long rgb, float weight)
        : m_rgb(rgb)
        , m_weight(weight)
    {
    }
    ColorFormat ForeColor() const { return ColorFormat(m_rgb); }
    float Weight() const { return m_weight; }

private:
    long m_rgb;
    float m_weight;
};

class WrapFormat {
public:
    explicit WrapFormat(const DocShape& shape)
        : m_shape(&shape)
    {
    }
    long Type() const; // 0 square, 1 tight, 2 through, 3 in front, 4 top and bottom, 5 behind
    long Side() const; // 0 both, 1 left, 2 right, 3 the larger
    float DistanceTop() const;
    float DistanceBottom() const;

private:
    const DocShape* m_shape;
};

class TextFrame {
public:
    TextFrame(const DocFile& file, std::uint32_t start, std::uint32_t end)
        : m_file(&file)
        , m_start(start)
        , m_end(end)
    {
    }
    word::Range TextRange() const { return word::Range(*m_file, m_start, m_end); }

private:
    const DocFile* m_file;
    std::uint32_t m_start;
    std::uint32_t m_end;
};

class Shape {
public:
    Shape(const DocFile& file, const DocShape& shape, const std::vector<DocTextBoxStory>& stories)
        : m_file(&file)
        , m_shape(&shape)
        , m_stories(&stories)
    {
    }
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    long RelativeHorizontalPosition() const; // 0 margin, 1 page, 2 column, 3 character
    long RelativeVerticalPosition() const; // 0 margin, 1 page, 2 paragraph, 3 line
    word::WrapFormat WrapFormat() const { return word::WrapFormat(*m_shape); }
    FillFormat Fill() const;
    LineFormat Line() const;
    // The shape's text; a shape without text raises the model's error, as the word processor does.
    word::TextFrame TextFrame() const;

private:
    const DocFile* m_file;
    const DocShape* m_shape;
    const std::vector<DocTextBoxStory>* m_stories;
};

class Shapes {
public:
    Shapes(const DocFile& file, const std::vector<DocShape>& shapes, const std::vector<DocTextBoxStory>& stories)
        : m_file(&file)
        , m_shapes(&shapes)
        , m_stories(&stories)
    {
    }
    long Count() const { return long(m_shapes->size()); }
    Shape Item(long index) const;

private:
    const DocFile* m_file;
    const std::vector<DocShape>* m_shapes;
    const std::vector<DocTextBoxStory>* m_stories;
};

class Document {
public:
    explicit Document(std::unique_ptr<DocFile> file);
    word::Paragraphs Paragraphs() const;
    word::Tables Tables() const { return word::Tables(*m_file, m_file->tables); }
    word::Sections Sections() const { return word::Sections(*m_file); }
    // The floating shapes anchored in the main text, in the order of their anchors.
    word::Shapes Shapes() const { return word::Shapes(*m_file, m_shapes, m_stories); }
    // The main text, as one range.
    word::Range Content() const;
    const DocFile& File() const { return *m_file; }

private:
    std::unique_ptr<DocFile> m_file;
    std::vector<DocShape> m_shapes;
    std::vector<DocTextBoxStory> m_stories;
};

struct Documents {
    // The document at path read-only; nullptr with *error set when it cannot be read.
    static std::unique_ptr<Document> Open(const std::string& path, std::string* error = nullptr);
};

} // namespace office::word
