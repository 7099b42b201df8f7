#include "checkers/office/doc_file.h"

#include "checkers/office/byte_reader.h"
#include "checkers/office/doc_sprm.h"
#include "checkers/office/doc_table.h"
#include "checkers/office/ole_file.h"

#include <algorithm>
#include <map>
#include <set>

namespace office {

namespace {

    constexpr std::uint16_t kWordIdent = 0xA5EC;
    constexpr std::size_t kPageSize = 512;
    constexpr int kStyleDepthLimit = 12;
    constexpr std::size_t kRunLimit = 1u << 20; // runs of a document, far beyond any real answer

    struct LoadError {
        std::string reason;
    };

    [[noreturn]] void Fail(const char* reason) { throw LoadError { reason }; }

    // A piece of the text: characters [cpStart, cpEnd) stored from byte fc of WordDocument, one byte
    // each when compressed (a single-byte code page), else two.
    struct Piece {
        std::uint32_t cpStart { 0 };
        std::uint32_t cpEnd { 0 };
        std::uint32_t fc { 0 };
        bool compressed { false };
        int prcIndex { -1 }; // modifiers of the whole piece, from the list before the piece table
        std::uint32_t BytesPerChar() const { return compressed ? 1 : 2; }
        std::uint64_t FcEnd() const { return fc + std::uint64_t(cpEnd - cpStart) * BytesPerChar(); }
    };

    // A run of a formatting page: bytes [fcStart, fcEnd) of WordDocument share the modifiers grpprl
    // (for paragraphs, after the style index).
    struct FcRun {
        std::uint32_t fcStart { 0 };
        std::uint32_t fcEnd { 0 };
        SprmBytes grpprl;
        int istd { 0 };
    };

    // A run of characters with the direct modifiers of its formatting page and of its piece.
    struct CpRun {
        std::uint32_t cpStart { 0 };
        std::uint32_t cpEnd { 0 };
        SprmBytes grpprl;
        SprmBytes pieceGrpprl;
    };

    struct Style {
        int kind { 0 }; // 1 paragraph, 2 character
        int base { 0x0FFF };
        SprmBytes paraGrpprl;
        SprmBytes charGrpprl;
    };

    // Code page 1252 for the bytes 0x80-0x9F of compressed text; the other bytes map to themselves.
    constexpr char16_t kCp1252High[32] = { 0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2C6, 0x2030,
        0x160, 0x2039, 0x152, 0x8D, 0x17D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x2DC,
        0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178 };

    void ApplyCharSprm(DocCharProps& props, Sprm opcode, SprmBytes operand)
    {
        auto toggle = [&](bool& flag) {
            int value = SprmU8(operand);
            if (value == 0x81)
                flag = !flag;
            else if (value != 0x80)
                flag = value != 0;
        };
        switch (opcode) {
        case sprm::kCFBold:
            toggle(props.bold);
            break;
        case sprm::kCFItalic:
            toggle(props.italic);
            break;
        case sprm::kCHps:
            props.halfPoints = SprmU16(operand);
            break;
        case sprm::kCRgFtc0:
            props.fontAscii = SprmU16(operand);
            break;
        case sprm::kCRgFtc1:
            props.fontEastAsia = SprmU16(operand);
            break;
        case sprm::kCIco:
            props.colorRgb = IcoColour(SprmU8(operand));
            break;
        case sprm::kCCv:
            props.colorRgb = ColourRef(operand);
            break;
        default:
            break;
        }
    }

