/*
 * Rebuilds the rows and cells of tables from the flat list of paragraphs. ReadTables collects
 * cells as it meets their marks, and at the paragraph ending a row it runs that row's modifiers
 * through ApplyRowSprm, which fills in widths, merges, borders and shading. The cells therefore
 * exist before a modifier is applied, and the helpers only change cells already there; none adds
 * one. Modifiers act in their stored order, so a later one overwrites what an earlier one set for
 * the same property. Paragraphs of nested tables stay inside the outer cell that holds them.
 */
#include "checkers/office/doc_table.h"

#include "checkers/office/byte_reader.h"
#include "checkers/office/doc_sprm.h"

#include <algorithm>

namespace office {

namespace {

    constexpr std::size_t kCellLimit = 64; // a row holds at most 63 cells

    // Four bytes: width, line type, palette index and one that is skipped. A type of 0xFF clears
    // the whole border, so that its width and colour are not kept either.
    DocBorder Border80(ByteReader& reader)
    {
        DocBorder border;
        border.width = reader.U8();
        border.type = reader.U8();
        border.color = IcoColour(reader.U8());
        reader.Skip(1);
        if (border.type == 0xFF)
            border = {};
        return border;
    }

    // Eight bytes, with a full colour record in front, so a reader for one form cannot be used on
    // the other although both give a DocBorder.
    DocBorder Border(ByteReader& reader)
    {
        DocBorder border;
        border.color = ColourRef(reader.Bytes(4));
        border.width = reader.U8();
        border.type = reader.U8();
        reader.Skip(2);
        if (border.type == 0xFF)
            border = {};
        return border;
    }

    // The cell range [first, last) of a row that a modifier names, cut to the row's cells.
    std::pair<std::size_t, std::size_t> CellSpan(const DocRow& row, int first, int last)
    {
        // In a row of 5 cells, 3 and 9 give [3, 5). A last below first gives an empty range, not a
        // backward one.
        std::size_t from = std::min<std::size_t>(first, row.cells.size());
        std::size_t to = std::min<std::size_t>(std::max(first, last), row.cells.size());
        return { from, to };
    }

    void DefineCells(DocRow& row, SprmBytes operand)
    {
        ByteReader reader(operand);
        std::size_t count = std::min<std::size_t>(reader.U8(), kCellLimit);
        std::vector<int> edges;
        // A row of n cells has n + 1 edges: -108, 4000 and 8000 give the widths 4108 and 4000.
        for (std::size_t i = 0; i <= count && reader.ok(); ++i)
            edges.push_back(reader.I16());
        for (std::size_t i = 0; i < count && i < row.cells.size(); ++i) {
            DocCell& cell = row.cells[i];
            if (i + 1 < edges.size())
                cell.width = edges[i + 1] - edges[i];
            // A cell's record takes 20 bytes: the flags, two skipped bytes and four borders of 4
            // bytes. There may be fewer records than cells; a cell without one gets its width and
            // nothing else.
            if (reader.Remaining() < 20)
                continue;
            std::uint16_t flags = reader.U16();
            reader.Skip(2);
            // Bits 5 and 6 are read together: 0x20 alone continues the cell above, while 0x60 does
            // not count as a continuation and leaves a cell of its own.
            cell.mergedWithAbove = (flags & 0x20) && !(flags & 0x40);
            cell.verticalAlign = (flags >> 7) & 3;
            for (DocBorder& border : cell.borders)
                border = Border80(reader);
        }
    }

    template <typename ReadBorder> void SetCellBorders(DocRow& row, SprmBytes operand, ReadBorder read)
    {
        ByteReader reader(operand);
        int first = reader.U8();
        int last = reader.U8();
        int sides = reader.U8();
        DocBorder border = read(reader);
        if (!reader.ok())
            return;
        auto [from, to] = CellSpan(row, first, last);
        for (std::size_t i = from; i < to; ++i) {
            for (int side = 0; side < 4; ++side) {
                // Bit n stands for side n in the order of DocCell::borders, so 0x05 sets top and
                // bottom.
                if (sides & (1 << side))
                    row.cells[i].borders[side] = border;
            }
        }
    }

    // Each cell takes ten bytes, of which only the background colour, bytes 4 to 7, is kept. The
    // list is split over up to three modifiers, and firstCell says where this one goes on: 0, 22
    // or 44.
    void SetShading(DocRow& row, SprmBytes operand, std::size_t firstCell)
    {
        ByteReader reader(operand);
        for (std::size_t i = firstCell; reader.Remaining() >= 10 && i < row.cells.size(); ++i) {
            reader.Skip(4);
            row.cells[i].shading = ColourRef(reader.Bytes(4));
            reader.Skip(2);
        }
    }

    void SetShading80(DocRow& row, SprmBytes operand)
    {
        ByteReader reader(operand);
        // Bits 5 to 9 hold the palette index of the background: 0x00E0 gives 7, yellow.
        for (std::size_t i = 0; reader.Remaining() >= 2 && i < row.cells.size(); ++i)
            row.cells[i].shading = IcoColour((reader.U16() >> 5) & 0x1F);
    }

