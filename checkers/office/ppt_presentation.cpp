/*
 * Turns the bytes of a binary PowerPoint file into a Document of slides, masters, fonts, sounds
 * and hyperlinks. Everything is a tree of length-prefixed records, which Children splits one level
 * at a time and Find searches by type. The Reader must first follow the chain of user edits to
 * learn where each persist id lies in the stream; only then can it look up the document record
 * and, from its slide lists, the slides with their shapes, transitions and timing. Records are
 * views into the input, and what ends up as text or property data is copied out of them. Damage to
 * the edit chain, the document record or a slide reference throws FormatError, while a record that
 * does not fit ends its list quietly.
 */
#include "checkers/office/ppt_presentation.h"

#include "checkers/office/byte_reader.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace office::ppt {

namespace {

    using Bytes = std::span<const std::uint8_t>;

    // Limits the recursion of FirstTarget and ReadTimeNode, so that a deeply nested file cannot
    // exhaust the stack.
    constexpr int kMaxDepth = 32; // containers nest a few levels deep; deeper is damage
    // Bounds the walk in ReadEdits: the 4097th edit throws even when no offset repeats.
    constexpr int kMaxEdits = 4096;

    enum RecordType {
        kDocument = 0x03E8,
        kDocumentAtom = 0x03E9,
        kSlideAtom = 0x03EF,
        kSlidePersistAtom = 0x03F3,
        kEnvironment = 0x03F2,
        kSlideShowSlideInfoAtom = 0x03F9,
        kExObjList = 0x0409,
        kPPDrawing = 0x040C,
        kFontCollection = 0x07D5,
        kSoundCollection = 0x07E4,
        kSound = 0x07E6,
        kPlaceholderAtom = 0x0BC3,
        kOutlineTextRefAtom = 0x0F9E,
        kTextHeaderAtom = 0x0F9F,
        kTextCharsAtom = 0x0FA0,
        kStyleTextPropAtom = 0x0FA1,
        kTextBytesAtom = 0x0FA8,
        kFontEntityAtom = 0x0FB7,
        kCString = 0x0FBA,
        kExHyperlinkAtom = 0x0FD3,
        kExHyperlink = 0x0FD7,
        kSlideListWithText = 0x0FF0,
        kInteractiveInfo = 0x0FF2,
        kInteractiveInfoAtom = 0x0FF3,
        kUserEditAtom = 0x0FF5,
        kPersistDirectoryAtom = 0x1772,
        kProgTags = 0x1388,
        kProgBinaryTag = 0x138A,
        kBinaryTagDataBlob = 0x138B,
        kDgContainer = 0xF002,
        kSpgrContainer = 0xF003,
        kSpContainer = 0xF004,
        kFSP = 0xF00A,
        kFOPT = 0xF00B,
        kClientTextbox = 0xF00D,
        kClientAnchor = 0xF010,
        kClientData = 0xF011,
        kTertiaryFOPT = 0xF122,
        kTimeConditionContainer = 0xF125,
        kTimeConditionAtom = 0xF128,
        kTimeVariant = 0xF142,
        kTimePropertyList = 0xF13D,
        kTimeIterateDataAtom = 0xF140,
        kExtTimeNode = 0xF144,
        kVisualShapeAtom = 0x2AFB,
    };

    // Bits of Shape::flags. ReadDrawing uses this one to recognise the background among the shapes
    // that stand outside a group.
    constexpr std::uint32_t kFspBackground = 0x400;
    // Marks the shape that stands for the drawing's outermost group; ReadShapes leaves it out
    // because it is not something on the slide.
    constexpr std::uint32_t kFspPatriarch = 0x4;

    // One record with its header taken apart. The body is a view, not a copy, so the bytes it was
    // read from must outlive it.
    struct Record {
        int type { 0 };
        int instance { 0 };
        int version { 0 };
        Bytes body;
    };

