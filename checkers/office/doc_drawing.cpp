/*
 * Extracts the floating shapes and the text box ranges of a Word binary document from its table
 * stream. For shapes, the position table gives anchor, rectangle and wrapping, while the drawing
 * records give the properties; the two are joined by shape id. Text box stories come from a table
 * of their own and carry the shape id too, so a caller can match them to shapes. Lengths come from
 * the file, so they are clipped or checked before use, and a table of impossible size gives an
 * empty list.
 */
#include "checkers/office/doc_drawing.h"

#include "checkers/office/byte_reader.h"
#include "checkers/office/doc_file.h"

namespace office {

namespace {

    // Bounds the recursion of Walk, so deeply nested containers in a damaged file cannot exhaust
    // the stack.
    constexpr int kDepthLimit = 8;
    constexpr std::uint16_t kShapeContainer = 0xF004;
    constexpr std::uint16_t kShapeRecord = 0xF00A;
    constexpr std::uint16_t kProperties = 0xF00B;
    constexpr std::uint16_t kMoreProperties = 0xF122;

    using PropertiesById = std::map<std::uint32_t, std::map<std::uint16_t, std::uint32_t>>;

    // Each entry is six bytes, a 16-bit id and a 32-bit value. The mask removes the two flag bits
    // above the id, so lookups use the plain property number.
    void ReadPropertyTable(std::span<const std::uint8_t> body, int count, std::map<std::uint16_t, std::uint32_t>& out)
    {
        ByteReader reader(body);
        for (int i = 0; i < count && reader.Remaining() >= 6; ++i) {
            std::uint16_t id = reader.U16() & 0x3FFF;
            out[id] = reader.U32();
        }
    }

    // Walks the records of bytes, collecting each shape's id and properties.
    void Walk(std::span<const std::uint8_t> bytes, int depth, PropertiesById& shapes)
    {
        ByteReader reader(bytes);
        while (reader.Remaining() >= 8) {
            std::uint16_t versionAndInstance = reader.U16();
            std::uint16_t type = reader.U16();
            std::uint32_t length = reader.U32();
            // Clipping the length lets a cut-off record still give what is there, where asking for
            // too much would fail the reader. The body is consumed here, so skipping a record with
            // continue moves on to its sibling.
            std::span<const std::uint8_t> body = reader.Bytes(std::min<std::size_t>(length, reader.Remaining()));
            // A low nibble of F marks a container, whose body is more records; other records at
            // this level are passed over.
            if ((versionAndInstance & 0x0F) == 0x0F) {
                if (depth >= kDepthLimit)
                    continue;
                if (type != kShapeContainer) {
                    Walk(body, depth + 1, shapes);
                    continue;
                }
                std::uint32_t id = 0;
                std::map<std::uint16_t, std::uint32_t> properties;
                ByteReader children(body);
                while (children.Remaining() >= 8) {
                    std::uint16_t childVersion = children.U16();
                    std::uint16_t childType = children.U16();
                    std::uint32_t childLength = children.U32();
                    auto childBody = children.Bytes(std::min<std::size_t>(childLength, children.Remaining()));
                    // The shape record starts with the id. For a property table, the upper twelve
                    // bits of the first field hold the number of entries, hence the shift by 4.
                    if (childType == kShapeRecord && childBody.size() >= 4)
                        id = ByteReader(childBody).U32();
                    else if (childType == kProperties || childType == kMoreProperties)
                        ReadPropertyTable(childBody, childVersion >> 4, properties);
                }
                // Without an id the properties could not be joined to a position entry, so they
                // are dropped.
                if (id != 0)
                    shapes[id] = properties;
            }
        }
    }

