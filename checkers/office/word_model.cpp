/*
 * Turns positions in a decoded document into the values a checker reads: fonts, paragraph formats,
 * page setup, table cells, fields, headers and shapes. Nearly every object is a small view,
 * holding a pointer into the DocFile or the Document's own lists plus a position or index, and
 * works out its answers when asked. The Document owns that data, so it must outlive each view
 * taken from it. A query over several parts gathers one value per part and reduces them to the
 * common value or a mixed marker, while unit conversions and reporting rules are left to
 * word_semantics.
 */
#include "checkers/office/word_model.h"

#include "checkers/office/word_semantics.h"

#include <algorithm>

namespace office::word {

namespace ws = office::word_semantics;

namespace {

    // Each Item() calls this when its bounds check fails. As it never returns, the lines after a
    // check may subtract 1 and index without testing again.
    [[noreturn]] void NoSuchMember() { throw AutomationError("请求的集合成员不存在。"); }

    // One value over several parts: the common value, or the mixed one.
    template <typename T> class Common {
    public:
        // Later values are compared with the first one only, and the mixed state is never cleared:
        // 12, 12, 14 is mixed, and stays so if more 12s follow.
        void Add(T value)
        {
            if (!m_any)
                m_value = value;
            else if (!(m_value == value))
                m_mixed = true;
            m_any = true;
        }
        // Having no values is a third outcome, apart from mixed. Unless the caller passes none, it
        // gives T(), so a numeric query over nothing answers 0 and not the mixed marker.
        T Or(T mixed, T none = T()) const { return !m_any ? none : m_mixed ? mixed : m_value; }
        bool Mixed() const { return m_mixed; }
        bool Any() const { return m_any; }

    private:
        T m_value {};
        bool m_any { false };
        bool m_mixed { false };
    };

    long Flag(bool set) { return set ? ws::kTrue : 0; }

    // The paragraphs [first, first + count) of the file that [start, end) touches.
    std::pair<std::size_t, std::size_t> ParagraphSpan(const DocFile& file, std::uint32_t start, std::uint32_t end)
    {
        const auto& all = file.paragraphs;
        // Finds the first paragraph that ends after start, which needs the paragraphs sorted by
        // cpEnd. With ends 5, 9 and 14, start 5 belongs to the second paragraph, since cpEnd is
        // exclusive.
        auto first = std::upper_bound(all.begin(), all.end(), start,
            [](std::uint32_t cp, const DocParagraph& paragraph) { return cp < paragraph.cpEnd; });
        auto last = first;
        // The test last == first takes in one paragraph even when the range is empty, so a bare
        // position still has a paragraph. A start beyond the last paragraph gives a count of 0.
        while (last != all.end() && (last->cpStart < end || last == first))
            ++last;
        return { std::size_t(first - all.begin()), std::size_t(last - first) };
    }