    // The record starting at offset, or nullopt when its header or body runs past the bytes.
    std::optional<Record> RecordAt(Bytes bytes, std::size_t offset)
    {
        // The header takes 8 bytes: 16 bits of version and instance, 16 bits of type and 32 bits
        // of body length. The length does not count the header itself.
        ByteReader reader(bytes, offset);
        std::uint16_t versionInstance = reader.U16();
        std::uint16_t type = reader.U16();
        std::uint32_t length = reader.U32();
        Bytes body = reader.Bytes(length);
        if (!reader.ok())
            return std::nullopt;
        // The low four bits are the version and the upper twelve the instance: 0x0012 gives
        // instance 1, version 2. Version 0xF marks a container, which FirstTarget relies on.
        return Record { type, versionInstance >> 4, versionInstance & 0xF, body };
    }

    // The records one after another in bytes, up to the first that does not fit.
    std::vector<Record> Children(Bytes bytes)
    {
        std::vector<Record> records;
        std::size_t offset = 0;
        // Fewer than 8 bytes cannot hold a header, so a short tail is ignored.
        while (offset + 8 <= bytes.size()) {
            auto record = RecordAt(bytes, offset);
            if (!record)
                break;
            // Moves by at least 8 even for an empty body, so the loop ends. A record at 0 with a
            // 4-byte body puts the next one at 12.
            offset += 8 + record->body.size();
            records.push_back(*record);
        }
        return records;
    }

    // The first record of the type; a copy, so that it may come from a list of the moment.
    std::optional<Record> Find(const std::vector<Record>& records, int type)
    {
        for (const Record& record : records) {
            if (record.type == type)
                return record;
        }
        return std::nullopt;
    }

    // Converts whole 16-bit units only; an odd last byte is dropped, so 5 bytes give 2 units.
    std::string Utf16Text(Bytes bytes)
    {
        ByteReader reader(bytes);
        return reader.Utf16(bytes.size() / 2);
    }

    // Each byte is a character code below 256, and the result is UTF-8. Codes from 0x80 up become
    // two bytes: 0xE9 turns into 0xC3 0xA9.
    std::string Latin1Text(Bytes bytes)
    {
        std::string text;
        for (std::uint8_t byte : bytes) {
            if (byte < 0x80) {
                text += char(byte);
            } else {
                text += char(0xC0 | (byte >> 6));
                text += char(0x80 | (byte & 0x3F));
            }
        }
        return text;
    }

    // Sibling strings share one record type and are told apart by instance. A missing string comes
    // back empty, the same as one that is present without text.
    std::string CStringText(const std::vector<Record>& records, int instance)
    {
        for (const Record& record : records) {
            if (record.type == kCString && record.instance == instance)
                return Utf16Text(record.body);
        }
        return {};
    }

    // --- drawing properties and text -----------------------------------------------------------------

    void ReadProperties(const Record& record, Properties& properties)
    {
        // The body holds a table of 6-byte entries, then the data of the complex entries in table
        // order. The table must therefore be read to its end before any of that data can be found.
        ByteReader reader(record.body);
        struct Entry {
            int id;
            bool complex;
            std::uint32_t value;
        };
        std::vector<Entry> entries;
        // For these records the instance in the header is the number of table entries.
        for (int i = 0; i < record.instance && reader.Has(6); ++i) {
            std::uint16_t id = reader.U16();
            std::uint32_t value = reader.U32();
            // The low 14 bits are the property id and the top bit says that the value is a byte
            // count for data after the table. 0xC145 is thus the complex property 0x145.
            entries.push_back({ id & 0x3FFF, (id & 0x8000) != 0, value });
        }
        // Plain values and complex data go to separate maps. Both property records of a shape fill
        // the same maps, so an id that comes again replaces the earlier value.
        for (const Entry& entry : entries) {
            if (!entry.complex) {
                properties.values[entry.id] = entry.value;
                continue;
            }
            Bytes data = reader.Bytes(entry.value);
            // Once one block of data does not fit, the place of the following ones is unknown;
            // what was stored before stays.
            if (!reader.ok())
                return;
            properties.complex[entry.id].assign(data.begin(), data.end());
        }
    }