    void ApplyRowSprm(DocRow& row, Sprm opcode, SprmBytes operand)
    {
        switch (opcode) {
        case sprm::kTJc90:
        case sprm::kTJc:
            row.jc = SprmU16(operand);
            break;
        case sprm::kTDyaRowHeight:
            // The sign carries meaning, so it must survive: 0xFE0C is -500, a height of exactly
            // 500 twips.
            row.height = SprmI16(operand);
            break;
        case sprm::kTDefTable:
        case sprm::kTDefTable10:
            DefineCells(row, operand);
            break;
        case sprm::kTTableBorders80:
        case sprm::kTTableBorders: {
            ByteReader reader(operand);
            std::array<DocBorder, 6> borders;
            for (DocBorder& border : borders)
                border = opcode == sprm::kTTableBorders ? Border(reader) : Border80(reader);
            // All six borders or none: an operand that is too short leaves tableBorders as it was.
            if (reader.ok())
                row.tableBorders = borders;
            break;
        }
        case sprm::kTSetBrc80:
            SetCellBorders(row, operand, Border80);
            break;
        case sprm::kTSetBrc:
            SetCellBorders(row, operand, Border);
            break;
        case sprm::kTDefTableShd80:
            SetShading80(row, operand);
            break;
        case sprm::kTDefTableShd:
            SetShading(row, operand, 0);
            break;
        case sprm::kTDefTableShd2nd:
            SetShading(row, operand, 22);
            break;
        case sprm::kTDefTableShd3rd:
            SetShading(row, operand, 44);
            break;
        case sprm::kTVertAlign: {
            auto [from, to]
                = CellSpan(row, SprmU8(operand), SprmU8(operand.size() > 1 ? operand.subspan(1) : SprmBytes()));
            int align = SprmU8(operand.size() > 2 ? operand.subspan(2) : SprmBytes());
            for (std::size_t i = from; i < to; ++i)
                row.cells[i].verticalAlign = align;
            break;
        }
        case sprm::kTVertMerge: {
            std::size_t cell = SprmU8(operand);
            int merge = SprmU8(operand.size() > 1 ? operand.subspan(1) : SprmBytes());
            if (cell < row.cells.size())
                row.cells[cell].mergedWithAbove = merge == 1;
            break;
        }
        default:
            break;
        }
    }

    // The same character 0x07 ends a cell and a row; ReadTables tells them apart by rowEnd.
    bool EndsWithCellMark(const DocFile& doc, const DocParagraph& paragraph)
    {
        return paragraph.cpEnd > 0 && paragraph.cpEnd <= doc.text.size() && doc.text[paragraph.cpEnd - 1] == 0x07;
    }

} // namespace

std::vector<DocTable> ReadTables(const DocFile& doc, std::uint32_t start, std::uint32_t end)
{
    std::vector<DocTable> tables;
    // Points into tables, which grows only while this is null, so a push_back cannot leave it
    // dangling.
    DocTable* table = nullptr;
    DocRow row;
    std::uint32_t cellStart = 0;
    bool rowOpen = false;
    for (const DocParagraph& paragraph : doc.paragraphs) {
        if (paragraph.cpStart < start || paragraph.cpEnd > end)
            continue;
        bool inTable = paragraph.props.inTable || paragraph.props.tableDepth > 0;
        if (!inTable) {
            table = nullptr;
            // Cells gathered since the last row mark are dropped here, as the next table paragraph
            // starts a fresh row.
            rowOpen = false;
            continue;
        }
        bool outer = paragraph.props.tableDepth <= 1;
        if (!table) {
            tables.push_back({ paragraph.cpStart, paragraph.cpEnd, {} });
            table = &tables.back();
        }
        if (!rowOpen) {
            row = DocRow { paragraph.cpStart, paragraph.cpEnd, 0, 0, {}, std::nullopt };
            cellStart = paragraph.cpStart;
            rowOpen = true;
        }
        // Paragraphs of a nested table, and those that merely end a line inside a cell, close
        // neither the cell nor the row.
        if (!outer || !EndsWithCellMark(doc, paragraph))
            continue;
        if (!paragraph.props.rowEnd) {
            if (row.cells.size() < kCellLimit)
                row.cells.push_back({ cellStart, paragraph.cpEnd, 0, false, 0, {}, std::nullopt });
            cellStart = paragraph.cpEnd;
            continue;
        }
        row.cpEnd = paragraph.cpEnd;
        ForEachSprm(
            paragraph.rowModifiers, [&](Sprm opcode, SprmBytes operand) { ApplyRowSprm(row, opcode, operand); });
        table->rows.push_back(std::move(row));
        table->cpEnd = paragraph.cpEnd;
        rowOpen = false;
    }
    // a table whose last row has no row mark is cut short: keep the rows that are whole
    tables.erase(
        std::remove_if(tables.begin(), tables.end(), [](const DocTable& t) { return t.rows.empty(); }), tables.end());
    return tables;
}

} // namespace office