    // The font size of a paragraph's text, for the rules that count in characters or lines.
    float ParagraphFontPoints(const DocFile& file, const DocParagraph& paragraph)
    {
        float size = Range(file, paragraph.cpStart, paragraph.cpEnd).Font().Size();
        // The exact float comparison works because Range::Font() stores this very constant for
        // mixed sizes.
        if (size != ws::kMixedFloat)
            return size;
        // With mixed sizes, the run at the paragraph's first character decides; without a run the
        // size is 0.
        const DocCharRun* run = file.RunAt(paragraph.cpStart);
        return run ? ws::FontSizePoints(run->props.halfPoints) : 0;
    }

} // namespace

float PageSetup::TopMargin() const { return ws::MarginPoints(m_props.marginTop); }
float PageSetup::BottomMargin() const { return ws::MarginPoints(m_props.marginBottom); }
float PageSetup::LeftMargin() const { return ws::MarginPoints(m_props.marginLeft); }
float PageSetup::RightMargin() const { return ws::MarginPoints(m_props.marginRight); }
long PageSetup::PaperSize() const { return ws::PaperSize(m_props); }

CString Range::Text() const { return CString(ws::VisibleText(*m_file, m_start, m_end)); }

void Range::SetEnd(long end)
{
    // Clamping happens while the value is still signed, so a negative end becomes 0 and not a huge
    // position. An end before the start pulls the start back with it: 10..20 with SetEnd(4)
    // becomes 4..4.
    m_end = std::uint32_t(std::clamp<long>(end, 0, long(m_file->text.size())));
    m_start = std::min(m_start, m_end);
}

Font Range::Font() const
{
    bool hasText = false;
    // Settled for the whole range before the runs are walked, because each FontCountsCharacter
    // call below takes the final answer. An empty range has no text here, as this loop uses the
    // real m_end.
    for (std::uint32_t cp = m_start; cp < m_end && cp < m_file->text.size(); ++cp)
        hasText = hasText || !ws::IsParagraphMark(m_file->text[cp]);
    Common<std::string> eastAsianName, latinName;
    Common<int> halfPoints;
    Common<bool> bold, italic;
    Common<long> color;
    // An empty range is widened to one character, so 7..7 reports the font of character 7.
    std::uint32_t end = std::max(m_end, m_start + 1);
    // Goes from run to run, not character by character. It moves on only if RunAt returns a run
    // that ends after cp.
    for (std::uint32_t cp = m_start; cp < end && cp < m_file->text.size();) {
        const DocCharRun* run = m_file->RunAt(cp);
        if (!run)
            break;
        std::uint32_t runEnd = std::min(run->cpEnd, end);
        bool counts = false;
        // One counting character inside the range is enough for the run's properties to be added,
        // and they are added once however long the run is.
        for (std::uint32_t at = cp; at < runEnd && !counts; ++at)
            counts = ws::FontCountsCharacter(*m_file, at, hasText);
        // Only the names are kept apart by script. Size, bold, italic and colour are merged over
        // both kinds of run, so a range can have a single name and still a mixed size.
        if (counts) {
            (ws::RunHoldsEastAsianText(*m_file, *run) ? eastAsianName : latinName).Add(ws::RunFontName(*m_file, *run));
            halfPoints.Add(run->props.halfPoints);
            bold.Add(run->props.bold);
            italic.Add(run->props.italic);
            color.Add(ws::ColorValue(run->props));
        }
        cp = runEnd;
    }
    // Inside Range the plain name Font means the member function, so the type needs its namespace.
    // The same holds for the other word:: types built in these methods.
    word::Font font;
    // Text in East Asian scripts names the font: runs of Latin letters beside it do not make it mixed.
    font.m_name = CString(eastAsianName.Any() ? eastAsianName.Or("") : latinName.Or(""));
    // Here -1 stands for mixed, which relies on stored sizes never being negative. It must be
    // caught before the conversion to points. If no run counted, the size converted is 0.
    int size = halfPoints.Or(-1, 0);
    font.m_size = size < 0 ? ws::kMixedFloat : ws::FontSizePoints(size);
    // A bool has no spare value for mixed, so Mixed() is asked first.
    font.m_bold = bold.Mixed() ? ws::kMixedLong : Flag(bold.Or(false));
    font.m_italic = italic.Mixed() ? ws::kMixedLong : Flag(italic.Or(false));
    font.m_color = color.Or(ws::kMixedLong, ws::kColorAutomatic);
    return font;
}

ParagraphFormat Range::ParagraphFormat() const
{
    auto [first, count] = ParagraphSpan(*m_file, m_start, m_end);
    Common<long> alignment;
    Common<float> left, firstLine, spacing, charFirstLine, before, after;
    for (std::size_t i = first; i < first + count; ++i) {
        const DocParagraph& paragraph = m_file->paragraphs[i];
        const DocParaProps& props = paragraph.props;
        // Taken over the whole paragraph even if the range covers only part of it, so character
        // and line units don't change with where the range begins or ends.
        float fontPoints = ParagraphFontPoints(*m_file, paragraph);
        alignment.Add(props.jc);
        left.Add(ws::PointsOfTwips(props.dxaLeft));
        firstLine.Add(ws::PointsOfTwips(props.dxaLeft1));
        spacing.Add(ws::LineSpacingPoints(props));
        charFirstLine.Add(ws::CharacterUnitFirstLineIndent(props, fontPoints));
        before.Add(ws::LineUnitBefore(props, fontPoints));
        after.Add(ws::LineUnitAfter(props, fontPoints));
    }
    word::ParagraphFormat format;
    format.m_alignment = alignment.Or(ws::kMixedLong);
    format.m_leftIndent = left.Or(ws::kMixedFloat);
    format.m_firstLineIndent = firstLine.Or(ws::kMixedFloat);
    format.m_lineSpacing = spacing.Or(ws::kMixedFloat);
    format.m_charFirstLine = charFirstLine.Or(ws::kMixedFloat);
    format.m_lineBefore = before.Or(ws::kMixedFloat);
    format.m_lineAfter = after.Or(ws::kMixedFloat);
    return format;
}

Paragraphs Range::Paragraphs() const
{
    auto [first, count] = ParagraphSpan(*m_file, m_start, m_end);
    return word::Paragraphs(*m_file, first, count);
}

PageSetup Range::PageSetup() const
{
    // Only the start of the range matters: one that runs over two sections reports the first.
    for (const DocSection& section : m_file->sections) {
        if (m_start >= section.cpStart && m_start < section.cpEnd)
            return word::PageSetup(section.props);
    }
    // A start that lies in no section falls back to the last section; only a file with no sections
    // at all is an error.
    if (m_file->sections.empty())
        NoSuchMember();
    return word::PageSetup(m_file->sections.back().props);
}

Paragraph Paragraphs::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_count)
        NoSuchMember();
    // The index counts from the collection's own first paragraph: with m_first 4, Item(2) is
    // paragraphs[5].
    const DocParagraph& paragraph = m_file->paragraphs[m_first + index - 1];
    return Paragraph(Range(*m_file, paragraph.cpStart, paragraph.cpEnd));
}

