/*
 * Rebuilds the text of a spreadsheet formula in R1C1 notation from its stored tokens, which come
 * in postfix order. FormulaR1C1 makes a Printer for the cell, and Print reads tokens one by one:
 * operands push their text on a stack, while operators and functions take their operands off it
 * and push the combined text. Exactly one text must remain at the end, and it gets the leading
 * equals sign. A shared formula is looked up in the sheet and printed by a second Printer for the
 * same cell. A token that cannot be handled makes the whole result nullopt, so no partial text is
 * returned.
 */
#include "checkers/office/xls_formula.h"

#include "checkers/office/byte_reader.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace office::xls {

namespace {

    // An argument count of -1 means that the number varies, so it has to come from the token
    // itself.
    struct Function {
        int id;
        const char* name;
        int fixedArguments; // for tokens that do not store their argument count
    };

    // The functions answers are expected to use, and the common ones besides; others print as a call of
    // "_FUNC<id>", which no check accepts.
    constexpr Function kFunctions[] = {
        { 0, "COUNT", -1 },
        { 1, "IF", -1 },
        { 2, "ISNA", 1 },
        { 3, "ISERROR", 1 },
        { 4, "SUM", -1 },
        { 5, "AVERAGE", -1 },
        { 6, "MIN", -1 },
        { 7, "MAX", -1 },
        { 8, "ROW", -1 },
        { 9, "COLUMN", -1 },
        { 12, "STDEV", -1 },
        { 15, "SIN", 1 },
        { 16, "COS", 1 },
        { 19, "PI", 0 },
        { 20, "SQRT", 1 },
        { 24, "ABS", 1 },
        { 25, "INT", 1 },
        { 26, "SIGN", 1 },
        { 27, "ROUND", 2 },
        { 28, "LOOKUP", -1 },
        { 29, "INDEX", -1 },
        { 31, "MID", 3 },
        { 32, "LEN", 1 },
        { 33, "VALUE", 1 },
        { 34, "TRUE", 0 },
        { 35, "FALSE", 0 },
        { 36, "AND", -1 },
        { 37, "OR", -1 },
        { 38, "NOT", 1 },
        { 39, "MOD", 2 },
        { 48, "TEXT", 2 },
        { 63, "RAND", 0 },
        { 65, "DATE", 3 },
        { 66, "TIME", 3 },
        { 67, "DAY", 1 },
        { 68, "MONTH", 1 },
        { 69, "YEAR", 1 },
        { 70, "WEEKDAY", -1 },
        { 74, "NOW", 0 },
        { 101, "HLOOKUP", -1 },
        { 102, "VLOOKUP", -1 },
        { 109, "LOG", -1 },
        { 112, "LOWER", 1 },
        { 113, "UPPER", 1 },
        { 115, "LEFT", -1 },
        { 116, "RIGHT", -1 },
        { 118, "TRIM", 1 },
        { 169, "COUNTA", -1 },
        { 183, "PRODUCT", -1 },
        { 212, "ROUNDUP", 2 },
        { 213, "ROUNDDOWN", 2 },
        { 216, "RANK", -1 },
        { 221, "TODAY", 0 },
        { 227, "MEDIAN", -1 },
        { 336, "CONCATENATE", -1 },
        { 337, "POWER", 2 },
        { 345, "SUMIF", -1 },
        { 346, "COUNTIF", -1 },
        { 347, "COUNTBLANK", 1 },
    };

    // Returns a pointer into the constant table, or nullptr for an id not listed; CallById decides
    // what an unknown id prints.
    const Function* FindFunction(int id)
    {
        for (const Function& function : kFunctions) {
            if (function.id == id)
                return &function;
        }
        return nullptr;
    }

    // Indexed by token minus 0x03, so the order is fixed by the token values: 0x03 is +, 0x08 is &
    // and 0x11 is the range colon. The blank string is the intersection operator.
    constexpr const char* kBinaryOperators[]
        = { "+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>", " ", ",", ":" };