    void ApplyParaSprm(DocParaProps& props, Sprm opcode, SprmBytes operand)
    {
        switch (opcode) {
        case sprm::kPJc80:
        case sprm::kPJc:
            props.jc = SprmU8(operand);
            break;
        case sprm::kPDxaLeft80:
        case sprm::kPDxaLeft:
            props.dxaLeft = SprmI16(operand);
            break;
        case sprm::kPDxaRight80:
        case sprm::kPDxaRight:
            props.dxaRight = SprmI16(operand);
            break;
        case sprm::kPDxaLeft180:
        case sprm::kPDxaLeft1:
            props.dxaLeft1 = SprmI16(operand);
            break;
        case sprm::kPDxcLeft:
            props.dxcLeft = SprmI16(operand);
            break;
        case sprm::kPDxcLeft1:
            props.dxcLeft1 = SprmI16(operand);
            break;
        case sprm::kPDyaLine:
            props.dyaLine = SprmI16(operand);
            props.lineMultiple = SprmI16(operand.size() >= 4 ? operand.subspan(2) : SprmBytes()) != 0;
            break;
        case sprm::kPDyaBefore:
            props.dyaBefore = SprmU16(operand);
            break;
        case sprm::kPDyaAfter:
            props.dyaAfter = SprmU16(operand);
            break;
        case sprm::kPDylBefore:
            props.dylBefore = SprmI16(operand);
            break;
        case sprm::kPDylAfter:
            props.dylAfter = SprmI16(operand);
            break;
        case sprm::kPFInTable:
            props.inTable = SprmU8(operand) != 0;
            break;
        case sprm::kPFTtp:
            props.rowEnd = SprmU8(operand) != 0;
            break;
        case sprm::kPItap:
            props.tableDepth = SprmI32(operand);
            break;
        default:
            break;
        }
    }

    void ApplySectionSprm(DocSectionProps& props, Sprm opcode, SprmBytes operand)
    {
        switch (opcode) {
        case sprm::kSXaPage:
            props.pageWidth = SprmU16(operand);
            break;
        case sprm::kSYaPage:
            props.pageHeight = SprmU16(operand);
            break;
        case sprm::kSDxaLeft:
            props.marginLeft = SprmU16(operand);
            break;
        case sprm::kSDxaRight:
            props.marginRight = SprmU16(operand);
            break;
        case sprm::kSDyaTop:
            props.marginTop = SprmI16(operand);
            break;
        case sprm::kSDyaBottom:
            props.marginBottom = SprmI16(operand);
            break;
        case sprm::kSDmPaperReq:
            props.paperCode = SprmU16(operand);
            break;
        case sprm::kSCcolumns:
            props.columns = SprmU16(operand) + 1;
            break;
        default:
            break;
        }
    }

} // namespace

class DocLoader {
public:
    explicit DocLoader(DocFile& doc)
        : m_doc(doc)
    {
    }

    void Run()
    {
        ReadFib();
        ReadPieces();
        ReadText();
        ReadStyles();
        ReadFonts();
        ReadSections();
        ReadParagraphs();
        ReadCharRuns();
        m_doc.tables = ReadTables(m_doc, 0, m_doc.parts.main);
    }

private:
    std::span<const std::uint8_t> TableBytes(int index) const
    {
        DocFile::FibEntry entry = m_doc.Fib(index);
        const auto& bytes = m_doc.tableStream;
        if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset)
            Fail("a table lies outside its stream");
        return std::span(bytes).subspan(entry.offset, entry.size);
    }

    void ReadFib()
    {
        ByteReader fib(m_doc.wordStream);
        if (fib.U16() != kWordIdent)
            Fail("not a word-processor document");
        fib.Seek(0x0A);
        std::uint16_t flags = fib.U16();
        if (flags & 0x0100)
            Fail("the document is encrypted");
        fib.Seek(32);
        std::uint16_t shorts = fib.U16();
        fib.Skip(2u * shorts);
        std::uint16_t longs = fib.U16();
        std::vector<std::uint32_t> counts;
        for (int i = 0; i < longs && fib.ok(); ++i)
            counts.push_back(fib.U32());
        if (!fib.ok() || counts.size() < 11)
            Fail("the document's header is cut short");
        m_doc.parts = { counts[3], counts[4], counts[5], counts[7], counts[8], counts[9], counts[10] };
        std::uint16_t pairs = fib.U16();
        for (int i = 0; i < pairs && fib.ok(); ++i) {
            std::uint32_t offset = fib.U32();
            std::uint32_t size = fib.U32();
            if (fib.ok())
                m_doc.m_fib.push_back({ offset, size });
        }
        if (!fib.ok() || m_doc.m_fib.size() <= DocFile::kClx)
            Fail("the document's header is cut short");
    }