long Paragraphs::Alignment() const
{
    Common<long> alignment;
    for (std::size_t i = m_first; i < m_first + m_count; ++i)
        alignment.Add(m_file->paragraphs[i].props.jc);
    return alignment.Or(ws::kMixedLong);
}

Section Sections::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_file->sections.size())
        NoSuchMember();
    return Section(*m_file, std::size_t(index - 1));
}

Paragraphs Document::Paragraphs() const
{
    std::size_t count = 0;
    // Stops at the first paragraph that ends beyond the main text, so it depends on the main
    // paragraphs coming first. With ends 40, 95 and 130 and main 95, the count is 2.
    while (count < m_file->paragraphs.size() && m_file->paragraphs[count].cpEnd <= m_file->parts.main)
        ++count;
    return word::Paragraphs(*m_file, 0, count);
}

Cells Range::Cells() const
{
    std::vector<CellPlace> places;
    for (const DocTable& table : m_file->tables) {
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const auto& cells = table.rows[r].cells;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // An empty range is widened by one character so that it touches the cell around
                // it: for cell 10..15 and range 12..12, 10 < 13 and 15 > 12.
                bool touches = cells[c].cpStart < std::max(m_end, m_start + 1) && cells[c].cpEnd > m_start;
                // The lower parts of a vertical merge are left out. A range that lies only in such
                // a part therefore yields no cell, not the top cell of the merge.
                if (touches && !cells[c].mergedWithAbove)
                    places.push_back({ &table, r, c });
            }
        }
    }
    return word::Cells(*m_file, std::move(places));
}

Fields Range::Fields() const
{
    std::vector<std::uint32_t> begins;
    int depth = 0;
    // Unlike Font() and Cells(), this doesn't widen an empty range, which has no fields.
    for (std::uint32_t cp = m_start; cp < m_end && cp < m_file->text.size(); ++cp) {
        char16_t ch = m_file->text[cp];
        // 0x13 opens a field and 0x15 closes it. The increment runs at each begin mark, but only
        // one met at depth 0 is recorded: begin, begin, end, end gives one field. Depth counts
        // from the start of the range, so a nested field is recorded if the range starts inside
        // its parent. An end mark whose begin lies before the range is ignored.
        if (ch == 0x13 && depth++ == 0)
            begins.push_back(cp);
        else if (ch == 0x15 && depth > 0)
            --depth;
    }
    return word::Fields(*m_file, std::move(begins));
}

FieldCode Field::Code() const { return FieldCode(CString(ws::FieldCodeText(*m_file, m_begin))); }

Field Fields::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_begins.size())
        NoSuchMember();
    return Field(*m_file, m_begins[index - 1]);
}

Border Borders::Item(long index) const
{
    if (index > -1 || index < -6)
        NoSuchMember();
    // Maps -1 to slot 0 and -6 to slot 5.
    return m_borders[-index - 1];
}

