/*
 * Turns the bytes of a DBF table, and of its memo file if given, into fields and records of typed
 * values, or into a message saying why the table cannot be read. ReadTable hands both spans to a
 * Reader, whose Read checks the header, lays out the fields, makes sure the promised records fit,
 * and then converts the undeleted records field by field. The later steps index the bytes relying
 * on the earlier checks, so their order matters. Damage to the table's structure ends the read,
 * while a single unreadable value merely becomes null.
 */
#include "checkers/dbf/dbf_table.h"

#include "checkers/office/byte_reader.h"
#include "platform/base/gbk.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iconv.h>
#include <limits>

namespace dbf {

namespace {

    constexpr std::size_t kHeaderSize = 32;
    constexpr std::size_t kDescriptorSize = 32;
    constexpr std::uint8_t kDescriptorsEnd = 0x0D;
    constexpr std::uint8_t kTableHasMemo = 0x02;
    // Same value as kTableHasMemo, but tested in a field's own flags byte, not in the table's.
    constexpr std::uint8_t kFieldNullable = 0x02;
    constexpr char kNullFlagsType = '0';

    // The iconv name of a code page mark; nullptr for the Chinese code page and for no mark, both read as GBK.
    const char* CodePageName(std::uint8_t mark)
    {
        switch (mark) {
        case 0x01:
            return "CP437";
        case 0x02:
            return "CP850";
        case 0x03:
        case 0x57:
            return "CP1252";
        case 0x64:
            return "CP852";
        case 0x65:
            return "CP866";
        case 0x78:
            return "BIG5";
        case 0x79:
            return "CP949";
        case 0x7B:
            return "CP932";
        case 0xC8:
            return "CP1250";
        case 0xC9:
            return "CP1251";
        case 0xCA:
            return "CP1254";
        case 0xCB:
            return "CP1253";
        default:
            return nullptr;
        }
    }

    // Strips spaces only; a tab or zero byte stays, and NumberValue and Digits then refuse the
    // text.
    std::string Trim(std::string_view text)
    {
        std::size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return "";
        std::size_t last = text.find_last_not_of(' ');
        return std::string(text.substr(first, last - first + 1));
    }