    void ReadPieces()
    {
        ByteReader clx(TableBytes(DocFile::kClx));
        while (clx.Remaining() > 0) {
            std::uint8_t kind = clx.U8();
            if (kind == 1) {
                std::int16_t size = clx.I16();
                if (size < 0)
                    Fail("a piece modifier has a negative size");
                m_prcs.push_back(clx.Bytes(size));
            } else if (kind == 2) {
                std::uint32_t size = clx.U32();
                ReadPieceTable(clx.Bytes(size));
                if (!clx.ok())
                    Fail("the piece table is cut short");
                return;
            } else {
                break;
            }
            if (!clx.ok())
                break;
        }
        Fail("the document has no piece table");
    }

    void ReadPieceTable(std::span<const std::uint8_t> bytes)
    {
        if (bytes.size() < 4 || (bytes.size() - 4) % 12 != 0)
            Fail("the piece table has a wrong size");
        std::size_t count = (bytes.size() - 4) / 12;
        ByteReader cps(bytes);
        ByteReader pcds(bytes, (count + 1) * 4);
        std::uint32_t previous = cps.U32();
        if (previous != 0)
            Fail("the text does not start at position 0");
        for (std::size_t i = 0; i < count; ++i) {
            Piece piece;
            piece.cpStart = previous;
            piece.cpEnd = cps.U32();
            pcds.Skip(2);
            std::uint32_t fc = pcds.U32();
            std::uint16_t prm = pcds.U16();
            if (piece.cpEnd < piece.cpStart)
                Fail("the pieces of the text are out of order");
            piece.compressed = (fc & 0x40000000) != 0;
            piece.fc = piece.compressed ? (fc & 0x3FFFFFFF) / 2 : (fc & 0x3FFFFFFF);
            if ((prm & 1) && (prm >> 1) < m_prcs.size())
                piece.prcIndex = prm >> 1;
            if (piece.FcEnd() > m_doc.wordStream.size())
                Fail("a piece of the text lies outside the document");
            previous = piece.cpEnd;
            if (piece.cpEnd > piece.cpStart)
                m_pieces.push_back(piece);
        }
    }

    void ReadText()
    {
        for (const Piece& piece : m_pieces) {
            if (piece.cpStart != m_doc.text.size())
                Fail("the pieces of the text leave a gap");
            const std::uint8_t* at = m_doc.wordStream.data() + piece.fc;
            for (std::uint32_t i = 0; i < piece.cpEnd - piece.cpStart; ++i) {
                if (piece.compressed) {
                    std::uint8_t byte = at[i];
                    m_doc.text += (byte >= 0x80 && byte < 0xA0) ? kCp1252High[byte - 0x80] : char16_t(byte);
                } else {
                    m_doc.text += char16_t(at[2 * i] | (at[2 * i + 1] << 8));
                }
            }
        }
    }

    void ReadStyles()
    {
        ByteReader stsh(TableBytes(DocFile::kStyleSheet));
        std::uint16_t headerSize = stsh.U16();
        std::size_t header = stsh.Position();
        std::uint16_t count = stsh.U16();
        std::uint16_t baseSize = stsh.U16();
        stsh.Seek(header + 12);
        m_defaultChar.fontAscii = stsh.U16();
        m_defaultChar.fontEastAsia = stsh.U16();
        stsh.Seek(header + headerSize);
        if (!stsh.ok() || headerSize < 18 || baseSize < 10)
            Fail("the style sheet is damaged");
        for (int i = 0; i < count && stsh.Remaining() >= 2; ++i) {
            std::uint16_t size = stsh.U16();
            m_styles.push_back(ReadStyle(stsh.Bytes(size), baseSize));
        }
    }

