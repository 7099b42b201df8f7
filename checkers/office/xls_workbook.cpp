/*
 * Parses the record stream of a binary Excel workbook into a Workbook, and a pivot cache stream
 * into its field names. The stream is a chain of records, each with a type, a length and data, and
 * RecordCursor walks it for the readers here. ReadWorkbook reads the globals first, because sheets
 * refer to formats, shared strings and sheet links by index. It then goes to each sheet's offset,
 * where SheetReader fills in cells, layout, filters, pivot tables and charts. Many damaged records
 * are dropped while reading goes on; encryption, or globals without cell formats or worksheets,
 * makes the whole call fail.
 */
#include "checkers/office/xls_workbook.h"

#include "checkers/office/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace office::xls {

namespace {

    // These values stand in the record headers and are fixed by the file format. Types that a
    // reader does not list fall into its default branch and are skipped.
    enum RecordType : std::uint16_t {
        kFormula = 0x0006,
        kEof = 0x000A,
        kDateMode = 0x0022,
        kFilePass = 0x002F,
        kFont = 0x0031,
        kContinue = 0x003C,
        kDefColWidth = 0x0055,
        kColInfo = 0x007D,
        kBoundSheet = 0x0085,
        kPalette = 0x0092,
        kStandardWidth = 0x0099,
        kAutoFilterInfo = 0x009D,
        kAutoFilter = 0x009E,
        kMulRk = 0x00BD,
        kMulBlank = 0x00BE,
        kXf = 0x00E0,
        kMergedCells = 0x00E5,
        kSst = 0x00FC,
        kLabelSst = 0x00FD,
        kBlank = 0x0201,
        kNumber = 0x0203,
        kLabel = 0x0204,
        kBoolErr = 0x0205,
        kString = 0x0207,
        kRow = 0x0208,
        kArray = 0x0221,
        kDefaultRowHeight = 0x0225,
        kRk = 0x027E,
        kFormat = 0x041E,
        kSharedFormula = 0x04BC,
        kBof = 0x0809,
        kExternSheet = 0x0017,
        kPivotView = 0x00B0,
        kPivotViewField = 0x00B1,
        kPivotAxisFields = 0x00B4,
        kPivotDataItem = 0x00C5,
        kPivotCacheField = 0x00C7,
        kPivotStreamId = 0x00D5,
        kChartSeries = 0x1003,
        kChartMarkerFormat = 0x1009,
        kChartSeriesText = 0x100D,
        kChartFormat = 0x1014,
        kChartLegend = 0x1015,
        kChartBar = 0x1017,
        kChartLine = 0x1018,
        kChartPie = 0x1019,
        kChartArea = 0x101A,
        kChartScatter = 0x101B,
        kChartText = 0x1025,
        kChartObjectLink = 0x1027,
        kChartBegin = 0x1033,
        kChartEnd = 0x1034,
        kChart3D = 0x103A,
        kChartLink = 0x1051,
    };

    // The kind of a substream, held in the second 16-bit field of its BOF record.
    constexpr std::uint16_t kBofChart = 0x0020;

    constexpr std::uint16_t kBofWorksheet = 0x0010;
    constexpr std::size_t kMaxObjects = 256; // charts, pivot tables, series and fields: beyond any answer
    // The size of a sheet in this file format; Place refuses cells outside it.
    constexpr int kMaxRows = 65536;
    constexpr int kMaxColumns = 256;
    // Limits far above any answer workbook that keep a damaged or hostile file from taking the memory or the
    // time of a check: cells of one sheet, merged areas and column records of one sheet, sheets.
    constexpr std::size_t kMaxCells = 1u << 20;
    constexpr std::size_t kMaxAreas = 1u << 14;
    constexpr std::size_t kMaxSheets = 1024;

    // data is a view into the stream and not a copy, so the stream must outlive the record.
    struct Record {
        std::uint16_t type;
        std::span<const std::uint8_t> data;
        std::size_t offset; // of the record's header in the stream
    };

    // The records of the stream from an offset, one at a time; stops at the end or at a truncated record.
    class RecordCursor {
    public:
        RecordCursor(std::span<const std::uint8_t> stream, std::size_t offset)
            : m_stream(stream)
            , m_pos(offset)
        {
        }
        // Moves on only when the header and all the data fit. After a failure the position stays,
        // so later calls fail too. Even an empty record advances by its 4 header bytes, so a loop
        // on Next comes to an end.
        std::optional<Record> Next()
        {
            ByteReader header(m_stream, m_pos);
            std::uint16_t type = header.U16();
            std::uint16_t length = header.U16();
            if (!header.ok() || !header.Has(length))
                return std::nullopt;
            Record record { type, m_stream.subspan(header.Position(), length), m_pos };
            m_pos = header.Position() + length;
            return record;
        }
        // The type of the record that Next would give, or nullopt at the end.
        std::optional<std::uint16_t> PeekType() const
        {
            ByteReader header(m_stream, m_pos);
            std::uint16_t type = header.U16();
            return header.ok() ? std::optional(type) : std::nullopt;
        }

    private:
        std::span<const std::uint8_t> m_stream;
        std::size_t m_pos;
    };

    // 8-bit characters of a stored string are the low bytes of UTF-16 code units.
    std::string ReadChars(ByteReader& in, std::size_t count, bool wide)
    {
        if (wide)
            return in.Utf16(count);
        std::string text;
        auto bytes = in.Bytes(count);
        for (std::uint8_t byte : bytes) {
            if (byte < 0x80) {
                text += char(byte);
            } else {
                // Such a byte is the code point itself and takes two bytes in UTF-8: 0xE9 becomes
                // 0xC3 0xA9.
                text += char(0xC0 | (byte >> 6));
                text += char(0x80 | (byte & 0x3F));
            }
        }
        return text;
    }