    const char* ErrorText(int code)
    {
        switch (code) {
        case 0x00:
            return "#NULL!";
        case 0x07:
            return "#DIV/0!";
        case 0x0F:
            return "#VALUE!";
        case 0x17:
            return "#REF!";
        case 0x1D:
            return "#NAME?";
        case 0x24:
            return "#NUM!";
        // Every other code prints as #N/A, including ones that are not known.
        default:
            return "#N/A";
        }
    }

    // One part of a reference: "R", "R[-2]" or "R3" (absolute, from 1).
    std::string Axis(char letter, bool relative, int value)
    {
        // Stored positions count from 0, hence the + 1 for an absolute part. A relative offset of
        // 0 means the formula's own row or column and prints as the bare letter.
        std::string text(1, letter);
        if (!relative)
            return text + std::to_string(value + 1);
        if (value != 0)
            text += "[" + std::to_string(value) + "]";
        return text;
    }

    constexpr std::size_t kMaxText = 8192;

    // Serves one formula in one cell. Print neither clears the stack first nor removes its result,
    // so a second call on the same object would find the old text still there; Shared therefore
    // makes a new Printer.
    class Printer {
    public:
        Printer(const Sheet& sheet, int row, int column)
            : m_sheet(sheet)
            , m_row(row)
            , m_column(column)
        {
        }

        // For a product of a sum, the tokens push two operands, join them with +, wrap them in
        // parentheses, push the third operand and join with *, giving for example
        // =(RC[-3]+RC[-2])*RC[-1].
        std::optional<std::string> Print(const std::vector<std::uint8_t>& tokens, int depth = 0)
        {
            ByteReader in(tokens);
            while (in.Remaining() > 0) {
                if (!Token(in, depth))
                    return std::nullopt;
                // a formula holds at most some thousand characters: more is a damaged one, whose text would
                // only grow at the cost of time
                if (!m_stack.empty() && m_stack.back().size() > kMaxText)
                    return std::nullopt;
            }
            // An empty token list leaves no text and a missing operator leaves several; both give
            // nullopt, as does a read past the end.
            if (!in.ok() || m_stack.size() != 1)
                return std::nullopt;
            return "=" + m_stack.back();
        }

    private:
        // A reference stored with absolute positions, the relative flags in bits 14 and 15 of the column.
        std::string Reference(int row, std::uint16_t columnField, bool offsets)
        {
            // The high bits are flags and only the low byte is the column, so they must be split
            // before any arithmetic. With row 5 and column 3 as the formula's cell, row 2 and
            // field 0xC001 are both relative and give R[-3]C[-2].
            bool rowRelative = columnField & 0x8000;
            bool columnRelative = columnField & 0x4000;
            int column = columnField & 0x00FF;
            if (offsets) {
                // shared formulas store relative parts as signed offsets from the cell
                row = rowRelative ? std::int16_t(row) : row;
                column = columnRelative ? std::int8_t(column) : column;
            } else {
                row = rowRelative ? row - m_row : row;
                column = columnRelative ? column - m_column : column;
            }
            return Axis('R', rowRelative, row) + Axis('C', columnRelative, column);
        }

        bool Pop(std::string& out)
        {
            if (m_stack.empty())
                return false;
            out = std::move(m_stack.back());
            m_stack.pop_back();
            return true;
        }

        bool Call(const std::string& name, std::size_t count)
        {
            // Must come first, because the subtractions below would wrap if the stack held fewer
            // entries than the call needs.
            if (count > m_stack.size())
                return false;
            std::string text = name + "(";
            // Arguments were pushed left to right, so reading upwards from the first of them keeps
            // their order. A count of 0 skips the loop and gives a call such as PI().
            for (std::size_t i = m_stack.size() - count; i < m_stack.size(); ++i)
                text += (i > m_stack.size() - count ? "," : "") + m_stack[i];
            m_stack.resize(m_stack.size() - count);
            m_stack.push_back(text + ")");
            return true;
        }