    // The drawing part of the table stream: the drawing group record, then for each drawing a byte saying
    // whether it is the main text's (0) or the headers' (1), and the drawing's container.
    void WalkDrawings(std::span<const std::uint8_t> bytes, PropertiesById& shapes)
    {
        ByteReader reader(bytes);
        reader.Skip(4);
        std::uint32_t groupLength = reader.U32();
        reader.Skip(std::min<std::size_t>(groupLength, reader.Remaining()));
        while (reader.Remaining() > 9) {
            std::uint8_t part = reader.U8();
            std::size_t start = reader.Position();
            reader.Skip(4);
            std::uint32_t length = reader.U32();
            // The eight header bytes are counted in because Walk expects the whole record, header
            // included; that is also why the reader goes back to start.
            std::size_t size = 8 + std::min<std::size_t>(length, reader.Remaining());
            reader.Seek(start);
            auto drawing = reader.Bytes(size);
            if (part == 0)
                Walk(drawing, 0, shapes);
        }
    }

    std::span<const std::uint8_t> TableSpan(const DocFile& doc, int index)
    {
        DocFile::FibEntry entry = doc.Fib(index);
        const auto& bytes = doc.tableStream;
        // Subtracting instead of adding offset and size keeps a huge value from wrapping round and
        // passing the test.
        if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset)
            return {};
        return std::span(bytes).subspan(entry.offset, entry.size);
    }

} // namespace

std::vector<DocShape> ReadMainShapes(const DocFile& doc)
{
    std::vector<DocShape> shapes;
    auto plc = TableSpan(doc, DocFile::kShapesMain);
    // With n shapes the table holds n + 1 positions of 4 bytes and n entries of 26, which is 4 +
    // 30n: 94 bytes mean 3 shapes.
    if (plc.size() < 4 || (plc.size() - 4) % 30 != 0)
        return shapes;
    PropertiesById properties;
    WalkDrawings(TableSpan(doc, DocFile::kDrawing), properties);
    std::size_t count = (plc.size() - 4) / 30;
    ByteReader reader(plc);
    for (std::size_t i = 0; i < count; ++i) {
        reader.Seek(4 * i);
        DocShape shape;
        shape.anchorCp = reader.U32();
        // The entries follow all the positions. With 3 shapes, entry 1 starts at 4 * 4 + 26 = 42.
        reader.Seek(4 * (count + 1) + 26 * i);
        shape.id = reader.U32();
        shape.left = reader.I32();
        shape.top = reader.I32();
        shape.right = reader.I32();
        shape.bottom = reader.I32();
        std::uint16_t flags = reader.U16();
        // Several small fields share these 16 bits. Flags of 0x0062 give horizontalFrame 1,
        // verticalFrame 0 and wrap 3.
        shape.horizontalFrame = (flags >> 1) & 3;
        shape.verticalFrame = (flags >> 3) & 3;
        shape.wrap = (flags >> 5) & 0x0F;
        shape.wrapSide = (flags >> 9) & 0x0F;
        shape.belowText = (flags >> 14) & 1;
        auto found = properties.find(shape.id);
        if (found != properties.end())
            shape.properties = found->second;
        if (reader.ok())
            shapes.push_back(shape);
    }
    return shapes;
}

std::vector<DocTextBoxStory> ReadTextBoxStories(const DocFile& doc)
{
    std::vector<DocTextBoxStory> stories;
    auto plc = TableSpan(doc, DocFile::kTextBoxStories);
    // Same layout with 22-byte entries, so n entries take 4 + 26n bytes.
    if (plc.size() < 4 || (plc.size() - 4) % 26 != 0)
        return stories;
    std::size_t count = (plc.size() - 4) / 26;
    ByteReader reader(plc);
    std::uint32_t base = doc.TextBoxesStart();
    for (std::size_t i = 0; i + 1 < count; ++i) { // the last entry closes the list
        reader.Seek(4 * i);
        DocTextBoxStory story;
        story.cpStart = base + reader.U32();
        // Reads the next position in the table, so a story ends where the following one begins.
        // Both are relative to the text box part, hence the added base.
        story.cpEnd = base + reader.U32();
        reader.Seek(4 * (count + 1) + 22 * i + 14);
        story.shapeId = reader.U32();
        // Keeps only ranges that lie in order within the text, so a caller can cut them out of it
        // directly.
        if (reader.ok() && story.cpStart <= story.cpEnd && story.cpEnd <= doc.text.size())
            stories.push_back(story);
    }
    return stories;
}

} // namespace office
