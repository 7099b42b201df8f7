/*
 * Turns a few public fields into the bytes of a binary Word document. Build lays out the main
 * stream as a 1024-byte header, the text, one 512-byte page each of character and paragraph
 * formatting, and the section's modifiers. The other tables are appended to the table stream, and
 * each one's offset and size are written back into the header. Callers give positions in
 * characters; Fc turns them into byte offsets. Build changes no field, so it can be called again
 * after the fields are altered.
 */
#pragma once
// Builds the two streams of a small word-processor document by hand, record by record, for the tests of
// values that only the word processor itself writes (indents in characters, spacing in lines, old colour
// indexes, single-byte text) and of damaged files.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace doc_test {

using Bytes = std::vector<std::uint8_t>;

// Keeps the low 16 bits, low byte first, so a negative number cast to unsigned is stored in two's
// complement.
inline void Put16(Bytes& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}
inline void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
// Overwrites four bytes in place and does not grow the buffer: at + 4 must not exceed its size.
inline void Set32(Bytes& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = (value >> (8 * i)) & 0xFF;
}

// A modifier record with an operand of 1, 2 or 4 bytes (as its opcode says).
inline Bytes Sprm(unsigned opcode, std::int32_t value, int size)
{
    Bytes out;
    Put16(out, opcode);
    // The right shift keeps the sign, so -200 in two bytes becomes 38 FF.
    for (int i = 0; i < size; ++i)
        out.push_back((value >> (8 * i)) & 0xFF);
    return out;
}
// Joins modifier lists in the order written. Bytes is only another name for a std::vector, so
// argument-dependent lookup does not find this operator; code outside doc_test needs a using
// directive.
inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct DocBuilder {
    std::u16string text; // paragraphs end with '\r'
    bool compressed { false }; // text stored one byte a character
    // A run starts where the one before it ended, and the first starts at 0. The last end should
    // therefore equal the length of the text.
    std::vector<std::pair<std::uint32_t, Bytes>> charRuns; // (end position, modifiers), in order
    std::vector<std::pair<std::uint32_t, Bytes>> paraRuns; // (end position after the mark, modifiers)
    Bytes sectionModifiers;
    Bytes normalCharModifiers; // of the one style
    // Modifiers name a font by its index here. The style sheet uses 0 as the default Latin font
    // and 1 as the default East Asian one, so keep at least two.
    std::vector<std::u16string> fonts { u"Times New Roman", u"宋体" };

    // Headers and footers: their text after the main text, and the story boundaries (relative positions).
    std::u16string headerText;
    // Story k runs from entry k to entry k + 1. When this is empty, no header table is written.
    std::vector<std::uint32_t> headerStories;
    // Floating shapes anchored in the main text, with their drawing properties.
    struct Shape {
        // Index of the anchor character in the main text. The edges below are in twips, twenty to
        // a point.
        std::uint32_t anchor { 0 };
        std::uint32_t id { 0 };
        int left { 0 }, top { 0 }, right { 0 }, bottom { 0 };
        unsigned flags { 0 };
        std::vector<std::pair<unsigned, std::uint32_t>> properties;
    };
    std::vector<Shape> shapes;
    // Text box stories after the headers: (end position relative to the part, shape id).
    std::u16string textBoxText;
    // The shape id must match the id of an entry in shapes for the text to belong to that shape.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> textBoxStories;

    static constexpr std::uint32_t kTextAt = 1024;

    // Character 3 lies at 1024 + 3 * 2 = 1030, or at 1027 when a character takes one byte.
    std::uint32_t Fc(std::uint32_t cp) const { return kTextAt + cp * (compressed ? 1 : 2); }

    // (WordDocument, table stream)
    std::pair<Bytes, Bytes> Build() const
    {
        Bytes word(kTextAt, 0);
        Bytes table;
        word[0] = 0xEC;
        word[1] = 0xA5;
        // The header is a chain of counted arrays after 32 fixed bytes. The counts land at 32, 32
        // + 2 + 28 = 62 and 62 + 2 + 88 = 152, so the location pairs start at 154. The 93 pairs of
        // 8 bytes end at 898, which is below kTextAt.
        std::size_t at = 32;
        word[at] = 14; // sixteen-bit values
        at += 2 + 28;
        word[at] = 22; // thirty-two-bit values
        // Entries 3, 5 and 9 are the character counts of the main text, the headers and the text
        // boxes. The three texts are stored in that same order, so the counts tell where each part
        // starts.
        Set32(word, at + 2 + 3 * 4, std::uint32_t(text.size()));
        Set32(word, at + 2 + 5 * 4, std::uint32_t(headerText.size()));
        Set32(word, at + 2 + 9 * 4, std::uint32_t(textBoxText.size()));
        at += 2 + 88;
        word[at] = 93; // table locations
        std::size_t pairs = at + 2;
        auto locate = [&](int index, std::uint32_t offset, std::uint32_t size) {
            Set32(word, pairs + 8 * index, offset);
            Set32(word, pairs + 8 * index + 4, size);
        };

        for (char16_t ch : AllText()) {
            word.push_back(ch & 0xFF);
            // With one byte a character the high byte is dropped, so compressed text must already
            // hold code page values.
            if (!compressed)
                word.push_back(ch >> 8);
        }
        std::uint32_t fcEnd = Fc(std::uint32_t(text.size()));
        // Formatting pages are addressed by offset / 512 and so must start on a multiple of 512.
        // With 8 bytes of text, 1032 is rounded up to 1536 and the character page is number 3.
        word.resize((word.size() + 511) / 512 * 512, 0);
        std::uint32_t charPage = std::uint32_t(word.size() / 512);
        word.insert(word.end(), 512, 0);
        WritePage(word, charPage * 512, charRuns, false);
        std::uint32_t paraPage = std::uint32_t(word.size() / 512);
        word.insert(word.end(), 512, 0);
        WritePage(word, paraPage * 512, paraRuns, true);
        std::uint32_t sepx = std::uint32_t(word.size());
        Put16(word, unsigned(sectionModifiers.size()));
        word.insert(word.end(), sectionModifiers.begin(), sectionModifiers.end());

        auto add = [&](int index, const Bytes& bytes) {
            // The offset is the table's size before the append, so this must come first.
            locate(index, std::uint32_t(table.size()), std::uint32_t(bytes.size()));
            table.insert(table.end(), bytes.begin(), bytes.end());
        };
        add(1, StyleSheet());
        // One section: its start and end positions, then a 12-byte descriptor whose second field
        // is the offset of the section's modifiers.
        Bytes sections;
        Put32(sections, 0);
        Put32(sections, std::uint32_t(text.size()));
        Put16(sections, 0);
        Put32(sections, sepx);
        Put16(sections, 0);
        Put32(sections, 0);
        add(6, sections);
        add(12, BinTable(fcEnd, charPage));
        add(13, BinTable(fcEnd, paraPage));
        add(15, FontTable());
        // Last of the tables that are always written. The damaged-document test finds its first
        // byte by counting 21 back from the end of the stream.
        add(33, PieceTable());
        // An optional table that is left out keeps offset 0 and size 0 in the zero-filled header.
        if (!headerStories.empty()) {
            Bytes plc;
            for (std::uint32_t cp : headerStories)
                Put32(plc, cp);
            add(11, plc);
        }
        if (!shapes.empty()) {
            add(40, ShapeTable());
            add(50, Drawing());
        }
        if (!textBoxStories.empty())
            add(56, TextBoxTable());
        return { word, table };
    }

private:
    std::u16string AllText() const { return text + headerText + textBoxText; }

    // All anchor positions come first, closed by the end of the main text, and then one 26-byte
    // record for each shape in the same order.
    Bytes ShapeTable() const
    {
        Bytes out;
        for (const Shape& shape : shapes)
            Put32(out, shape.anchor);
        Put32(out, std::uint32_t(text.size()));
        for (const Shape& shape : shapes) {
            Put32(out, shape.id);
            for (int value : { shape.left, shape.top, shape.right, shape.bottom })
                Put32(out, std::uint32_t(value));
            Put16(out, shape.flags);
            Put32(out, 0);
        }
        return out;
    }

    // The first word packs the version into its low 4 bits and the instance into the upper 12. The
    // length counts the body only, so nested records are built from the inside out.
    static Bytes Record(unsigned versionAndInstance, unsigned type, const Bytes& body)
    {
        Bytes out;
        Put16(out, versionAndInstance);
        Put16(out, type);
        Put32(out, std::uint32_t(body.size()));
        return out + body;
    }

    Bytes Drawing() const
    {
        Bytes group;
        for (const Shape& shape : shapes) {
            Bytes record;
            Put32(record, shape.id);
            Put32(record, 0);
            Bytes properties;
            for (auto [id, value] : shape.properties) {
                Put16(properties, id);
                Put32(properties, value);
            }
            // Each shape is a container with its id record and its property table. The table's
            // instance is the number of properties: five of them give 0x0003 | 5 << 4 = 0x0053.
            group = group
                + Record(0x000F, 0xF004,
                    Record(0x0002, 0xF00A, record)
                        + Record(0x0003 | unsigned(shape.properties.size() << 4), 0xF00B, properties));
        }
        // The single zero byte between the two containers assigns the drawing to the main
        // document.
        return Record(0x000F, 0xF000, {}) + Bytes { 0 } + Record(0x000F, 0xF002, Record(0x000F, 0xF003, group));
    }

    // Writes one more entry than there are stories, the last all zero, and one more position than
    // entries. A single story ending at 5 in a text of 5 gives positions 0, 5, 6 and two entries
    // of 22 bytes.
    Bytes TextBoxTable() const
    {
        Bytes out;
        Put32(out, 0);
        for (auto [end, id] : textBoxStories)
            Put32(out, end);
        Put32(out, std::uint32_t(textBoxText.size()) + 1);
        for (std::size_t i = 0; i <= textBoxStories.size(); ++i) {
            Bytes entry(22, 0);
            if (i < textBoxStories.size())
                Set32(entry, 14, textBoxStories[i].second);
            out = out + entry;
        }
        return out;
    }

    // A page holds count + 1 byte offsets, then one entry a run, with the properties growing down
    // from the top and the run count in byte 511. The caller must keep the runs few and short
    // enough that the two ends do not meet.
    void WritePage(
        Bytes& word, std::size_t page, const std::vector<std::pair<std::uint32_t, Bytes>>& runs, bool paragraphs) const
    {
        std::size_t count = runs.size();
        word[page + 511] = std::uint8_t(count);
        // A paragraph entry is the one-byte position plus 12 bytes that stay zero.
        std::size_t entry = paragraphs ? 13 : 1;
        std::size_t free = 510; // properties are placed from the end of the page down
        std::uint32_t start = 0;
        for (std::size_t i = 0; i < count; ++i) {
            Set32(word, page + 4 * i, Fc(start));
            start = runs[i].first;
            Bytes record;
            if (paragraphs) {
                Bytes grpprl { 0, 0 }; // style 0
                grpprl.insert(grpprl.end(), runs[i].second.begin(), runs[i].second.end());
                // The length of paragraph properties is counted in 16-bit words, so an odd list
                // gets a zero byte.
                if (grpprl.size() % 2)
                    grpprl.push_back(0);
                record = { 0, std::uint8_t(grpprl.size() / 2) };
                record.insert(record.end(), grpprl.begin(), grpprl.end());
            } else {
                record = { std::uint8_t(runs[i].second.size()) };
                record.insert(record.end(), runs[i].second.begin(), runs[i].second.end());
            }
            // Rounded down to an even offset, because the entry stores half of it in one byte. A
            // 3-byte modifier with its length byte goes to 510 - 4 = 506 and is stored as 253.
            free = (free - record.size()) & ~std::size_t(1);
            std::copy(record.begin(), record.end(), word.begin() + page + free);
            word[page + 4 * (count + 1) + entry * i] = std::uint8_t(free / 2);
        }
        Set32(word, page + 4 * count, Fc(start));
    }

    Bytes StyleSheet() const
    {
        Bytes out;
        // Byte length of the header that follows: 2 + 2 + 8 + 2 + 2 + 2 = 18.
        Put16(out, 18);
        Put16(out, 1); // styles
        Put16(out, 10); // base size of a style
        out.insert(out.end(), 8, 0);
        Put16(out, 0); // default Latin font
        Put16(out, 1); // default East Asian font
        Put16(out, 0);
        Bytes style;
        Put16(style, 0);
        // The kind is in the low 4 bits and the base style in the upper 12, where 0xFFF stands for
        // none.
        Put16(style, 1 | (0xFFF << 4)); // paragraph style without a base
        Put16(style, 2); // two property records
        Put16(style, 0);
        Put16(style, 0);
        Put16(style, 6);
        for (char ch : std::string("Normal"))
            Put16(style, unsigned(ch));
        Put16(style, 0);
        // Each property list is preceded by its byte length.
        Put16(style, 2); // paragraph properties: the style index only
        Put16(style, 0);
        Put16(style, unsigned(normalCharModifiers.size()));
        style.insert(style.end(), normalCharModifiers.begin(), normalCharModifiers.end());
        if (style.size() % 2)
            style.push_back(0);
        Put16(out, unsigned(style.size()));
        return out + style;
    }

    Bytes FontTable() const
    {
        Bytes out;
        Put16(out, unsigned(fonts.size()));
        Put16(out, 0);
        for (const std::u16string& name : fonts) {
            // A font is 39 fixed bytes and then its name, ended by a zero. The length before it is
            // one byte: 宋体 gives 39 + 4 + 2 = 45.
            Bytes font(39, 0);
            for (char16_t ch : name)
                Put16(font, ch);
            Put16(font, 0);
            out.push_back(std::uint8_t(font.size()));
            out.insert(out.end(), font.begin(), font.end());
        }
        return out;
    }

    static Bytes BinTable(std::uint32_t fcEnd, std::uint32_t page)
    {
        Bytes out;
        Put32(out, kTextAt);
        Put32(out, fcEnd);
        Put32(out, page);
        return out;
    }

    Bytes PieceTable() const
    {
        Bytes plc;
        Put32(plc, 0);
        // One piece covers the main, header and text box text together.
        Put32(plc, std::uint32_t(AllText().size()));
        Put16(plc, 0);
        // For one-byte text the format stores twice the offset with bit 30 set: 1024 becomes
        // 0x40000800.
        Put32(plc, compressed ? (kTextAt * 2) | 0x40000000 : kTextAt);
        Put16(plc, 0);
        Bytes out { 2 };
        Put32(out, std::uint32_t(plc.size()));
        return out + plc;
    }
};

} // namespace doc_test