    // Nothing is kept here, but each field must be stepped over exactly, or the next run would be
    // read from the wrong place. The tests follow the order of the fields in the file, which is
    // not the order of the bits. Masks 0x0803 skip 2 bytes for the bullet flags and 2 for
    // alignment, 4 in all.
    void SkipParagraphProperties(ByteReader& reader, std::uint32_t masks)
    {
        // Four mask bits share a single 16-bit field, so it is skipped once however many of them
        // are set.
        if (masks & 0x0F)
            reader.Skip(2); // bullet flags
        if (masks & 0x80)
            reader.Skip(2); // bullet character
        if (masks & 0x10)
            reader.Skip(2); // bullet font
        if (masks & 0x40)
            reader.Skip(2); // bullet size
        if (masks & 0x20)
            reader.Skip(4); // bullet colour
        // These fields are all 2 bytes wide, so only how many are present matters.
        for (std::uint32_t bit : { 0x800u, 0x1000u, 0x2000u, 0x4000u, 0x100u, 0x400u, 0x8000u }) {
            if (masks & bit)
                reader.Skip(2); // alignment, line spacing, space before and after, margin, indent, tab size
        }
        // Tab stops: a count, then 4 bytes for each. Three stops take 2 + 12 = 14 bytes.
        if (masks & 0x100000) {
            std::uint16_t count = reader.U16();
            reader.Skip(std::size_t(count) * 4);
        }
        if (masks & 0x10000)
            reader.Skip(2); // font alignment
        // Three bits, one shared field, as with the bullet flags.
        if (masks & 0xE0000)
            reader.Skip(2); // wrap flags
        if (masks & 0x200000)
            reader.Skip(2); // text direction
    }

    // Reads one run and leaves the reader at the start of the next. Only length, bold, East Asian
    // font and size are kept, but the other fields still have to be skipped in file order. The
    // caller must check the reader, since a cut-off run is returned all the same.
    CharRun ReadCharRun(ByteReader& reader)
    {
        CharRun run;
        run.length = int(reader.U32());
        std::uint32_t masks = reader.U32();
        // The style word is there when any of these bits is set, even if bold is not among them.
        if (masks & 0x3EB7) { // bold, italic, underline, shadow, hints, kumi, emboss, style
            std::uint16_t style = reader.U16();
            // Bold is set only when the run states it; otherwise the field keeps its initial
            // value, so that "not stated" is not confused with "off".
            if (masks & 0x1)
                run.bold = (style & 0x1) != 0;
        }
        if (masks & 0x10000)
            reader.Skip(2); // font
        if (masks & 0x200000)
            run.eastAsianFont = reader.U16();
        if (masks & 0x400000)
            reader.Skip(2); // ANSI font
        if (masks & 0x800000)
            reader.Skip(2); // symbol font
        if (masks & 0x20000)
            run.size = reader.U16();
        if (masks & 0x40000)
            reader.Skip(4); // colour
        if (masks & 0x80000)
            reader.Skip(2); // position
        return run;
    }

    // The character runs of a text of length characters (and its closing paragraph mark).
    std::vector<CharRun> ReadStyleRuns(Bytes bytes, std::size_t length)
    {
        // Two lists follow each other without a marker: paragraph runs, then character runs. Each
        // covers the text once, so the end of the first is found only by adding up its counts.
        ByteReader reader(bytes);
        std::size_t covered = 0;
        // The comparison is <= because the runs also cover the closing paragraph mark. For 5
        // characters the counts add up to 6; stopping at 5 would leave a last run of 1 unread and
        // take it for a character run. The 10 bytes are count, indent level and masks.
        while (covered <= length && reader.Has(10)) {
            std::uint32_t count = reader.U32();
            reader.Skip(2); // indent level
            SkipParagraphProperties(reader, reader.U32());
            // An empty run brings the end no closer, so the paragraph list is taken as finished.
            if (count == 0)
                break;
            covered += count;
        }
        std::vector<CharRun> runs;
        // The character runs count through the same text again from its start.
        covered = 0;
        while (covered <= length && reader.Has(8)) {
            CharRun run = ReadCharRun(reader);
            // A run cut off by the end of the bytes is dropped. The sign test also stops counts
            // too large for an int, which turn negative in ReadCharRun.
            if (!reader.ok() || run.length <= 0)
                break;
            covered += std::size_t(run.length);
            runs.push_back(run);
        }
        return runs;
    }

