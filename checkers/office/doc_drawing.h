#pragma once
// The floating shapes of a word-processor document: where each is anchored and placed (a fixed record per
// shape in the table stream) and its drawing properties (fill, line, wrapping distances, position
// relations, text box link), read from the drawing records that the table stream also holds. Values as
// stored; word_semantics says what they mean.
//
// Drawing records (all little-endian): an 8-byte header (version in the low 4 bits and instance in the
// high 12 bits of the first word, then the type and the length), a container's children following it.
// A shape container (0xF004) holds the shape record (0xF00A: shape id, flags) and property tables
// (0xF00B, 0xF122: as many 6-byte entries as the instance says, id and value, then any complex data).

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace office {

class DocFile;

struct DocShape {
    std::uint32_t anchorCp { 0 };
    std::uint32_t id { 0 };
    int left { 0 }, top { 0 }, right { 0 }, bottom { 0 }; // twips, relative to the anchor's frame
    int horizontalFrame { 0 }; // as stored: 0 margin, 1 page, 2 text
    int verticalFrame { 0 };
    int wrap { 0 }; // as stored: 0 and 2 around, 1 above and below, 3 none, 4 tight, 5 through
    int wrapSide { 0 }; // 0 both, 1 left, 2 right, 3 the larger
    bool belowText { false };
    std::map<std::uint16_t, std::uint32_t> properties; // drawing properties by id
};

// A text box's story: characters [cpStart, cpEnd) of the document, and the shape it belongs to.
struct DocTextBoxStory {
    std::uint32_t cpStart { 0 };
    std::uint32_t cpEnd { 0 };
    std::uint32_t shapeId { 0 };
};

// The shapes anchored in the main text, in the order of their anchors.
std::vector<DocShape> ReadMainShapes(const DocFile& doc);
// The text box stories of the main text.
std::vector<DocTextBoxStory> ReadTextBoxStories(const DocFile& doc);

} // namespace office