        bool CallById(int id, int count)
        {
            const Function* function = FindFunction(id);
            // A negative count comes from tokens that do not store one. Id 39 then takes two
            // arguments from the table, while id 4 (SUM), whose number varies, and unlisted ids
            // are refused. With a stored count, an unlisted id still prints under its _FUNC name.
            if (count < 0)
                count = function ? function->fixedArguments : -1;
            if (count < 0)
                return false;
            return Call(function ? function->name : "_FUNC" + std::to_string(id), std::size_t(count));
        }

        bool Attribute(ByteReader& in)
        {
            std::uint8_t flags = in.U8();
            std::uint16_t data = in.U16();
            // The table has one more entry than data says, each of two bytes: data 3 skips 8
            // bytes. Left in place, they would be read as tokens.
            if (flags & 0x04) // choose: a jump table follows
                in.Skip((std::size_t(data) + 1) * 2);
            // Gives the same text as a SUM call with a stored count of 1. Attributes with neither
            // flag print nothing.
            if (flags & 0x10) // sum of one argument
                return Call("SUM", 1);
            return true;
        }

        bool Shared(ByteReader& in, int depth)
        {
            int row = in.U16(), column = in.U16();
            // The row and column in the token are the key of the shared formula, not the position
            // of the cell being printed.
            auto it = m_sheet.sharedFormulas.find({ row, column });
            // A shared token inside a shared formula is refused, which also stops one that refers
            // to itself from recursing without end.
            if (!in.ok() || it == m_sheet.sharedFormulas.end() || depth > 0)
                return false;
            Printer inner(m_sheet, m_row, m_column);
            auto text = inner.Print(it->second.tokens, depth + 1);
            if (!text)
                return false;
            // The inner text comes with its own equals sign, which must go before it can serve as
            // an operand.
            m_stack.push_back(text->substr(1));
            return true;
        }

        // Consumes one token together with its data and updates the stack. The data must be read
        // in full even where nothing is printed, or the next byte would be mistaken for a token.
        bool Token(ByteReader& in, int depth)
        {
            std::uint8_t token = in.U8();
            if (token == 0x01)
                return Shared(in, depth);
            if (token >= 0x03 && token <= 0x11) {
                std::string right, left;
                // The right operand was pushed last and so comes off first. No precedence is
                // worked out here; parentheses appear only where a 0x15 token asks for them.
                if (!Pop(right) || !Pop(left))
                    return false;
                m_stack.push_back(left + kBinaryOperators[token - 0x03] + right);
                return true;
            }
            std::string operand;
            switch (token) {
            case 0x12:
            case 0x13:
                if (!Pop(operand))
                    return false;
                m_stack.push_back((token == 0x12 ? "+" : "-") + operand);
                return true;
            case 0x14:
                if (!Pop(operand))
                    return false;
                m_stack.push_back(operand + "%");
                return true;
            case 0x15:
                if (!Pop(operand))
                    return false;
                m_stack.push_back("(" + operand + ")");
                return true;
            case 0x16:
                // A missing argument takes a place as empty text, so the count still fits and a
                // call prints like IF(a,,b).
                m_stack.emplace_back();
                return true;
            case 0x17: {
                // The length counts characters, not bytes; bit 0 of the flags tells whether each
                // takes two bytes or one. A quote inside the text is doubled, as formula syntax
                // requires.
                std::size_t count = in.U8();
                std::uint8_t flags = in.U8();
                std::string text = (flags & 0x01) ? in.Utf16(count) : Latin1(in.Bytes(count));
                std::string quoted = "\"";
                for (char ch : text)
                    quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                m_stack.push_back(quoted + "\"");
                return in.ok();
            }
            case 0x19:
                return Attribute(in);
            case 0x1C:
                m_stack.push_back(ErrorText(in.U8()));
                return in.ok();
            case 0x1D:
                m_stack.push_back(in.U8() ? "TRUE" : "FALSE");
                return in.ok();
            case 0x1E:
                m_stack.push_back(std::to_string(in.U16()));
                return in.ok();
            case 0x1F: {
                // The eight bytes of a double, low half first. Reading the halves in separate
                // statements fixes their order, and memcpy reinterprets the bits without breaking
                // aliasing rules.
                std::uint64_t bits = in.U32();
                bits |= std::uint64_t(in.U32()) << 32;
                double value;
                std::memcpy(&value, &bits, sizeof value);
                m_stack.push_back(NumberText(value));
                return in.ok();
            }
            default:
                break;
            }
            if (token < 0x20 || token > 0x7F)
                return false;
            // Masking leaves the low five bits, so 0x24, 0x44 and 0x64 are all the same cell
            // reference; the three ranges differ in operand class, which does not affect the text.
            return Operand(in, token & 0x1F);
        }