    // A string with its count of characters in 8 or 16 bits, then a flags byte; rich-text runs and
    // phonetic data after the characters are skipped.
    std::string ReadUnicodeString(ByteReader& in, bool shortCount)
    {
        // The run count and the size of the phonetic data stand before the characters, though the
        // data itself follows them, so the reads must keep this order. A failure is not reported
        // here; callers that depend on a whole string test in.ok().
        std::size_t count = shortCount ? in.U8() : in.U16();
        std::uint8_t flags = in.U8();
        std::size_t runs = (flags & 0x08) ? in.U16() : 0;
        std::size_t extended = (flags & 0x04) ? in.U32() : 0;
        std::string text = ReadChars(in, count, flags & 0x01);
        // A formatting run takes 4 bytes.
        in.Skip(runs * 4);
        in.Skip(extended);
        return text;
    }

    // Unpacks a number stored in 32 bits. Bit 0 means divide by 100; bit 1 means the other 30 bits
    // are an integer and not the top of a double. For example, 0xC0E7 has both bits set and holds
    // 12345, so it gives 123.45.
    double RkNumber(std::uint32_t rk)
    {
        double value;
        if (rk & 0x02) {
            // The cast to a signed type comes before the shift so that the sign is kept:
            // 0xFFFFFFFE gives -1.
            value = double(std::int32_t(rk) >> 2);
        } else {
            // The two flag bits are cleared and the lower half of the double is zero: 0x3FF00000
            // gives 1.0.
            std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
            std::memcpy(&value, &bits, sizeof value);
        }
        return (rk & 0x01) ? value / 100 : value;
    }