    static Style ReadStyle(std::span<const std::uint8_t> bytes, std::uint16_t baseSize)
    {
        Style style;
        if (bytes.size() < baseSize)
            return style;
        ByteReader std(bytes, 2);
        std::uint16_t kindAndBase = std.U16();
        std::uint16_t upxCount = std.U16() & 0x0F;
        style.kind = kindAndBase & 0x0F;
        style.base = kindAndBase >> 4;
        std.Seek(baseSize);
        std::uint16_t nameLength = std.U16();
        std.Skip(2u * nameLength + 2);
        std::vector<SprmBytes> upxs;
        for (int i = 0; i < upxCount && std.ok(); ++i) {
            if (std.Position() % 2)
                std.Skip(1);
            std::uint16_t size = std.U16();
            upxs.push_back(std.Bytes(size));
        }
        if (!std.ok())
            return Style { style.kind, style.base, {}, {} };
        if (style.kind == 1 && upxs.size() >= 2) {
            style.paraGrpprl = upxs[0].size() >= 2 ? upxs[0].subspan(2) : SprmBytes();
            style.charGrpprl = upxs[1];
        } else if (style.kind == 2 && !upxs.empty()) {
            style.charGrpprl = upxs[0];
        }
        return style;
    }

    void ReadFonts()
    {
        ByteReader table(TableBytes(DocFile::kFontTable));
        std::uint16_t count = table.U16();
        table.Skip(2);
        for (int i = 0; i < count && table.Remaining() > 0; ++i) {
            std::uint8_t size = table.U8();
            ByteReader font(table.Bytes(size), 39);
            std::string name;
            while (font.Remaining() >= 2) {
                std::size_t at = font.Position();
                if (font.U16() == 0)
                    break;
                font.Seek(at);
                name += font.Utf16(1);
            }
            m_doc.fonts.push_back(name);
        }
    }

    void ReadSections()
    {
        ByteReader plc(TableBytes(DocFile::kSectionTable));
        std::size_t size = plc.Remaining();
        if (size < 4 || (size - 4) % 16 != 0) {
            m_doc.sections.push_back({ 0, m_doc.parts.main, {} });
            return;
        }
        std::size_t count = (size - 4) / 16;
        for (std::size_t i = 0; i < count; ++i) {
            plc.Seek(4 * i);
            DocSection section;
            section.cpStart = plc.U32();
            section.cpEnd = plc.U32();
            plc.Seek(4 * (count + 1) + 12 * i + 2);
            std::uint32_t fcSepx = plc.U32();
            if (fcSepx != 0xFFFFFFFF) {
                ByteReader sepx(m_doc.wordStream, fcSepx);
                std::int16_t length = sepx.I16();
                ForEachSprm(sepx.Bytes(std::max<int>(length, 0)),
                    [&](Sprm opcode, SprmBytes operand) { ApplySectionSprm(section.props, opcode, operand); });
            }
            m_doc.sections.push_back(section);
        }
    }

    // The formatting runs of the pages that a bin table lists, in order of their bytes.
    std::vector<FcRun> ReadFcRuns(int binIndex, bool paragraphs) const
    {
        ByteReader plc(TableBytes(binIndex));
        std::size_t size = plc.Remaining();
        std::vector<FcRun> runs;
        if (size < 4 || (size - 4) % 8 != 0)
            return runs;
        std::size_t count = (size - 4) / 8;
        std::set<std::uint32_t> pagesSeen;
        for (std::size_t i = 0; i < count; ++i) {
            plc.Seek(4 * (count + 1) + 4 * i);
            std::uint32_t page = plc.U32() & 0x3FFFFF;
            if (!pagesSeen.insert(page).second)
                continue;
            std::size_t offset = std::size_t(page) * kPageSize;
            if (offset + kPageSize > m_doc.wordStream.size())
                Fail("a formatting page lies outside the document");
            ReadPage(std::span(m_doc.wordStream).subspan(offset, kPageSize), paragraphs, runs);
            if (runs.size() > kRunLimit)
                Fail("the document has too many formatting runs");
        }
        std::sort(runs.begin(), runs.end(), [](const FcRun& a, const FcRun& b) { return a.fcStart < b.fcStart; });
        return runs;
    }