namespace {

    Borders MakeBorders(const std::array<ws::BorderValue, 6>& values)
    {
        // Border has no default constructor, so the six elements must be built in place and can't
        // be filled in by a loop.
        auto make = [&](int i) { return Border(values[i].lineStyle, values[i].lineWidth, values[i].color); };
        return Borders({ make(0), make(1), make(2), make(3), make(4), make(5) });
    }

} // namespace

Range Cell::Range() const { return word::Range(*m_file, Data().cpStart, Data().cpEnd); }
float Cell::Width() const { return ws::PointsOfTwips(Data().width); }
// The height of the cell's own row only, even when the cell is merged down over further rows.
float Cell::Height() const { return ws::RowHeightPoints(m_place.table->rows[m_place.row].height); }

Borders Cell::Borders() const
{
    // The two inside borders, slots 4 and 5, keep their zero values, as only the four outer sides
    // are filled.
    std::array<ws::BorderValue, 6> values {};
    for (int side = 0; side < 4; ++side)
        values[side] = ws::ReportBorder(Data().borders[side]);
    // a cell merged down ends at the bottom of its last part
    const auto& rows = m_place.table->rows;
    // Parts of a merge are matched by their index in the row, not by horizontal position. The walk
    // ends at the first row that is too short or whose cell isn't merged with the one above.
    for (std::size_t r = m_place.row + 1; r < rows.size(); ++r) {
        if (m_place.cell >= rows[r].cells.size() || !rows[r].cells[m_place.cell].mergedWithAbove)
            break;
        // Overwritten on each pass, so the lowest part wins: for a cell in row 2 merged through
        // rows 3 and 4, the bottom border is row 4's.
        values[kBorderBottom] = ws::ReportBorder(rows[r].cells[m_place.cell].borders[kBorderBottom]);
    }
    return MakeBorders(values);
}

Cell Cells::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_places.size())
        NoSuchMember();
    return Cell(*m_file, m_places[index - 1]);
}

long Cells::VerticalAlignment() const
{
    Common<long> align;
    for (const CellPlace& place : m_places)
        align.Add(ws::VerticalAlignment(place.table->rows[place.row].cells[place.cell].verticalAlign));
    return align.Or(ws::kMixedLong);
}

Shading Cells::Shading() const
{
    Common<long> color;
    for (const CellPlace& place : m_places) {
        const auto& shading = place.table->rows[place.row].cells[place.cell].shading;
        // A cell without shading counts as automatic, so shaded and unshaded cells together report
        // mixed.
        color.Add(shading ? long(*shading) : ws::kColorAutomatic);
    }
    return word::Shading(color.Or(ws::kMixedLong, ws::kColorAutomatic));
}

float Row::Height() const { return ws::RowHeightPoints(m_table->rows[m_index].height); }

Cells Row::Cells() const
{
    std::vector<CellPlace> places;
    const auto& cells = m_table->rows[m_index].cells;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // Item numbers can therefore differ from column numbers: if the second of three cells is
        // merged with the one above, Item(2) is the cell whose ColumnIndex() is 3.
        if (!cells[c].mergedWithAbove)
            places.push_back({ m_table, m_index, c });
    }
    return word::Cells(*m_file, std::move(places));
}

Row Rows::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_table->rows.size())
        NoSuchMember();
    return Row(*m_file, *m_table, std::size_t(index - 1));
}

long Rows::Alignment() const
{
    Common<long> align;
    for (const DocRow& row : m_table->rows)
        align.Add(row.jc);
    return align.Or(ws::kMixedLong);
}

Cells Column::Cells() const
{
    std::vector<CellPlace> places;
    for (std::size_t r = 0; r < m_table->rows.size(); ++r) {
        const auto& cells = m_table->rows[r].cells;
        // A column is the cells at the same index in each row, so rows too short to have that
        // index add nothing.
        if (m_index < cells.size() && !cells[m_index].mergedWithAbove)
            places.push_back({ m_table, r, m_index });
    }
    return word::Cells(*m_file, std::move(places));
}

long Columns::Count() const
{
    // Rows may differ in length; the longest one sets the number of columns.
    std::size_t count = 0;
    for (const DocRow& row : m_table->rows)
        count = std::max(count, row.cells.size());
    return long(count);
}