    // Counts 16-bit units, as the style runs do, so a surrogate pair is two. The size of the
    // converted UTF-8 text would not match the run counts.
    std::size_t Utf16Length(Bytes bytes) { return bytes.size() / 2; }

    // One text with its formatting; the run lengths count 16-bit units of the stored text, not
    // bytes of this string.
    struct TextBlock {
        std::string text;
        std::vector<CharRun> runs;
    };

    // Text and runs from the records of a text box (or of a slide's outline text list), block by block:
    // a text header starts a block.
    std::vector<TextBlock> ReadTextBlocks(const std::vector<Record>& records)
    {
        std::vector<TextBlock> blocks;
        // Length of the current block's text, kept for the style record. That record does not
        // carry the length itself, so the text has to come before it.
        std::size_t length = 0;
        for (const Record& record : records) {
            if (record.type == kTextHeaderAtom) {
                blocks.emplace_back();
                length = 0;
            } else if (blocks.empty()) {
                // Records before the first text header belong to no block and are passed over.
                continue;
            } else if (record.type == kTextCharsAtom) {
                blocks.back().text = Utf16Text(record.body);
                length = Utf16Length(record.body);
            } else if (record.type == kTextBytesAtom) {
                blocks.back().text = Latin1Text(record.body);
                // One byte is one character here, so the byte count is already the length the runs
                // are measured against.
                length = record.body.size();
            } else if (record.type == kStyleTextPropAtom) {
                blocks.back().runs = ReadStyleRuns(record.body, length);
            }
        }
        return blocks;
    }

    // Gives the first interaction of instance 0 whose atom is complete. An entry without an atom,
    // or with one that is too short, does not end the search.
    std::optional<Interaction> ReadInteraction(const std::vector<Record>& records)
    {
        for (const Record& record : records) {
            if (record.type != kInteractiveInfo || record.instance != 0)
                continue;
            const auto atom = Find(Children(record.body), kInteractiveInfoAtom);
            if (!atom)
                continue;
            ByteReader reader(atom->body);
            Interaction interaction;
            interaction.soundId = int(reader.U32());
            interaction.hyperlinkId = int(reader.U32());
            interaction.action = reader.U8();
            reader.Skip(1); // OLE verb
            interaction.jump = reader.U8();
            if (reader.ok())
                return interaction;
        }
        return std::nullopt;
    }

    using OutlineTexts = std::vector<TextBlock>;

    // Collects the parts of one shape container, in whatever order they come. The outline holds
    // the slide's texts from the document's slide list, which a text box may point to instead of
    // carrying its own.
    Shape ReadShape(const Record& container, const OutlineTexts& outline)
    {
        Shape shape;
        for (const Record& record : Children(container.body)) {
            switch (record.type) {
            case kFSP: {
                ByteReader reader(record.body);
                // The kind of shape is in the record header's instance; the body holds only the id
                // and the flags.
                shape.type = record.instance;
                shape.id = int(reader.U32());
                shape.flags = reader.U32();
                break;
            }
            case kFOPT:
            case kTertiaryFOPT:
                ReadProperties(record, shape.properties);
                break;
            case kClientAnchor: {
                ByteReader reader(record.body);
                Anchor anchor;
                // Anchors come in two widths, told apart by body size: four 32-bit numbers, or
                // four 16-bit ones in the order top, left, right, bottom.
                if (record.body.size() >= 16) {
                    // Braces make the four reads run from left to right; as arguments in
                    // parentheses their order would be unspecified.
                    anchor = { reader.I32(), reader.I32(), reader.I32(), reader.I32() };
                } else {
                    anchor.top = reader.I16();
                    anchor.left = reader.I16();
                    anchor.right = reader.I16();
                    anchor.bottom = reader.I16();
                }
                if (reader.ok())
                    shape.anchor = anchor;
                break;
            }
            case kClientData: {
                auto children = Children(record.body);
                if (const auto placeholder = Find(children, kPlaceholderAtom)) {
                    ByteReader reader(placeholder->body, 4);
                    shape.placeholder = reader.U8();
                }
                shape.click = ReadInteraction(children);
                break;
            }
            case kClientTextbox: {
                shape.hasTextbox = true;
                auto children = Children(record.body);
                auto blocks = ReadTextBlocks(children);
                // A reference counts from 0 into the outline texts and replaces the box's own
                // blocks. With 2 outline texts, index 1 takes the second, while index 2 is out of
                // range and leaves the box's own text in place.
                if (const auto reference = Find(children, kOutlineTextRefAtom)) {
                    ByteReader reader(reference->body);
                    std::uint32_t index = reader.U32();
                    if (reader.ok() && index < outline.size())
                        blocks = { outline[index] };
                }
                // Only the first block is kept as the shape's text.
                if (!blocks.empty()) {
                    shape.text = blocks.front().text;
                    shape.runs = blocks.front().runs;
                }
                // Kept apart from click, which comes from the client data of the shape as a whole.
                shape.textClick = ReadInteraction(children);
                break;
            }
            default:
                break;
            }
        }
        return shape;
    }