    static void ReadPage(std::span<const std::uint8_t> page, bool paragraphs, std::vector<FcRun>& runs)
    {
        std::size_t count = page[kPageSize - 1];
        std::size_t entrySize = paragraphs ? 13 : 1;
        if (4 * (count + 1) + entrySize * count > kPageSize - 1)
            return;
        ByteReader reader(page.first(kPageSize - 1));
        for (std::size_t i = 0; i < count; ++i) {
            reader.Seek(4 * i);
            FcRun run;
            run.fcStart = reader.U32();
            run.fcEnd = reader.U32();
            reader.Seek(4 * (count + 1) + entrySize * i);
            std::size_t offset = 2u * reader.U8();
            if (offset != 0) {
                reader.Seek(offset);
                std::size_t length = reader.U8();
                if (paragraphs) {
                    length = length == 0 ? 2u * reader.U8() : 2u * length - 1;
                    run.istd = reader.U16();
                    run.grpprl = reader.Bytes(length >= 2 ? length - 2 : 0);
                } else {
                    run.grpprl = reader.Bytes(length);
                }
            }
            if (reader.ok() && run.fcEnd > run.fcStart)
                runs.push_back(run);
            reader = ByteReader(page.first(kPageSize - 1));
        }
    }

    const Piece* PieceAt(std::uint32_t cp) const
    {
        auto it = std::upper_bound(m_pieces.begin(), m_pieces.end(), cp,
            [](std::uint32_t value, const Piece& piece) { return value < piece.cpEnd; });
        return it != m_pieces.end() && it->cpStart <= cp ? &*it : nullptr;
    }

    static const FcRun* RunAtFc(const std::vector<FcRun>& runs, std::uint32_t fc)
    {
        auto it = std::upper_bound(
            runs.begin(), runs.end(), fc, [](std::uint32_t value, const FcRun& run) { return value < run.fcStart; });
        if (it == runs.begin())
            return nullptr;
        --it;
        return fc < it->fcEnd ? &*it : nullptr;
    }

    SprmBytes PieceGrpprl(const Piece* piece) const
    {
        return piece && piece->prcIndex >= 0 ? m_prcs[piece->prcIndex] : SprmBytes();
    }

    DocParaProps ParaStyle(int istd, int depth = 0) const
    {
        if (istd < 0 || std::size_t(istd) >= m_styles.size() || depth > kStyleDepthLimit)
            return {};
        const Style& style = m_styles[istd];
        DocParaProps props = style.base == istd ? DocParaProps() : ParaStyle(style.base, depth + 1);
        ForEachSprm(style.paraGrpprl, [&](Sprm opcode, SprmBytes operand) { ApplyParaSprm(props, opcode, operand); });
        props.istd = istd;
        return props;
    }

    // The character properties a style gives, over base (the defaults, or for a character style the
    // properties of the paragraph's style).
    void ApplyCharStyle(DocCharProps& props, int istd, int depth = 0) const
    {
        if (istd < 0 || std::size_t(istd) >= m_styles.size() || depth > kStyleDepthLimit)
            return;
        const Style& style = m_styles[istd];
        if (style.base != istd)
            ApplyCharStyle(props, style.base, depth + 1);
        ForEachSprm(style.charGrpprl, [&](Sprm opcode, SprmBytes operand) { ApplyCharSprm(props, opcode, operand); });
    }