    // The low half comes first in the file. The bits are copied, not converted, so any pattern is
    // accepted and the caller has to test in.ok().
    double ReadDouble(ByteReader& in)
    {
        std::uint64_t bits = std::uint64_t(in.U32());
        bits |= std::uint64_t(in.U32()) << 32;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // The shared string table: its strings may break across CONTINUE records, each break starting the rest of
    // the characters with a new flags byte.
    class SstReader {
    public:
        explicit SstReader(std::vector<std::span<const std::uint8_t>> parts)
            : m_parts(std::move(parts))
        {
        }

        // After a failure the strings read so far are kept and the broken one is dropped. Cells
        // refer to strings by position, so the earlier ones can still be found.
        std::vector<std::string> ReadAll()
        {
            std::vector<std::string> strings;
            if (m_parts.empty())
                return strings;
            ByteReader head(m_parts[0]);
            // The first count is the number of uses in the workbook; only the second, the number
            // of different strings, tells how many follow.
            head.U32();
            std::uint32_t unique = head.U32();
            // head keeps its own position, so the 8 bytes of the two counts are passed over here
            // for the member functions.
            m_offset = 8;
            // A string takes at least 3 bytes, so even a huge count in a damaged table ends when
            // the parts run out.
            for (std::uint32_t i = 0; i < unique && !m_failed; ++i) {
                std::string text = ReadOne();
                if (m_failed)
                    break;
                strings.push_back(std::move(text));
            }
            return strings;
        }

    private:
        // The bytes left in the current part, or 0 when the parts are used up.
        std::size_t Left() const { return m_part < m_parts.size() ? m_parts[m_part].size() - m_offset : 0; }
        // Running out of parts sets m_failed, which ends the loops in ReadAll, ReadOne and
        // SkipBytes.
        bool NextPart()
        {
            ++m_part;
            m_offset = 0;
            if (m_part >= m_parts.size()) {
                m_failed = true;
                return false;
            }
            return true;
        }
        // Moves to the next part only when the current one is used up exactly. A field cut in two
        // by the end of a part counts as a failure.
        std::uint64_t Field(std::size_t size)
        {
            if (Left() == 0 && !NextPart())
                return 0;
            ByteReader in(m_parts[m_part], m_offset);
            std::uint64_t value = size == 1 ? in.U8() : size == 2 ? in.U16() : in.U32();
            if (!in.ok()) {
                m_failed = true;
                return 0;
            }
            m_offset = in.Position();
            return value;
        }
        // Run and phonetic data may cross into the next part, and no flags byte is expected there,
        // unlike for characters.
        void SkipBytes(std::size_t count)
        {
            while (count > 0 && !m_failed) {
                if (Left() == 0 && !NextPart())
                    return;
                std::size_t step = std::min(count, Left());
                m_offset += step;
                count -= step;
            }
        }
        std::string ReadOne()
        {
            std::size_t count = Field(2);
            std::uint8_t flags = std::uint8_t(Field(1));
            std::size_t runs = (flags & 0x08) ? Field(2) : 0;
            std::size_t extended = (flags & 0x04) ? Field(4) : 0;
            bool wide = flags & 0x01;
            std::string text;
            while (count > 0 && !m_failed) {
                if (Left() == 0) {
                    if (!NextPart())
                        break;
                    // The rest of the characters may change width at a break, so a string can
                    // begin with 8-bit characters and end with 16-bit ones.
                    wide = Field(1) & 0x01;
                }
                // Takes the whole characters that the part still holds: 7 bytes give 3 wide
                // characters.
                std::size_t fit = std::min(count, Left() / (wide ? 2 : 1));
                // A single byte cannot hold a wide character. Without this stop the loop would go
                // round for ever without advancing.
                if (fit == 0) {
                    m_failed = true;
                    break;
                }
                ByteReader in(m_parts[m_part], m_offset);
                text += ReadChars(in, fit, wide);
                m_offset = in.Position();
                count -= fit;
            }
            SkipBytes(runs * 4);
            SkipBytes(extended);
            return text;
        }

        std::vector<std::span<const std::uint8_t>> m_parts;
        // The reading position is the pair of part number and offset within that part. NextPart
        // resets the offset whenever the part changes.
        std::size_t m_part { 0 };
        std::size_t m_offset { 0 };
        // Stays set once it is set, so one failure ends the whole table.
        bool m_failed { false };
    };

    // Holds the start of a sheet's substream, counted from the start of the stream, until
    // ReadWorkbook goes there.
    struct BoundSheet {
        std::uint32_t offset;
        std::string name;
    };

    // boundSheets and sst serve only while the sheets are being read; the caller of ReadWorkbook
    // gets book alone.
    struct Globals {
        Workbook book;
        std::vector<BoundSheet> boundSheets;
        std::vector<std::string> sst;
        bool encrypted { false };
    };

    Font ReadFont(ByteReader in)
    {
        Font font;
        font.heightTwips = in.U16();
        in.U16();
        font.colorIndex = in.U16();
        font.weight = in.U16();
        // Passes over the script position, underline, family, character set and a reserved byte.
        in.Skip(2 + 1 + 1 + 1 + 1);
        font.name = ReadUnicodeString(in, true);
        return font;
    }

    BorderSide Side(int style, int colorIndex) { return { style, colorIndex }; }

    CellFormat ReadCellFormat(ByteReader in)
    {
        CellFormat xf;
        xf.font = in.U16();
        xf.format = in.U16();
        in.U16();
        std::uint8_t alignment = in.U8();
        xf.horizontal = alignment & 0x07;
        xf.vertical = (alignment >> 4) & 0x07;
        in.Skip(3);
        // The two words pack four borders. Styles take 4 bits each in the order left, right, top,
        // bottom; colours take 7 bits each, left and right in the first word, top and bottom in
        // the second. For example, border1 = 0x00401021 means left style 1 with colour 64, right
        // style 2, no top line and bottom style 1.
        std::uint32_t border1 = in.U32();
        std::uint32_t border2 = in.U32();
        std::uint16_t fill = in.U16();
        xf.left = Side(border1 & 0x0F, (border1 >> 16) & 0x7F);
        xf.right = Side((border1 >> 4) & 0x0F, (border1 >> 23) & 0x7F);
        xf.top = Side((border1 >> 8) & 0x0F, border2 & 0x7F);
        xf.bottom = Side((border1 >> 12) & 0x0F, (border2 >> 7) & 0x7F);
        xf.fillPattern = (border2 >> 26) & 0x3F;
        // Both fill colours share 16 bits: 0x20C0 gives foreground 64 and background 65.
        xf.fillForeColor = fill & 0x7F;
        xf.fillBackColor = (fill >> 7) & 0x7F;
        return xf;
    }

    // Reads the first substream, up to its EOF record. A stream that does not start with a BOF
    // record gives empty globals, which ReadWorkbook then reports as a damaged file. A stream that
    // ends without EOF gives what was read until then.
    Globals ReadGlobals(std::span<const std::uint8_t> stream)
    {
        Globals globals;
        RecordCursor cursor(stream, 0);
        auto first = cursor.Next();
        if (!first || first->type != kBof)
            return globals;
        ByteReader bof(first->data);
        // Passes over version, substream kind, build and build year, 2 bytes each.
        bof.Skip(8);
        globals.book.historyFlags = bof.U32();
        while (auto record = cursor.Next()) {
            ByteReader in(record->data);
            switch (record->type) {
            case kEof:
                return globals;
            case kFilePass:
                // The contents that follow are encrypted, so reading stops at once.
                globals.encrypted = true;
                return globals;
            case kDateMode:
                globals.book.dates1904 = in.U16() == 1;
                break;
            case kFont:
                globals.book.fonts.push_back(ReadFont(in));
                // Cell formats number the fonts with a gap at 4. The filler keeps positions and
                // numbers equal, so the fifth stored font lands at 5.
                if (globals.book.fonts.size() == 4)
                    globals.book.fonts.push_back(globals.book.fonts.back()); // index 4 is not stored
                break;
            case kFormat: {
                int id = in.U16();
                std::string code = ReadUnicodeString(in, false);
                // A code that cannot be read whole is left out, so that the built-in code for the
                // id can still apply.
                if (in.ok())
                    globals.book.formats[id] = code;
                break;
            }
            case kXf:
                // Formats are appended without a check, because cells refer to them by position
                // and a skipped one would shift all that follow.
                globals.book.cellFormats.push_back(ReadCellFormat(in));
                break;
            case kPalette: {
                std::size_t count = in.U16();
                // A later palette replaces an earlier one.
                globals.book.palette.clear();
                for (std::size_t i = 0; i < count && in.Has(4); ++i) {
                    std::uint32_t r = in.U8(), g = in.U8(), b = in.U8();
                    in.U8();
                    // The bytes come as red, green, blue and an unused one; they are packed as
                    // 0xRRGGBB, the layout ColorIndex compares with.
                    globals.book.palette.push_back((r << 16) | (g << 8) | b);
                }
                break;
            }
            case kBoundSheet: {
                std::uint32_t offset = in.U32();
                in.U8();
                std::uint8_t kind = in.U8();
                std::string name = ReadUnicodeString(in, true);
                // Kind 0 is a worksheet; other kinds, such as chart sheets, get no entry.
                if (in.ok() && kind == 0)
                    if (globals.boundSheets.size() < kMaxSheets)
                        globals.boundSheets.push_back({ offset, name });
                break;
            }
            case kPivotStreamId:
                if (std::uint16_t id = in.U16(); in.ok() && globals.book.pivotStreamIds.size() < kMaxObjects)
                    globals.book.pivotStreamIds.push_back(id);
                break;
            case kExternSheet: {
                std::size_t count = in.U16();
                // An entry has three 16-bit fields: the workbook, the first sheet and the last
                // sheet. Only the first sheet is kept, and its position in the list is the index
                // that chart links use. It is read as signed because the format marks special
                // cases with negative numbers.
                for (std::size_t i = 0; i < count && in.Has(6) && i < kMaxObjects; ++i) {
                    in.U16();
                    globals.book.externSheets.push_back(in.I16());
                    in.U16();
                }
                break;
            }
            case kSst: {
                std::vector<std::span<const std::uint8_t>> parts { record->data };
                // Long tables go on in the CONTINUE records directly after this one. They are
                // collected here, as the main loop would skip them.
                while (cursor.PeekType() == kContinue)
                    parts.push_back(cursor.Next()->data);
                globals.sst = SstReader(std::move(parts)).ReadAll();
                break;
            }
            default:
                break;
            }
        }
        return globals;
    }

    // The first reference of a chart link's formula: a cell or a rectangle of a sheet.
    std::optional<SheetArea> LinkArea(ByteReader in, const std::vector<int>& externSheets)
    {
        // The formula's length comes first. A length of 0 means that the link has no reference.
        std::size_t length = in.U16();
        if (length == 0 || !in.Has(length))
            return std::nullopt;
        std::uint8_t token = in.U8();
        std::size_t index = in.U16();
        SheetArea target;
        // An index outside the table gives sheet -1, but the area is still returned.
        target.sheet = index < externSheets.size() ? externSheets[index] : -1;
        // The mask clears the two bits of the token's class, so 0x3A, 0x5A and 0x7A all count as
        // 0x1A.
        switch (token & 0x9F) {
        case 0x1A: // single cell
            target.area.firstRow = target.area.lastRow = in.U16();
            // The column is the low byte; the high bits of the field mark relative references.
            target.area.firstColumn = target.area.lastColumn = in.U16() & 0xFF;
            break;
        case 0x1B: // rectangle
            target.area.firstRow = in.U16();
            target.area.lastRow = in.U16();
            target.area.firstColumn = in.U16() & 0xFF;
            target.area.lastColumn = in.U16() & 0xFF;
            break;
        default:
            return std::nullopt;
        }
        // A rectangle that ends before it starts is refused, so callers can rely on first being no
        // greater than last.
        if (!in.ok() || target.area.lastRow < target.area.firstRow || target.area.lastColumn < target.area.firstColumn)
            return std::nullopt;
        return target;
    }

    std::string ChartText(ByteReader in)
    {
        // Passes over an id; the count is in characters and takes one byte.
        in.U16();
        std::size_t count = in.U8();
        std::uint8_t flags = in.U8();
        return ReadChars(in, count, flags & 0x01);
    }

    void ReadChartGroup(Chart& chart, std::uint16_t type, ByteReader in)
    {
        switch (type) {
        case kChartBar: {
            // Passes over the overlap and the gap between bars.
            in.Skip(4);
            std::uint16_t flags = in.U16();
            chart.group = Chart::Group::Bar;
            // Bit 0 means horizontal bars. A line record has no such bit, so its stacked and
            // percent flags sit one bit lower.
            chart.transposed = flags & 0x01;
            chart.stacked = flags & 0x02;
            chart.percent = flags & 0x04;
            break;
        }
        case kChartLine: {
            std::uint16_t flags = in.U16();
            chart.group = Chart::Group::Line;
            chart.stacked = flags & 0x01;
            chart.percent = flags & 0x02;
            break;
        }
        case kChartPie:
            chart.group = Chart::Group::Pie;
            break;
        case kChartArea:
            chart.group = Chart::Group::Area;
            break;
        // The caller passes only the five group types, so what is left here is scatter.
        default:
            chart.group = Chart::Group::Scatter;
            break;
        }
    }

    // A link's id tells what it supplies: 0 the name, 1 the values, 2 the categories; other ids
    // are ignored. Only kind 2 refers to cells. For another kind, such as text typed in directly,
    // the area is set to none.
    void ReadSeriesLink(ChartSeries& series, ByteReader in, const std::vector<int>& externSheets)
    {
        std::uint8_t id = in.U8();
        std::uint8_t kind = in.U8();
        in.Skip(4);
        auto area = kind == 2 ? LinkArea(in, externSheets) : std::nullopt;
        if (id == 0)
            series.nameRef = area;
        else if (id == 1)
            series.values = area;
        else if (id == 2)
            series.categories = area;
    }

    void ReadLegend(Chart& chart, ByteReader in)
    {
        chart.hasLegend = true;
        // Positions and sizes are signed in the file, so the casts give negative values back.
        chart.legendX = int(in.U32());
        chart.legendY = int(in.U32());
        chart.legendWidth = int(in.U32());
        chart.legendHeight = int(in.U32());
        chart.legendType = in.U8();
    }

    // Reads an embedded chart's substream, from the record after its BOF through its EOF.
    Chart ReadChart(RecordCursor& cursor, const std::vector<int>& externSheets)
    {
        // A BEGIN record does not say what it opens: the block belongs to the record just before
        // it. last remembers that record, BEGIN pushes it onto open, and the top of open is the
        // context that gives a text, link or 3-D record its meaning.
        Chart chart;
        std::vector<std::uint16_t> open; // the records whose BEGIN ... END blocks we are in
        std::uint16_t last = 0;
        std::optional<std::string> text; // of the TEXT block being read
        bool groupRead = false;
        int nested = 0;
        while (auto record = cursor.Next()) {
            ByteReader in(record->data);
            std::uint16_t context = open.empty() ? 0 : open.back();
            // Set only directly inside a series block, so links and names found elsewhere are not
            // credited to a series.
            ChartSeries* series = context == kChartSeries && !chart.series.empty() ? &chart.series.back() : nullptr;
            switch (record->type) {
            case kBof:
                ++nested;
                break;
            case kEof:
                // With one inner substream the first EOF brings nested from 1 to 0, and the second
                // one finds 0 and ends the chart.
                if (nested-- == 0)
                    return chart;
                break;
            case kChartBegin:
                if (open.size() < 64)
                    open.push_back(last);
                break;
            case kChartEnd:
                if (!open.empty())
                    open.pop_back();
                break;
            case kChartSeries:
                if (chart.series.size() < kMaxObjects)
                    chart.series.emplace_back();
                break;
            case kChartLink:
                if (series)
                    ReadSeriesLink(*series, in, externSheets);
                break;
            case kChartSeriesText:
                // Inside a series block the text is the series' name. Inside a text block its
                // purpose is still unknown, so it waits in text for the object link.
                if (series)
                    series->nameText = ChartText(in);
                else if (context == kChartText)
                    text = ChartText(in);
                break;
            case kChartText:
                // Forgets the previous block's text, or a title without text of its own would take
                // it over.
                text.reset();
                break;
            case kChartObjectLink:
                // Object 1 is the chart's title; texts linked to axes and other objects are left
                // out. A title block without text gives an empty title.
                if (context == kChartText && in.U16() == 1 && in.ok())
                    chart.title = text.value_or("");
                break;
            case kChartMarkerFormat: // in the series' data format block
                // The marker record lies in a block within the series' block, so the whole stack
                // is searched and not just its top.
                if (std::find(open.begin(), open.end(), kChartSeries) != open.end() && !chart.series.empty()) {
                    in.Skip(8);
                    std::uint16_t marker = in.U16();
                    std::uint16_t flags = in.U16();
                    // Type 0 means no marker, unless bit 0 says that the formatting is automatic.
                    chart.series.back().markers = marker != 0 || (flags & 0x01);
                }
                break;
            case kChartBar:
            case kChartLine:
            case kChartPie:
            case kChartArea:
            case kChartScatter:
                // The first group decides the chart's type; later groups of a combined chart are
                // ignored.
                if (!groupRead && context == kChartFormat) {
                    groupRead = true;
                    ReadChartGroup(chart, record->type, in);
                }
                break;
            case kChart3D:
                if (context == kChartFormat && !chart.threeD) {
                    // Passes over six 16-bit fields for the view and its depth to reach the flags.
                    in.Skip(12);
                    chart.threeD = true;
                    chart.clustered3D = in.U16() & 0x02;
                }
                break;
            case kChartLegend:
                // The first legend counts and later ones are ignored.
                if (!chart.hasLegend)
                    ReadLegend(chart, in);
                break;
            default:
                break;
            }
            // Must come after the switch, so that at a BEGIN record last still names the record
            // before it.
            last = record->type;
        }
        return chart;
    }

    // Reads the records of one worksheet's substream into sheet.
    class SheetReader {
    public:
        // Keeps references and no copies, so all three objects must outlive the reader.
        // ReadWorkbook uses it as a temporary within one statement.
        SheetReader(const std::vector<std::string>& sst, const std::vector<int>& externSheets, Sheet& sheet)
            : m_sst(sst)
            , m_externSheets(externSheets)
            , m_sheet(sheet)
        {
        }

        // Goes through the sheet's substream from its BOF to the matching EOF. If there is no BOF
        // at the offset, the sheet stays as it was.
        void Read(std::span<const std::uint8_t> stream, std::size_t offset)
        {
            RecordCursor cursor(stream, offset);
            auto first = cursor.Next();
            if (!first || first->type != kBof)
                return;
            int depth = 0; // embedded substreams (charts) inside the sheet
            // the formula cell whose text result the next STRING record holds; (-1, -1) when none
            std::pair<int, int> pendingString { -1, -1 };
            while (auto record = cursor.Next()) {
                if (record->type == kBof) {
                    ByteReader bof(record->data);
                    bof.U16();
                    // ReadChart also consumes the chart's EOF record, so depth is not raised for
                    // it. Other embedded substreams are skipped by counting depth up and down.
                    if (depth == 0 && bof.U16() == kBofChart) {
                        Chart chart = ReadChart(cursor, m_externSheets);
                        // A chart beyond the limit is still read, because the cursor has to get
                        // past it.
                        if (m_sheet.charts.size() < kMaxObjects)
                            m_sheet.charts.push_back(std::move(chart));
                    } else {
                        ++depth;
                    }
                    continue;
                }
                if (record->type == kEof) {
                    if (depth == 0)
                        return;
                    --depth;
                    continue;
                }
                if (depth > 0)
                    continue;
                if (record->type == kString && pendingString.first >= 0) {
                    ByteReader in(record->data);
                    std::string text = ReadUnicodeString(in, false);
                    // A text that cannot be read whole leaves the cell as a text cell with empty
                    // text.
                    if (auto it = m_sheet.cells.find(pendingString); it != m_sheet.cells.end() && in.ok())
                        it->second.text = text;
                    pendingString = { -1, -1 };
                    continue;
                }
                pendingString = { -1, -1 };
                if (record->type == kFormula)
                    pendingString = ReadFormula(ByteReader(record->data));
                else
                    ReadRecord(record->type, ByteReader(record->data));
            }
        }

    private:
        // The one way by which cells enter the sheet. Returns null for a position off the grid or
        // for a new cell once kMaxCells is reached; an existing cell can still be replaced then.
        Cell* Place(int row, int column, int xf)
        {
            if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
                return nullptr;
            if (m_sheet.cells.size() >= kMaxCells && !m_sheet.cells.contains({ row, column }))
                return nullptr;
            Cell& cell = m_sheet.cells[{ row, column }];
            // A second record for the same position replaces the first completely, so no formula
            // or text of the earlier one remains.
            cell = Cell {};
            cell.xf = xf;
            return &cell;
        }

        // Does nothing when Place refuses the position; the same goes for PlaceText.
        void PlaceNumber(int row, int column, int xf, double value)
        {
            if (Cell* cell = Place(row, column, xf)) {
                cell->kind = Cell::Kind::Number;
                cell->number = value;
            }
        }

        void PlaceText(int row, int column, int xf, std::string text)
        {
            if (Cell* cell = Place(row, column, xf)) {
                cell->kind = Cell::Kind::Text;
                cell->text = std::move(text);
            }
        }

        // A formula cell with its cached result; when the result is a string, the STRING record that follows
        // holds it, and the cell's position is returned for it, else (-1, -1).
        std::pair<int, int> ReadFormula(ByteReader in)
        {
            int row = in.U16(), column = in.U16(), xf = in.U16();
            auto result = in.Bytes(8);
            in.U16();
            in.U32();
            std::size_t length = in.U16();
            auto tokens = in.Bytes(length);
            // Nothing is placed until the whole record has been read, so a truncated formula
            // leaves no half-filled cell.
            if (!in.ok())
                return { -1, -1 };
            Cell* cell = Place(row, column, xf);
            if (!cell)
                return { -1, -1 };
            // The tokens are copied, so the formula does not depend on the stream.
            cell->formula = Formula { { tokens.begin(), tokens.end() } };
            // Two final bytes of 0xFF would make the double a NaN, so the format uses them to mark
            // a result that is not a number. Byte 0 then gives the kind, and byte 2 the boolean or
            // error value.
            bool special = result[6] == 0xFF && result[7] == 0xFF;
            if (!special) {
                ByteReader value(result);
                cell->kind = Cell::Kind::Number;
                cell->number = ReadDouble(value);
                return { -1, -1 };
            }
            switch (result[0]) {
            case 0:
                cell->kind = Cell::Kind::Text;
                // The text itself is not in this record. The cell is placed now and Read adds the
                // text when it arrives.
                return { row, column };
            case 1:
                cell->kind = Cell::Kind::Boolean;
                cell->boolean = result[2] != 0;
                break;
            case 2:
                cell->kind = Cell::Kind::Error;
                cell->error = result[2];
                break;
            // Kind 3 is an empty string. No STRING record follows, so no position is returned.
            case 3:
                cell->kind = Cell::Kind::Text;
                break;
            default:
                break;
            }
            return { -1, -1 };
        }

        // The formula is filed under the first row and first column of its range. A later record
        // with the same first cell replaces it.
        void ReadSharedFormula(ByteReader in, bool array)
        {
            int firstRow = in.U16();
            in.U16();
            int firstColumn = in.U8();
            in.U8();
            // An array record has flags and a 4-byte field before the length, a shared formula
            // only 2 bytes.
            in.Skip(array ? 2 + 4 : 2);
            std::size_t length = in.U16();
            auto tokens = in.Bytes(length);
            if (in.ok())
                m_sheet.sharedFormulas[{ firstRow, firstColumn }] = Formula { { tokens.begin(), tokens.end() } };
        }

        void ReadRow(ByteReader in)
        {
            int row = in.U16();
            in.Skip(4);
            std::uint16_t height = in.U16();
            in.Skip(4);
            std::uint16_t flags = in.U16();
            std::uint16_t xf = in.U16();
            if (!in.ok() || row >= kMaxRows)
                return;
            RowInfo& info = m_sheet.rows[row];
            // The top bit is a flag and not part of the height: 0x811D gives 285 twips.
            info.heightTwips = height & 0x7FFF;
            // Bit 7 says that the row has a format of its own; its index is in the low 12 bits of
            // xf.
            info.hasFormat = flags & 0x80;
            info.xf = xf & 0x0FFF;
        }

        void ReadColumnInfo(ByteReader in)
        {
            ColumnInfo info;
            info.first = in.U16();
            info.last = in.U16();
            info.width = in.U16();
            info.xf = in.U16();
            info.hidden = in.U16() & 0x01;
            // Only the first column has to lie on the grid; the last may go beyond it. Records
            // keep their file order, on which ColumnWidthPoints depends when they overlap.
            if (in.ok() && info.first <= info.last && info.first < kMaxColumns)
                if (m_sheet.columns.size() < kMaxAreas)
                    m_sheet.columns.push_back(info);
        }

        void ReadMerged(ByteReader in)
        {
            std::size_t count = in.U16();
            // in.Has(8) ends the loop when the count promises more areas than the record holds.
            for (std::size_t i = 0; i < count && in.Has(8); ++i) {
                Area area;
                area.firstRow = in.U16();
                area.lastRow = in.U16();
                area.firstColumn = in.U16();
                area.lastColumn = in.U16();
                if (area.firstRow <= area.lastRow && area.firstColumn <= area.lastColumn)
                    if (m_sheet.merged.size() < kMaxAreas)
                        m_sheet.merged.push_back(area);
            }
        }

        // A condition takes 10 bytes: type, comparison and 8 bytes of value. Each branch has to
        // consume exactly those 8, or the second condition would be read from the wrong place.
        static FilterCondition ReadCondition(ByteReader& in)
        {
            FilterCondition condition;
            condition.type = in.U8();
            condition.comparison = in.U8();
            switch (condition.type) {
            case 2:
                // The number is in packed form in the first 4 bytes; the other 4 are unused.
                condition.number = RkNumber(in.U32());
                in.U32();
                break;
            case 4:
                condition.number = ReadDouble(in);
                break;
            case 6:
                in.U32();
                condition.number = in.U8(); // the text's length, read after both conditions
                in.Skip(3);
                break;
            default:
                in.Skip(8);
                break;
            }
            return condition;
        }

        // Both texts stand after both conditions, so ReadAutoFilter calls this only once the two
        // conditions are read, first condition first. number carries the length until then and is
        // set back to 0 here.
        void ReadFilterText(ByteReader& in, FilterCondition& condition)
        {
            if (condition.type != 6)
                return;
            std::size_t count = std::size_t(condition.number);
            condition.number = 0;
            // An empty text has no flags byte, so nothing may be read for it.
            if (count == 0)
                return;
            std::uint8_t flags = in.U8();
            condition.text = ReadChars(in, count, flags & 0x01);
        }

        void ReadAutoFilter(ByteReader in)
        {
            FilterColumn column;
            column.column = in.U16();
            column.orJoin = in.U16() & 0x03;
            column.first = ReadCondition(in);
            column.second = ReadCondition(in);
            ReadFilterText(in, column.first);
            ReadFilterText(in, column.second);
            if (!in.ok())
                return;
            // Either this record or the filter's info record may create the filter; whichever
            // comes second adds to it.
            if (!m_sheet.autoFilter)
                m_sheet.autoFilter.emplace();
            m_sheet.autoFilter->columns.push_back(std::move(column));
        }

        // An optional name: its length 0xFFFF means none.
        static std::optional<std::string> OptionalName(ByteReader& in)
        {
            // A length of 0 gives an empty name, which is not the same as none. A name that cannot
            // be read whole counts as none.
            std::size_t count = in.U16();
            if (count == 0xFFFF)
                return std::nullopt;
            std::uint8_t flags = in.U8();
            std::string name = ReadChars(in, count, flags & 0x01);
            return in.ok() ? std::optional(name) : std::nullopt;
        }

        // Starts a pivot table. The field, axis and data records that follow carry no reference to
        // it; their readers add to the last table in the list.
        void ReadPivotView(ByteReader in)
        {
            PivotTable pivot;
            pivot.range.firstRow = in.U16();
            pivot.range.lastRow = in.U16();
            pivot.range.firstColumn = in.U16();
            pivot.range.lastColumn = in.U16();
            in.Skip(6);
            pivot.cache = in.U16();
            in.Skip(2 + 2 + 2 + 2);
            // The axis records do not name their axis, so the row count is kept for ReadPivotAxis
            // and the counter of lists starts again at 0.
            m_rowFieldCount = in.U16();
            in.U16();
            pivot.pageFieldCount = in.U16();
            m_axisListsRead = 0;
            if (in.ok() && m_sheet.pivots.size() < kMaxObjects)
                m_sheet.pivots.push_back(std::move(pivot));
        }

        void ReadPivotField(ByteReader in)
        {
            if (m_sheet.pivots.empty() || m_sheet.pivots.back().fields.size() >= kMaxObjects)
                return;
            PivotField field;
            field.axis = in.U16();
            // Passes over the subtotal settings and the item count.
            in.Skip(6);
            field.name = OptionalName(in);
            m_sheet.pivots.back().fields.push_back(std::move(field));
        }

        // The row fields come first, then the column fields, each list in a record of its own.
        void ReadPivotAxis(ByteReader in)
        {
            if (m_sheet.pivots.empty())
                return;
            PivotTable& pivot = m_sheet.pivots.back();
            // Without row fields there is no row list, so the first record already holds the
            // column fields. With two row fields and one column field, the first record fills
            // rowFields and the second columnFields.
            bool rows = m_axisListsRead == 0 && m_rowFieldCount > 0;
            ++m_axisListsRead;
            std::vector<int>& list = rows ? pivot.rowFields : pivot.columnFields;
            list.clear();
            // Entries are signed, because -2 stands for the data fields and not for a field's
            // position.
            while (in.Remaining() >= 2 && list.size() < kMaxObjects)
                list.push_back(in.I16());
        }

        void ReadPivotData(ByteReader in)
        {
            if (m_sheet.pivots.empty() || m_sheet.pivots.back().dataFields.size() >= kMaxObjects)
                return;
            PivotDataField data;
            data.field = in.I16();
            // PivotDataCaption uses this number as the position in its list of captions.
            data.function = in.U16();
            in.Skip(2 + 2 + 2 + 2);
            data.name = OptionalName(in);
            m_sheet.pivots.back().dataFields.push_back(std::move(data));
        }

        // Handles the records that need no help from the next one. Most cell records are placed
        // only after in.ok() has confirmed all their fields.
        void ReadRecord(std::uint16_t type, ByteReader in)
        {
            switch (type) {
            case kNumber: {
                // Declarators are evaluated from left to right, so the three fields are read in
                // file order. The other cell records rely on this as well.
                int row = in.U16(), column = in.U16(), xf = in.U16();
                double value = ReadDouble(in);
                if (in.ok())
                    PlaceNumber(row, column, xf, value);
                break;
            }
            case kRk: {
                int row = in.U16(), column = in.U16(), xf = in.U16();
                std::uint32_t rk = in.U32();
                if (in.ok())
                    PlaceNumber(row, column, xf, RkNumber(rk));
                break;
            }
            case kMulRk: {
                int row = in.U16(), column = in.U16();
                // An entry takes 6 bytes and the record ends with a 2-byte last column. Asking for
                // 8 keeps that column from being read as a format: after the final entry only 2
                // bytes remain.
                while (in.Remaining() >= 2 + 6) {
                    // Read in a statement of its own, because the order in which function
                    // arguments are evaluated is not fixed.
                    int xf = in.U16();
                    PlaceNumber(row, column++, xf, RkNumber(in.U32()));
                }
                break;
            }
            case kLabelSst: {
                int row = in.U16(), column = in.U16(), xf = in.U16();
                std::uint32_t index = in.U32();
                // An index outside the string table, as after a table cut short, still gives a
                // text cell, with empty text.
                if (in.ok())
                    PlaceText(row, column, xf, index < m_sst.size() ? m_sst[index] : std::string());
                break;
            }
            case kLabel: {
                int row = in.U16(), column = in.U16(), xf = in.U16();
                std::string text = ReadUnicodeString(in, false);
                if (in.ok())
                    PlaceText(row, column, xf, std::move(text));
                break;
            }
            case kBoolErr: {
                int row = in.U16(), column = in.U16(), xf = in.U16();
                std::uint8_t value = in.U8();
                bool isError = in.U8();
                Cell* cell = in.ok() ? Place(row, column, xf) : nullptr;
                // One byte holds either the boolean or the error code. Both members are filled and
                // kind tells which one counts.
                if (cell) {
                    cell->kind = isError ? Cell::Kind::Error : Cell::Kind::Boolean;
                    cell->boolean = value != 0;
                    cell->error = value;
                }
                break;
            }
            // A blank cell has a format but no value, so it is placed and keeps its default kind.
            case kBlank: {
                int row = in.U16(), column = in.U16(), xf = in.U16();
                if (in.ok())
                    Place(row, column, xf);
                break;
            }
            case kMulBlank: {
                int row = in.U16(), column = in.U16();
                // Entries are 2 bytes here, and the final 2 bytes are again the last column.
                while (in.Remaining() >= 2 + 2)
                    Place(row, column++, in.U16());
                break;
            }
            case kSharedFormula:
                ReadSharedFormula(in, false);
                break;
            case kArray:
                ReadSharedFormula(in, true);
                break;
            case kRow:
                ReadRow(in);
                break;
            case kColInfo:
                ReadColumnInfo(in);
                break;
            case kDefColWidth:
                m_sheet.defaultColumnWidthChars = in.U16();
                break;
            case kStandardWidth:
                // Set only when it is present, since ColumnWidthPoints prefers it to the default
                // width in characters.
                if (std::uint16_t width = in.U16(); in.ok())
                    m_sheet.standardWidth = width;
                break;
            case kDefaultRowHeight:
                // Passes over the flags that stand before the height.
                in.U16();
                if (std::uint16_t height = in.U16(); in.ok())
                    m_sheet.defaultRowHeightTwips = height;
                break;
            case kMergedCells:
                ReadMerged(in);
                break;
            case kAutoFilterInfo:
                if (std::uint16_t count = in.U16(); in.ok()) {
                    if (!m_sheet.autoFilter)
                        m_sheet.autoFilter.emplace();
                    m_sheet.autoFilter->columnCount = count;
                }
                break;
            case kAutoFilter:
                ReadAutoFilter(in);
                break;
            case kPivotView:
                ReadPivotView(in);
                break;
            case kPivotViewField:
                ReadPivotField(in);
                break;
            case kPivotAxisFields:
                ReadPivotAxis(in);
                break;
            case kPivotDataItem:
                ReadPivotData(in);
                break;
            default:
                break;
            }
        }

        const std::vector<std::string>& m_sst;
        const std::vector<int>& m_externSheets;
        Sheet& m_sheet;
        // These two counters link a pivot view record to the axis records after it.
        int m_rowFieldCount { 0 };
        int m_axisListsRead { 0 };
    };

    // Looks only at the first record, with a cursor of its own. An offset that does not lead to a
    // worksheet's BOF record gives false.
    bool IsWorksheetAt(std::span<const std::uint8_t> stream, std::size_t offset)
    {
        auto record = RecordCursor(stream, offset).Next();
        if (!record || record->type != kBof)
            return false;
        ByteReader in(record->data);
        in.U16();
        return in.U16() == kBofWorksheet && in.ok();
    }

} // namespace

std::optional<Workbook> ReadWorkbook(std::span<const std::uint8_t> stream, std::string* error)
{
    // The caller may pass a null error when the reason does not matter.
    auto fail = [error](const char* why) -> std::optional<Workbook> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    Globals globals = ReadGlobals(stream);
    // Must be tested before the next check: reading stopped at the encryption record, so the lists
    // may be empty and the file would be reported as damaged.
    if (globals.encrypted)
        return fail("工作簿受密码保护。");
    if (globals.book.cellFormats.empty() || globals.boundSheets.empty())
        return fail("文件已损坏或不是 Excel 97-2003 工作簿。");
    for (const BoundSheet& bound : globals.boundSheets) {
        Sheet sheet;
        sheet.name = bound.name;
        // A sheet that is not found at its offset is still added with its name and no cells, so
        // the positions in sheets match those in boundSheets.
        if (IsWorksheetAt(stream, bound.offset))
            SheetReader(globals.sst, globals.book.externSheets, sheet).Read(stream, bound.offset);
        globals.book.sheets.push_back(std::move(sheet));
    }
    // book is a member of globals, so without the explicit move it would be copied.
    return std::move(globals.book);
}

// Gives one name for each cache field, in file order, so that a position in the result is the
// number of the field. Stops at EOF, at the end of the stream or at kMaxObjects names.
std::vector<std::string> ReadPivotCache(std::span<const std::uint8_t> stream)
{
    std::vector<std::string> names;
    RecordCursor cursor(stream, 0);
    while (auto record = cursor.Next()) {
        if (record->type == kEof)
            break;
        if (record->type != kPivotCacheField || names.size() >= kMaxObjects)
            continue;
        ByteReader in(record->data);
        // Passes over the fixed flags and counts before the name.
        in.Skip(14);
        std::string name = ReadUnicodeString(in, false);
        // An unreadable name becomes an empty string; leaving it out would shift the numbers of
        // the later fields.
        names.push_back(in.ok() ? name : std::string());
    }
    return names;
}

} // namespace office::xls