    // Adds the shapes of a group in file order. It does not descend into nested groups, so a
    // nested group of three shapes adds one entry, not three or four.
    void ReadShapes(const Record& group, const OutlineTexts& outline, std::vector<Shape>& shapes)
    {
        for (const Record& record : Children(group.body)) {
            if (record.type == kSpContainer) {
                Shape shape = ReadShape(record, outline);
                if (!(shape.flags & kFspPatriarch))
                    shapes.push_back(std::move(shape));
            } else if (record.type == kSpgrContainer) {
                // a group counts as one shape: the one its first container describes
                auto members = Children(record.body);
                // The group is described by its leading shape container; a group that starts with
                // something else adds nothing.
                if (!members.empty() && members.front().type == kSpContainer)
                    shapes.push_back(ReadShape(members.front(), outline));
            }
        }
    }

    // --- animation time nodes -----------------------------------------------------------------------

    // The first shape a behaviour at or below a time node targets.
    std::optional<int> FirstTarget(Bytes bytes, int depth)
    {
        if (depth > kMaxDepth)
            return std::nullopt;
        for (const Record& record : Children(bytes)) {
            if (record.type == kVisualShapeAtom) {
                // The shape id follows 8 bytes of other fields. An atom too short to hold it is
                // passed over and the search goes on.
                ByteReader reader(record.body, 8);
                std::uint32_t id = reader.U32();
                if (reader.ok())
                    return int(id);
            } else if (record.version == 0xF) {
                // Goes to the bottom of each container before looking at the next, so "first"
                // means first in file order. Only version 0xF bodies are entered, since other
                // bodies are plain data and not records.
                if (auto target = FirstTarget(record.body, depth + 1))
                    return target;
            }
        }
        return std::nullopt;
    }

    // Builds the node from the body of its record and calls itself for the time nodes inside.
    TimeNode ReadTimeNode(Bytes bytes, int depth)
    {
        TimeNode node;
        // Only the first condition container of instance 1 counts, even when it turns out to hold
        // no usable delay.
        bool beginSeen = false;
        for (const Record& record : Children(bytes)) {
            if (record.type == kTimePropertyList) {
                for (const Record& variant : Children(record.body)) {
                    ByteReader reader(variant.body);
                    // The first byte of a variant tells its value type, and 1 is a 32-bit integer.
                    // Variants of other types are left out; the instance serves as the property's
                    // key.
                    if (variant.type == kTimeVariant && reader.U8() == 1) {
                        std::int32_t value = reader.I32();
                        if (reader.ok())
                            node.intProperties[variant.instance] = value;
                    }
                }
            } else if (record.type == kTimeConditionContainer && record.instance == 1 && !beginSeen) {
                beginSeen = true;
                if (const auto atom = Find(Children(record.body), kTimeConditionAtom)) {
                    ByteReader reader(atom->body, 12);
                    std::int32_t delay = reader.I32();
                    if (reader.ok())
                        node.beginDelay = delay;
                }
            } else if (record.type == kTimeIterateDataAtom) {
                ByteReader reader(record.body, 4);
                std::uint32_t type = reader.U32();
                if (reader.ok())
                    node.iterateType = int(type);
            } else if (record.type == kExtTimeNode && depth < kMaxDepth) {
                node.children.push_back(ReadTimeNode(record.body, depth + 1));
            }
        }
        // Searches the whole subtree, so a parent also reports the target of a descendant. If only
        // a grandchild targets shape 1026, all three nodes name 1026.
        node.targetShape = FirstTarget(bytes, 0);
        return node;
    }