Column Columns::Item(long index) const
{
    if (index < 1 || index > Count())
        NoSuchMember();
    return Column(*m_file, *m_table, std::size_t(index - 1));
}

Borders Table::Borders() const { return MakeBorders(ws::TableBorders(*m_table)); }

Table Tables::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_tables->size())
        NoSuchMember();
    return Table(*m_file, (*m_tables)[index - 1]);
}

PageNumber PageNumbers::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_alignments.size())
        NoSuchMember();
    return PageNumber(m_alignments[index - 1]);
}

PageNumbers HeaderFooter::PageNumbers() const
{
    return word::PageNumbers(ws::PageNumberAlignments(*m_file, m_start, m_end));
}

HeaderFooter HeadersFooters::Item(long index) const
{
    // primary, first page, even pages; stories in the file: even header, primary header, even footer,
    // primary footer, first-page header, first-page footer
    static constexpr int kHeaderStory[] = { 1, 4, 0 };
    static constexpr int kFooterStory[] = { 3, 5, 2 };
    if (index < 1 || index > 3)
        NoSuchMember();
    // For the footers, Item(2) reads kFooterStory[1], which is 5, the first-page footer in the
    // order above.
    auto [start, end] = ws::HeaderFooterStory(*m_file, m_section, (m_footers ? kFooterStory : kHeaderStory)[index - 1]);
    return HeaderFooter(*m_file, start, end);
}

long WrapFormat::Type() const { return ws::WrapType(*m_shape); }
long WrapFormat::Side() const { return m_shape->wrapSide; }
float WrapFormat::DistanceTop() const { return ws::WrapDistanceTop(*m_shape); }
float WrapFormat::DistanceBottom() const { return ws::WrapDistanceBottom(*m_shape); }

float Shape::Left() const { return ws::ShapePoints(m_shape->left); }
float Shape::Top() const { return ws::ShapePoints(m_shape->top); }
// The edges are subtracted in the file's own units and the difference is converted once.
float Shape::Width() const { return ws::ShapePoints(m_shape->right - m_shape->left); }
float Shape::Height() const { return ws::ShapePoints(m_shape->bottom - m_shape->top); }
long Shape::RelativeHorizontalPosition() const { return ws::HorizontalRelation(*m_shape); }
long Shape::RelativeVerticalPosition() const { return ws::VerticalRelation(*m_shape); }
FillFormat Shape::Fill() const { return FillFormat(ws::FillColor(*m_shape)); }
LineFormat Shape::Line() const { return LineFormat(ws::LineColor(*m_shape), ws::LineWeight(*m_shape)); }

TextFrame Shape::TextFrame() const
{
    for (const DocTextBoxStory& story : *m_stories) {
        // A story at 200..212 gives the text range 200..211. An empty story keeps its end, which
        // would otherwise fall before its start.
        if (story.shapeId == m_shape->id) // the story's closing mark is not part of the text
            return word::TextFrame(*m_file, story.cpStart, story.cpEnd > story.cpStart ? story.cpEnd - 1 : story.cpEnd);
    }
    throw AutomationError("此对象不含文本框。");
}

Shape Shapes::Item(long index) const
{
    if (index < 1 || std::size_t(index) > m_shapes->size())
        NoSuchMember();
    // The shape keeps pointers into the Document's shape and story lists and copies neither.
    return Shape(*m_file, (*m_shapes)[index - 1], *m_stories);
}

// The file must not be null, as it is read at once. Both lists are read through m_file because the
// parameter has already been moved from, so m_file must stay declared before them in the class:
// members are initialised in declaration order.
Document::Document(std::unique_ptr<DocFile> file)
    : m_file(std::move(file))
    , m_shapes(ReadMainShapes(*m_file))
    , m_stories(ReadTextBoxStories(*m_file))
{
}

Range Document::Content() const { return Range(*m_file, 0, m_file->parts.main); }

std::unique_ptr<Document> Documents::Open(const std::string& path, std::string* error)
{
    auto file = DocFile::Open(path, error);
    // A failed open returns before a Document is built, which keeps the constructor from ever
    // getting a null file from here.
    return file ? std::make_unique<Document>(std::move(file)) : nullptr;
}

} // namespace office::word