    void ReadParagraphs()
    {
        std::vector<FcRun> runs = ReadFcRuns(DocFile::kParaBins, true);
        std::set<std::uint32_t> sectionEnds;
        for (const DocSection& section : m_doc.sections)
            sectionEnds.insert(section.cpEnd - 1);
        std::uint32_t start = 0;
        const std::u16string& text = m_doc.text;
        for (std::uint32_t cp = 0; cp < text.size(); ++cp) {
            bool mark = text[cp] == u'\r' || text[cp] == 0x07 || (text[cp] == 0x0C && sectionEnds.count(cp));
            if (!mark && cp + 1 < text.size())
                continue;
            DocParagraph paragraph { start, cp + 1, {}, {} };
            const Piece* piece = PieceAt(cp);
            const FcRun* run
                = piece ? RunAtFc(runs, piece->fc + (cp - piece->cpStart) * piece->BytesPerChar()) : nullptr;
            paragraph.props = ParaStyle(run ? run->istd : 0);
            std::vector<std::uint8_t> modifiers = run ? Expanded(run->grpprl) : std::vector<std::uint8_t>();
            auto apply = [&](Sprm opcode, SprmBytes operand) { ApplyParaSprm(paragraph.props, opcode, operand); };
            ForEachSprm(modifiers, apply);
            ForEachSprm(PieceGrpprl(piece), apply);
            if (paragraph.props.rowEnd)
                paragraph.rowModifiers = std::move(modifiers);
            m_doc.paragraphs.push_back(paragraph);
            start = cp + 1;
        }
    }

    // A paragraph's modifiers, with those kept in the Data stream in place of the reference to them.
    std::vector<std::uint8_t> Expanded(SprmBytes grpprl) const
    {
        std::vector<std::uint8_t> out;
        ForEachSprmRecord(grpprl, [&](Sprm opcode, SprmBytes operand, SprmBytes record) {
            if (opcode != sprm::kPHugePapx) {
                out.insert(out.end(), record.begin(), record.end());
                return;
            }
            ByteReader data(m_doc.dataStream, std::uint32_t(SprmI32(operand)));
            std::uint16_t size = data.U16();
            SprmBytes stored = data.Bytes(size);
            out.insert(out.end(), stored.begin(), stored.end());
        });
        return out;
    }

    // Direct character runs by position: each formatting run cut to the pieces it overlaps.
    std::vector<CpRun> DirectCharRuns() const
    {
        std::vector<FcRun> runs = ReadFcRuns(DocFile::kCharBins, false);
        std::vector<CpRun> direct;
        for (const Piece& piece : m_pieces) {
            auto it = std::upper_bound(runs.begin(), runs.end(), piece.fc,
                [](std::uint32_t value, const FcRun& run) { return value < run.fcStart; });
            if (it != runs.begin())
                --it;
            for (; it != runs.end() && it->fcStart < piece.FcEnd(); ++it) {
                std::uint64_t from = std::max<std::uint64_t>(it->fcStart, piece.fc);
                std::uint64_t to = std::min<std::uint64_t>(it->fcEnd, piece.FcEnd());
                if (from >= to)
                    continue;
                std::uint32_t size = piece.BytesPerChar();
                direct.push_back({ piece.cpStart + std::uint32_t((from - piece.fc) / size),
                    piece.cpStart + std::uint32_t((to - piece.fc + size - 1) / size), it->grpprl,
                    PieceGrpprl(&piece) });
                if (direct.size() > kRunLimit)
                    Fail("the document has too many formatting runs");
            }
        }
        std::stable_sort(
            direct.begin(), direct.end(), [](const CpRun& a, const CpRun& b) { return a.cpStart < b.cpStart; });
        return direct;
    }