    // The time tree lies several levels down: a binary tag, recognised by its name string, holds a
    // data blob whose records include the root node. A tag that lacks any of these is skipped, and
    // no timing at all gives nullopt.
    std::optional<TimeNode> ReadTiming(const Record& progTags)
    {
        for (const Record& tag : Children(progTags.body)) {
            if (tag.type != kProgBinaryTag)
                continue;
            auto parts = Children(tag.body);
            if (CStringText(parts, 0) != "___PPT10")
                continue;
            const auto blob = Find(parts, kBinaryTagDataBlob);
            if (!blob)
                continue;
            if (const auto root = Find(Children(blob->body), kExtTimeNode))
                return ReadTimeNode(root->body, 0);
        }
        return std::nullopt;
    }

    // --- the document ---------------------------------------------------------------------------------

    class Reader {
    public:
        // Fills the persist map, on which every later lookup depends, and throws when the edit
        // chain cannot be followed. The stream is only viewed, so it must outlive the reader.
        Reader(Bytes stream, Bytes currentUser)
            : m_stream(stream)
        {
            // The offset of the newest user edit stands 16 bytes into the current user stream.
            ByteReader user(currentUser, 16);
            std::uint32_t edit = user.U32();
            if (!user.ok())
                throw FormatError("current user record is damaged");
            ReadEdits(edit);
        }

        Document Read()
        {
            // The document is found through the persist map like a slide, by the id the newest
            // edit gave.
            auto document = RecordOf(m_documentPersistId);
            if (!document || document->type != kDocument)
                throw FormatError("document record is missing");
            Document result;
            for (const Record& record : Children(document->body)) {
                switch (record.type) {
                case kDocumentAtom:
                    ReadDocumentAtom(record, result);
                    break;
                case kEnvironment:
                    ReadFonts(record, result);
                    break;
                case kSoundCollection:
                    ReadSounds(record, result);
                    break;
                case kExObjList:
                    ReadHyperlinks(record, result);
                    break;
                case kSlideListWithText:
                    // The instance tells the slide lists apart: 0 for slides, 1 for masters. Lists
                    // of other instances are ignored.
                    if (record.instance == 0)
                        ReadSlideList(record, result.slides);
                    else if (record.instance == 1)
                        ReadSlideList(record, result.masters);
                    break;
                default:
                    break;
                }
            }
            return result;
        }

    private:
        // Walks the user edits from the newest; a newer edit's persist offsets hide older ones.
        void ReadEdits(std::uint32_t offset)
        {
            // Offsets already visited; coming to one again means that the chain is a loop.
            std::set<std::uint32_t> seen;
            bool newest = true;
            // A previous offset of 0 ends the chain, but the newest edit is read whatever its
            // offset is.
            while (offset != 0 || newest) {
                if (!seen.insert(offset).second || seen.size() > kMaxEdits)
                    throw FormatError("user edits loop");
                auto edit = RecordAt(m_stream, offset);
                if (!edit || edit->type != kUserEditAtom)
                    throw FormatError("user edit is damaged");
                ByteReader reader(edit->body, 8);
                std::uint32_t previous = reader.U32();
                std::uint32_t directory = reader.U32();
                std::uint32_t documentId = reader.U32();
                if (!reader.ok())
                    throw FormatError("user edit is damaged");
                // Older edits name a document id too, but only the newest one is current.
                if (newest)
                    m_documentPersistId = documentId;
                // Must run from newest to oldest, because the map keeps the first offset it gets
                // for an id.
                ReadPersistDirectory(directory);
                newest = false;
                offset = previous;
            }
        }