        static std::string Latin1(std::span<const std::uint8_t> bytes)
        {
            std::string text;
            for (std::uint8_t byte : bytes) {
                // Bytes below 0x80 are the same in UTF-8, and the others become two bytes: 0xE9
                // turns into 0xC3 0xA9.
                if (byte < 0x80) {
                    text += char(byte);
                } else {
                    text += char(0xC0 | (byte >> 6));
                    text += char(0x80 | (byte & 0x3F));
                }
            }
            return text;
        }

        bool Operand(ByteReader& in, int base)
        {
            switch (base) {
            case 0x00: // array constant: not used by answers
                return false;
            case 0x01: { // function with a fixed argument count
                int id = in.U16();
                return in.ok() && CallById(id, -1);
            }
            case 0x02: { // function with its argument count stored
                // The top bit of both fields is a flag and not part of the number, so it is masked
                // off.
                int count = in.U8() & 0x7F;
                int id = in.U16() & 0x7FFF;
                return in.ok() && CallById(id, count);
            }
            case 0x04:
            case 0x0C: { // reference; N: in a shared formula
                int row = in.U16();
                std::uint16_t column = in.U16();
                m_stack.push_back(Reference(row, column, base == 0x0C));
                return in.ok();
            }
            case 0x05:
            case 0x0D: { // area
                // Both rows are stored before both columns, so the corners can be built only after
                // all four reads.
                int firstRow = in.U16(), lastRow = in.U16();
                std::uint16_t firstColumn = in.U16(), lastColumn = in.U16();
                bool offsets = base == 0x0D;
                std::string first = Reference(firstRow, firstColumn, offsets);
                std::string last = Reference(lastRow, lastColumn, offsets);
                // An area whose corners print alike collapses to a single reference.
                m_stack.push_back(first == last ? first : first + ":" + last);
                return in.ok();
            }
            case 0x06:
            case 0x07: // memory area and error: their sub-expression follows
                in.Skip(6);
                return in.ok();
            case 0x08:
            case 0x09:
                // Only the data is skipped; nothing is pushed, as this token adds no text.
                in.Skip(2);
                return in.ok();
            case 0x0A:
                // The lost reference still occupies its four bytes, or eight for the area below.
                // Pushing a text keeps the operand count right for the operator that follows.
                in.Skip(4);
                m_stack.push_back("#REF!");
                return in.ok();
            case 0x0B:
                in.Skip(8);
                m_stack.push_back("#REF!");
                return in.ok();
            default: // names and references to other sheets: not used by answers
                return false;
            }
        }

        const Sheet& m_sheet;
        int m_row;
        int m_column;
        // Finished operand texts, the latest at the back.
        std::vector<std::string> m_stack;
    };

} // namespace

std::string NumberText(double value)
{
    char text[40];
    // Fifteen significant digits hide binary noise: the sum of 0.1 and 0.2 prints as 0.3. Trailing
    // zeros are dropped, so 3.0 gives 3, and large values switch to an exponent, as in 1E+20.
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

std::optional<std::string> FormulaR1C1(const Sheet& sheet, const Formula& formula, int row, int column)
{
    // Row and column must count from 0 like the stored positions, since relative parts are found
    // by subtracting them.
    return Printer(sheet, row, column).Print(formula.tokens);
}

} // namespace office::xls