    void ReadCharRuns()
    {
        std::vector<CpRun> direct = DirectCharRuns();
        std::size_t next = 0;
        for (const DocParagraph& paragraph : m_doc.paragraphs) {
            DocCharProps base = m_defaultChar;
            ApplyCharStyle(base, paragraph.props.istd);
            std::uint32_t cp = paragraph.cpStart;
            while (next < direct.size() && direct[next].cpEnd <= cp)
                ++next;
            std::size_t i = next;
            while (cp < paragraph.cpEnd) {
                while (i < direct.size() && direct[i].cpEnd <= cp)
                    ++i;
                bool gap = i == direct.size() || direct[i].cpStart > cp;
                std::uint32_t end = gap
                    ? (i == direct.size() ? paragraph.cpEnd : std::min(direct[i].cpStart, paragraph.cpEnd))
                    : std::min(direct[i].cpEnd, paragraph.cpEnd);
                m_doc.charRuns.push_back({ cp, end, gap ? base : Resolve(base, direct[i]) });
                cp = end;
            }
        }
    }

    DocCharProps Resolve(const DocCharProps& base, const CpRun& run) const
    {
        DocCharProps props = base;
        auto apply = [&](Sprm opcode, SprmBytes operand) {
            if (opcode == sprm::kCIstd)
                ApplyCharStyle(props, SprmU16(operand));
            else
                ApplyCharSprm(props, opcode, operand);
        };
        ForEachSprm(run.grpprl, apply);
        ForEachSprm(run.pieceGrpprl, apply);
        return props;
    }

    DocFile& m_doc;
    std::vector<SprmBytes> m_prcs;
    std::vector<Piece> m_pieces;
    std::vector<Style> m_styles;
    DocCharProps m_defaultChar;
};

std::unique_ptr<DocFile> DocFile::FromStreams(std::vector<std::uint8_t> wordDocument, std::vector<std::uint8_t> table,
    std::string* error, std::vector<std::uint8_t> data)
{
    auto doc = std::unique_ptr<DocFile>(new DocFile());
    doc->wordStream = std::move(wordDocument);
    doc->tableStream = std::move(table);
    doc->dataStream = std::move(data);
    try {
        DocLoader(*doc).Run();
    } catch (const LoadError& failure) {
        if (error)
            *error = failure.reason;
        return nullptr;
    }
    return doc;
}

std::unique_ptr<DocFile> DocFile::Load(const OleFile& file, std::string* error)
{
    auto word = file.ReadStream("WordDocument");
    if (!word || word->size() < 0x0C) {
        if (error)
            *error = "the file holds no word-processor document";
        return nullptr;
    }
    bool tableOne = ((*word)[0x0A] | ((*word)[0x0B] << 8)) & 0x0200;
    auto table = file.ReadStream(tableOne ? "1Table" : "0Table");
    if (!table) {
        if (error)
            *error = "the document's table stream is missing";
        return nullptr;
    }
    auto data = file.ReadStream("Data");
    return FromStreams(
        std::move(*word), std::move(*table), error, data ? std::move(*data) : std::vector<std::uint8_t>());
}

std::unique_ptr<DocFile> DocFile::Open(const std::string& path, std::string* error)
{
    auto file = OleFile::Open(path, error);
    return file ? Load(*file, error) : nullptr;
}

DocFile::FibEntry DocFile::Fib(int index) const
{
    return index >= 0 && std::size_t(index) < m_fib.size() ? m_fib[index] : FibEntry {};
}

const DocCharRun* DocFile::RunAt(std::uint32_t cp) const
{
    auto it = std::upper_bound(charRuns.begin(), charRuns.end(), cp,
        [](std::uint32_t value, const DocCharRun& run) { return value < run.cpEnd; });
    return it != charRuns.end() && it->cpStart <= cp ? &*it : nullptr;
}

const DocParagraph* DocFile::ParagraphAt(std::uint32_t cp) const
{
    auto it = std::upper_bound(paragraphs.begin(), paragraphs.end(), cp,
        [](std::uint32_t value, const DocParagraph& paragraph) { return value < paragraph.cpEnd; });
    return it != paragraphs.end() && it->cpStart <= cp ? &*it : nullptr;
}

std::string DocFile::FontName(int index) const
{
    return index >= 0 && std::size_t(index) < fonts.size() ? fonts[index] : std::string();
}

} // namespace office