        void ReadPersistDirectory(std::uint32_t offset)
        {
            auto directory = RecordAt(m_stream, offset);
            if (!directory || directory->type != kPersistDirectoryAtom)
                throw FormatError("persist directory is damaged");
            ByteReader reader(directory->body);
            while (reader.Has(4)) {
                std::uint32_t entry = reader.U32();
                // The low 20 bits are the first persist id and the upper 12 the number of offsets
                // that follow. 0x00300005 is followed by the offsets of ids 5, 6 and 7.
                std::uint32_t first = entry & 0xFFFFF;
                std::uint32_t count = entry >> 20;
                // The offset is read even when the id is already known, which keeps the reader in
                // step with the table.
                for (std::uint32_t i = 0; i < count && reader.Has(4); ++i)
                    m_offsets.emplace(first + i, reader.U32()); // kept when a newer edit has it
            }
        }

        // Gives nullopt both for an unknown id and for an offset where no whole record fits; the
        // callers turn either into a FormatError.
        std::optional<Record> RecordOf(std::uint32_t persistId) const
        {
            auto found = m_offsets.find(persistId);
            if (found == m_offsets.end())
                return std::nullopt;
            return RecordAt(m_stream, found->second);
        }

        static void ReadDocumentAtom(const Record& record, Document& document)
        {
            ByteReader reader(record.body);
            document.slideWidth = reader.I32();
            document.slideHeight = reader.I32();
            document.notesWidth = reader.I32();
            document.notesHeight = reader.I32();
            reader.Skip(8 + 4 + 4 + 2); // zoom, notes and handout masters, first slide number
            document.slideSizeType = reader.U16();
            // One check at the end covers all the reads above it. The half-filled document is lost
            // with the exception.
            if (!reader.ok())
                throw FormatError("document atom is damaged");
        }

        static void ReadFonts(const Record& environment, Document& document)
        {
            for (const Record& record : Children(environment.body)) {
                if (record.type != kFontCollection)
                    continue;
                for (const Record& font : Children(record.body)) {
                    if (font.type != kFontEntityAtom)
                        continue;
                    // The name field is at most 64 bytes, that is 32 UTF-16 units; a shorter body
                    // is used as far as it goes.
                    std::string name = Utf16Text(font.body.first(std::min<std::size_t>(64, font.body.size())));
                    // Cuts at the first null. Without one, find gives npos and min picks the full
                    // size, so the name stays whole.
                    name.resize(std::min(name.find('\0'), name.size()));
                    document.fonts.push_back(name);
                }
            }
        }

        static void ReadSounds(const Record& collection, Document& document)
        {
            for (const Record& record : Children(collection.body)) {
                if (record.type != kSound)
                    continue;
                auto parts = Children(record.body);
                // The sound's id is stored as text, in the string of instance 2; atoi gives 0 when
                // it is missing or not a number.
                document.sounds.push_back({ std::atoi(CStringText(parts, 2).c_str()), CStringText(parts, 0) });
            }
        }

        static void ReadHyperlinks(const Record& list, Document& document)
        {
            for (const Record& record : Children(list.body)) {
                if (record.type != kExHyperlink)
                    continue;
                auto parts = Children(record.body);
                const auto atom = Find(parts, kExHyperlinkAtom);
                if (!atom)
                    continue;
                ByteReader reader(atom->body);
                int id = int(reader.U32());
                // Instances 1 and 3 pick the link's two strings; either is empty when its record
                // is absent.
                document.hyperlinks.push_back({ id, CStringText(parts, 1), CStringText(parts, 3) });
            }
        }