    std::string_view AsText(std::span<const std::uint8_t> bytes)
    {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // A numeric field's digits as the database driver hands them over: an integer mantissa over a power of ten.
    // Blank is 0; text that is no number (an overflow shown as asterisks, say) is null.
    Value NumberValue(std::string_view raw)
    {
        std::string text = Trim(raw);
        Value value;
        value.kind = Value::Kind::Decimal;
        if (text.empty())
            return value;
        std::size_t at = 0;
        bool negative = false;
        if (text[at] == '-' || text[at] == '+')
            negative = text[at++] == '-';
        std::uint64_t mantissa = 0;
        int scale = 0;
        bool digits = false;
        bool point = false;
        // The mantissa is tested before each digit: below 10^18, ten times it plus 9 still fits in
        // 64 bits. A number that outgrows this, a second point or an inner space gives null.
        // "-12.50" ends with mantissa 1250 and scale 2, hence -12.5.
        for (; at < text.size(); ++at) {
            char ch = text[at];
            if (ch == '.' && !point) {
                point = true;
            } else if (ch >= '0' && ch <= '9' && mantissa < 1000000000000000000ULL) {
                mantissa = mantissa * 10 + std::uint64_t(ch - '0');
                scale += point ? 1 : 0;
                digits = true;
            } else {
                return {};
            }
        }
        // A sign or a point alone is no number.
        if (!digits)
            return {};
        value.number = double(mantissa) / std::pow(10.0, scale) * (negative ? -1 : 1);
        return value;
    }

    // A number of decimal digits only; -1 for any other character or a number too large for an int, which
    // is damage, never a number wrapped round to one that means something else.
    int Digits(std::string_view text)
    {
        int number = 0;
        for (char ch : text) {
            // The limit is tested before multiplying, because signed overflow is undefined. With a
            // 32-bit int and 214748364 read so far, a 7 passes and gives 2147483647, while an 8
            // lowers the limit to 214748363 and gives -1.
            if (ch < '0' || ch > '9' || number > (std::numeric_limits<int>::max() - (ch - '0')) / 10)
                return -1;
            number = number * 10 + (ch - '0');
        }
        // Empty text ends here as 0, which MemoValue takes as no block.
        return number;
    }

    // "YYYYMMDD"; blank or unreadable is an empty date, which the driver gives as null.
    Value DateValue(std::string_view raw)
    {
        if (raw.size() != 8)
            return {};
        int year = Digits(raw.substr(0, 4));
        int month = Digits(raw.substr(4, 2));
        int day = Digits(raw.substr(6, 2));
        // Digits gives -1 for a part holding blanks or letters, so these ranges refuse it together
        // with zeros.
        if (year <= 0 || month < 1 || month > 12 || day < 1 || day > 31)
            return {};
        Value value;
        value.kind = Value::Kind::Date;
        value.date = { year, month, day };
        return value;
    }

    // A Julian day number, as a date-time field stores its day.
    Value JulianDayValue(std::int32_t julian)
    {
        if (julian <= 0)
            return {};
        // Fliegel and Van Flandern's conversion to the Gregorian calendar.
        std::int64_t l = std::int64_t(julian) + 68569;
        // The divisions drop their remainders and l is reused from step to step, so the statements
        // cannot be reordered or simplified. Day 2451545 starts with l 2520114 and gives n 68, l
        // 36465, i 99, l 337 and j 11, hence day 1, month 1, year 2000.
        std::int64_t n = 4 * l / 146097;
        l -= (146097 * n + 3) / 4;
        std::int64_t i = 4000 * (l + 1) / 1461001;
        l = l - 1461 * i / 4 + 31;
        std::int64_t j = 80 * l / 2447;
        Value value;
        value.kind = Value::Kind::Date;
        value.date.day = int(l - 2447 * j / 80);
        l = j / 11;
        value.date.month = int(j + 2 - 12 * l);
        value.date.year = int(100 * (n - 49) + i + l);
        return value;
    }

    Value LogicalValue(char mark)
    {
        Value value;
        value.kind = Value::Kind::Logical;
        if (std::strchr("TtYy", mark))
            value.number = 1;
        else if (!std::strchr("FfNn", mark))
            return {};
        return value;
    }

    Value NumberOfKind(Value::Kind kind, double number)
    {
        Value value;
        value.kind = kind;
        value.number = number;
        return value;
    }

    class Reader {
    public:
        Reader(std::span<const std::uint8_t> bytes, std::optional<std::span<const std::uint8_t>> memo)
            : m_bytes(bytes)
            , m_memo(memo)
        {
        }

        ReadResult Read()
        {
            office::ByteReader header(m_bytes);
            m_table.version = header.U8();
            header.Seek(4);
            std::uint32_t recordCount = header.U32();
            std::size_t headerLength = header.U16();
            std::size_t recordLength = header.U16();
            header.Seek(28);
            std::uint8_t tableFlags = header.U8();
            m_table.codePageMark = header.U8();
            // One check after all the header reads; no size taken from them is used before it.
            if (!header.ok())
                return Damaged("文件太短，不是数据表");
            // A record length of 0 would divide by zero in the record count check below.
            if (headerLength < kHeaderSize + 1 || headerLength > m_bytes.size() || recordLength < 1)
                return Damaged("表头已损坏");
            // Needs codePageMark to be set already, since field names are converted with it.
            if (!ReadFields(headerLength, recordLength))
                return Damaged("字段说明已损坏");
            bool hasMemo = (tableFlags & kTableHasMemo) || m_table.version == 0x83 || m_table.version == 0xF5
                || m_table.version == 0x8B;
            // A memo field without its file is damage only if the header says that the table has
            // memos; otherwise its values just come out null.
            for (const Field& field : m_table.fields) {
                if (IsMemo(field) && hasMemo && !m_memo)
                    return Damaged("找不到备注文件");
            }
            // Dividing instead of multiplying keeps a huge count from overflowing. In 1000 bytes
            // with a 200-byte header and 50-byte records, 16 records fit and 17 are damage. Bytes
            // left over after the last record are accepted.
            if (recordCount > (m_bytes.size() - headerLength) / recordLength)
                return Damaged("记录不完整");
            for (std::uint32_t i = 0; i < recordCount; ++i) {
                auto record = m_bytes.subspan(headerLength + i * recordLength, recordLength);
                // Deleted records are left out, so a position in records need not be the record
                // number in the file.
                if (record[0] != '*')
                    m_table.records.push_back(ReadRecord(record));
            }
            // Moves the table out, so a Reader is good for one Read.
            return { std::move(m_table), "" };
        }

    private:
        static bool IsMemo(const Field& field) { return field.type == 'M' || field.type == 'G' || field.type == 'W'; }

        ReadResult Damaged(const char* why) { return { std::nullopt, why }; }

        bool ReadFields(std::size_t headerLength, std::size_t recordLength)
        {
            std::size_t offset = 1; // after the deletion mark
            int nullBits = 0;
            // Ends at the end mark, or where the header has no room for another whole descriptor.
            for (std::size_t at = kHeaderSize; at + kDescriptorSize <= headerLength; at += kDescriptorSize) {
                if (m_bytes[at] == kDescriptorsEnd)
                    break;
                auto descriptor = m_bytes.subspan(at, kDescriptorSize);
                Field field;
                std::string_view name = AsText(descriptor.first(11));
                // A name that fills all 11 bytes has no zero; find then gives npos and the whole
                // name is kept.
                field.rawName = std::string(name.substr(0, name.find('\0')));
                field.name = TextInCodePage(field.rawName, m_table.codePageMark);
                field.type = char(descriptor[11]);
                field.width = descriptor[16];
                field.decimals = descriptor[17];
                field.flags = descriptor[18];
                field.offset = offset;
                offset += field.width;
                // Each field has at least one byte and ends inside the record. ReadRecord's
                // subspan and the raw[0] of a logical field rest on this.
                if (field.width == 0 || offset > recordLength)
                    return false;
                // The null flags take up room in the record, so offset has already moved past
                // them, but they are not listed as a field and get no null bit.
                if (field.type == kNullFlagsType) {
                    m_nullFlags = field;
                    continue;
                }
                if ((field.type == 'V' || field.type == 'Q'))
                    ++nullBits; // a variable-length field takes one bit before its null bit
                // Both pushes belong together: m_nullBit and the fields share one index. A
                // nullable 'C' followed by a nullable 'V' get bits 0 and 2, bit 1 being the extra
                // one of the 'V'.
                m_nullBit.push_back((field.flags & kFieldNullable) ? nullBits++ : -1);
                m_table.fields.push_back(std::move(field));
            }
            return !m_table.fields.empty();
        }

        bool IsNull(std::span<const std::uint8_t> record, int bit) const
        {
            if (bit < 0 || !m_nullFlags)
                return false;
            // Bit 10 is found in the second byte, at position 2. A bit beyond the width of the
            // flags counts as not null, which keeps the access inside the record.
            std::size_t byte = m_nullFlags->offset + std::size_t(bit / 8);
            return byte < m_nullFlags->offset + m_nullFlags->width && (record[byte] >> (bit % 8)) & 1;
        }

        std::vector<Value> ReadRecord(std::span<const std::uint8_t> record) const
        {
            std::vector<Value> values;
            for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
                const Field& field = m_table.fields[i];
                auto raw = record.subspan(field.offset, field.width);
                // The null bit is asked first, so the bytes of a null field are not interpreted.
                // One value is added per field, null or not, to keep values and fields in step.
                values.push_back(IsNull(record, m_nullBit[i]) ? Value() : FieldValue(field, raw));
            }
            return values;
        }

        // Converts by type letter. The binary types have a fixed size, so a field of another width
        // gives null instead of misread bytes. A type without a case also gives null, yet keeps
        // its place in the record. Text is not trimmed here.
        Value FieldValue(const Field& field, std::span<const std::uint8_t> raw) const
        {
            office::ByteReader in(raw);
            switch (field.type) {
            case 'C':
            case 'V': {
                Value value;
                value.kind = Value::Kind::Text;
                value.text = TextInCodePage(AsText(raw), m_table.codePageMark);
                return value;
            }
            case 'N':
            case 'F':
                return NumberValue(AsText(raw));
            case 'D':
                return DateValue(AsText(raw));
            case 'T':
                // Only the day in the first four bytes is read; the time of day is dropped.
                return field.width == 8 ? JulianDayValue(in.I32()) : Value();
            case 'L':
                return LogicalValue(char(raw[0]));
            case 'I':
                return field.width == 4 ? NumberOfKind(Value::Kind::Integer, in.I32()) : Value();
            case 'Y':
                return field.width == 8 ? NumberOfKind(Value::Kind::Currency,
                           double(std::int64_t(in.U32() | std::uint64_t(in.U32()) << 32)) / 10000)
                                        : Value();
            case 'B': {
                if (field.width != 8)
                    return {};
                std::uint64_t bits = in.U32() | std::uint64_t(in.U32()) << 32;
                double number;
                // Copies the bit pattern as it is; a cast would convert the integer's value
                // instead.
                std::memcpy(&number, &bits, sizeof number);
                return NumberOfKind(Value::Kind::Double, number);
            }
            case 'M':
                return MemoValue(raw);
            default:
                return {};
            }
        }

        // The text of a memo block; null for no block or one that the memo file does not hold.
        Value MemoValue(std::span<const std::uint8_t> raw) const
        {
            std::uint64_t block = 0;
            // A four-byte field holds its block number in binary, one of another width as decimal
            // digits padded with blanks.
            if (raw.size() == 4) {
                block = office::ByteReader(raw).U32();
            } else {
                int digits = Digits(Trim(AsText(raw)));
                block = digits > 0 ? std::uint64_t(digits) : 0;
            }
            if (block == 0 || !m_memo)
                return {};
            std::span<const std::uint8_t> memo = *m_memo;
            if (memo.size() < 8)
                return {};
            // The memo file stores its numbers high byte first: 0x00 0x40 is a block size of 64.
            std::size_t blockSize = std::size_t(memo[6]) << 8 | memo[7];
            // This limit keeps the product below from overflowing and start from passing the end,
            // where memo.size() - start would wrap round to a huge number.
            if (blockSize == 0 || block > memo.size() / blockSize)
                return {};
            std::size_t start = std::size_t(block) * blockSize;
            if (memo.size() - start < 8)
                return {};
            // Eight bytes precede the text: four not looked at here, then its length. With blocks
            // of 64 bytes, block 8 starts at 512 and its text at 520.
            std::size_t length = std::size_t(memo[start + 4]) << 24 | std::size_t(memo[start + 5]) << 16
                | std::size_t(memo[start + 6]) << 8 | memo[start + 7];
            if (length > memo.size() - start - 8)
                return {};
            Value value;
            value.kind = Value::Kind::Text;
            value.text = TextInCodePage(AsText(memo.subspan(start + 8, length)), m_table.codePageMark);
            return value;
        }

        // Views only: the caller's buffers have to stay alive until Read returns.
        std::span<const std::uint8_t> m_bytes;
        std::optional<std::span<const std::uint8_t>> m_memo;
        Table m_table;
        std::optional<Field> m_nullFlags;
        std::vector<int> m_nullBit; // per visible field: its bit in the null flags, or -1
    };

} // namespace

std::string TextInCodePage(std::string_view bytes, std::uint8_t codePageMark)
{
    const char* codePage = CodePageName(codePageMark);
    if (!codePage)
        return GbkToUtf8Lossy(bytes);
    iconv_t cd = iconv_open("UTF-8", codePage);
    // A code page that this iconv does not know is read as GBK, like a table without a mark.
    if (cd == iconv_t(-1))
        return GbkToUtf8Lossy(bytes);
    std::string out;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    // Each pass converts as much as the buffer takes, and iconv itself moves in and lowers inLeft.
    // E2BIG only means that the buffer is full, so the next pass goes on from there.
    while (inLeft > 0) {
        char buffer[1024];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, std::size_t(outPtr - buffer));
        // Other errors mean input that cannot be converted. What came before it is already in out;
        // one byte is replaced by a question mark and skipped, or the loop would stay on it
        // forever.
        if (rc == std::size_t(-1) && errno != E2BIG) {
            out += '?';
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

ReadResult ReadTable(std::span<const std::uint8_t> bytes, std::optional<std::span<const std::uint8_t>> memo)
{
    return Reader(bytes, memo).Read();
}

} // namespace dbf