        void ReadSlideList(const Record& list, std::vector<Slide>& slides) const
        {
            // each slide's persist atom, followed by the text blocks of its outline
            std::vector<std::pair<std::uint32_t, std::vector<Record>>> entries;
            // The list is flat, so the records are first gathered under the persist atom before
            // them. A slide can be read only when its outline is complete, because its text boxes
            // refer to it by index.
            for (const Record& record : Children(list.body)) {
                if (record.type == kSlidePersistAtom) {
                    ByteReader reader(record.body);
                    entries.push_back({ reader.U32(), {} });
                } else if (!entries.empty()) {
                    entries.back().second.push_back(record);
                }
            }
            for (const auto& [persistId, texts] : entries) {
                auto record = RecordOf(persistId);
                // An id that leads nowhere, or to a record of another kind, fails the whole read,
                // so no slide goes missing unnoticed.
                if (!record || (record->type != kSlideRecord && record->type != kMainMasterRecord))
                    throw FormatError("slide record is missing");
                slides.push_back(ReadSlide(*record, ReadTextBlocks(texts)));
            }
        }

        static Slide ReadSlide(const Record& record, const OutlineTexts& outline)
        {
            Slide slide;
            slide.kind = record.type;
            for (const Record& part : Children(record.body)) {
                if (part.type == kSlideAtom) {
                    // The master id follows 12 bytes of layout data, and the flags come after 4
                    // more bytes.
                    ByteReader reader(part.body, 12);
                    slide.masterId = reader.U32();
                    reader.Skip(4);
                    slide.flags = reader.U16();
                } else if (part.type == kSlideShowSlideInfoAtom) {
                    ByteReader reader(part.body, 4);
                    Transition transition;
                    transition.soundId = reader.I32();
                    transition.direction = reader.U8();
                    transition.effect = reader.U8();
                    transition.flags = reader.U16();
                    transition.speed = reader.U8();
                    // A transition is stored only when all its fields could be read; otherwise the
                    // slide keeps what it had.
                    if (reader.ok())
                        slide.transition = transition;
                } else if (part.type == kPPDrawing) {
                    ReadDrawing(part, outline, slide);
                } else if (part.type == kProgTags) {
                    slide.timing = ReadTiming(part);
                }
            }
            return slide;
        }

        static void ReadDrawing(const Record& drawing, const OutlineTexts& outline, Slide& slide)
        {
            const auto parts = Children(drawing.body);
            // Without a drawing container the slide simply has no shapes.
            const auto container = Find(parts, kDgContainer);
            if (!container)
                return;
            for (const Record& record : Children(container->body)) {
                if (record.type == kSpgrContainer) {
                    ReadShapes(record, outline, slide.shapes);
                } else if (record.type == kSpContainer) {
                    // Shapes outside the group are kept only as the background; one without that
                    // flag is dropped.
                    Shape shape = ReadShape(record, outline);
                    if (shape.flags & kFspBackground)
                        slide.background = std::move(shape);
                }
            }
        }

        Bytes m_stream;
        // Persist id to stream offset, with the newest edit's offset for each id.
        std::map<std::uint32_t, std::uint32_t> m_offsets;
        std::uint32_t m_documentPersistId { 0 };
    };

} // namespace

// Finds plain values only. A complex property is stored in the other map, so it has to be asked
// for through Text.
std::optional<std::uint32_t> Properties::Get(int id) const
{
    auto found = values.find(id);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

// Reads a complex property as UTF-16 up to its first null. A missing property gives an empty
// string.
std::string Properties::Text(int id) const
{
    auto found = complex.find(id);
    if (found == complex.end())
        return {};
    std::string text = Utf16Text(found->second);
    text.resize(std::min(text.find('\0'), text.size()));
    return text;
}

Document ReadPresentation(std::span<const std::uint8_t> document, std::span<const std::uint8_t> currentUser)
{
    // The reader lives only for this expression, so the spans need to stay valid no longer than
    // the call.
    return Reader(document, currentUser).Read();
}

Document ReadPresentation(const OleFile& file)
{
    // Both streams are needed: the second holds only the starting offset, and the records
    // themselves are in the first.
    auto document = file.ReadStream("PowerPoint Document");
    auto currentUser = file.ReadStream("Current User");
    if (!document || !currentUser)
        throw FormatError("not a presentation");
    return ReadPresentation(*document, *currentUser);
}

} // namespace office::ppt
